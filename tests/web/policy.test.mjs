// The page's Content-Security-Policy: the one policy of web/content-security-policy.txt, sent
// whole by the server of `scripts/dev.sh web`, given in docs/web.md, and carried by the page
// itself (less frame-ancestors, which a <meta> element cannot carry); the page works under it
// (every other test checks that nothing breached it) and it is in force.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { openPage, results, root, servedAndLaunched, typeWithEnter } from "./lib.mjs";

const policy = readFileSync(path.join(root, "web/content-security-policy.txt"), "utf8").trim();

const running = servedAndLaunched();

test("no unsafe-eval and no inline script; WebAssembly and same-origin workers only", () => {
  const directives = Object.fromEntries(
    policy.split(";").map((directive) => {
      const [name, ...sources] = directive.trim().split(/\s+/);
      return [name, sources.join(" ")];
    }),
  );
  assert.deepEqual(directives, {
    "default-src": "'none'",
    "script-src": "'self' 'wasm-unsafe-eval'",
    "worker-src": "'self'",
    "connect-src": "'self'",
    "img-src": "'self'",
    "style-src": "'self'",
    "manifest-src": "'self'",
    "base-uri": "'none'",
    "form-action": "'none'",
    "frame-ancestors": "'none'",
  });
});

test("the manual gives the policy exactly", () => {
  const manual = readFileSync(path.join(root, "docs/web.md"), "utf8");
  assert.ok(manual.includes(`Content-Security-Policy: ${policy}`), "the manual's policy differs");
});

const served = [
  { file: "", type: "text/html" },
  { file: "korvelin.wasm", type: "application/wasm" },
  { file: "korvelin.js", type: "text/javascript" },
  { file: "batch_worker.js", type: "text/javascript" },
  { file: "sw.js", type: "text/javascript" },
  { file: "manifest.webmanifest", type: "application/manifest+json" },
  { file: "about.png", type: "image/png" },
];
for (const { file, type } of served) {
  test(`/${file} comes as ${type} with the whole policy`, async () => {
    const response = await fetch(new URL(file, running.server.url));
    assert.equal(response.status, 200);
    assert.equal(response.headers.get("content-type").split(";")[0], type);
    assert.equal(response.headers.get("content-security-policy"), policy);
  });
}

test("the page carries the policy itself, less frame-ancestors", async () => {
  const html = await (await fetch(running.server.url)).text();
  const meta = html.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
  assert.ok(meta, "no policy in the page");
  assert.equal(meta[1], policy.replace("; frame-ancestors 'none'", ""));
});

test("in force: eval, inline script and inline style are refused while the page calculates", async () => {
  const page = await openPage(running.browser, running.server.url);
  try {
    await typeWithEnter(page, "57", "3", "1000", "7.85");
    await page.keyboard.press("Enter");
    assert.equal(await results(page), "Труба 57x3 L=1000 мм Масса 19.966 кг");
    const refused = await page.evaluate(async () => {
      // From a task of the page's own, where the DevTools protocol's own leave is not in force.
      const evaluated = await new Promise((resolve) =>
        setTimeout(() => {
          try {
            resolve(new Function("return 'ran'")());
          } catch {
            resolve("refused");
          }
        }),
      );
      const script = document.createElement("script");
      script.textContent = "globalThis.inlineRan = true";
      document.body.append(script);
      const styled = document.createElement("div");
      styled.setAttribute("style", "width: 123px");
      document.body.append(styled);
      await new Promise((resolve) => setTimeout(resolve, 100));
      return [evaluated, globalThis.inlineRan ?? false, styled.style.width, globalThis.policyBreaches];
    });
    // Each refused twice: by the header and by the page's own copy.
    const twice = (breach) => [breach, breach];
    assert.deepEqual(refused, [
      "refused",
      false,
      "",
      [...twice("script-src eval"), ...twice("script-src-elem inline"), ...twice("style-src-attr inline")],
    ]);
  } finally {
    await page.closeContext();
  }
});
