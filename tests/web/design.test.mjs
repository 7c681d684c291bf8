// The page's design as the form description gives it: the classic grey of the forms, the
// window's whole width and frame, its font in the menu bar, and the width below which the
// page's layout changes. The expected values come from the core (loaded a second time in the
// page) and from the HTML and manifest the build filled in, never from this file.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { designedForms, desktop, pagesOf, servedAndLaunched, site } from "./lib.mjs";

const running = servedAndLaunched();

const withPage = pagesOf(running);

// "#d4d0c8" as a browser computes it: "rgb(212, 208, 200)".
function computedFromHex(hex) {
  const [red, green, blue] = [1, 3, 5].map((at) => parseInt(hex.slice(at, at + 2), 16));
  return `rgb(${red}, ${green}, ${blue})`;
}

test("the forms and fields are the classic grey the HTML and the manifest were given", async () => {
  await withPage({}, async (page) => {
    const { main } = await designedForms(page);
    const themeColour = await page.$eval('meta[name="theme-color"]', (meta) => meta.content);
    const manifest = JSON.parse(readFileSync(path.join(site, "manifest.webmanifest"), "utf8"));
    assert.equal(manifest.theme_color, themeColour);
    assert.equal(manifest.background_color, themeColour);

    const shown = await page.evaluate((main) => {
      const colour = (element) => getComputedStyle(element).backgroundColor;
      const client = document.querySelector("#Form1 .form-client");
      const fields = main.controls.filter((c) => c.kind === "Edit" || c.kind === "Memo");
      return {
        client: colour(client),
        ...Object.fromEntries(fields.map((c) => [c.name, colour(document.getElementById(c.name))])),
      };
    }, main);
    const grey = computedFromHex(themeColour);
    // The same colour as the core's own text of it gives, read back by the browser.
    const fromCore = await page.evaluate((css) => {
      const probe = document.createElement("div");
      probe.style.backgroundColor = css;
      document.body.append(probe);
      const computed = getComputedStyle(probe).backgroundColor;
      probe.remove();
      return computed;
    }, main.background);
    assert.equal(fromCore, grey);
    for (const [where, colour] of Object.entries(shown)) {
      assert.equal(colour, grey, `${where} is ${colour}`);
    }
  });
});

test("the window is the designed width in its frame, with the window's font in its menu bar", async () => {
  await withPage({ viewport: desktop }, async (page) => {
    const { main, frame } = await designedForms(page);
    const shown = await page.evaluate(() => {
      const window = document.getElementById("Form1");
      const style = getComputedStyle(window);
      return {
        width: window.getBoundingClientRect().width,
        border: parseFloat(style.borderLeftWidth),
        menuFont: getComputedStyle(window.querySelector(".menu-bar")).fontSize,
        titleFont: getComputedStyle(window.querySelector(".title-bar")).fontSize,
        batch: document.getElementById("batch").getBoundingClientRect().width,
      };
    });
    assert.equal(shown.border, frame.border);
    assert.equal(shown.width, main.clientWidth + 2 * frame.border);
    assert.equal(shown.batch, shown.width);
    assert.equal(shown.menuFont, `${-main.fontHeight}px`);
    assert.equal(shown.titleFont, `${-main.fontHeight}px`);
  });
});

test("the page's layout changes where a screen is no wider than the framed window", async () => {
  let outer = 0;
  await withPage({}, async (page) => {
    const { main, frame } = await designedForms(page);
    outer = main.clientWidth + 2 * frame.border;
  });
  const paddingAt = async (width) => {
    let padding = "";
    await withPage({ viewport: { width, height: 600 } }, async (page) => {
      padding = await page.$eval("main", (main) => getComputedStyle(main).paddingTop);
    });
    return padding;
  };
  assert.equal(await paddingAt(outer), "0px");
  assert.notEqual(await paddingAt(outer + 1), "0px");
});
