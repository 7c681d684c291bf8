// The page's main window in headless Chromium, by the roads of the desktop windows' end-to-end
// tests: one calculation by the Enter chain and by the mouse, each refusal with its box and
// where the focus and selection are afterwards, Reset, the keys, Exit, a phone's touch screen,
// and a comma language.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  click,
  designedForms,
  desktop,
  expectedBox,
  fill,
  focused,
  openBox,
  pagesOf,
  phone,
  results,
  selection,
  servedAndLaunched,
  typeWithEnter,
  value,
  values,
  waitForBox,
  waitForNoBox,
} from "./lib.mjs";

const running = servedAndLaunched();

const withPage = pagesOf(running);

const waitForFocus = (page, id) =>
  page.waitForFunction((id) => document.activeElement?.id === id, {}, id);

// A key as a keyboard layout gives it, which puppeteer's own key names cannot say (Й on the
// key of Q). Modifier bits: 1 Alt, 2 Ctrl, 8 Shift.
async function layoutKey(page, { key, code, keyCode, modifiers = 0 }) {
  const session = await page.createCDPSession();
  const event = { key, code, modifiers, windowsVirtualKeyCode: keyCode };
  await session.send("Input.dispatchKeyEvent", { type: "rawKeyDown", ...event });
  await session.send("Input.dispatchKeyEvent", { type: "keyUp", ...event });
  await session.detach();
}

async function chord(page, modifiers, key) {
  for (const modifier of modifiers) await page.keyboard.down(modifier);
  await page.keyboard.press(key);
  for (const modifier of [...modifiers].reverse()) await page.keyboard.up(modifier);
}

const pipe = "Труба 57x3 L=1000 мм Масса 19.966 кг";
const bar = "Масса круга 50 - 15.406 кг";

describe("one calculation", () => {
  test("by the Enter chain, then Reset by Enter", () =>
    withPage({}, async (page) => {
      assert.equal(await focused(page), "Dnar");
      await typeWithEnter(page, "57", "3", "1000", "7.85");
      assert.equal(await focused(page), "Raschet");
      await page.keyboard.press("Enter");
      assert.equal(await results(page), pipe);
      assert.equal(await focused(page), "Sbros");
      await page.keyboard.press("Enter");
      assert.deepEqual([await results(page), ...(await values(page))], ["", "", "", "", ""]);
      assert.equal(await focused(page), "Dnar");
      await typeWithEnter(page, "50", "0", "1000", "7.85");
      await page.keyboard.press("Enter");
      assert.equal(await results(page), bar);
    }));

  test("by the mouse: two results in order, then Reset", () =>
    withPage({}, async (page) => {
      for (const [id, text] of [["Dnar", "57"], ["dvnutr", "3"], ["L", "1000"], ["Gamma", "7.85"]]) {
        await click(page, id);
        await page.keyboard.type(text);
      }
      await click(page, "Raschet");
      assert.equal(await focused(page), "Sbros");
      await click(page, "dvnutr");
      await page.keyboard.press("Backspace");
      await page.keyboard.type("0");
      await click(page, "Dnar");
      await page.keyboard.press("Backspace");
      await page.keyboard.press("Backspace");
      await page.keyboard.type("50");
      await click(page, "Raschet");
      assert.equal(await results(page), `${pipe}\n${bar}`);
      await click(page, "Sbros");
      assert.deepEqual([await results(page), ...(await values(page))], ["", "", "", "", ""]);
      assert.equal(await focused(page), "Dnar");
    }));

  test("Enter in a field with «0» and «-0» moves on", () =>
    withPage({}, async (page) => {
      await typeWithEnter(page, "0", "-0");
      assert.equal(await focused(page), "L");
      assert.equal(await openBox(page), null);
    }));
});

