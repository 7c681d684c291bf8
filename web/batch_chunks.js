// The batch of a file on several workers. The file is cut at line feeds into chunks of about
// CHUNK_BYTES: chunk k holds the lines that start in the bytes [k·CHUNK_BYTES, (k+1)·CHUNK_BYTES),
// so a worker finds its chunk's ends in the file itself and no chunk waits for another's. A line
// longer than a chunk belongs to the chunk it starts in; the chunks it runs through hold no line.
// The answers are kept in input order, and at most WINDOW_PER_WORKER chunks a worker are out at
// a time, so memory stays bounded whatever the file's size.

export const CHUNK_BYTES = 1 << 20;
// The most workers a batch starts: each holds its own copy of the calculation.
export const MAX_WORKERS = 4;
// Chunks out per worker: one it works on and one waiting, so that it never waits for the next.
const WINDOW_PER_WORKER = 2;
// Answers are folded into a Blob now and then, so that the browser may keep them out of the
// page's memory.
const PARTS_PER_FOLD = 16;

export function defaultWorkers() {
  return Math.max(1, Math.min(MAX_WORKERS, navigator.hardwareConcurrency || 1));
}

// Runs the batch of `file` and tells `report` how it goes: progress(done, total) in bytes,
// then exactly one of refused(message), done(output, lines), failed(message) for a file that
// could not be read, or broken() for a worker that stopped. cancel() ends it and its workers
// without a word.
export function startBatch(file, separator, report, { workers = defaultWorkers(), chunkBytes = CHUNK_BYTES } = {}) {
  const count = Math.ceil(file.size / chunkBytes);
  // One worker even for an empty file: it says whether the separator can serve.
  const started = Array.from({ length: Math.max(1, Math.min(workers, count)) }, () => ({
    worker: new Worker("batch_worker.js", { type: "module" }),
    ready: false,
    out: 0,
  }));
  const answers = new Map();
  let next = 0;
  let saved = 0;
  let lines = 0;
  let folded = new Blob([]);
  let parts = [];
  let over = false;

  const end = () => {
    over = true;
    for (const { worker } of started) worker.terminate();
  };
  const keep = (outputs) => {
    parts.push(...outputs);
    if (parts.length >= PARTS_PER_FOLD) {
      folded = new Blob([folded, ...parts]);
      parts = [];
    }
  };
  const hand = () => {
    while (next < count && next - saved < WINDOW_PER_WORKER * started.length) {
      const free = started.filter((each) => each.ready && each.out < WINDOW_PER_WORKER);
      if (free.length === 0) return;
      const least = free.reduce((a, b) => (b.out < a.out ? b : a));
      least.out++;
      least.worker.postMessage({ type: "chunk", index: next++ });
    }
  };
  const save = () => {
    while (answers.has(saved)) {
      const answer = answers.get(saved);
      answers.delete(saved);
      keep(answer.outputs);
      lines += answer.lines;
      saved++;
      report.progress(Math.min(saved * chunkBytes, file.size), file.size);
    }
    if (saved === count) {
      end();
      report.done(new Blob([folded, ...parts], { type: "text/plain" }), lines);
    }
  };

  for (const each of started) {
    each.worker.addEventListener("message", ({ data }) => {
      if (over) return;
      switch (data.type) {
        case "ready":
          each.ready = true;
          if (count === 0) save();
          else hand();
          break;
        case "answer":
          each.out--;
          answers.set(data.index, data);
          save();
          if (!over) hand();
          break;
        case "refused":
          end();
          report.refused(data.message);
          break;
        case "failed":
          end();
          report.failed(data.message);
          break;
      }
    });
    each.worker.addEventListener("error", () => {
      if (over) return;
      end();
      report.broken();
    });
    each.worker.postMessage({ type: "start", file, separator, chunkBytes });
  }
  return { cancel: end };
}
