// The page's batch: files of generated lines, chosen or dropped, calculated in the workers and
// saved through the browser's download; the saved bytes must be the native companion's for the
// same file and separator. The files are larger than the workers' chunks, with a CR LF and a
// UTF-8 character cut by chunk boundaries; small chunks, forced through the panel's
// data-chunk-bytes, put a boundary at every byte of a small file, on one worker and several.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, describe, test } from "node:test";
import { openPage, servedAndLaunched, site, value } from "./lib.mjs";

const mass = process.env.KORVELIN_MASS;
// A constant `const NAME = A << B;` of a script of the site.
function shiftConstant(script, name) {
  const [, size, shift] = readFileSync(path.join(site, script), "utf8").match(
    new RegExp(`const ${name} = (\\d+) << (\\d+);`),
  );
  return Number(size) << Number(shift);
}
// The size of the reads that the file is cut after.
const CHUNK = shiftConstant("batch_chunks.js", "CHUNK_BYTES");

const running = servedAndLaunched();
let work;
before(() => {
  assert.ok(mass, "KORVELIN_MASS must name a native korvelin-mass");
  work = mkdtempSync(path.join(tmpdir(), "korvelin-batch-"));
});
after(() => {
  if (work) rmSync(work, { recursive: true, force: true });
});

// A small generator of the same lines on every run.
function generator(seed) {
  let state = seed >>> 0;
  const next = () => (state = (Math.imul(state, 1664525) + 1013904223) >>> 0);
  const pick = (list) => list[next() % list.length];
  const digits = (count) => Array.from({ length: count }, () => String(next() % 10)).join("");
  return { next, pick, digits };
}

// Lines of every kind the batch meets, with `sep` as the decimal separator, as bytes.
function generatedLines(count, sep, seed) {
  const { next, pick, digits } = generator(seed);
  const number = () =>
    pick([
      () => `${next() % 200}`,
      () => `${next() % 100}${sep}${digits(1 + (next() % 3))}`,
      () => `${digits(1 + (next() % 40))}${sep}${digits(next() % 40)}`,
      () => `${pick(["", "-", "+"])}${next() % 10}${sep}${digits(3)}e${pick(["", "+", "-"])}${next() % 5000}`,
      () => `${pick(["1", "9", "0"])}E${pick(["", "-"])}${pick([4931, 4932, 4933, 4950, 308, 309, 324])}`,
      () => `  ${next() % 90} `,
      () => pick(["", "abc", "1.2.3", `7${sep}`, `${sep}5`, "0", "-0", "1e", "inf", "0x10", "1 000", "٣"]),
    ])();
  const pieces = [];
  for (let i = 0; i < count; i++) {
    const fields = [number(), number(), number(), number()];
    const shape = next() % 20;
    if (shape === 0) fields.pop();
    if (shape === 1) fields.push(number());
    if (shape === 2) fields[1] = "0";
    if (shape === 3) fields[3] = `7${sep}85\r`;
    let line = Buffer.from(fields.join("\t"));
    if (shape === 4) line = Buffer.concat([line, Buffer.from([0xff, 0xc3, 0x28, 0xe2, 0x82])]);
    if (shape === 5) line = Buffer.from("Ж\tµ\t\\\t€");
    const ending = next() % 3 === 0 ? "\r\n" : "\n";
    pieces.push(line, Buffer.from(ending));
  }
  return Buffer.concat(pieces);
}