// Each refusal: the box it shows, which is the box the core's rules ask for on the same road,
// then the fields, the list, the focus and the selection as the box leaves them. `caret` is the
// selection in the field before Enter.
const refusals = [
  {
    name: "Enter in Dnar on «abc»",
    texts: ["abc", "", "", ""],
    road: { enterIn: "Dnar", caret: [1, 2] },
    close: "Enter",
    focus: "Dnar",
    selection: [1, 2],
  },
  {
    name: "Enter in Dnar on «-5»",
    texts: ["-5", "", "", ""],
    road: { enterIn: "Dnar", caret: [2, 2] },
    close: "Escape",
    focus: "Dnar",
    selection: [2, 2],
  },
  {
    name: "Enter in dvnutr on «-5»",
    texts: ["5", "-5", "", ""],
    road: { enterIn: "dvnutr", caret: [0, 2] },
    close: "OK",
    focus: "dvnutr",
    selection: [0, 2],
  },
  {
    name: "Enter in L on «-1e3»",
    texts: ["5", "0", "-1e3", ""],
    road: { enterIn: "L", caret: [1, 1] },
    close: "Enter",
    focus: "L",
    selection: [1, 1],
  },
  {
    name: "Calculate with every field empty",
    texts: ["", "", "", ""],
    road: { click: "Raschet" },
    close: "Escape",
    focus: "Raschet",
  },
  {
    name: "Calculate after «abc» in Gamma, which Enter let through",
    texts: ["57", "3", "1000", "abc"],
    road: { enterIn: "Gamma", caret: [3, 3], thenEnter: true },
    close: "Enter",
    focus: "Raschet",
  },
  {
    name: "Calculate on a negative outer diameter",
    texts: ["-57", "3", "1000", "7.85"],
    road: { click: "Raschet" },
    close: "OK",
    focus: "Dnar",
    selection: [0, 3],
  },
  {
    name: "Calculate with the inner diameter larger",
    texts: ["5", "10", "1", "1"],
    road: { click: "Raschet" },
    close: "Escape",
    focus: "Raschet",
  },
  {
    name: "Calculate on an overflow: the default error box",
    texts: ["1e200", "0", "1e200", "1e200"],
    road: { click: "Raschet" },
    close: "OK",
    focus: "Raschet",
  },
];

async function closeBox(page, how) {
  if (how === "OK") await page.click("dialog[open] .box-ok");
  else await page.keyboard.press(how);
  await waitForNoBox(page);
}

describe("refusals", () => {
  for (const refusal of refusals) {
    test(refusal.name, () =>
      withPage({}, async (page) => {
        await fill(page, refusal.texts);
        const { road } = refusal;
        if (road.enterIn) {
          await page.focus(`#${road.enterIn}`);
          await page.$eval(`#${road.enterIn}`, (field, [from, to]) => field.setSelectionRange(from, to), road.caret);
          await page.keyboard.press("Enter");
          if (road.thenEnter) {
            assert.equal(await openBox(page), null, "Enter in Gamma checks nothing");
            await page.keyboard.press("Enter");
          }
        } else {
          await click(page, road.click);
        }
        const box = await waitForBox(page);
        assert.deepEqual(
          { caption: box.caption, lines: box.lines, icon: box.icon },
          await expectedBox(page, refusal.texts, road),
        );
        assert.ok(
          Math.abs(box.centre[0] - box.screen[0]) <= 1 && Math.abs(box.centre[1] - box.screen[1]) <= 1,
          `box centred at ${box.centre}, screen centre ${box.screen}`,
        );
        assert.equal(await focused(page), "dialog:box-ok", "the box has the focus on OK");
        await closeBox(page, refusal.close);
        await waitForFocus(page, refusal.focus);
        assert.deepEqual(await values(page), refusal.texts);
        assert.equal(await results(page), "");
        if (refusal.selection) assert.deepEqual(await selection(page, refusal.focus), refusal.selection);
      }),
    );
  }

  test("a box's lines wrap within half the screen's width", () =>
    withPage({ viewport: phone }, async (page) => {
      await fill(page, ["5", "10", "1", "1"]);
      await page.tap("#Raschet");
      const box = await waitForBox(page);
      assert.ok(box.lines.length > 2, `the two sentences fit in ${box.lines.length} lines`);
      const expected = await expectedBox(page, ["5", "10", "1", "1"], { click: "Raschet" });
      assert.equal(box.lines.join(" "), expected.lines.join(" "));
      const widest = await page.$$eval("dialog[open] .box-text > div", (lines) =>
        Math.max(...lines.map((line) => {
          const range = document.createRange();
          range.selectNodeContents(line);
          return range.getBoundingClientRect().width;
        })),
      );
      assert.ok(widest <= phone.width / 2, `a line is ${widest} px wide`);
    }));
});

