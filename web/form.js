// A window's controls from its form description as the core gives it: designed places and sizes
// in logical pixels at 96 DPI, each multiplied by the page's unit (--u), one CSS pixel; the
// phone's layout (style.css) sets sizes of its own in their place. The controls are described
// as parts ({tag, id, classes, attributes, text, style, children}), which the page makes into
// elements (the about box, as it opens) and the build writes out as the page's HTML and the
// style sheet's rules for it (the main window, there before any script: render_window.mjs).

export function designed(value) {
  return `calc(var(--u) * ${value})`;
}

// A designed length as a custom property that style.css turns into a length of --u, so that the
// phone's layout can set its own without outranking the designed one.
export function setDesigned(element, name, value) {
  element.style.setProperty(`--${name}`, value);
}

export function setFont(element, fontHeight) {
  setDesigned(element, "font", Math.abs(fontHeight));
}

export function part(tag, { id, classes = [], attributes = {}, text, style = {} } = {}) {
  return { tag, id, classes, attributes, text, style, children: [] };
}

// The designed place and font as the custom properties style.css reads.
function placed(control) {
  const style = {
    "--left": control.left,
    "--top": control.top,
    "--width": control.width,
    "--height": control.height,
    "--font": Math.abs(control.fontHeight),
  };
  if (control.kind === "Edit" || control.kind === "Memo" || control.kind === "Panel") {
    style["background-color"] = control.background;
    // For what the phone's layout draws over it (the list's scroll cue).
    style["--background"] = control.background;
  }
  style.color = control.colour;
  return style;
}

function partFor(control, names) {
  const kind = control.kind.toLowerCase();
  const common = { classes: ["control", kind], style: placed(control) };
  const attributes = control.accessibleName ? { "aria-label": control.accessibleName } : {};
  switch (control.kind) {
    case "Edit":
      return part("input", {
        ...common,
        attributes: {
          type: "text",
          inputmode: "decimal",
          autocomplete: "off",
          spellcheck: "false",
          autocapitalize: "off",
          autocorrect: "off",
          enterkeyhint: "next",
          ...attributes,
        },
      });
    case "Memo":
      return part("textarea", {
        ...common,
        classes: [...common.classes, ...(control.frameless ? ["frameless"] : [])],
        // No text of an earlier showing brought back by the browser: the core restores the list.
        attributes: { readonly: "", spellcheck: "false", autocomplete: "off", ...attributes },
        text: control.caption,
      });
    case "Button":
      return part("button", { ...common, attributes: { type: "button", ...attributes }, text: control.caption });
    case "Panel":
      return part("div", { ...common, attributes });
    case "Picture":
      return part("img", { ...common, attributes: { alt: "", ...attributes } });
    default:
      return part(names ? "label" : "span", {
        ...common,
        classes: [...common.classes, ...(control.wordWrap ? ["wraps"] : [])],
        attributes,
        text: control.caption,
      });
  }
}

// The controls of `form` as parts, each with its designer name as id (prefixed for a window
// other than the main one), by designer name; and those of the client area itself, each panel
// with its children, in the order given. Labels naming a control become its <label>, labels
// describing it further its description.
export function controlParts(form, idPrefix = "") {
  const named = new Map(form.buddies.map(({ label, control }) => [label, control]));
  const parts = form.controls.map((control, index) => {
    const made = partFor(control, named.has(index));
    made.id = idPrefix + control.name;
    return made;
  });
  for (const [label, control] of named) parts[label].attributes.for = parts[control].id;
  for (const { label, control } of form.descriptions) {
    parts[control].attributes["aria-describedby"] = parts[label].id;
  }
  const top = [];
  form.controls.forEach((control, index) => {
    (control.parent >= 0 ? parts[control.parent].children : top).push(parts[index]);
  });
  return { byName: new Map(form.controls.map((control, index) => [control.name, parts[index]])), top };
}

// The element of `made` and of its children.
export function elementOf(made) {
  const element = document.createElement(made.tag);
  if (made.id) element.id = made.id;
  if (made.classes.length > 0) element.className = made.classes.join(" ");
  for (const [name, value] of Object.entries(made.attributes)) element.setAttribute(name, value);
  if (made.text !== undefined) element.textContent = made.text;
  for (const [name, value] of Object.entries(made.style)) element.style.setProperty(name, value);
  element.append(...made.children.map(elementOf));
  return element;
}

// The controls of `form` inside `client`; returns them by designer name.
export function buildControls(form, client, idPrefix = "") {
  const { byName, top } = controlParts(form, idPrefix);
  client.append(...top.map(elementOf));
  return new Map([...byName].map(([name, made]) => [name, client.querySelector(`#${CSS.escape(made.id)}`)]));
}
