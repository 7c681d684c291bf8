// Figures of the page's batch in headless Chromium on loopback, printed, not judged (its first
// visit's are first_visit.mjs's):
//   - the batch, file reading included, on one worker and on several, the runs interleaved,
//     each as a ratio to one worker in the same run: a million repeated workshop lines, and
//     the hard set of KORVELIN_BENCH_HARD when it names one (goal: at least 2,000,000 hard
//     lines a second on four workers).
// Run by bench/web/run.sh, which builds the page, makes the hard set and installs
// puppeteer-core.
import { mkdtempSync, readFileSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { launch, serve } from "../../tests/web/lib.mjs";

const batchLines = Number(process.env.KORVELIN_BENCH_LINES ?? 1000000);
const hardSet = process.env.KORVELIN_BENCH_HARD;
const batchRuns = Number(process.env.KORVELIN_BENCH_BATCH_RUNS ?? 5);
const workerCounts = [1, 2, 4];

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(1);

// The batch of `file` (`lines` lines) on each number of workers in turn, `batchRuns` times
// round: from the choice, or «Рассчитать снова», to the answer ready to save.
async function batchSpeed(browser, url, name, file, lines) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  const times = new Map(workerCounts.map((count) => [count, []]));
  for (let i = 0; i < batchRuns; i++) {
    for (const count of workerCounts) {
      await page.$eval("#batch", (section, count) => (section.dataset.workers = count), String(count));
      await page.$eval("#batch-status", (status) => (status.textContent = ""));
      const start = performance.now();
      if (i === 0 && count === workerCounts[0]) await (await page.$("#batch-file")).uploadFile(file);
      else await page.click("#batch-start");
      await page.waitForFunction(() => document.getElementById("batch-status").textContent.startsWith("Готово"), {
        polling: 5,
        timeout: 0,
      });
      times.get(count).push(performance.now() - start);
    }
  }
  await context.close();
  const bytes = statSync(file).size;
  console.log(
    `batch of ${lines.toLocaleString("en")} ${name} (${kb(bytes / 1024)} MB), file reading included, ` +
      `medians of ${batchRuns} runs:`,
  );
  const rate = (count) => lines / (median(times.get(count)) / 1000);
  for (const count of workerCounts) {
    const each = times.get(count);
    console.log(
      `  ${count} worker${count === 1 ? " " : "s"}: ${(rate(count) / 1e6).toFixed(2)} M lines/s, ` +
        `${(rate(count) / rate(1)).toFixed(2)} × one worker (median ${median(each).toFixed(0)} ms, ` +
        `best ${Math.min(...each).toFixed(0)}, worst ${Math.max(...each).toFixed(0)})`,
    );
  }
}

// The five workshop lines of the native batch benchmark, over and over.
function repeatedLines(folder) {
  const workshop = [
    "57\t3\t1000\t7.85",
    "100\t90\t6000\t7.85",
    "50\t0\t1000\t7.85",
    "159\t4.5\t11700\t7.85",
    "32\t0\t6000\t2.7",
  ];
  const block = Buffer.from(Array.from({ length: 1000 }, (_, i) => `${workshop[i % workshop.length]}\n`).join(""));
  const file = path.join(folder, "repeated.txt");
  writeFileSync(file, Buffer.concat(Array.from({ length: batchLines / 1000 }, () => block)));
  return file;
}

const linesIn = (file) => {
  const bytes = readFileSync(file);
  let count = 0;
  for (let at = bytes.indexOf(10); at >= 0; at = bytes.indexOf(10, at + 1)) count++;
  return count;
};

async function hardwareConcurrency(browser) {
  const page = await browser.newPage();
  const count = await page.evaluate(() => navigator.hardwareConcurrency);
  await page.close();
  return count;
}

const server = await serve();
const browser = await launch();
try {
  console.log(`navigator.hardwareConcurrency: ${await hardwareConcurrency(browser)}`);
  const work = mkdtempSync(path.join(tmpdir(), "korvelin-bench-"));
  try {
    await batchSpeed(browser, server.url, "repeated workshop lines", repeatedLines(work), batchLines);
  } finally {
    rmSync(work, { recursive: true, force: true });
  }
  if (hardSet) await batchSpeed(browser, server.url, "hard lines", hardSet, linesIn(hardSet));
  else console.log("no hard set: KORVELIN_BENCH_HARD names none");
} finally {
  await browser.close();
  await server.stop();
}