describe("keys", () => {
  test("Tab and Shift+Tab go round the Tab order without checking fields", () =>
    withPage({}, async (page) => {
      const order = (await designedForms(page)).tabOrder;
      await page.keyboard.type("abc");
      const forward = [];
      for (let i = 0; i < order.length; i++) {
        await page.keyboard.press("Tab");
        forward.push(await focused(page));
      }
      assert.deepEqual(forward, [...order.slice(1), order[0]]);
      assert.deepEqual(await selection(page, "Dnar"), [0, 3], "a field reached by Tab has its text selected");
      const back = [];
      for (let i = 0; i < order.length; i++) {
        await chord(page, ["Shift"], "Tab");
        back.push(await focused(page));
      }
      assert.deepEqual(back, [...order].reverse());
      assert.equal(await openBox(page), null);
    }));

  const moves = [
    { from: "Raschet", key: "ArrowRight", to: "Sbros" },
    { from: "Raschet", key: "ArrowDown", to: "Sbros" },
    { from: "Raschet", key: "ArrowLeft", to: "Gamma" },
    { from: "Vyhod", key: "ArrowRight", to: "Resultat1" },
    { from: "Sbros", key: "ArrowUp", to: "Raschet" },
    { from: "Dnar", key: "ArrowDown", to: "Dnar" },
    { from: "Gamma", key: "ArrowRight", to: "Gamma" },
    { from: "Dnar", key: "Escape", to: "Dnar" },
    { from: "Raschet", key: "Escape", to: "Raschet" },
  ];
  for (const move of moves) {
    test(`${move.key} on ${move.from} leaves the focus on ${move.to}`, () =>
      withPage({}, async (page) => {
        await page.focus(`#${move.from}`);
        await page.keyboard.press(move.key);
        assert.equal(await focused(page), move.to);
        assert.equal(await openBox(page), null);
      }));
  }

  test("Shift+Enter on Sbros only leads back to Dnar; Ctrl+Enter on Raschet does nothing", () =>
    withPage({}, async (page) => {
      await fill(page, ["57", "3", "1000", "7.85"]);
      await click(page, "Raschet");
      await chord(page, ["Shift"], "Enter");
      assert.equal(await focused(page), "Dnar");
      assert.deepEqual(await values(page), ["57", "3", "1000", "7.85"]);
      assert.equal(await results(page), pipe);
      await page.focus("#Raschet");
      await chord(page, ["Control"], "Enter");
      assert.equal(await results(page), pipe);
      assert.equal(await focused(page), "Raschet");
    }));

  test("F1 and Ctrl+Q are kept from the browser's own handling; typing is not", () =>
    withPage({}, async (page) => {
      await page.evaluate(() => {
        globalThis.keysLeft = [];
        addEventListener("keydown", (event) => keysLeft.push(`${event.key} ${event.defaultPrevented}`));
      });
      await page.keyboard.type("5");
      await page.keyboard.press("F1");
      await waitForBox(page);
      await page.keyboard.press("Escape");
      await waitForNoBox(page);
      await chord(page, ["Control"], "KeyQ");
      assert.deepEqual(await page.evaluate(() => keysLeft), ["5 false", "F1 true", "Escape true", "Control false", "q true"]);
    }));

  // AltGr counts as Alt, whether the browser reports it alone (Linux) or as Ctrl and Alt held
  // with it (Windows): Enter with it on Sbros only leads back, as Alt+Enter does, and resets
  // nothing.
  test("AltGr+Enter on Sbros only leads back to Dnar", () =>
    withPage({}, async (page) => {
      await fill(page, ["57", "3", "1000", "7.85"]);
      await click(page, "Raschet");
      for (const held of [{ modifierAltGraph: true }, { modifierAltGraph: true, ctrlKey: true, altKey: true }]) {
        await page.focus("#Sbros");
        const taken = await page.$eval(
          "#Sbros",
          (button, held) =>
            !button.dispatchEvent(
              new KeyboardEvent("keydown", { key: "Enter", code: "Enter", bubbles: true, cancelable: true, ...held }),
            ),
          held,
        );
        assert.equal(taken, true, `AltGr+Enter with ${Object.keys(held)} was not taken`);
        assert.equal(await focused(page), "Dnar");
        assert.deepEqual(await values(page), ["57", "3", "1000", "7.85"]);
        assert.equal(await results(page), pipe);
      }
    }));

  test("Ctrl+Shift+Q and Ctrl+Alt+Q do nothing", () =>
    withPage({}, async (page) => {
      await chord(page, ["Control", "Shift"], "KeyQ");
      await chord(page, ["Control", "Alt"], "KeyQ");
      await layoutKey(page, { key: "Й", code: "KeyQ", keyCode: 81, modifiers: 2 | 8 });
      assert.equal(await page.$("#Form1:not([hidden])") !== null, true);
      assert.equal(await focused(page), "Dnar");
    }));
});

