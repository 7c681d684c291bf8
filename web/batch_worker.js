// One of the batch's workers: runs the companion's batch over the chunks of a file that it is
// handed (batch_chunks.js says which lines a chunk holds), reading each from the file itself.
// Its memory is a chunk and the longest line, whatever the file's size.
import createKorvelin from "./korvelin.js";

const LINE_FEED = 0x0a;
// Past its chunk's end a worker reads on to the end of the chunk's last line: this much first,
// which holds the rest of nearly every line, then a chunk's size at a time.
const PROBE_BYTES = 4096;

const core = createKorvelin();
let file = null;
let chunkBytes = 0;
let batch = null;

async function start(data) {
  const korvelin = await core;
  const refusal = korvelin.separatorRefusal(data.separator);
  if (refusal) {
    postMessage({ type: "refused", message: refusal });
    return;
  }
  file = data.file;
  chunkBytes = data.chunkBytes;
  batch = new korvelin.BatchRun(data.separator);
  postMessage({ type: "ready" });
}

async function read(from, to) {
  return new Uint8Array(await file.slice(from, to).arrayBuffer());
}

// The answers to the lines of chunk `index`: those that start in its bytes.
async function answer(index) {
  const outputs = [];
  const feed = (bytes) => {
    if (bytes.length === 0) return;
    batch.inputBuffer(bytes.length).set(bytes);
    const output = batch.feed();
    if (output.length > 0) outputs.push(output.slice().buffer);
  };
  const linesBefore = batch.lines();
  const begin = index * chunkBytes;
  const end = Math.min(begin + chunkBytes, file.size);
  // With the byte before it: the chunk's first line starts after the first line feed there.
  const bytes = await read(Math.max(begin - 1, 0), end);
  const first = begin === 0 ? 0 : bytes.indexOf(LINE_FEED) + 1 || bytes.length;
  if (first < bytes.length) {
    feed(bytes.subarray(first));
    if (bytes[bytes.length - 1] !== LINE_FEED) await feedRestOfLine(end, feed);
    const last = batch.finish();
    if (last.length > 0) outputs.push(last.slice().buffer);
  }
  postMessage({ type: "answer", index, outputs, lines: batch.lines() - linesBefore }, outputs);
}

// Feeds the bytes from `from` up to the next line feed, that included, or to the file's end.
async function feedRestOfLine(from, feed) {
  for (let size = PROBE_BYTES; from < file.size; size = chunkBytes) {
    const bytes = await read(from, Math.min(from + size, file.size));
    const lineFeed = bytes.indexOf(LINE_FEED);
    if (lineFeed >= 0) {
      feed(bytes.subarray(0, lineFeed + 1));
      return;
    }
    feed(bytes);
    from += bytes.length;
  }
}

// One message at a time, in the order they came: a chunk waits for the start before it. A
// chunk that cannot be read is said to be so; anything else that goes wrong is the worker's
// error.
let queue = Promise.resolve();
addEventListener("message", ({ data }) => {
  queue = queue.then(async () => {
    if (data.type === "start") {
      await start(data);
      return;
    }
    if (!batch) return;
    try {
      await answer(data.index);
    } catch (error) {
      postMessage({ type: "failed", message: error.message ?? String(error) });
    }
  }).catch(reportError);
});
