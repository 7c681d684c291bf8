// Offline use and installing: the service worker keeps every file of the page, so a reload
// with the server gone still calculates, in the window and in the batch; a newer version
// served is offered visibly and taken on request; the manifest is one Chromium installs from.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { createHash } from "node:crypto";
import { cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import path from "node:path";
import { after, before, test } from "node:test";
import { launch, openPage, results, serve, site, typeWithEnter } from "./lib.mjs";

let browser;
let work;
before(async () => {
  browser = await launch();
  work = mkdtempSync(path.join(tmpdir(), "korvelin-offline-"));
});
after(async () => {
  await browser?.close();
  if (work) rmSync(work, { recursive: true, force: true });
});

// The page once its worker has kept every file and controls it.
async function keptAndControlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  return page.evaluate(async () => {
    const names = await caches.keys();
    const kept = await Promise.all(
      names.map(async (name) => [name, (await (await caches.open(name)).keys()).length]),
    );
    return Object.fromEntries(kept);
  });
}

// The version of the worker that serves the page, as it says itself.
const controllingVersion = (page) =>
  page.evaluate(
    () =>
      new Promise((resolve) => {
        const channel = new MessageChannel();
        channel.port1.onmessage = ({ data }) => resolve(data.version);
        navigator.serviceWorker.controller.postMessage({ type: "version" }, [channel.port2]);
      }),
  );

const cachedFiles = () => {
  const sw = readFileSync(path.join(site, "sw.js"), "utf8");
  return JSON.parse(sw.match(/const FILES = (\[.*\]);/)[1]);
};

test("every file of the folder is kept, and a reload without the server still works", async () => {
  const server = await serve();
  const page = await openPage(browser, server.url);
  try {
    const files = cachedFiles();
    assert.deepEqual(await keptAndControlled(page), { "korvelin-1.0.0": files.length });
    for (const file of ["korvelin.wasm", "batch_worker.js", "about.png", "manifest.webmanifest"]) {
      assert.ok(files.includes(file), `${file} is not kept`);
    }
    await server.stop();
    await page.setOfflineMode(true);
    await page.reload();
    await page.waitForSelector("html[data-ready]");
    await typeWithEnter(page, "57", "3", "1000", "7.85");
    await page.keyboard.press("Enter");
    assert.equal(await results(page), "Труба 57x3 L=1000 мм Масса 19.966 кг");
    await page.keyboard.press("F1");
    await page.waitForSelector("dialog[open]");
    assert.equal(await page.$eval("#OProgr1-ProgramIcon", (picture) => picture.naturalWidth), 32);
    await page.keyboard.press("Escape");
    const file = path.join(work, "offline.txt");
    writeFileSync(file, "57\t3\t1000\t7.85\n");
    await (await page.$("#batch-file")).uploadFile(file);
    await page.waitForSelector("#batch-save:not([hidden])");
    await page.check();
  } finally {
    await page.closeContext();
    await server.stop();
  }
});

// Serves sw.js as the given version, newer by its date too: within the same second the server
// would call it unchanged (304).
function serveVersion(folder, version, minutesLater) {
  const sw = path.join(folder, "sw.js");
  writeFileSync(sw, readFileSync(sw, "utf8").replace(/const VERSION = "[^"]*"/, `const VERSION = "${version}"`));
  const later = new Date(Date.now() + minutesLater * 60000);
  utimesSync(sw, later, later);
}

test("a newer version served is offered, then a newer one still, and the last is taken when asked", async () => {
  const folder = path.join(work, "site");
  cpSync(site, folder, { recursive: true });
  const server = await serve(folder);
  const page = await openPage(browser, server.url);
  try {
    await keptAndControlled(page);
    assert.equal(await page.$eval("#update", (notice) => notice.hidden), true);
    serveVersion(folder, "9.9.9", 1);
    await page.reload();
    await page.waitForSelector("#update:not([hidden])");
    assert.equal(await page.$eval("#update-version", (version) => version.textContent), "9.9.9");
    assert.equal(await controllingVersion(page), "1.0.0", "the newer version took over unasked");
    // A second offer while the first waits: the notice names the newest, and takes it.
    serveVersion(folder, "9.9.10", 2);
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    await page.waitForFunction(() => document.getElementById("update-version").textContent === "9.9.10");
    assert.equal(await controllingVersion(page), "1.0.0", "the newest version took over unasked");
    const reloaded = page.waitForNavigation();
    await page.click("#update-now");
    await reloaded;
    await page.waitForSelector("html[data-ready]");
    assert.equal(await controllingVersion(page), "9.9.10");
    await page.waitForFunction(async () => (await caches.keys()).join() === "korvelin-9.9.10");
    assert.equal(await page.$eval("#update", (notice) => notice.hidden), true);
    await page.check();
  } finally {
    await page.closeContext();
    await server.stop();
  }
});

test("the zip holds every file of the folder, the same bytes", () => {
  const zip = readdirSync(path.dirname(site)).find((name) => /^korvelin-.*-web\.zip$/.test(name));
  assert.ok(zip, "no zip beside the folder");
  const listing = execFileSync(
    "python3",
    ["-c", "import sys, zipfile, hashlib; z = zipfile.ZipFile(sys.argv[1]); print('\\n'.join(sorted(n + ' ' + hashlib.sha256(z.read(n)).hexdigest() for n in z.namelist())))", path.join(path.dirname(site), zip)],
    { encoding: "utf8" },
  );
  const files = [...cachedFiles().filter((file) => file !== "./"), "sw.js"];
  const expected = files
    .map((file) => `${file} ${createHash("sha256").update(readFileSync(path.join(site, file))).digest("hex")}`)
    .sort();
  assert.deepEqual(listing.trim().split("\n"), expected);
});

test("the manifest and its icons are ones Chromium installs the page from", async () => {
  const server = await serve();
  const page = await openPage(browser, server.url, { lasting: true });
  try {
    await keptAndControlled(page);
    const session = await page.createCDPSession();
    const manifest = await session.send("Page.getAppManifest");
    assert.deepEqual(manifest.errors, []);
    const parsed = JSON.parse(manifest.data);
    assert.equal(parsed.name, "Корвелин");
    const sizes = await page.evaluate(async (icons) => {
      const measured = [];
      for (const icon of icons) {
        const picture = new Image();
        picture.src = icon.src;
        await picture.decode();
        measured.push(`${icon.sizes} ${picture.naturalWidth}x${picture.naturalHeight}`);
      }
      return measured;
    }, parsed.icons);
    assert.deepEqual(sizes, ["192x192 192x192", "any 256x256"]);
    const { installabilityErrors } = await session.send("Page.getInstallabilityErrors");
    assert.deepEqual(installabilityErrors, []);
    await page.check();
  } finally {
    await page.closeContext();
    await server.stop();
  }
});