// A file of more than three chunks: a CR LF across the first boundary, a two-byte character
// across the second, and a last line without a line feed.
function fileAcrossChunks(sep, seed) {
  const lines = generatedLines(Math.ceil((3.2 * CHUNK) / 40), sep, seed);
  const parts = [];
  let length = 0;
  let from = 0;
  const add = (bytes) => {
    parts.push(bytes);
    length += bytes.length;
  };
  const addLinesUpTo = (end) => {
    while (from < lines.length) {
      const next = lines.indexOf(0x0a, from) + 1;
      if (length + next - from > end) return;
      add(lines.subarray(from, next));
      from = next;
    }
  };
  addLinesUpTo(CHUNK - 100);
  const line = `57\t3\t1000\t7${sep}85`;
  add(Buffer.from(`${" ".repeat(CHUNK - 1 - length - Buffer.byteLength(line))}${line}\r\n`));
  addLinesUpTo(2 * CHUNK - 100);
  add(Buffer.from(`${" ".repeat(2 * CHUNK - 1 - length)}Ж\t1\t1\t1\n`));
  addLinesUpTo(Infinity);
  add(Buffer.from(`50\t0\t1000\t7${sep}85`));
  const file = Buffer.concat(parts);
  assert.equal(file.subarray(CHUNK - 1, CHUNK + 1).toString(), "\r\n");
  assert.equal(file.subarray(2 * CHUNK - 1, 2 * CHUNK + 1).toString(), "Ж");
  assert.ok(file.length > 3 * CHUNK);
  return file;
}

function companion(input, separator) {
  // A companion that hangs fails the test instead of holding the run.
  return execFileSync(mass, ["--separator", separator, "--batch"], {
    input,
    env: {},
    maxBuffer: 1 << 30,
    timeout: 300000,
  });
}

async function downloadsInto(page, folder) {
  const session = await running.browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", {
    behavior: "allow",
    downloadPath: folder,
    browserContextId: page.browserContext().id,
    eventsEnabled: true,
  });
  return () =>
    new Promise((resolve, reject) =>
      session.on("Browser.downloadProgress", (event) => {
        if (event.state === "completed") resolve();
        if (event.state === "canceled") reject(new Error("download cancelled"));
      }),
    );
}

async function finished(page) {
  await page.waitForFunction(() => {
    const status = document.getElementById("batch-status").textContent;
    return status.startsWith("Готово") || status.includes("не ");
  }, { timeout: 120000 });
  return page.$eval("#batch-status", (status) => status.textContent);
}

async function saveResult(page, name) {
  const folder = mkdtempSync(path.join(work, "saved-"));
  const completed = await downloadsInto(page, folder);
  const done = completed();
  await page.click("#batch-save");
  await done;
  assert.deepEqual(readdirSync(folder), [name]);
  return readFileSync(path.join(folder, name));
}

async function withPage(body) {
  const page = await openPage(running.browser, running.server.url);
  try {
    await body(page);
    await page.check();
  } finally {
    await page.closeContext();
  }
}

// The workers and the chunk size of the next run, as the panel's data attributes force them.
async function tune(page, { workers, chunkBytes }) {
  await page.$eval(
    "#batch",
    (section, workers, chunkBytes) => {
      section.dataset.workers = workers;
      section.dataset.chunkBytes = chunkBytes;
    },
    String(workers),
    String(chunkBytes),
  );
}

// The file of the last run calculated again, as «Рассчитать снова» does; its status.
async function runAgain(page) {
  await page.$eval("#batch-status", (status) => (status.textContent = ""));
  await page.click("#batch-start");
  return finished(page);
}

// Waits a while for the page's workers to end, as DevTools sees them.
async function noWorkersLeft(page) {
  for (let waited = 0; page.workers().length > 0 && waited < 5000; waited += 50) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.equal(page.workers().length, 0, "a worker runs on after the run ended");
}

const linesOf = (output) => output.toString("latin1").split("\n").length - 1;

// A small file of every edge a cut can fall on: a CR LF, characters of two, three and four
// bytes, an empty line and a lone CR, a bad line, invalid UTF-8, lines longer than a chunk, and
// a last line without a line feed.
const edges = Buffer.concat([
  Buffer.from("57\t3\t1000\t7.85\r\n\u0416\t\u00b5\t\\\t\u20ac\n1\t2\t3\n\n\r\n"),
  Buffer.from("57\t\ud835\udfd5\t1000\t7.85\r\n"),
  Buffer.from([0x31, 0x09, 0xff, 0xc3, 0x28, 0x09, 0xe2, 0x82, 0x09, 0x31, 0x0a]),
  Buffer.from(`1${"0".repeat(90)}\t3\t1000\t7.85\r\n${"9".repeat(70)}.${"1".repeat(70)}\t0\t1\t1e-4950\n`),
  Buffer.from("50\t0\t1000\t7.85"),
]);

