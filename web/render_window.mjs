// The main window as the page's HTML carries it, so that its first field shows and takes typing
// as soon as the HTML and the style sheet are in, before any script or the core: the title bar,
// the menu bar with «Поделиться», the controls in reading order, and the style sheet's rules
// for their designed places. Run by the build under node (fill_design.cmake):
//   node render_window.mjs page_design.js WINDOW.html WINDOW.css
// page_design prints the design facts as it starts; they pass to standard output as they are.
import { readFileSync, writeFileSync } from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

// The page's own form.js, as a module whatever node takes a .js file for (node 18 and 20: a
// CommonJS one, where no package.json says otherwise).
const formScript = readFileSync(new URL("form.js", import.meta.url), "utf8");
const { controlParts, part } = await import(`data:text/javascript,${encodeURIComponent(formScript)}`);

const [program, htmlFile, cssFile] = process.argv.slice(2);
if (!program || !htmlFile || !cssFile) {
  console.error("usage: node render_window.mjs page_design.js WINDOW.html WINDOW.css");
  process.exit(2);
}

const createPageDesign = createRequire(import.meta.url)(path.resolve(program));
const forms = (await createPageDesign()).forms();

// Labels, fields and units row by row, then the buttons and the list: the order a screen
// reader reads and the browser's Tab enters the window in, which is the form's Tab order.
function inReadingOrder(form, byName, tabOrder) {
  const before = new Map(form.buddies.map(({ label, control }) => [control, label]));
  const after = new Map(form.descriptions.map(({ label, control }) => [control, label]));
  const index = new Map(form.controls.map((control, at) => [control.name, at]));
  return tabOrder.flatMap((name) => {
    const at = index.get(name);
    return [before.get(at), at, after.get(at)]
      .filter((i) => i !== undefined)
      .map((i) => byName.get(form.controls[i].name));
  });
}

function windowPart({ main: form, frame, tabOrder }) {
  const window = part("div", { id: form.name, classes: ["window"] });
  const title = part("h1", {
    id: `${form.name}-title`,
    classes: ["title-bar"],
    text: form.caption,
    style: { "--bar-height": frame.titleBarHeight },
  });
  const menu = part("nav", {
    id: `${form.name}-menu`,
    classes: ["menu-bar"],
    attributes: { "aria-label": "Меню" },
    style: { "--bar-height": frame.menuBarHeight },
  });
  // Reached by the mouse or a touch, or by F1 and Ctrl+Q; the Tab order is the form's.
  const item = (id, classes, text) => part("button", { id, classes, attributes: { type: "button", tabindex: "-1" }, text });
  menu.children.push(
    ...form.menu.map(({ name, caption }) => item(name, ["menu-item"], caption)),
    item("share", ["menu-item", "share"], "Поделиться"),
  );
  const client = part("div", {
    id: `${form.name}-client`,
    classes: ["form-client"],
    style: {
      "--client-width": form.clientWidth,
      "--client-height": form.clientHeight,
      "background-color": form.background,
    },
  });
  const { byName } = controlParts(form);
  // The focus in the first field of the Tab order from the start, as the window opens.
  byName.get(tabOrder[0]).attributes.autofocus = "";
  client.children.push(...inReadingOrder(form, byName, tabOrder));
  const said = part("p", { classes: ["shared"], attributes: { role: "status" } });
  window.children.push(title, menu, client, said);
  return window;
}

const escaped = (text) => String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
const quoted = (text) => escaped(text).replace(/"/g, "&quot;");
const empty = new Set(["input", "img"]);

function markupOf(made) {
  const attributes = [
    ...(made.id ? [["id", made.id]] : []),
    ...(made.classes.length > 0 ? [["class", made.classes.join(" ")]] : []),
    ...Object.entries(made.attributes),
  ]
    .map(([name, value]) => (value === "" ? ` ${name}` : ` ${name}="${quoted(value)}"`))
    .join("");
  if (empty.has(made.tag)) return `<${made.tag}${attributes}>`;
  const inside = (made.text !== undefined ? escaped(made.text) : "") + made.children.map(markupOf).join("");
  return `<${made.tag}${attributes}>${inside}</${made.tag}>`;
}

// Each part's style as a rule of its id: the page's policy takes no style in the HTML.
function rulesOf(made) {
  const own = Object.entries(made.style);
  if (own.length > 0 && !/^[A-Za-z][\w-]*$/.test(made.id ?? "")) {
    throw new Error(`a styled <${made.tag}> needs a plain id, not ${made.id}`);
  }
  const rule = own.length > 0 ? [`#${made.id} { ${own.map(([name, value]) => `${name}: ${value};`).join(" ")} }`] : [];
  return [...rule, ...made.children.flatMap(rulesOf)];
}

const window = windowPart(forms);
writeFileSync(htmlFile, `${markupOf(window)}\n`);
writeFileSync(cssFile, `${rulesOf(window).join("\n")}\n`);
