// The page on a phone's touch screen, upright and turned: the phone's layout of the same
// controls at sizes a thumb hits and an eye reads, the roads of a calculation by taps and by the
// on-screen keyboard's Enter, the boxes in sight of the visible screen, sharing the list, and the
// work kept over a reload.
import assert from "node:assert/strict";
import { describe, test } from "node:test";
import {
  fill,
  focused,
  openPage,
  phone,
  results,
  servedAndLaunched,
  values,
  typeWithEnter,
  waitForBox,
  waitForNoBox,
} from "./lib.mjs";

const running = servedAndLaunched();

const touch = { isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const screens = [
  { name: "360×640", viewport: phone },
  { name: "390×844", viewport: { ...touch, width: 390, height: 844 } },
  { name: "640×360", viewport: { ...touch, width: 640, height: 360 } },
];
const turned = ({ width, height, ...rest }) => ({ ...rest, width: height, height: width });

// The sizes that make a control hit by a thumb and read without zooming, in CSS pixels.
const TEXT = 16;
const LIST_TEXT = 15;
const TARGET = 48;
const CLOSE = 44;

// `refuseStorage`: the page's session storage throws, as it does where a browser refuses it.
async function withPage({ refuseStorage = false, ...viewport }, body) {
  const page = await openPage(running.browser, running.server.url, { viewport, refuseStorage });
  try {
    await body(page);
    await page.check();
  } finally {
    await page.closeContext();
  }
}

// Each element's frame and text size, by selector.
async function measured(page, selector) {
  return page.$$eval(selector, (elements) =>
    elements.map((element) => {
      const { left, right, top, bottom, width, height } = element.getBoundingClientRect();
      const style = getComputedStyle(element);
      return {
        id: element.id || element.className,
        left,
        right,
        top,
        bottom,
        width,
        height,
        text: parseFloat(style.fontSize),
        scrollbar: style.scrollbarWidth,
      };
    }),
  );
}

const pipe = "Труба 57x3 L=1000 мм Масса 19.966 кг";
const longest = "Труба 56x6 L=6000 мм Масса 114.618 кг";

describe("the phone's layout", () => {
  for (const { name, viewport } of screens) {
    test(`${name}: every text readable, every control a thumb's target, nothing sideways`, () =>
      withPage(viewport, async (page) => {
        assert.equal(await page.evaluate(() => document.documentElement.classList.contains("phone")), true);
        const widths = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
        assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} px wide on a ${widths[1]} px screen`);
        const fields = await measured(page, "#Form1 input");
        const labels = await measured(page, "#Form1 .label");
        const buttons = await measured(page, "#Form1 .button");
        const menu = await measured(page, "#Form1 .menu-item");
        const [list] = await measured(page, "#Resultat1");
        for (const field of fields) {
          assert.ok(field.text >= TEXT && field.height >= TARGET, `${field.id}: ${field.text} px text, ${field.height} px tall`);
          assert.ok(field.width >= viewport.width - 2 * 24, `${field.id} is ${field.width} px wide`);
        }
        for (const label of labels) assert.ok(label.text >= TEXT, `${label.id}: ${label.text} px text`);
        assert.deepEqual(menu.map(({ id }) => id), ["Oprog1", "vyhod1", "share"]);
        for (const target of [...buttons, ...menu]) {
          assert.ok(target.text >= TEXT && target.height >= TARGET, `${target.id}: ${target.text} px text, ${target.height} px tall`);
          assert.ok(target.left >= 0 && target.right <= viewport.width, `${target.id} spans ${target.left}..${target.right}`);
        }
        assert.deepEqual(buttons.map(({ id }) => id), ["Raschet", "Sbros", "Vyhod"]);
        assert.ok(buttons.every(({ top }) => top === buttons[0].top), "the buttons are not in one row");
        assert.ok(buttons[0].right <= buttons[1].left && buttons[1].right <= buttons[2].left, "the buttons overlap");
        assert.ok(list.text >= LIST_TEXT, `the list's text is ${list.text} px`);
        assert.ok(list.top >= buttons[0].bottom && list.width >= viewport.width - 2 * 24, `the list spans ${list.left}..${list.right} from ${list.top}`);
        assert.notEqual(list.scrollbar, "none", "the list shows no scroll cue");
        // Each label above its field, in the Tab order.
        const order = await page.$$eval("#Form1 input", (inputs) =>
          inputs.map((input) => [input.labels[0].getBoundingClientRect().bottom <= input.getBoundingClientRect().top, input.id]),
        );
        assert.deepEqual(order, [[true, "Dnar"], [true, "dvnutr"], [true, "L"], [true, "Gamma"]]);
      }));
  }

  test("a result is one line of the list, and the newest stays in sight", () =>
    withPage(phone, async (page) => {
      const fits = await page.$eval("#Resultat1", (list, line) => {
        const style = getComputedStyle(list);
        const context = document.createElement("canvas").getContext("2d");
        context.font = `${style.fontSize} ${style.fontFamily}`;
        const room = list.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
        return [context.measureText(line).width, room];
      }, longest);
      assert.ok(fits[0] <= fits[1], `«${longest}» is ${fits[0]} px in a list ${fits[1]} px wide`);
      await fill(page, ["56", "6", "6000", "7.85"]);
      for (let i = 0; i < 12; i++) await page.tap("#Raschet");
      const list = await page.$eval("#Resultat1", (list) => [list.scrollTop, list.clientHeight, list.scrollHeight, list.value.split("\n").length]);
      assert.equal(list[3], 12);
      assert.ok(list[2] > list[1], "twelve lines fit without scrolling");
      assert.ok(list[0] + list[1] >= list[2] - 1, `scrolled to ${list[0]} of ${list[2]}, ${list[1]} in sight`);
    }));

  test("the batch is folded under its heading, and opens", () =>
    withPage(phone, async (page) => {
      const open = () => page.$eval("#batch-fold", (fold) => fold.open);
      assert.equal(await open(), false);
      await page.tap("#batch-fold summary");
      assert.equal(await open(), true);
    }));

  test("on a desktop's screen the page is the designed window, the batch open", () =>
    withPage({ width: 1280, height: 800 }, async (page) => {
      assert.equal(await page.evaluate(() => document.documentElement.classList.contains("phone")), false);
      assert.equal(await page.$eval("#batch-fold", (fold) => fold.open), true);
      assert.equal(await page.$eval("#share", (share) => getComputedStyle(share).display), "none");
      const [field] = await measured(page, "#Dnar");
      assert.deepEqual([field.width, field.height], [57, 21]);
    }));
});

