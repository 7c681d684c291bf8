// The page's pictures for the README: the window after two calculations at a desktop's width
// and on a phone's screen, saved into docs/screenshots/ (web-desktop.png, web-phone.png).
// Run with the environment of the suite (scripts/test.d/70-web.sh): KORVELIN_WEB_SITE and
// KORVELIN_WEB_MODULES.
import path from "node:path";
import { launch, openPage, phone, root, serve, typeWithEnter } from "./lib.mjs";

const shots = [
  { file: "web-desktop.png", viewport: { width: 640, height: 560 } },
  { file: "web-phone.png", viewport: phone },
];

const server = await serve();
const browser = await launch();
try {
  for (const { file, viewport } of shots) {
    const page = await openPage(browser, server.url, { viewport });
    await typeWithEnter(page, "57", "51", "1000", "7.85");
    await page.keyboard.press("Enter");
    // Shift+Enter on «Сброс» leads back to the first field and keeps the list.
    await page.keyboard.down("Shift");
    await page.keyboard.press("Enter");
    await page.keyboard.up("Shift");
    await typeWithEnter(page, "50", "0", "1000", "7.85");
    await page.keyboard.press("Enter");
    await page.screenshot({ path: path.join(root, "docs/screenshots", file) });
    await page.check();
    await page.closeContext();
  }
} finally {
  await browser.close();
  await server.stop();
}
