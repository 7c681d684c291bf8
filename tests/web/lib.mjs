// What the page's tests share: the page served as `scripts/dev.sh web` serves it, Debian's
// Chromium driven by puppeteer-core, and small reads of the page's state.
//   KORVELIN_WEB_SITE      the built site folder
//   KORVELIN_WEB_MODULES   the node_modules folder that `npm ci` filled from tests/web
//   KORVELIN_MASS          a native korvelin-mass, for the batch comparison
import assert from "node:assert/strict";
import { execFileSync, spawn } from "node:child_process";
import { createRequire } from "node:module";
import path from "node:path";
import { after, before } from "node:test";
import { fileURLToPath } from "node:url";

const here = path.dirname(fileURLToPath(import.meta.url));
export const root = path.resolve(here, "../..");
export const site = process.env.KORVELIN_WEB_SITE;
const modules = process.env.KORVELIN_WEB_MODULES;
assert.ok(site && modules, "KORVELIN_WEB_SITE and KORVELIN_WEB_MODULES must be set");
export const requireModule = createRequire(path.join(modules, "noop.js"));
const puppeteer = requireModule("puppeteer-core");

// The server of scripts/dev.sh web on a free port; stop() ends it.
export async function serve(folder = site) {
  const server = spawn("python3", [path.join(root, "web/serve.py"), folder], {
    stdio: ["ignore", "pipe", "inherit"],
  });
  const url = await new Promise((resolve, reject) => {
    server.stdout.once("data", (data) => resolve(data.toString().trim()));
    server.once("exit", (code) => reject(new Error(`serve.py ended with ${code}`)));
  });
  const ended = new Promise((resolve) => server.once("exit", resolve));
  return {
    url,
    stop: () => {
      server.kill();
      return ended;
    },
  };
}

// Debian's chromium from PATH, headless; without the sandbox only as root, where it refuses
// to start otherwise. A UTF-8 locale of its own, as a desktop session has: under the bare C
// locale it cannot name a saved file in Cyrillic. The page's language is set per test.
export function launch() {
  const chromium = execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  // Containers often give /dev/shm a few megabytes only.
  const args = ["--headless=new", "--no-first-run", "--disable-gpu", "--disable-dev-shm-usage"];
  if (process.getuid() === 0) args.push("--no-sandbox");
  const env = { ...process.env, LC_ALL: "C.UTF-8" };
  return puppeteer.launch({ executablePath: chromium, headless: true, args, env });
}

// The page's server and a browser for the tests of one file: started before its first test,
// stopped after its last; the tests read `running.server` and `running.browser`.
export function servedAndLaunched() {
  const running = {};
  before(async () => {
    running.server = await serve();
    running.browser = await launch();
  });
  after(async () => {
    await running.browser?.close();
    await running.server?.stop();
  });
  return running;
}

// Runs `body` on a page of its own from `running` (servedAndLaunched), then checks the page
// for errors and closes it.
export function pagesOf(running) {
  return async (options, body) => {
    const page = await openPage(running.browser, running.server.url, options);
    try {
      await body(page);
      await page.check();
    } finally {
      await page.closeContext();
    }
  };
}

export const desktop = { width: 800, height: 600 };
export const phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// The files of `page` whose paths `pattern` matches held back at the server's door from now on;
// returns what lets them through.
export async function holdBackOn(page, pattern) {
  let release;
  const released = new Promise((resolve) => (release = resolve));
  await page.setRequestInterception(true);
  page.on("request", async (request) => {
    if (pattern.test(new URL(request.url()).pathname)) await released;
    request.continue();
  });
  return release;
}

// A page on `url` in a fresh profile of its own (an incognito one unless `lasting`; its session
// storage refused where `refuseStorage`), ready
// for input; every error on it fails the test at check(), including each breach of the page's
// policy. With `holdBack`, the files whose paths it matches are held back until
// `page.release()`, and the page is given as soon as its HTML is being read.
export async function openPage(
  browser,
  url,
  { viewport = desktop, locale, lasting = false, refuseStorage = false, holdBack } = {},
) {
  const context = lasting ? browser.defaultBrowserContext() : await browser.createBrowserContext();
  const page = await context.newPage();
  const problems = [];
  page.on("pageerror", (error) => problems.push(`page error: ${error.message}`));
  page.on("console", (message) => {
    if (message.type() === "error") problems.push(`console: ${message.text()}`);
  });
  await page.setViewport(viewport);
  if (locale) {
    const session = await page.createCDPSession();
    await session.send("Emulation.setLocaleOverride", { locale });
    page.localeSession = session;
  }
  await page.evaluateOnNewDocument(() => {
    globalThis.policyBreaches = [];
    document.addEventListener("securitypolicyviolation", (event) =>
      globalThis.policyBreaches.push(`${event.violatedDirective} ${event.blockedURI}`),
    );
  });
  if (refuseStorage) {
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "sessionStorage", {
        get() {
          throw new DOMException("The storage is refused.", "SecurityError");
        },
      });
    });
  }
  if (holdBack) {
    page.release = await holdBackOn(page, holdBack);
    // Not awaited: the page's DOMContentLoaded waits for its scripts, which may be held.
    page.goto(url).catch(() => {});
    await page.waitForSelector("main");
  } else {
    await page.goto(url);
    await page.waitForSelector("html[data-ready]");
  }
  page.check = async () => {
    const breaches = await page.evaluate(() => globalThis.policyBreaches ?? []);
    assert.deepEqual([...problems, ...breaches], []);
  };
  page.closeContext = () => (lasting ? page.close() : context.close());
  return page;
}