describe("one calculation on the phone", () => {
  test("by taps", () =>
    withPage(phone, async (page) => {
      for (const [id, text] of [["Dnar", "57"], ["dvnutr", "3"], ["L", "1000"], ["Gamma", "7.85"]]) {
        await page.tap(`#${id}`);
        await page.keyboard.type(text);
      }
      await page.tap("#Raschet");
      assert.equal(await results(page), pipe);
      assert.equal(await focused(page), "Sbros");
      await page.tap("#Sbros");
      assert.equal(await results(page), "");
      assert.equal(await focused(page), "Dnar");
    }));

  test("by the on-screen keyboard's Enter, which says it moves on", () =>
    withPage(screens[2].viewport, async (page) => {
      assert.deepEqual(
        await page.$$eval("#Form1 input", (fields) => fields.map((field) => field.enterKeyHint)),
        ["next", "next", "next", "next"],
      );
      await typeWithEnter(page, "57", "3", "1000", "7.85");
      assert.equal(await focused(page), "Raschet");
      await page.keyboard.press("Enter");
      assert.equal(await results(page), pipe);
      assert.equal(await focused(page), "Sbros");
    }));

  test("a tapped control is not left lit", () =>
    withPage(phone, async (page) => {
      const looks = () =>
        page.evaluate(() =>
          ["Oprog1", "Raschet", "Sbros"].map((id) => {
            const style = getComputedStyle(document.getElementById(id));
            return `${id} ${style.backgroundColor} ${style.boxShadow} ${style.color}`;
          }),
        );
      const before = await looks();
      await page.tap("#Oprog1");
      await waitForBox(page);
      await page.tap("dialog[open] #OProgr1-OKButton");
      await waitForNoBox(page);
      await fill(page, ["57", "3", "1000", "7.85"]);
      await page.tap("#Raschet");
      await page.tap("#Sbros");
      assert.equal(await focused(page), "Dnar");
      assert.deepEqual(await looks(), before);
    }));
});