describe("the about box", () => {
  const aboutTitle = "О программе Корвелин";

  test("F1 opens it on the memo; Enter there does nothing, Tab then Enter closes it", () =>
    withPage({}, async (page) => {
      await page.keyboard.press("F1");
      const box = await waitForBox(page);
      assert.equal(box.caption, aboutTitle);
      assert.ok(Math.abs(box.centre[0] - box.screen[0]) <= 1 && Math.abs(box.centre[1] - box.screen[1]) <= 1);
      assert.equal(await focused(page), "dialog:OProgr1-Memo1");
      assert.equal(await page.$eval("#OProgr1-Label1", (label) => label.textContent), "V 1.0");
      assert.equal(await page.$eval("#OProgr1-ProgramIcon", (picture) => picture.naturalWidth), 32);
      // In the boxes' own frame, narrower than the main window's.
      const { boxFrame } = await designedForms(page);
      const framed = await page.$eval("dialog[open]", (dialog) => [
        parseFloat(getComputedStyle(dialog).borderLeftWidth),
        dialog.querySelector(".title-bar").getBoundingClientRect().height,
      ]);
      assert.deepEqual(framed, [boxFrame.border, boxFrame.titleBarHeight]);
      await page.keyboard.press("Enter");
      assert.notEqual(await openBox(page), null, "Enter in the memo closed the box");
      await page.keyboard.press("F1");
      await chord(page, ["Control"], "KeyQ");
      assert.notEqual(await openBox(page), null, "F1 or Ctrl+Q did something in the box");
      await page.keyboard.press("Tab");
      assert.equal(await focused(page), "dialog:OProgr1-OKButton");
      await page.keyboard.press("Tab");
      assert.equal(await focused(page), "dialog:OProgr1-Memo1", "Tab goes round the box");
      await page.keyboard.press("Tab");
      await page.keyboard.press("Enter");
      await waitForNoBox(page);
      await waitForFocus(page, "Dnar");
      await page.keyboard.type("321");
      assert.equal(await value(page, "Dnar"), "321");
    }));

  test("Shift+Tab goes round it the other way and never leaves it", () =>
    withPage({}, async (page) => {
      await page.keyboard.press("F1");
      await waitForBox(page);
      const seen = [];
      for (let i = 0; i < 3; i++) {
        await chord(page, ["Shift"], "Tab");
        seen.push(await focused(page));
      }
      assert.deepEqual(seen, ["dialog:OProgr1-OKButton", "dialog:OProgr1-Memo1", "dialog:OProgr1-OKButton"]);
      await page.keyboard.press("Enter");
      await waitForNoBox(page);
    }));

  test("dragged partly off the screen and reopened on a smaller one, it stands within reach", () =>
    withPage({}, async (page) => {
      await page.keyboard.press("F1");
      await waitForBox(page);
      const frame = () => page.$eval("dialog[open]", (box) => box.getBoundingClientRect().toJSON());
      const bar = await (await page.$("dialog[open] .title-bar")).boundingBox();
      await page.mouse.move(bar.x + 40, bar.y + 5);
      await page.mouse.down();
      await page.mouse.move(desktop.width - 60, desktop.height - 40, { steps: 4 });
      await page.mouse.up();
      const dragged = await frame();
      assert.ok(dragged.right > desktop.width && dragged.bottom > desktop.height, "the title bar did not drag the box");
      await page.keyboard.press("Escape");
      await waitForNoBox(page);
      const smaller = { width: 640, height: 480 };
      await page.setViewport(smaller);
      await page.keyboard.press("F1");
      await waitForBox(page);
      const reopened = await frame();
      const screen = await page.evaluate(() => [document.documentElement.clientWidth, document.documentElement.clientHeight]);
      assert.deepEqual(
        [reopened.right, reopened.bottom],
        screen,
        `the box spans ${reopened.left}..${reopened.right} x ${reopened.top}..${reopened.bottom}`,
      );
    }));

  test("the menu item and Shift+F1 reopen it on OK where it was left; Escape closes it", () =>
    withPage({}, async (page) => {
      await page.click("#Oprog1");
      await waitForBox(page);
      const centred = await page.$eval("dialog[open]", (box) => [box.offsetLeft, box.offsetTop]);
      await page.keyboard.press("Tab");
      const bar = await page.$("dialog[open] .title-bar");
      const place = await bar.boundingBox();
      await page.mouse.move(place.x + 40, place.y + 5);
      await page.mouse.down();
      await page.mouse.move(place.x - 20, place.y - 25, { steps: 4 });
      await page.mouse.up();
      const moved = await page.$eval("dialog[open]", (box) => [box.offsetLeft, box.offsetTop]);
      assert.deepEqual(moved, [centred[0] - 60, centred[1] - 30], "the title bar did not move the box");
      await page.keyboard.press("Escape");
      await waitForNoBox(page);
      assert.equal(await focused(page), "Dnar", "the menu took the focus from the field");
      await page.focus("#Sbros");
      await chord(page, ["Shift"], "F1");
      await waitForBox(page);
      assert.equal(await focused(page), "dialog:OProgr1-OKButton");
      assert.deepEqual(await page.$eval("dialog[open]", (box) => [box.offsetLeft, box.offsetTop]), moved);
      await page.keyboard.press("Escape");
      await waitForNoBox(page);
      await waitForFocus(page, "Sbros");
    }));
});

