// Figures of the page's first visit in headless Chromium, printed, not judged:
//   - its bytes as the page receives them (bodies, and with the responses' headers) where the
//     browser accepts brotli (goal: at most 70 KB) and where it accepts gzip alone (goal: at
//     most 100 KB), file by file, and what the service worker then fetches to keep the rest;
//   - on a slow 3G profile (400 ms round trip, 400 kbit/s down and up; Chromium's network
//     emulation), at a phone's 360×640 and at the desktop's 1280×800, the time from navigation
//     until the first field shows and takes typing (goal: at most 1.5 s), and until the core
//     answers: "57" and Enter typed in the first field as soon as it shows, until the focus
//     has moved on (goal: at most 3 s);
//   - the same two times on loopback, cold and from the service worker (goal: the first usable
//     field within 150 ms).
// Run by bench/web/run.sh, which builds the page and installs puppeteer-core.
import { readFileSync } from "node:fs";
import path from "node:path";
import { launch, serve, site } from "../../tests/web/lib.mjs";

const runs = Number(process.env.KORVELIN_BENCH_RUNS ?? 20);
const slowRuns = Number(process.env.KORVELIN_BENCH_SLOW_RUNS ?? 5);
const slow3g = { offline: false, latency: 400, downloadThroughput: 400000 / 8, uploadThroughput: 400000 / 8 };
const phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const desktop = { width: 1280, height: 800 };

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const kb = (bytes) => (bytes / 1024).toFixed(1);
const show = (values) =>
  `median ${median(values).toFixed(0)} ms, min ${Math.min(...values).toFixed(0)}, max ${Math.max(...values).toFixed(0)}`;

// In the page from its first moment: when the first field has first stood focused in a frame,
// and when the focus first left it for another control.
function watchFirstField() {
  const look = () => {
    const field = document.querySelector("[autofocus]");
    if (field && document.activeElement === field && field.getBoundingClientRect().height > 0) {
      globalThis.fieldShown = performance.now();
      field.addEventListener("focusout", (event) => {
        if (event.relatedTarget?.classList.contains("control")) globalThis.focusMoved ??= performance.now();
      });
      return;
    }
    requestAnimationFrame(look);
  };
  requestAnimationFrame(look);
}

// A page in a fresh profile with the network as `conditions` say (none: as it is), the
// browser accepting `acceptEncoding` (none: its own list).
async function freshPage(browser, { viewport, conditions, acceptEncoding }) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  const session = await page.createCDPSession();
  await session.send("Network.enable");
  if (conditions) await session.send("Network.emulateNetworkConditions", conditions);
  if (acceptEncoding) await session.send("Network.setExtraHTTPHeaders", { headers: { "Accept-Encoding": acceptEncoding } });
  await page.evaluateOnNewDocument(watchFirstField);
  return { page, session, context };
}

// Each file the page itself loads, as it came: {file: {encoding, body, all}}, `all` with the
// response's headers.
async function receivedBytes(browser, url, acceptEncoding) {
  const { page, session, context } = await freshPage(browser, { viewport: desktop, acceptEncoding });
  const files = new Map();
  const byRequest = new Map();
  session.on("Network.responseReceived", ({ requestId, response }) => {
    const file = new URL(response.url).pathname.slice(1) || "index.html";
    const headers = Object.fromEntries(Object.entries(response.headers).map(([k, v]) => [k.toLowerCase(), v]));
    byRequest.set(requestId, file);
    files.set(file, { encoding: headers["content-encoding"] ?? "none", body: Number(headers["content-length"] ?? 0), all: 0 });
  });
  session.on("Network.loadingFinished", ({ requestId, encodedDataLength }) => {
    const file = byRequest.get(requestId);
    if (file) files.get(file).all = encodedDataLength;
  });
  await page.goto(url);
  await page.waitForSelector("html[data-ready]");
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  await context.close();
  return files;
}

// What the service worker fetches beyond the page's own files, as the same encoding would
// bring it: the worker itself and every kept file the page did not load.
function keptBeyond(loaded, suffix) {
  const sw = readFileSync(path.join(site, "sw.js"), "utf8");
  const kept = JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1]).filter((file) => file !== "./");
  const size = (file) => {
    for (const candidate of [`${file}${suffix}`, file]) {
      try {
        return readFileSync(path.join(site, candidate)).length;
      } catch {
        // No precompressed copy: the file itself.
      }
    }
    return 0;
  };
  return [...kept, "sw.js"].filter((file) => !loaded.has(file)).reduce((total, file) => total + size(file), 0);
}

async function firstVisitBytes(browser, url) {
  for (const [name, acceptEncoding, suffix] of [
    ["brotli", "br, gzip", ".br"],
    ["gzip", "gzip", ".gz"],
  ]) {
    const files = await receivedBytes(browser, url, acceptEncoding);
    console.log(`first visit accepting ${acceptEncoding} (${name}), as received:`);
    for (const [file, { encoding, body }] of files) {
      console.log(`  ${file.padEnd(24)} ${encoding.padEnd(5)} ${kb(body).padStart(6)} KB`);
    }
    const bodies = [...files.values()].reduce((total, { body }) => total + body, 0);
    const all = [...files.values()].reduce((total, { all }) => total + all, 0);
    console.log(
      `  the page's own load: ${kb(bodies)} KB of bodies, ${kb(all)} KB with the headers; ` +
        `then the service worker keeps the rest: ${kb(keptBeyond(new Set(files.keys()), suffix))} KB more`,
    );
  }
}

// From navigation: the first field shown and focused, and the core's answer to "57" and Enter
// typed there at once.
async function startTimes(browser, url, { viewport, conditions, kept = false }) {
  const { page, context } = await freshPage(browser, { viewport, conditions });
  const measure = async () => {
    await page.waitForFunction(() => globalThis.fieldShown !== undefined, { polling: 5, timeout: 0 });
    await page.keyboard.type("57");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => globalThis.focusMoved !== undefined, { polling: 5, timeout: 0 });
    const times = await page.evaluate(() => ({ shown: globalThis.fieldShown, answered: globalThis.focusMoved }));
    const typed = await page.$eval("[autofocus]", (field) => field.value);
    if (typed !== "57") throw new Error(`the first field took "${typed}"`);
    return times;
  };
  page.goto(url).catch(() => {});
  let times = await measure();
  if (kept) {
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
    // No work kept from the first visit to come back in the field.
    await page.evaluate(() => sessionStorage.clear());
    await page.goto("about:blank");
    page.goto(url).catch(() => {});
    times = await measure();
  }
  await context.close();
  return times;
}

async function startUp(browser, url, name, options, count) {
  const shown = [];
  const answered = [];
  for (let i = 0; i < count; i++) {
    const times = await startTimes(browser, url, options);
    shown.push(times.shown);
    answered.push(times.answered);
  }
  console.log(`${name}, ${count} runs:`);
  console.log(`  the first field shown, taking typing: ${show(shown)}`);
  console.log(`  the core's answer (Enter moves the focus): ${show(answered)}`);
}

const server = await serve();
const browser = await launch();
try {
  await firstVisitBytes(browser, server.url);
  for (const [name, viewport] of [
    ["phone 360×640", phone],
    ["desktop 1280×800", desktop],
  ]) {
    await startUp(browser, server.url, `slow 3G, ${name}`, { viewport, conditions: slow3g }, slowRuns);
  }
  await startUp(browser, server.url, "loopback, first visit, desktop", { viewport: desktop }, runs);
  await startUp(browser, server.url, "loopback, from the service worker, desktop", { viewport: desktop, kept: true }, runs);
} finally {
  await browser.close();
  await server.stop();
}
