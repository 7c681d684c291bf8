// Builds a window's controls from its form description as the core gives it: designed places
// and sizes in logical pixels at 96 DPI, each multiplied by the page's unit (--u), one CSS pixel;
// the phone's layout (style.css, under .phone) sets sizes of its own in their place.

export function designed(value) {
  return `calc(var(--u) * ${value})`;
}

// The designed place as numbers; style.css turns them into lengths.
function place(element, left, top, width, height) {
  setDesigned(element, "left", left);
  setDesigned(element, "top", top);
  setDesigned(element, "width", width);
  setDesigned(element, "height", height);
}

// A designed length as a custom property that style.css turns into a length of --u, so that the
// phone's layout can set its own without outranking an inline style.
export function setDesigned(element, name, value) {
  element.style.setProperty(`--${name}`, value);
}

export function setFont(element, fontHeight) {
  setDesigned(element, "font", Math.abs(fontHeight));
}

function elementFor(control, names) {
  switch (control.kind) {
    case "Edit": {
      const field = document.createElement("input");
      field.type = "text";
      field.inputMode = "decimal";
      field.autocomplete = "off";
      field.spellcheck = false;
      field.setAttribute("autocapitalize", "off");
      field.setAttribute("autocorrect", "off");
      field.enterKeyHint = "next";
      return field;
    }
    case "Memo": {
      const memo = document.createElement("textarea");
      memo.readOnly = true;
      memo.spellcheck = false;
      memo.value = control.caption;
      if (control.frameless) memo.classList.add("frameless");
      return memo;
    }
    case "Button": {
      const button = document.createElement("button");
      button.type = "button";
      button.textContent = control.caption;
      return button;
    }
    case "Panel":
      return document.createElement("div");
    case "Picture": {
      const picture = document.createElement("img");
      picture.alt = "";
      return picture;
    }
    default: {
      const label = document.createElement(names ? "label" : "span");
      label.textContent = control.caption;
      if (control.wordWrap) label.classList.add("wraps");
      return label;
    }
  }
}

// The controls of `form` inside `client`, each with its designer name as id (prefixed for a
// window other than the main one); returns them by designer name. Labels naming a control
// become its <label>, labels describing it further its description.
export function buildControls(form, client, idPrefix = "") {
  const named = new Map(form.buddies.map(({ label, control }) => [label, control]));
  const elements = form.controls.map((control, index) => {
    const element = elementFor(control, named.has(index));
    element.id = idPrefix + control.name;
    element.classList.add("control", control.kind.toLowerCase());
    place(element, control.left, control.top, control.width, control.height);
    setFont(element, control.fontHeight);
    if (control.kind === "Edit" || control.kind === "Memo" || control.kind === "Panel") {
      element.style.backgroundColor = control.background;
      // For what the phone's layout draws over it (the list's scroll cue).
      setDesigned(element, "background", control.background);
    }
    element.style.color = control.colour;
    if (control.accessibleName) element.setAttribute("aria-label", control.accessibleName);
    return element;
  });
  for (const [label, control] of named) elements[label].htmlFor = elements[control].id;
  for (const { label, control } of form.descriptions) {
    elements[control].setAttribute("aria-describedby", elements[label].id);
  }
  // Children after their panel; the rest in the order given, which the caller may rearrange.
  form.controls.forEach((control, index) => {
    const parent = control.parent >= 0 ? elements[control.parent] : client;
    parent.append(elements[index]);
  });
  return new Map(form.controls.map((control, index) => [control.name, elements[index]]));
}