// The main window takes input again the moment a box closes: a click straight after OK, before
// any other event has run, is not refused as if the box were still open.
describe("closing a box", () => {
  const boxes = [
    { name: "a message box", open: (page) => click(page, "Raschet"), ok: ".box-ok" },
    { name: "the about box", open: (page) => page.keyboard.press("F1"), ok: "#OProgr1-OKButton" },
  ];
  for (const box of boxes) {
    test(`${box.name}: Reset clicked in the same moment as OK runs`, () =>
      withPage({}, async (page) => {
        await fill(page, ["abc", "", "", ""]);
        await box.open(page);
        await waitForBox(page);
        await page.$eval(`dialog[open] ${box.ok}`, (ok) => {
          ok.click();
          document.getElementById("Sbros").click();
        });
        await waitForNoBox(page);
        assert.deepEqual(await values(page), ["", "", "", ""]);
      }));
  }
});

describe("Exit", () => {
  const roads = [
    { name: "the Exit button", act: (page) => click(page, "Vyhod") },
    { name: "Enter on the Exit button", act: async (page) => (await page.focus("#Vyhod"), page.keyboard.press("Enter")) },
    { name: "the Exit menu item", act: (page) => page.click("#vyhod1") },
    { name: "Ctrl+Q", act: (page) => chord(page, ["Control"], "KeyQ") },
    { name: "Ctrl+Й on a Russian layout", act: (page) => layoutKey(page, { key: "й", code: "KeyQ", keyCode: 81, modifiers: 2 }) },
  ];
  for (const road of roads) {
    test(`${road.name} ends the work; the page takes no more input`, () =>
      withPage({}, async (page) => {
        await typeWithEnter(page, "57", "3", "1000", "7.85");
        await page.keyboard.press("Enter");
        await road.act(page);
        await page.waitForSelector("#ended:not([hidden])");
        assert.equal(await page.$("#Form1"), null);
        assert.equal(await page.$("#batch"), null);
        assert.equal(await page.$$eval("input, textarea, dialog", (left) => left.length), 0);
        assert.equal(await focused(page), "start-again");
      }));
  }

  test("closes a window the browser lets the page close", () =>
    withPage({}, async (page) => {
      // The popup's own target, not the service worker's, which the page may start meanwhile.
      const opened = page
        .browserContext()
        .waitForTarget((target) => target.type() === "page" && target.opener() === page.target());
      await page.evaluate((url) => window.open(url, "_blank", "popup"), running.server.url);
      const popup = await (await opened).page();
      await popup.waitForSelector("html[data-ready]");
      const closed = new Promise((resolve) => popup.once("close", resolve));
      await popup.click("#Vyhod");
      await closed;
    }));
});

