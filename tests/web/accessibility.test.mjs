// axe-core over the page, the best-practice rules included: after a calculation, with each
// kind of box open, and on a phone's screen.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { test } from "node:test";
import {
  click,
  desktop,
  fill,
  openPage,
  phone,
  requireModule,
  servedAndLaunched,
  typeWithEnter,
  waitForBox,
} from "./lib.mjs";

const axeSource = readFileSync(requireModule.resolve("axe-core/axe.min.js"), "utf8");
const tags = ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "wcag22aa", "best-practice"];

const running = servedAndLaunched();

async function violations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async (tags) => {
    const { violations } = await globalThis.axe.run(document, { runOnly: { type: "tag", values: tags } });
    return violations.map(({ id, nodes }) => `${id}: ${nodes.map((node) => node.target.join(" ")).join(", ")}`);
  }, tags);
}

const calculated = async (page) => {
  await typeWithEnter(page, "57", "3", "1000", "7.85");
  await page.keyboard.press("Enter");
};

const states = [
  { name: "after a calculation", viewport: desktop, reach: calculated },
  { name: "after a calculation on a phone", viewport: phone, reach: calculated },
  {
    name: "with the error box open",
    viewport: desktop,
    reach: async (page) => {
      await click(page, "Raschet");
      await waitForBox(page);
    },
  },
  {
    name: "with a warning box open",
    viewport: phone,
    reach: async (page) => {
      await fill(page, ["5", "10", "1", "1"]);
      await click(page, "Raschet");
      await waitForBox(page);
    },
  },
  {
    name: "with the default error box open",
    viewport: desktop,
    reach: async (page) => {
      await fill(page, ["1e200", "0", "1e200", "1e200"]);
      await click(page, "Raschet");
      await waitForBox(page);
    },
  },
  {
    name: "with the about box open",
    viewport: desktop,
    reach: async (page) => {
      await calculated(page);
      await page.keyboard.press("F1");
      await waitForBox(page);
    },
  },
  {
    name: "with the about box open on a turned phone",
    viewport: { ...phone, width: phone.height, height: phone.width },
    reach: async (page) => {
      await page.tap("#Oprog1");
      await waitForBox(page);
    },
  },
  {
    name: "with the batch unfolded on a phone",
    viewport: phone,
    reach: (page) => page.tap("#batch-fold summary"),
  },
  {
    name: "after Exit",
    viewport: desktop,
    reach: (page) => click(page, "Vyhod"),
  },
];

for (const state of states) {
  test(`no violations ${state.name}`, async () => {
    const page = await openPage(running.browser, running.server.url, { viewport: state.viewport });
    try {
      await state.reach(page);
      assert.deepEqual(await violations(page), []);
      await page.check();
    } finally {
      await page.closeContext();
    }
  });
}
