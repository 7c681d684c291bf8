// Runs the companion's batch over a file, one chunk at a time: the input is held a chunk at a
// time whatever the file's size, the output is gathered as a Blob.
import createKorvelin from "./korvelin.js";

const CHUNK = 4 << 20;
// Output parts are folded into a Blob now and then, so that the browser may keep them out of
// the worker's memory.
const PARTS_PER_FOLD = 16;

const core = createKorvelin();

async function run(file, separator) {
  const korvelin = await core;
  const refusal = korvelin.separatorRefusal(separator);
  if (refusal) {
    postMessage({ type: "refused", message: refusal });
    return;
  }
  const batch = new korvelin.BatchRun(separator);
  let folded = new Blob([]);
  let parts = [];
  const keep = (view) => {
    if (view.length === 0) return;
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
    batch.delete();
    postMessage({ type: "failed", message: error.message ?? String(error) });
    return;
  }
  const lines = batch.lines();
  batch.delete();
  postMessage({ type: "done", output: new Blob([folded, ...parts], { type: "text/plain" }), lines });
}

addEventListener("message", ({ data }) => run(data.file, data.separator));