describe("on a phone", () => {
  test("360 px wide: no sideways scrolling, decimal keyboards, a calculation by touch", () =>
    withPage({ viewport: phone }, async (page) => {
      const widths = await page.evaluate(() => [
        document.documentElement.scrollWidth,
        document.documentElement.clientWidth,
      ]);
      assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} px wide on a ${widths[1]} px screen`);
      assert.deepEqual(
        await page.$$eval("#Form1 input", (fields) => fields.map((field) => field.inputMode)),
        ["decimal", "decimal", "decimal", "decimal"],
      );
      for (const [id, text] of [["Dnar", "57"], ["dvnutr", "3"], ["L", "1000"], ["Gamma", "7.85"]]) {
        await page.tap(`#${id}`);
        await page.keyboard.type(text);
      }
      await page.tap("#Raschet");
      assert.equal(await results(page), pipe);
      await page.tap("#Oprog1");
      const box = await waitForBox(page);
      const frame = await page.$eval("dialog[open]", (dialog) => dialog.getBoundingClientRect().toJSON());
      assert.ok(frame.left >= 0 && frame.right <= phone.width, `the about box spans ${frame.left}..${frame.right}`);
      assert.equal(box.caption, "О программе Корвелин");
      await page.tap("dialog[open] #OProgr1-OKButton");
      await waitForNoBox(page);
    }));

  test("the labels name their fields, the units describe them", () =>
    withPage({ viewport: phone }, async (page) => {
      const names = await page.$$eval("#Form1 input", (fields) =>
        fields.map((field) => [field.labels[0]?.textContent, document.getElementById(field.getAttribute("aria-describedby"))?.textContent]),
      );
      assert.deepEqual(names, [
        ["D - наружный диаметр", "мм"],
        ["d - внутренний диаметр", "мм"],
        ["L - длина", "мм"],
        ["Плотность материала", "кг/дм3"],
      ]);
    }));
});

describe("the results list", () => {
  test("is read-only, and its text is selected and copied whole", () =>
    withPage({}, async (page) => {
      await page.browserContext().overridePermissions(running.server.url, ["clipboard-read", "clipboard-write"]);
      await typeWithEnter(page, "57", "3", "1000", "7.85");
      await page.keyboard.press("Enter");
      await click(page, "Resultat1");
      await page.keyboard.type("x");
      await page.keyboard.press("Backspace");
      assert.equal(await results(page), pipe);
      await chord(page, ["Control"], "KeyA");
      assert.deepEqual(await selection(page, "Resultat1"), [0, pipe.length]);
      await chord(page, ["Control"], "KeyC");
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), pipe);
    }));
});

describe("the decimal separator of the browser's language", () => {
  test("ru-RU reads «7,85», refuses «7.85» and writes «19,966»", () =>
    withPage({ locale: "ru-RU" }, async (page) => {
      await typeWithEnter(page, "57", "3", "1000", "7,85");
      await page.keyboard.press("Enter");
      assert.equal(await results(page), "Труба 57x3 L=1000 мм Масса 19,966 кг");
      assert.equal(await value(page, "batch-separator"), ",");
      const texts = ["57", "3", "1000", "7.85"];
      await fill(page, texts);
      await click(page, "Raschet");
      const expected = await expectedBox(page, texts, { click: "Raschet" });
      assert.deepEqual((await waitForBox(page)).lines, expected.lines);
    }));

  test("a change of language is read again at the languagechange event", () =>
    withPage({ locale: "en-US" }, async (page) => {
      await page.localeSession.send("Emulation.setLocaleOverride", {});
      await page.localeSession.send("Emulation.setLocaleOverride", { locale: "de-DE" });
      await fill(page, ["57", "3", "1000", "7,85"]);
      await click(page, "Raschet");
      // The conversion's refusal, as empty fields give it under any separator: rules made now
      // would read the new language already.
      const conversion = await expectedBox(page, ["", "", "", ""], { click: "Raschet" });
      assert.deepEqual((await waitForBox(page)).lines, conversion.lines, "read again before the event");
      await page.keyboard.press("Enter");
      await waitForNoBox(page);
      await page.evaluate(() => dispatchEvent(new Event("languagechange")));
      await click(page, "Raschet");
      assert.equal(await results(page), "Труба 57x3 L=1000 мм Масса 19,966 кг");
      assert.equal(await value(page, "batch-separator"), ",");
    }));
});