// Each refusal by the road that gives it, from the fields as filled.
const refusals = [
  { name: "Enter in Dnar on «abc»", texts: ["abc", "", "", ""], enterIn: "Dnar", focus: "Dnar" },
  { name: "Enter in Dnar on «-5»", texts: ["-5", "", "", ""], enterIn: "Dnar", focus: "Dnar" },
  { name: "Enter in dvnutr on «-5»", texts: ["5", "-5", "", ""], enterIn: "dvnutr", focus: "dvnutr" },
  { name: "Enter in L on «-1»", texts: ["5", "0", "-1", ""], enterIn: "L", focus: "L" },
  { name: "Calculate on empty fields", texts: ["", "", "", ""], focus: "Raschet" },
  { name: "Calculate with the inner diameter larger", texts: ["5", "10", "1", "1"], focus: "Raschet" },
  { name: "Calculate on an overflow", texts: ["1e200", "0", "1e200", "1e200"], focus: "Raschet" },
];

// The open box's frame, its OK and close targets, and the visible part of the screen.
async function boxInSight(page) {
  return page.evaluate(() => {
    const dialog = document.querySelector("dialog[open]");
    const frame = dialog.getBoundingClientRect();
    const ok = dialog.querySelector(".box-ok, #OProgr1-OKButton").getBoundingClientRect();
    const close = dialog.querySelector(".title-close").getBoundingClientRect();
    const visible = visualViewport;
    return {
      frame: [frame.left, frame.top, frame.right, frame.bottom],
      screen: [visible.offsetLeft, visible.offsetTop, visible.offsetLeft + visible.width, visible.offsetTop + visible.height],
      ok: ok.height,
      okInSight: ok.top >= frame.top && ok.bottom <= frame.bottom,
      close: [close.width, close.height],
      backdrop: getComputedStyle(dialog, "::backdrop").backgroundColor,
    };
  });
}

function assertInSight(box, centred, what) {
  const [left, top, right, bottom] = box.frame;
  const [sLeft, sTop, sRight, sBottom] = box.screen;
  assert.ok(left >= sLeft && top >= sTop && right <= sRight && bottom <= sBottom, `${what}: the box spans ${box.frame} of ${box.screen}`);
  if (centred) {
    assert.ok(Math.abs((left + right) / 2 - (sLeft + sRight) / 2) <= 1 && Math.abs((top + bottom) / 2 - (sTop + sBottom) / 2) <= 1, `${what}: the box at ${box.frame} is not centred on ${box.screen}`);
  }
  assert.ok(box.ok >= TARGET, `${what}: OK is ${box.ok} px tall`);
  assert.ok(box.okInSight, `${what}: OK is cut off by the box's edge`);
  assert.ok(box.close[0] >= CLOSE && box.close[1] >= CLOSE, `${what}: the close button is ${box.close}`);
  assert.notEqual(box.backdrop, "rgba(0, 0, 0, 0)", `${what}: no backdrop`);
}

// Waits until the page has seen the screen's new size.
async function turnTo(page, viewport) {
  await page.setViewport(viewport);
  await page.waitForFunction((width) => visualViewport.width === width && document.documentElement.clientWidth === width, {}, viewport.width);
  // The resize events come with the next frames.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
}

describe("boxes on the phone", () => {
  for (const { name, viewport } of [screens[0], screens[2]]) {
    test(`${name}: each refusal's box in sight, centred, also once the screen turns`, () =>
      withPage(viewport, async (page) => {
        for (const refusal of refusals) {
          await fill(page, refusal.texts);
          if (refusal.enterIn) {
            await page.tap(`#${refusal.enterIn}`);
            await page.keyboard.press("Enter");
          } else {
            await page.tap("#Raschet");
          }
          await page.waitForSelector("dialog[open]", { timeout: 3000 }).catch(() => assert.fail(`${refusal.name}: no box`));
          assertInSight(await boxInSight(page), true, refusal.name);
          await turnTo(page, turned(viewport));
          assertInSight(await boxInSight(page), true, `${refusal.name}, turned`);
          await turnTo(page, viewport);
          assertInSight(await boxInSight(page), true, `${refusal.name}, turned back`);
          await page.tap("dialog[open] .box-ok");
          await waitForNoBox(page);
          await page.waitForFunction((id) => document.activeElement?.id === id, {}, refusal.focus);
        }
        assert.equal(await results(page), "");
      }));
  }

  test("the about box: in sight when turned; once moved it keeps its place, within reach", () =>
    withPage(phone, async (page) => {
      await page.tap("#Oprog1");
      await waitForBox(page);
      assertInSight(await boxInSight(page), true, "opened");
      await turnTo(page, turned(phone));
      assertInSight(await boxInSight(page), true, "turned");
      await turnTo(page, phone);
      const bar = await (await page.$("dialog[open] .title-bar")).boundingBox();
      await page.mouse.move(bar.x + 40, bar.y + 10);
      await page.mouse.down();
      await page.mouse.move(bar.x + 40, bar.y + 200, { steps: 4 });
      await page.mouse.up();
      const moved = await boxInSight(page);
      assert.ok(moved.frame[3] > phone.height, `the drag left the box at ${moved.frame}`);
      await turnTo(page, turned(phone));
      const kept = await boxInSight(page);
      assertInSight(kept, false, "moved, then turned");
      assert.equal(kept.frame[0], moved.frame[0], "the moved box did not keep its left edge");
      await page.tap("dialog[open] .title-close");
      await waitForNoBox(page);
    }));
});

