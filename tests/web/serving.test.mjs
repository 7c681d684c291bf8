// The site's precompressed copies and the server of `scripts/dev.sh web` sending them: each file
// that compresses has a .br and a .gz beside it with exactly its bytes, one of them sent in its
// place with Content-Encoding where the request accepts that encoding (brotli first), under the
// file's own type.
import assert from "node:assert/strict";
import { cpSync, mkdtempSync, readFileSync, readdirSync, rmSync, utimesSync, writeFileSync } from "node:fs";
import os from "node:os";
import http from "node:http";
import path from "node:path";
import { after, before, test } from "node:test";
import { brotliDecompressSync, gunzipSync } from "node:zlib";
import { serve, site } from "./lib.mjs";

let server;
before(async () => {
  server = await serve();
});
after(() => server?.stop());

// The raw response, undecoded (fetch would decode it).
function get(name, acceptEncoding, from = server) {
  return new Promise((resolve, reject) => {
    const headers = acceptEncoding === undefined ? {} : { "Accept-Encoding": acceptEncoding };
    http
      .get(new URL(name, from.url), { headers }, (response) => {
        const chunks = [];
        response.on("data", (chunk) => chunks.push(chunk));
        response.on("end", () => resolve({ headers: response.headers, body: Buffer.concat(chunks) }));
      })
      .on("error", reject);
  });
}

const compressible = /\.(html|css|js|wasm|webmanifest|svg)$/;
const files = readdirSync(site, { recursive: true }).filter((name) => compressible.test(name));

const decoders = { br: brotliDecompressSync, gzip: gunzipSync };

test("every file that compresses has a .br and a .gz copy of exactly its bytes", () => {
  assert.ok(files.includes("korvelin.wasm") && files.includes("index.html"), `only ${files}`);
  for (const name of files) {
    const original = readFileSync(path.join(site, name));
    for (const [suffix, decode] of [[".br", decoders.br], [".gz", decoders.gzip]]) {
      const copy = decode(readFileSync(path.join(site, `${name}${suffix}`)));
      assert.ok(copy.equals(original), `${name}${suffix} is not ${name}`);
    }
  }
});

test("brotli is sent where the request accepts it, else gzip, else the file itself", async () => {
  const cases = [
    { name: "korvelin.wasm", accept: "gzip, deflate, br", encoding: "br", type: "application/wasm" },
    { name: "", accept: "br;q=0.1, gzip;q=1.0", encoding: "br", type: "text/html" },
    { name: "korvelin.js", accept: "br;q=0, gzip", encoding: "gzip", type: "text/javascript" },
    { name: "style.css", accept: "GZIP", encoding: "gzip", type: "text/css" },
    { name: "manifest.webmanifest", accept: "*", encoding: "br", type: "application/manifest+json" },
    { name: "icons/korvelin.svg", accept: "*, br;q=0", encoding: "gzip", type: "image/svg+xml" },
    { name: "page.js", accept: "gzip;q=0, br;q=0.000, deflate", encoding: undefined, type: "text/javascript" },
    { name: "page.js", accept: undefined, encoding: undefined, type: "text/javascript" },
    { name: "keys.js", accept: "br;q=high, gzip;q=", encoding: undefined, type: "text/javascript" },
    { name: "about.png", accept: "br, gzip", encoding: undefined, type: "image/png" },
  ];
  for (const { name, accept, encoding, type } of cases) {
    const { headers, body } = await get(name, accept);
    const what = `${name || "/"} with ${accept}`;
    assert.equal(headers["content-encoding"], encoding, what);
    assert.ok(headers["content-type"].startsWith(type), `${what}: ${headers["content-type"]}`);
    assert.match(headers.vary ?? "", /Accept-Encoding/, what);
    assert.ok(headers["content-security-policy"], `${what}: no policy`);
    const original = readFileSync(path.join(site, name || "index.html"));
    const decoded = encoding ? decoders[encoding](body) : body;
    assert.ok(decoded.equals(original), `${what}: not the file's bytes`);
    assert.equal(Number(headers["content-length"]), body.length, what);
  }
});

test("a copy older than its file, as after the file was edited, is not sent", async () => {
  const folder = mkdtempSync(path.join(os.tmpdir(), "korvelin-site-"));
  let edited;
  try {
    cpSync(site, folder, { recursive: true });
    writeFileSync(path.join(folder, "page.js"), "// edited\n");
    const later = new Date(Date.now() + 5000);
    utimesSync(path.join(folder, "page.js"), later, later);
    edited = await serve(folder);
    const { headers, body } = await get("page.js", "br, gzip", edited);
    assert.equal(headers["content-encoding"], undefined);
    assert.equal(body.toString(), "// edited\n");
  } finally {
    await edited?.stop();
    rmSync(folder, { recursive: true, force: true });
  }
});