export async function focused(page) {
  return page.evaluate(() => {
    const element = document.activeElement;
    if (!element) return null;
    return element.closest("dialog") ? `dialog:${element.id || element.className}` : element.id;
  });
}

// The core's forms as the page's own module gives them, loaded a second time in the page, for
// tests to take the designed facts from: the main form, the window's and the boxes' frames, the
// tab order.
export function designedForms(page) {
  return page.evaluate(async () => {
    const { default: createKorvelin } = await import("./korvelin.js");
    const forms = (await createKorvelin()).forms();
    return { main: forms.main, frame: forms.frame, boxFrame: forms.boxFrame, tabOrder: forms.tabOrder };
  });
}

export async function selection(page, id) {
  return page.$eval(`#${id}`, (field) => [field.selectionStart, field.selectionEnd]);
}

export async function value(page, id) {
  return page.$eval(`#${id}`, (field) => field.value);
}

// The four fields in the calculation's order.
const fields = ["Dnar", "dvnutr", "L", "Gamma"];

export async function values(page) {
  return page.evaluate((fields) => fields.map((id) => document.getElementById(id).value), fields);
}

export async function results(page) {
  return value(page, "Resultat1");
}

// The open box, as a user reads it, or null.
export async function openBox(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector("dialog[open]");
    if (!dialog) return null;
    const lines = [...dialog.querySelectorAll(".box-text > div")].map((line) => line.textContent);
    const icon = dialog.querySelector(".box-icon");
    const frame = dialog.getBoundingClientRect();
    return {
      caption: dialog.querySelector(".title-bar .caption").textContent,
      lines,
      icon: icon ? icon.classList[1] : "None",
      centre: [frame.left + frame.width / 2, frame.top + frame.height / 2],
      screen: [document.documentElement.clientWidth / 2, document.documentElement.clientHeight / 2],
    };
  });
}

export async function waitForBox(page) {
  await page.waitForSelector("dialog[open]");
  return openBox(page);
}

export async function waitForNoBox(page) {
  await page.waitForFunction(() => !document.querySelector("dialog[open]"));
}

// Types each value, Enter after each.
export async function typeWithEnter(page, ...texts) {
  for (const text of texts) {
    await page.keyboard.type(text);
    await page.keyboard.press("Enter");
  }
}

// The fields filled by script, as a paste would leave them.
export async function fill(page, texts) {
  await page.evaluate(
    (fields, texts) => {
      fields.forEach((id, at) => {
        document.getElementById(id).value = texts[at];
      });
    },
    fields,
    texts,
  );
}

// The box the core's rules ask for, as openBox() reads it ({caption, lines, icon}, the lines
// where nothing needs wrapping), for the fields holding `texts` on a road: Enter in the field
// `enterIn` (and Enter again where that leaves the focus, with `thenEnter`), or a click on the
// button `click`. The rules run in the page's own module, loaded a second time, over a view
// that only records; the program is named as the page names it.
export function expectedBox(page, texts, { enterIn, thenEnter, click }) {
  return page.evaluate(
    async (fields, texts, enterIn, thenEnter, click) => {
      const { default: createKorvelin } = await import("./korvelin.js");
      const core = await createKorvelin();
      const held = new Map(fields.map((name, at) => [name, texts[at]]));
      let focus = enterIn ?? click;
      const boxes = [];
      const view = {
        fieldText: (name) => held.get(name),
        clearField: (name) => held.set(name, ""),
        focusedControl: () => focus,
        setFocus: (name) => {
          focus = name;
        },
        selectAll() {},
        selection: (name) => (held.has(name) ? { start: 0, end: 0, backward: false } : null),
        select() {},
        appendResultLine() {},
        clearResults() {},
        showBox: (box) => boxes.push(box),
        showAbout() {},
        screen: () => ({ width: 1024, height: 768 }),
        terminate() {},
      };
      const rules = new core.PageWindow(view, "korvelin");
      const enter = { key: "Enter", shift: false, ctrl: false, alt: false, altGr: false };
      if (click) rules.buttonClicked(click);
      else {
        rules.keyDown(enterIn, enter);
        if (thenEnter) rules.keyDown(focus, enter);
      }
      rules.delete();
      if (boxes.length === 0) return null;
      const [box] = boxes;
      return { caption: box.caption, lines: core.messageLines(box.text, () => 0, 1024), icon: box.icon };
    },
    fields,
    texts,
    enterIn,
    thenEnter ?? false,
    click,
  );
}

export async function click(page, id) {
  await page.click(`#${id}`);
}