describe("sharing the results", () => {
  test("without a share sheet they go to the clipboard, and the page says so", () =>
    withPage(phone, async (page) => {
      await page.browserContext().overridePermissions(running.server.url, ["clipboard-read", "clipboard-write", "clipboard-sanitized-write"]);
      await page.evaluate(() => {
        delete Navigator.prototype.share;
      });
      await typeWithEnter(page, "57", "3", "1000", "7.85");
      await page.keyboard.press("Enter");
      await fill(page, ["50", "0", "1000", "7.85"]);
      await page.tap("#Raschet");
      await page.tap("#share");
      await page.waitForFunction(() => document.querySelector(".shared").textContent !== "");
      assert.equal(await page.$eval(".shared", (said) => said.textContent), "Скопировано");
      assert.equal(await page.evaluate(() => navigator.clipboard.readText()), `${pipe}\nМасса круга 50 - 15.406 кг`);
      assert.equal(await focused(page), "Sbros", "the share took the focus");
    }));

  test("with a share sheet the lines go there", () =>
    withPage(phone, async (page) => {
      await page.evaluate(() => {
        globalThis.shared = [];
        Navigator.prototype.share = async (data) => shared.push(data);
      });
      await typeWithEnter(page, "57", "3", "1000", "7.85");
      await page.keyboard.press("Enter");
      await page.tap("#share");
      await page.waitForFunction(() => shared.length > 0);
      assert.deepEqual(await page.evaluate(() => shared), [{ text: pipe }]);
    }));
});

describe("nothing lost on a reload", () => {
  const reload = async (page) => {
    await page.reload();
    await page.waitForSelector("html[data-ready]");
  };
  const bar = "Масса круга 50 - 15.406 кг";
  const worked = async (page) => {
    await typeWithEnter(page, "57", "3", "1000", "7.85");
    await page.keyboard.press("Enter");
    await fill(page, ["50", "0", "1000", "7.85"]);
    await page.tap("#Raschet");
    await page.tap("#Gamma");
    await page.keyboard.type("1");
  };

  test("the fields and the list come back, the focus on the first field", () =>
    withPage(phone, async (page) => {
      await worked(page);
      await reload(page);
      assert.deepEqual(await values(page), ["50", "0", "1000", "7.851"]);
      assert.equal(await results(page), `${pipe}\n${bar}`);
      assert.equal(await focused(page), "Dnar");
      await page.tap("#Raschet");
      assert.equal(await results(page), `${pipe}\n${bar}\nМасса круга 50 - 15.408 кг`);
    }));

  for (const [name, act] of [
    ["Reset", (page) => page.tap("#Sbros")],
    ["Exit", async (page) => (await page.tap("#Vyhod"), page.waitForSelector("#ended:not([hidden])"))],
  ]) {
    test(`${name} forgets them`, () =>
      withPage(phone, async (page) => {
        await worked(page);
        await act(page);
        await reload(page);
        assert.deepEqual([await results(page), ...(await values(page))], ["", "", "", "", ""]);
      }));
  }

  test("where storage is refused the page works as ever and says nothing", () =>
    withPage({ ...phone, refuseStorage: true }, async (page) => {
      await worked(page);
      assert.equal(await results(page), `${pipe}\n${bar}`);
      await reload(page);
      assert.equal(await results(page), "");
    }));
});
