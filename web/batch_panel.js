// The batch in the page: a chosen or dropped file goes to workers that run the companion's
// batch over it chunk by chunk (batch_chunks.js); the answer is offered as a file with the
// companion's bytes. The file is read here, on this machine, and sent nowhere.
import { startBatch } from "./batch_chunks.js";

function outputName(inputName) {
  const stem = inputName.replace(/\.[^.]*$/, "") || "korvelin";
  return `${stem}-масса.txt`;
}

function megabytes(bytes) {
  return (bytes / 1048576).toLocaleString("ru-RU", { maximumFractionDigits: 1 });
}

// The number of workers and the chunk size, as tests force them with the section's
// data-workers and data-chunk-bytes; the defaults otherwise.
function tuning(section) {
  const { workers, chunkBytes } = section.dataset;
  return {
    ...(workers && { workers: Number(workers) }),
    ...(chunkBytes && { chunkBytes: Number(chunkBytes) }),
  };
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
    this.batch = null;
    this.file = null;

    this.fileInput.addEventListener("change", () => {
      if (this.fileInput.files.length > 0) this.run(this.fileInput.files[0]);
    });
    // A file chosen while the page was still loading.
    if (this.fileInput.files.length > 0) queueMicrotask(() => this.run(this.fileInput.files[0]));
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
    if (this.batch) this.batch.cancel();
    this.batch = null;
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
    this.cancel.disabled = false;
    this.again.disabled = true;
    this.progress.hidden = false;
    this.progress.value = 0;
    this.report(`Расчёт файла «${file.name}»…`);
    this.batch = startBatch(
      file,
      this.separator.value,
      {
        progress: (done, total) => {
          this.progress.value = total === 0 ? 1 : done / total;
          this.report(`Расчёт файла «${file.name}»: ${megabytes(done)} из ${megabytes(total)} МБ`);
        },
        refused: (message) => {
          this.stop();
          this.report(message);
        },
        done: (output, lines) => {
          this.stop();
          this.save.href = URL.createObjectURL(output);
          this.save.download = outputName(file.name);
          this.save.hidden = false;
          this.report(`Готово: ${lines.toLocaleString("ru-RU")} строк.`);
        },
        failed: (message) => {
          this.stop();
          this.report(`Файл не прочитан: ${message}`);
        },
        broken: () => {
          this.stop();
          this.report("Расчёт не удался.");
        },
      },
      tuning(this.section),
    );
  }
}
