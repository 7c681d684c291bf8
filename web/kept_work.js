// The window's work kept in the tab's session storage, of the page's own origin: it stays on the
// device, ends with the tab, and brings the fields and the list back after a reload or after the
// browser dropped the tab in the background. What is kept and when it is forgotten is the
// core's; this only stores. Where storage is refused (a private window, a full quota) nothing is
// kept and nothing is said.

const KEY = "korvelin-work";

const isText = (value) => typeof value === "string";

// What the core's keeper reads: {fields: [four texts], results: [lines]}, or null.
function wellFormed(work) {
  const fields = work?.fields;
  const results = work?.results;
  const ok = Array.isArray(fields) && fields.length === 4 && fields.every(isText) &&
    Array.isArray(results) && results.every(isText);
  return ok ? { fields, results } : null;
}

export class SessionKeeper {
  // `typedFirst`: the user has typed in this showing before the core was there, which then
  // finds nothing kept, so that the newer work stands and is kept in its place.
  constructor(controls, typedFirst = false) {
    this.controls = controls;
    this.typedFirst = typedFirst;
  }

  kept() {
    if (this.typedFirst) return null;
    try {
      return wellFormed(JSON.parse(sessionStorage.getItem(KEY)));
    } catch {
      return null;
    }
  }

  keep(work) {
    try {
      sessionStorage.setItem(KEY, JSON.stringify(work));
    } catch {
      // Refused: the page works on without it.
    }
  }

  forget() {
    try {
      sessionStorage.removeItem(KEY);
    } catch {
      // Refused: there is nothing kept to forget.
    }
  }

  restoreField(name, text) {
    this.controls.get(name).value = text;
  }
}
