// Figures of the page in headless Chromium on loopback, printed, not judged:
//   - the bytes of a first visit, gzipped as a static host sends them: what the page loads,
//     and what its service worker then fetches to keep every file (goal: at most 100 KB);
//   - the time from navigation to the first field ready for typing, cold and from the
//     service worker (goal: at most 150 ms);
//   - the batch of a million lines in the worker, file reading included (goal: at least
//     1,000,000 lines a second).
// Run by bench/web/run.sh, which builds the page and installs puppeteer-core.
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { gzipSync } from "node:zlib";
import { launch, serve, site } from "../../tests/web/lib.mjs";

const runs = Number(process.env.KORVELIN_BENCH_RUNS ?? 20);
const batchLines = Number(process.env.KORVELIN_BENCH_LINES ?? 1000000);

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const gzipped = (file) => gzipSync(readFileSync(path.join(site, file)), { level: 9 }).length;
const kb = (bytes) => (bytes / 1024).toFixed(1);

// What the page itself loads, from its responses; and every file the service worker keeps,
// which a first visit downloads once in all (the page's own are then only asked again).
async function firstVisitBytes(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const loaded = new Set();
  page.on("response", (response) => {
    if (response.status() === 200) loaded.add(new URL(response.url()).pathname.slice(1) || "index.html");
  });
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  await context.close();
  const sw = readFileSync(path.join(site, "sw.js"), "utf8");
  const kept = JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1]).filter((file) => file !== "./");
  const everything = new Set([...kept, "sw.js"]);
  console.log("first visit, gzip -9 of each file:");
  for (const file of everything) {
    const by = loaded.has(file) ? "page" : "service worker";
    console.log(`  ${file.padEnd(24)} ${by.padEnd(15)} ${kb(gzipped(file)).padStart(6)} KB`);
  }
  const sum = (files) => [...files].reduce((total, file) => total + gzipped(file), 0);
  console.log(`  the page's own load: ${kb(sum(loaded))} KB; every file kept, and the worker: ${kb(sum(everything))} KB`);
}

async function usableAfter(browser, url) {
  const cold = [];
  const kept = [];
  for (let i = 0; i < runs; i++) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    const measure = async () => {
      await page.waitForSelector("html[data-ready]");
      return page.evaluate(() => performance.getEntriesByName("korvelin-usable")[0].startTime);
    };
    await page.goto(url);
    cold.push(await measure());
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    await page.goto("about:blank");
    await page.goto(url);
    kept.push(await measure());
    await context.close();
  }
  const show = (values) =>
    `median ${median(values).toFixed(0)} ms, min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)}`;
  console.log(`navigation to the first field ready, ${runs} runs:`);
  console.log(`  first visit:            ${show(cold)}`);
  console.log(`  from the service worker: ${show(kept)}`);
}

async function batchSpeed(browser, url) {
  const work = mkdtempSync(path.join(tmpdir(), "korvelin-bench-"));
  const lines = [];
  for (let i = 0; i < 1000; i++) lines.push(`${57 + (i % 50)}\t${i % 7}.5\t${1000 + i}\t7.85\n`);
  const block = Buffer.from(lines.join(""));
  const file = path.join(work, "lines.txt");
  writeFileSync(file, Buffer.concat(Array.from({ length: batchLines / 1000 }, () => block)));
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  const times = [];
  for (let i = 0; i < 5; i++) {
    const start = performance.now();
    // The same file once more is «Рассчитать снова».
    if (i === 0) await (await page.$("#batch-file")).uploadFile(file);
    else await page.click("#batch-start");
    await page.waitForFunction(() => document.getElementById("batch-status").textContent.startsWith("Готово"), {
      polling: 5,
      timeout: 0,
    });
    times.push(performance.now() - start);
    await page.$eval("#batch-status", (status) => (status.textContent = ""));
  }
  await context.close();
  rmSync(work, { recursive: true, force: true });
  const best = Math.min(...times);
  console.log(`batch of ${batchLines.toLocaleString("en")} lines (${kb(block.length * (batchLines / 1000) / 1024)} MB) in the worker, 5 runs:`);
  console.log(`  median ${median(times).toFixed(0)} ms, best ${best.toFixed(0)} ms: ${Math.round(batchLines / (median(times) / 1000)).toLocaleString("en")} lines/s at the median`);
}

const server = await serve();
const browser = await launch();
try {
  await firstVisitBytes(browser, server.url);
  await usableAfter(browser, server.url);
  await batchSpeed(browser, server.url);
} finally {
  await browser.close();
  await server.stop();
}
