// The page before its core has arrived: the window stands from the HTML, the style sheet and
// the page's first script, its first field focused and taking typing; what needs the core
// (Enter, Tab, a click on a button or the menu) waits for it, and so does all that comes after,
// each then handed on once, in order. The files are held back at the server's door; what the page then shows is
// held to what the same input gives on a page whose core was there from the start.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  desktop,
  focused,
  holdBackOn,
  pagesOf,
  phone,
  results,
  servedAndLaunched,
  values,
} from "./lib.mjs";

const running = servedAndLaunched();

const pipe = "Труба 57x3 L=1000 мм Масса 19.966 кг";

// What a user sees of the window: the fields, the list, the focus and an open box's caption.
async function shown(page) {
  const box = await page.evaluate(() => document.querySelector("dialog[open] .caption")?.textContent ?? null);
  return { values: await values(page), results: await results(page), focus: await focused(page), box };
}

// Each step as a user takes it: ["type", text], ["press", key], ["click", id], ["tap", id].
async function take(page, steps) {
  for (const [how, what] of steps) {
    if (how === "type") await page.keyboard.type(what);
    else if (how === "press") await page.keyboard.press(what);
    else if (how === "click") await page.click(`#${what}`);
    else await page.tap(`#${what}`);
  }
}

const withPage = pagesOf(running);

const enterChain = [
  ["type", "57"],
  ["press", "Enter"],
  ["type", "3"],
  ["press", "Enter"],
  ["type", "1000"],
  ["press", "Enter"],
  ["type", "7.85"],
  ["press", "Enter"],
  ["press", "Enter"],
];

const roads = [
  { name: "the Enter chain to a result", viewport: desktop, steps: enterChain },
  {
    name: "Tab, Backspace, Delete and the caret keys between fields",
    viewport: desktop,
    steps: [
      ["type", "58"],
      ["press", "Backspace"],
      ["type", "7"],
      ["press", "Tab"],
      ["type", "4"],
      ["press", "ArrowLeft"],
      ["type", "3"],
      ["press", "Delete"],
      ["press", "Tab"],
      ["type", "1000"],
      ["press", "Tab"],
      ["type", "7.85"],
      ["press", "Tab"],
      ["press", "Enter"],
    ],
  },
  {
    name: "clicks into fields and on «Расчёт», then «Сброс»",
    viewport: desktop,
    steps: [
      ["type", "57"],
      ["click", "L"],
      ["type", "1000"],
      ["click", "dvnutr"],
      ["type", "3"],
      ["click", "Gamma"],
      ["type", "7.85"],
      ["click", "Raschet"],
      ["click", "Sbros"],
      ["type", "50"],
    ],
  },
  { name: "a refusal's box for an empty field", viewport: desktop, steps: [["press", "Enter"], ["type", "12"]] },
  { name: "the about box from the menu", viewport: desktop, steps: [["type", "5"], ["click", "Oprog1"]] },
  {
    name: "taps on a phone, on a field and on a label, and the keyboard's Enter",
    viewport: phone,
    steps: [
      ["type", "57"],
      ["press", "Enter"],
      ["type", "3"],
      ["tap", "Gamma"],
      ["type", "7.85"],
      ["tap", "Label3"],
      ["type", "1000"],
      ["tap", "Raschet"],
    ],
  },
];

describe("before the core has arrived", () => {
  test("the window stands at its designed places, its first field focused and taking typing", () =>
    withPage({ holdBack: /\/korvelin\.(js|wasm)$/ }, async (page) => {
      await page.waitForFunction(() => document.activeElement?.id === "Dnar");
      const field = await page.$eval("#Dnar", (field) => {
        const { width, height } = field.getBoundingClientRect();
        return { width, height, position: getComputedStyle(field).position, focused: document.activeElement === field };
      });
      assert.ok(field.width > 0 && field.height > 0, `the field is ${field.width}×${field.height}`);
      // At its designed place, which the style sheet gives.
      assert.equal(field.position, "absolute");
      assert.equal(field.focused, true);
      await page.keyboard.type("57");
      assert.deepEqual(await values(page), ["57", "", "", ""]);
      page.release();
      await page.waitForSelector("html[data-ready]");
      await take(page, enterChain.slice(1));
      assert.equal(await results(page), pipe);
    }));

  test("every file the window waits for is asked for by the page's head, none after the script that needs it", async () => {
    const context = await running.browser.createBrowserContext();
    try {
      const page = await context.newPage();
      const asked = [];
      page.on("request", (request) => {
        const file = new URL(request.url()).pathname.slice(1);
        // A file a script asks for names the script or its call; the head's links do not.
        const initiator = request.initiator() ?? {};
        const by = initiator.stack?.callFrames?.[0]?.url ?? initiator.url ?? "";
        if (/\.(js|wasm)$/.test(file)) asked.push({ file, by });
      });
      const release = await holdBackOn(page, /\/korvelin\.wasm$/);
      page.goto(running.server.url).catch(() => {});
      // By then every module the window imports before it answers has been asked for.
      await page.waitForFunction(() => performance.getEntriesByName("korvelin-listening").length > 0);
      await new Promise((resolve) => setTimeout(resolve, 500));
      const late = asked.filter(({ by }) => by.endsWith(".js"));
      assert.ok(asked.some(({ file }) => file === "korvelin.wasm"), "the module was not asked for");
      assert.deepEqual(late, [], "asked for by a script, not preloaded");
      release();
      await page.waitForSelector("html[data-ready]");
    } finally {
      await context.close();
    }
  });

  test("no key reaches the window before the page watches its keys", () =>
    withPage({ holdBack: /\/held_input\.js$/ }, async (page) => {
      // The window is not drawn, so has no focus to type into, while the first script is out.
      await new Promise((resolve) => setTimeout(resolve, 500));
      await page.keyboard.type("5");
      assert.equal(await focused(page), "");
      page.release();
      await page.waitForSelector("html[data-ready]");
      assert.equal(await focused(page), "Dnar");
      assert.deepEqual(await values(page), ["", "", "", ""]);
    }));

  test("what is typed before the core stands over the work kept from before the reload", () =>
    withPage({}, async (page) => {
      await take(page, [["type", "57"], ["press", "Enter"], ["type", "3"]]);
      const release = await holdBackOn(page, /\/korvelin\.wasm$/);
      page.reload().catch(() => {});
      await page.waitForFunction(() => performance.getEntriesByName("korvelin-listening").length > 0);
      await page.keyboard.type("9");
      release();
      await page.waitForSelector("html[data-ready]");
      assert.deepEqual(await values(page), ["9", "", "", ""]);
      // And it is what is kept now.
      await page.reload();
      await page.waitForSelector("html[data-ready]");
      assert.deepEqual(await values(page), ["9", "", "", ""]);
    }));

  for (const { name, viewport, steps } of roads) {
    test(`${name}: waits, then is handed on in order, once`, async () => {
      let expected;
      await withPage({ viewport }, async (page) => {
        await take(page, steps);
        expected = await shown(page);
      });
      await withPage({ viewport, holdBack: /\/korvelin\.wasm$/ }, async (page) => {
        await page.waitForFunction(() => performance.getEntriesByName("korvelin-listening").length > 0);
        await take(page, steps);
        assert.equal(await page.evaluate(() => "ready" in document.documentElement.dataset), false);
        assert.equal(await results(page), "", "a result before the core");
        page.release();
        await page.waitForSelector("html[data-ready]");
        assert.deepEqual(await shown(page), expected);
      });
    });
  }
});
