// Runs the companion's batch over a file, one chunk at a time: the input is held a chunk at a
// time whatever the file's size, the output is gathered as a Blob.
import createKorvelin from "./korvelin.js";

const CHUNK = 1 << 20;
// Output parts are folded into a Blob now and then, so that the browser may keep them out of
// the worker's memory.
const PARTS_PER_FOLD = 16;

const core = createKorvelin();

function countLines(bytes) {
  let lines = 0;
  for (let at = bytes.indexOf(10); at !== -1; at = bytes.indexOf(10, at + 1)) lines++;
  return lines;
}

async function run(file, separator) {
  const korvelin = await core;
  if (!korvelin.isSeparator(separator)) {
    postMessage({ type: "refused", separator });
    return;
  }
  const batch = new korvelin.BatchRun(separator);
  let folded = new Blob([]);
  let parts = [];
  let lines = 0;
  const keep = (view) => {
    if (view.length === 0) return;
    lines += countLines(view);
    parts.push(view.slice());
    if (parts.length >= PARTS_PER_FOLD) {
      folded = new Blob([folded, ...parts]);
      parts = [];
    }
  };
  try {
    for (let done = 0; done < file.size; ) {
      const chunk = new Uint8Array(await file.slice(done, done + CHUNK).arrayBuffer());
      batch.inputBuffer(chunk.length).set(chunk);
      keep(batch.feed());
      done += chunk.length;
      postMessage({ type: "progress", done, total: file.size });
    }
    keep(batch.finish());
  } catch (error) {
    postMessage({ type: "failed", message: error.message ?? String(error) });
    return;
  } finally {
    batch.delete();
  }
  postMessage({ type: "done", output: new Blob([folded, ...parts], { type: "text/plain" }), lines });
}

addEventListener("message", ({ data }) => run(data.file, data.separator));
