// The page's scripts as the site carries them: each without its comments, which only the
// sources' readers need, line for line, so that a line a browser names in an error is the
// source's. Comments are found by parsing (Debian's acorn, which emscripten uses too), never by
// pattern, so that no text in a string or a template is touched.
//   node strip_comments.mjs ACORN_FOLDER SITE SOURCE...
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const [acornFolder, site, ...sources] = process.argv.slice(2);
if (!acornFolder || !site || sources.length === 0) {
  console.error("usage: node strip_comments.mjs ACORN_FOLDER SITE SOURCE...");
  process.exit(2);
}
const acorn = createRequire(path.join(path.resolve(acornFolder), "noop.js"))("acorn");

// The source with each comment cut, its line breaks kept, and the lines left blank or with
// trailing blanks trimmed.
export function withoutComments(source) {
  const comments = [];
  acorn.parse(source, {
    ecmaVersion: "latest",
    sourceType: "module",
    onComment: (block, text, start, end) => comments.push([start, end]),
  });
  let kept = "";
  let at = 0;
  for (const [start, end] of comments) {
    kept += source.slice(at, start) + source.slice(start, end).replace(/[^\n]/g, "");
    at = end;
  }
  kept += source.slice(at);
  return kept.replace(/[ \t]+$/gm, "");
}

for (const source of sources) {
  writeFileSync(path.join(site, path.basename(source)), withoutComments(readFileSync(source, "utf8")));
}
