// The batch of a file on several workers. The file is read here CHUNK_BYTES at a time, a few
// reads ahead, and cut after the last line feed of each read into chunks of whole lines (a line
// longer than a read is carried over until its line feed comes), which go to whichever worker
// has least to do. The answers are kept in input order, and at most WINDOW_PER_WORKER chunks a
// worker are out at a time, so memory stays bounded whatever the file's size.

export const CHUNK_BYTES = 2 << 20;
// The most workers a batch starts: each holds its own copy of the calculation.
export const MAX_WORKERS = 4;
// Chunks out per worker: one it works on and one waiting, so that it never waits for the next.
const WINDOW_PER_WORKER = 2;
// Reads of the file under way while the chunks before them are cut and calculated.
const READS_AHEAD = 4;
// Answers are folded into a Blob now and then, so that the browser may keep them out of the
// page's memory.
const PARTS_PER_FOLD = 16;
const LINE_FEED = 0x0a;

export function defaultWorkers() {
  return Math.max(1, Math.min(MAX_WORKERS, navigator.hardwareConcurrency || 1));
}

// The file's bytes as chunks of whole lines, each a list of pieces with buffers of their own,
// which go to a worker without a copy; the last chunk ends where the file does, with or
// without a line feed.
async function* chunksOf(file, chunkBytes) {
  const reads = [];
  let next = 0;
  const readAhead = () => {
    while (reads.length < READS_AHEAD && next < file.size) {
      const read = file.slice(next, next + chunkBytes).arrayBuffer();
      // Awaited in turn below; a read left behind by a cancel fails unseen.
      read.catch(() => {});
      reads.push(read);
      next += chunkBytes;
    }
  };
  let carried = [];
  readAhead();
  while (reads.length > 0) {
    const piece = new Uint8Array(await reads.shift());
    readAhead();
    const lastLineFeed = piece.lastIndexOf(LINE_FEED);
    if (lastLineFeed < 0) {
      carried.push(piece);
      continue;
    }
    // The rest is copied before the chunk goes, since its buffer goes with it.
    const chunk = [...carried, piece.subarray(0, lastLineFeed + 1)];
    carried = lastLineFeed + 1 < piece.length ? [piece.slice(lastLineFeed + 1)] : [];
    yield chunk;
  }
  if (carried.length > 0) yield carried;
}

// Runs the batch of `file` and tells `report` how it goes: progress(done, total) in bytes,
// then exactly one of refused(message), done(output, lines), failed(message) for a file that
// could not be read, or broken() for a worker that stopped. cancel() ends it and its workers
// without a word.
export function startBatch(file, separator, report, { workers = defaultWorkers(), chunkBytes = CHUNK_BYTES } = {}) {
  // One worker even for an empty file: it says whether the separator can serve.
  const started = Array.from({ length: Math.max(1, Math.min(workers, Math.ceil(file.size / chunkBytes))) }, () => ({
    worker: new Worker("batch_worker.js", { type: "module" }),
    ready: false,
    out: 0,
  }));
  const chunks = chunksOf(file, chunkBytes);
  const answers = new Map();
  let cutting = false;
  let allCut = false;
  let handed = 0;
  let saved = 0;
  let savedBytes = 0;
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
  const free = () => started.filter((each) => each.ready && each.out < WINDOW_PER_WORKER);
  const save = () => {
    while (answers.has(saved)) {
      const answer = answers.get(saved);
      answers.delete(saved);
      keep(answer.outputs);
      lines += answer.lines;
      savedBytes += answer.size;
      saved++;
      report.progress(savedBytes, file.size);
    }
    if (allCut && saved === handed) {
      end();
      report.done(new Blob([folded, ...parts], { type: "text/plain" }), lines);
    }
  };
  // Cuts and hands out chunks while a worker is free and the window has room; one call at a
  // time, since each chunk waits for a read.
  const hand = async () => {
    if (cutting) return;
    cutting = true;
    try {
      while (!over && !allCut && handed - saved < WINDOW_PER_WORKER * started.length && free().length > 0) {
        const { value: pieces, done } = await chunks.next();
        if (over) return;
        if (done) {
          allCut = true;
          save();
          return;
        }
        const least = free().reduce((a, b) => (b.out < a.out ? b : a));
        least.out++;
        const buffers = pieces.map((piece) => piece.buffer);
        least.worker.postMessage({ type: "chunk", index: handed++, pieces }, buffers);
      }
    } catch (error) {
      if (over) return;
      end();
      report.failed(error.message ?? String(error));
    } finally {
      cutting = false;
    }
  };

  for (const each of started) {
    each.worker.addEventListener("message", ({ data }) => {
      if (over) return;
      switch (data.type) {
        case "ready":
          each.ready = true;
          hand();
          break;
        case "answer":
          each.out--;
          answers.set(data.index, data);
          save();
          hand();
          break;
        case "refused":
          end();
          report.refused(data.message);
          break;
      }
    });
    each.worker.addEventListener("error", () => {
      if (over) return;
      end();
      report.broken();
    });
    each.worker.postMessage({ type: "start", separator });
  }
  return { cancel: end };
}
