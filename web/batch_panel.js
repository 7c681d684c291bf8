// The batch in the page: a chosen or dropped file goes to a worker that runs the companion's
// batch over it chunk by chunk; the answer is offered as a file with the companion's bytes.
// The file is read here, on this machine, and sent nowhere.

function outputName(inputName) {
  const stem = inputName.replace(/\.[^.]*$/, "") || "korvelin";
  return `${stem}-масса.txt`;
}

function megabytes(bytes) {
  return (bytes / 1048576).toLocaleString("ru-RU", { maximumFractionDigits: 1 });
}

export class BatchPanel {
  constructor(section) {
    this.section = section;
    this.fileInput = section.querySelector("#batch-file");
    this.separator = section.querySelector("#batch-separator");
    this.again = section.querySelector("#batch-start");
    this.cancel = section.querySelector("#batch-cancel");
    this.progress = section.querySelector("#batch-progress");
    this.status = section.querySelector("#batch-status");
    this.save = section.querySelector("#batch-save");
    this.separatorEdited = false;
    this.worker = null;
    this.file = null;

    this.fileInput.addEventListener("change", () => {
      if (this.fileInput.files.length > 0) this.run(this.fileInput.files[0]);
    });
    this.separator.addEventListener("input", () => (this.separatorEdited = true));
    this.again.addEventListener("click", () => this.file && this.run(this.file));
    this.cancel.addEventListener("click", () => {
      this.stop();
      this.report("Расчёт отменён.");
    });
    const zone = section.querySelector("#batch-drop");
    zone.addEventListener("dragover", (event) => {
      event.preventDefault();
      zone.classList.add("dropping");
    });
    zone.addEventListener("dragleave", () => zone.classList.remove("dropping"));
    zone.addEventListener("drop", (event) => {
      event.preventDefault();
      zone.classList.remove("dropping");
      const file = event.dataTransfer.files[0];
      if (file) this.run(file);
    });
  }

  // The window's separator, until the user has typed one of their own.
  useSeparator(separator) {
    if (!this.separatorEdited) this.separator.value = separator;
  }

  report(text) {
    this.status.textContent = text;
  }

  stop() {
    if (this.worker) this.worker.terminate();
    this.worker = null;
    this.cancel.disabled = true;
    this.again.disabled = this.file === null;
    this.progress.hidden = true;
  }

  run(file) {
    this.stop();
    this.file = file;
    if (this.save.href) URL.revokeObjectURL(this.save.href);
    this.save.hidden = true;
    this.save.removeAttribute("href");
    const worker = new Worker("batch_worker.js", { type: "module" });
    this.worker = worker;
    this.cancel.disabled = false;
    this.again.disabled = true;
    this.progress.hidden = false;
    this.progress.value = 0;
    this.report(`Расчёт файла «${file.name}»…`);
    worker.addEventListener("message", ({ data }) => {
      if (worker !== this.worker) return;
      switch (data.type) {
        case "progress":
          this.progress.value = data.total === 0 ? 1 : data.done / data.total;
          this.report(`Расчёт файла «${file.name}»: ${megabytes(data.done)} из ${megabytes(data.total)} МБ`);
          break;
        case "refused":
          this.stop();
          this.report(data.message);
          break;
        case "done":
          this.stop();
          this.save.href = URL.createObjectURL(data.output);
          this.save.download = outputName(file.name);
          this.save.hidden = false;
          this.report(`Готово: ${data.lines.toLocaleString("ru-RU")} строк.`);
          break;
        case "failed":
          this.stop();
          this.report(`Файл не прочитан: ${data.message}`);
          break;
      }
    });
    worker.addEventListener("error", () => {
      if (worker !== this.worker) return;
      this.stop();
      this.report("Расчёт не удался.");
    });
    worker.postMessage({ file, separator: this.separator.value });
  }
}
