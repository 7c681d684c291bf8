// A browser's key event in the core's terms: which key (by the names the core's bindings take)
// and which modifiers.

const named = {
  Enter: "Enter",
  Tab: "Tab",
  Escape: "Escape",
  ArrowLeft: "Left",
  ArrowRight: "Right",
  ArrowUp: "Up",
  ArrowDown: "Down",
  F1: "F1",
};

// The Q key: the letter Q on a Latin layout, or, where the layout gives a letter of another
// script (Й on a Russian one), the key in the place of Q.
function isQKey(event) {
  if (event.key === "q" || event.key === "Q") return true;
  const letter = /^\p{L}$/u.test(event.key) && !/^[A-Za-z]$/.test(event.key);
  return letter && event.code === "KeyQ";
}

export function keyPressOf(event) {
  const key = named[event.key] ?? (isQKey(event) ? "Q" : "Other");
  const altGr = event.getModifierState("AltGraph");
  return {
    key,
    shift: event.shiftKey,
    // Windows reports AltGr as Ctrl and Alt held together; it counts as Alt alone.
    ctrl: event.ctrlKey && !altGr,
    alt: event.altKey && !altGr,
    altGr,
  };
}