describe("the batch in the page", () => {
  const runs = [
    { name: "a chosen file, the window's separator", separator: null, seed: 1 },
    { name: "a chosen file, «,» chosen as with --separator", separator: ",", seed: 2 },
    { name: "a chosen file, «٫» chosen", separator: "٫", seed: 3 },
  ];
  for (const run of runs) {
    test(`${run.name}: the companion's bytes`, () =>
      withPage(async (page) => {
        if (run.separator) {
          await page.$eval("#batch-separator", (field) => (field.value = ""));
          await page.type("#batch-separator", run.separator);
        }
        const separator = await value(page, "batch-separator");
        const input = fileAcrossChunks(separator, run.seed);
        const file = path.join(work, `lines-${run.seed}.txt`);
        writeFileSync(file, input);
        await (await page.$("#batch-file")).uploadFile(file);
        const status = await finished(page);
        const expected = companion(input, separator);
        const lines = expected.toString("latin1").split("\n").length - 1;
        assert.match(status, /^Готово: [\d\s]+ строк\.$/);
        assert.equal(Number(status.replace(/\D/g, "")), lines);
        const saved = await saveResult(page, `lines-${run.seed}-масса.txt`);
        assert.equal(saved.length, expected.length);
        assert.ok(saved.equals(expected), "the saved file differs from the companion's output");
      }));
  }

  // Each file with each chunk size on each number of workers; a chunk of one byte puts a
  // boundary at every position.
  const cuts = [
    { name: "the edges", input: edges, chunks: [1, 2, 3, 7], workers: [1, 2, 3, 4] },
    {
      name: "the edges with a final line feed",
      input: Buffer.concat([edges, Buffer.from("\n")]),
      chunks: [1, 5],
      workers: [1, 3],
    },
    { name: "generated lines", input: generatedLines(400, ".", 5), chunks: [64, 1000], workers: [1, 2, 4] },
    {
      name: "a line longer than several chunks",
      input: Buffer.concat([
        generatedLines(30, ".", 6),
        Buffer.from(`1${"0".repeat(12000)}\t3\t1000\t7.85\r\n`),
        generatedLines(30, ".", 7),
      ]),
      chunks: [1000, 4096],
      workers: [1, 3],
    },
    { name: "an empty file", input: Buffer.alloc(0), chunks: [1], workers: [1, 4] },
  ];
  for (const cut of cuts) {
    test(`${cut.name} cut into small chunks: the companion's bytes on one worker and several`, () =>
      withPage(async (page) => {
        await page.$eval("#batch-separator", (field) => (field.value = "."));
        const file = path.join(work, "cut.txt");
        writeFileSync(file, cut.input);
        const expected = companion(cut.input, ".");
        await (await page.$("#batch-file")).uploadFile(file);
        await finished(page);
        for (const chunkBytes of cut.chunks) {
          for (const workers of cut.workers) {
            await tune(page, { workers, chunkBytes });
            const status = await runAgain(page);
            const saved = await saveResult(page, "cut-масса.txt");
            const label = `chunks of ${chunkBytes} bytes, ${workers} workers`;
            assert.equal(status, `Готово: ${linesOf(expected)} строк.`, label);
            assert.ok(saved.equals(expected), `${label}: the saved file differs from the companion's output`);
          }
        }
        await noWorkersLeft(page);
      }));
  }

  test("a dropped file", () =>
    withPage(async (page) => {
      const input = generatedLines(500, ".", 4);
      await page.$eval(
        "#batch-drop",
        (zone, bytes) => {
          const transfer = new DataTransfer();
          transfer.items.add(new File([new Uint8Array(bytes)], "dropped.tsv"));
          zone.dispatchEvent(new DragEvent("drop", { dataTransfer: transfer, bubbles: true, cancelable: true }));
        },
        [...input],
      );
      await finished(page);
      const saved = await saveResult(page, "dropped-масса.txt");
      assert.ok(saved.equals(companion(input, ".")));
    }));

  test("a separator that cannot be one is refused and nothing is calculated", () =>
    withPage(async (page) => {
      await page.$eval("#batch-separator", (field) => (field.value = ""));
      await page.type("#batch-separator", "ab");
      const file = path.join(work, "small.txt");
      writeFileSync(file, "57\t3\t1000\t7.85\n");
      await (await page.$("#batch-file")).uploadFile(file);
      const status = await finished(page);
      assert.match(status, /^Разделитель «ab» не подходит/);
      assert.equal(await page.$eval("#batch-save", (link) => link.hidden), true);
    }));

  for (const workers of [1, 4]) {
    test(`shows its progress and can be cancelled, on ${workers === 1 ? "one worker" : `${workers} workers`}`, () =>
      withPage(async (page) => {
        const line = Buffer.from("57\t3\t1000\t7.85\n");
        const file = path.join(work, "large.txt");
        writeFileSync(file, Buffer.alloc(line.length * 4000000, line));
        await tune(page, { workers, chunkBytes: 1 << 20 });
        await (await page.$("#batch-file")).uploadFile(file);
        await page.waitForFunction(() => document.getElementById("batch-progress").value > 0);
        const progress = await page.$eval("#batch-progress", (bar) => [bar.hidden, bar.value]);
        assert.equal(progress[0], false);
        assert.ok(progress[1] < 1, "the whole file was done before it could be cancelled");
        assert.equal(page.workers().length, workers);
        await page.click("#batch-cancel");
        const cancelled = () =>
          page.evaluate(() => [
            document.getElementById("batch-status").textContent,
            document.getElementById("batch-save").hidden,
            document.getElementById("batch-save").hasAttribute("href"),
            document.getElementById("batch-progress").hidden,
          ]);
        assert.deepEqual(await cancelled(), ["Расчёт отменён.", true, false, true]);
        await noWorkersLeft(page);
        // Nothing an answer already on its way could still change.
        await new Promise((resolve) => setTimeout(resolve, 300));
        assert.deepEqual(await cancelled(), ["Расчёт отменён.", true, false, true]);
        rmSync(file);
      }));
  }

  // As many workers as the browser reports processors, four at most.
  for (const [processors, workers] of [
    [2, 2],
    [16, 4],
  ]) {
    test(`${workers} workers where the browser reports ${processors} processors`, () =>
      withPage(async (page) => {
        const line = Buffer.from("57\t3\t1000\t7.85\n");
        const file = path.join(work, "processors.txt");
        writeFileSync(file, Buffer.alloc(line.length * 4000000, line));
        await page.evaluate(
          (processors) => Object.defineProperty(navigator, "hardwareConcurrency", { value: processors }),
          processors,
        );
        await (await page.$("#batch-file")).uploadFile(file);
        await page.waitForFunction(() => document.getElementById("batch-progress").value > 0);
        assert.equal(page.workers().length, workers);
        await page.click("#batch-cancel");
        await noWorkersLeft(page);
        rmSync(file);
      }));
  }

  test("a file changed while it is read is said to be unreadable, and the run ends on every worker", () =>
    withPage(async (page) => {
      const line = Buffer.from("57\t3\t1000\t7.85\n");
      const file = path.join(work, "changing.txt");
      writeFileSync(file, Buffer.alloc(line.length * 4000000, line));
      await tune(page, { workers: 4, chunkBytes: 1 << 16 });
      await (await page.$("#batch-file")).uploadFile(file);
      await page.waitForFunction(() => document.getElementById("batch-progress").value > 0);
      writeFileSync(file, line);
      const status = await finished(page);
      assert.match(status, /^Файл не прочитан: \S/);
      assert.deepEqual(
        await page.evaluate(() => [
          document.getElementById("batch-save").hidden,
          document.getElementById("batch-progress").hidden,
          document.getElementById("batch-cancel").disabled,
        ]),
        [true, true, true],
      );
      await noWorkersLeft(page);
      rmSync(file);
    }));

  test("the page says that the file stays on this machine", () =>
    withPage(async (page) => {
      const text = await page.$eval("#batch", (section) => section.textContent);
      assert.match(text.replace(/\s+/g, " "), /Файл считается здесь, на этом устройстве, и никуда не отправляется\./);
    }));
});
