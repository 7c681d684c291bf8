// One of the batch's workers: runs the companion's batch over each chunk of whole lines it is
// handed (batch_chunks.js cuts them), so that its memory is a chunk, whatever the file's size.
import createKorvelin from "./korvelin.js";

const core = createKorvelin();
let batch = null;

async function start(separator) {
  const korvelin = await core;
  const refusal = korvelin.separatorRefusal(separator);
  if (refusal) {
    postMessage({ type: "refused", message: refusal });
    return;
  }
  batch = new korvelin.BatchRun(separator);
  postMessage({ type: "ready" });
}

// The answers to the lines of a chunk, given as pieces that the lines run across; the last
// chunk of a file may end without a line feed.
function answer(index, pieces) {
  const outputs = [];
  const keep = (output) => {
    if (output.length > 0) outputs.push(output.slice().buffer);
  };
  const linesBefore = batch.lines();
  let size = 0;
  for (const piece of pieces) {
    batch.inputBuffer(piece.length).set(piece);
    keep(batch.feed());
    size += piece.length;
  }
  keep(batch.finish());
  postMessage({ type: "answer", index, size, outputs, lines: batch.lines() - linesBefore }, outputs);
}

// One message at a time, in the order they came: a chunk waits for the start before it.
let queue = Promise.resolve();
addEventListener("message", ({ data }) => {
  queue = queue
    .then(() => (data.type === "start" ? start(data.separator) : answer(data.index, data.pieces)))
    .catch(reportError);
});
