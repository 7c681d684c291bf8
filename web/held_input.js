// The window's input before the core is there. Typing goes into the fields at once, as the
// browser types; a key the core may take, a click on a button or the menu waits for the core,
// and so, from then on, does everything after it, the typing and the touches that move the
// focus included, so that each is handed on in the order it came, once, where the core has put
// the focus by then.

// A text a field takes at the caret, as typing it would have; the rules hear of it as an edit.
export function typeInto(field, text) {
  if (!(field instanceof HTMLInputElement) || field.readOnly) return false;
  const { selectionStart: start, selectionEnd: end } = field;
  field.setRangeText(text, start, end, "end");
  return true;
}

// The caret one character along from a collapsed selection, or at the selection's end.
function caretMoved(field, step) {
  const { selectionStart: start, selectionEnd: end, value } = field;
  const to = start !== end ? (step < 0 ? start : end) : Math.min(Math.max(start + step, 0), value.length);
  field.setSelectionRange(to, to);
}

// What the browser does with a key the rules left to it, in a field: the key's character, or
// the caret's moves and deletions that a number is typed with. True where the text changed.
export function carryOutKey(field, key) {
  if (!(field instanceof HTMLInputElement)) return false;
  if ([...key].length === 1) return typeInto(field, key);
  const { selectionStart: start, selectionEnd: end, value } = field;
  const collapsed = start === end;
  switch (key) {
    case "Backspace":
      if (collapsed && start === 0) return false;
      field.setRangeText("", collapsed ? start - 1 : start, end, "end");
      return true;
    case "Delete":
      if (collapsed && end === value.length) return false;
      field.setRangeText("", start, collapsed ? end + 1 : end, "end");
      return true;
    case "ArrowLeft":
      caretMoved(field, -1);
      return false;
    case "ArrowRight":
      caretMoved(field, 1);
      return false;
    case "Home":
      field.setSelectionRange(0, 0);
      return false;
    case "End":
      field.setSelectionRange(value.length, value.length);
      return false;
    default:
      return false;
  }
}

export class HeldInput {
  constructor() {
    // What waits, in order: {kind: "key", target, press, key} | {kind: "text", text} |
    // {kind: "focus", target} | {kind: "click", target} | {kind: "edited"}.
    this.waiting = [];
    this.holding = false;
    this.handler = null;
  }

  get ready() {
    return this.handler !== null;
  }

  // Held from now on, with everything after it.
  hold(event) {
    this.holding = true;
    this.waiting.push(event);
  }

  // A field the browser has typed into before anything was held.
  edited() {
    if (this.waiting.at(-1)?.kind !== "edited") this.waiting.push({ kind: "edited" });
  }

  // The core is there: `handler(event)` takes each event that waited, in order, and every one
  // from now on.
  release(handler) {
    this.handler = handler;
    const waiting = this.waiting;
    this.waiting = [];
    this.holding = false;
    for (const event of waiting) handler(event);
  }
}

// The browser's events of `window` before the core, kept in `held`; `names` gives a control's
// designer name, `keyPressOf` a key in the core's terms. Once the core is there, these leave
// everything to the page's own handlers.
export function holdUntilReady(window, names, keyPressOf, held) {
  window.addEventListener("keydown", (event) => {
    if (held.ready || !names.has(event.target) || event.isComposing) return;
    // An on-screen keyboard's key, whose text comes as beforeinput.
    if (event.key === "Unidentified" || event.key === "Process") return;
    const press = keyPressOf(event);
    if (!held.holding && press.key === "Other") return;
    event.preventDefault();
    held.hold({ kind: "key", target: event.target, press, key: event.key });
  });
  window.addEventListener("beforeinput", (event) => {
    if (held.ready || !held.holding || !event.cancelable) return;
    event.preventDefault();
    if (event.inputType === "insertText" || event.inputType === "insertReplacementText") {
      held.hold({ kind: "text", text: event.data ?? "" });
    } else if (event.inputType === "deleteContentBackward") {
      held.hold({ kind: "key", target: event.target, press: null, key: "Backspace" });
    }
  });
  window.addEventListener("input", (event) => {
    if (!held.ready && event.target instanceof HTMLInputElement) held.edited();
  });
  window.addEventListener("mousedown", (event) => {
    if (held.ready || !held.holding || !names.has(event.target)) return;
    event.preventDefault();
    // A label gives the focus to its field.
    held.hold({ kind: "focus", target: event.target.control ?? event.target });
  });
  window.addEventListener("click", (event) => {
    // A label's click would give its field the focus at once; the press is held instead.
    if (!held.ready && held.holding && event.target.closest("label")) event.preventDefault();
    const target = event.target.closest("button");
    if (held.ready || !target || !(names.has(target) || target.classList.contains("menu-item"))) return;
    if (target.classList.contains("share")) return;
    held.hold({ kind: "click", target });
  });
}
