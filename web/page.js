// The page: the main window, which its HTML carries from the core's form description, a
// FormView the core's window rules drive, and the events of the page handed to those rules.
// The window takes typing before the core is there; what needs the core waits for it
// (held_input.js). Nothing here decides what a key, a click or a calculation does.
import { keyPressOf } from "./keys.js";
import { followLayout, phoneLayout } from "./layout.js";
import { HeldInput, carryOutKey, holdUntilReady, typeInto } from "./held_input.js";

// The program file's name the core derives the application title from.
const PROGRAM_NAME = "korvelin";

// The batch, rarely wanted on a phone, folded there under its heading; open on a wider screen,
// where its heading folds nothing.
function foldBatch(phone) {
  const fold = document.getElementById("batch-fold");
  fold.open = !phone;
  fold.querySelector("summary").tabIndex = phone ? 0 : -1;
}

// The main window as the HTML carries it: its controls and menu items by designer name.
function windowInPage() {
  const window = document.querySelector(".window");
  const controls = new Map([...window.querySelectorAll(".form-client .control")].map((e) => [e.id, e]));
  const items = new Map([...window.querySelectorAll(".menu-item:not(.share)")].map((e) => [e.id, e]));
  return { window, controls, items };
}

// The FormView the core's rules drive. Each box's keys and closing go back to the rules, which
// hold what follows the box; the view only draws and reports.
class PageView {
  constructor(controls, tabOrder, resultsList, boxes, about, screen, rules, ended) {
    this.controls = controls;
    this.names = new Map(tabOrder.map((name) => [controls.get(name), name]));
    this.resultsList = resultsList;
    this.boxes = boxes;
    this.about = about;
    this.screenSize = screen;
    // The rules the boxes report to; none once the work has ended.
    this.rules = rules;
    this.ended = ended;
  }

  element(name) {
    return this.controls.get(name);
  }

  fieldText(name) {
    return this.element(name).value;
  }
  clearField(name) {
    this.element(name).value = "";
  }
  focusedControl() {
    return this.names.get(document.activeElement) ?? null;
  }
  setFocus(name) {
    this.element(name).focus();
  }
  selectAll(name) {
    this.element(name).select();
  }
  selection(name) {
    const element = this.element(name);
    if (!(element instanceof HTMLInputElement || element instanceof HTMLTextAreaElement)) return null;
    const { selectionStart: start, selectionEnd: end, selectionDirection } = element;
    return { start, end, backward: selectionDirection === "backward" };
  }
  select(name, { start, end, backward }) {
    this.element(name).setSelectionRange(start, end, backward ? "backward" : "forward");
  }
  appendResultLine(line) {
    const list = this.element(this.resultsList);
    list.value = list.value === "" ? line : `${list.value}\n${line}`;
    list.setSelectionRange(list.value.length, list.value.length);
    list.scrollTop = list.scrollHeight;
  }
  clearResults() {
    this.element(this.resultsList).value = "";
  }
  showBox(box) {
    this.boxes.show(box, {
      keyDown: (press) => this.rules()?.boxKeyDown(press) ?? "PassOn",
      closed: () => this.rules()?.boxClosed(),
    });
  }
  showAbout(showing) {
    this.about.show(showing, {
      keyDown: (name, press) => this.rules()?.aboutKeyDown(name, press) ?? { action: "PassOn" },
      closed: (closing) => this.rules()?.aboutClosed(closing),
    });
  }
  screen() {
    return this.screenSize();
  }
  terminate() {
    this.ended();
  }
}

// Exit: the window closes where the browser lets a page close it (an installed app, a window
// a script opened); otherwise the work ends visibly and the page takes no input until it is
// loaded again.
function endWork(parts) {
  window.close();
  if (window.closed) return;
  for (const part of parts) part.remove();
  for (const dialog of document.querySelectorAll("dialog")) dialog.remove();
  const notice = document.getElementById("ended");
  notice.hidden = false;
  document.getElementById("start-again").addEventListener("click", () => location.reload());
  document.getElementById("start-again").focus();
}

// The window takes input at once; the core, loaded beside it, gets what waited and all after.
async function start() {
  const { window: form, controls, items } = windowInPage();
  followLayout(phoneLayout(), foldBatch);
  const held = new HeldInput();
  const controlNames = new Map([...controls].map(([name, element]) => [element, name]));
  holdUntilReady(form, controlNames, keyPressOf, held);
  performance.mark("korvelin-listening");
  // A press on the menu or on the window's background leaves the focus where it was.
  form.addEventListener("mousedown", (event) => {
    if (!controlNames.has(event.target)) event.preventDefault();
  });

  // The core compiled as its module arrives, beside the boxes' scripts.
  const [core, { AboutBox, MessageBoxes, screenSize }, { SessionKeeper }, { shareOn }] = await Promise.all([
    import("./korvelin.js").then(({ default: createKorvelin }) => createKorvelin()),
    import("./boxes.js"),
    import("./kept_work.js"),
    import("./share.js"),
  ]);
  const forms = core.forms();
  const main = forms.main;
  const tabOrder = forms.tabOrder;
  const resultsList = controls.get(forms.resultsList);
  shareOn(document.getElementById("share"), form.querySelector(".shared"), () => resultsList.value);
  document.getElementById("ended-title").textContent = main.caption;

  const boxes = new MessageBoxes(core, forms);
  const about = new AboutBox(core, forms, "about.png");
  // The batch's panel once the window answers.
  let batch = null;
  let rules = null;
  const view = new PageView(controls, tabOrder, forms.resultsList, boxes, about, screenSize, () => rules, () => {
    // Deleted once the call that ended the work has returned out of the rules.
    const ended = rules;
    queueMicrotask(() => ended.delete());
    rules = null;
    batch?.stop();
    endWork([form, document.getElementById("batch")]);
  });
  rules = new core.PageWindow(view, PROGRAM_NAME);
  document.title = rules.applicationTitle();

  // Each call may end the work (Exit), after which there are no rules to ask.
  const forward = (call) => (rules ? call(rules) : false);
  const edited = () => forward((r) => r.fieldEdited());
  const keyDown = (target, press) => {
    const name = view.names.get(target);
    return name !== undefined && forward((r) => r.keyDown(name, press));
  };
  const clicked = (target) => {
    const name = view.names.get(target);
    if (name !== undefined) {
      // A click, a touch or Space released on the button; Enter runs it at key-down.
      if (document.activeElement !== target) target.focus();
      forward((r) => r.buttonClicked(name));
      return;
    }
    for (const [item, element] of items) if (element === target) forward((r) => r.menuItemChosen(item));
  };
  // What waited, where the focus is now: a key the rules leave to the browser is carried out
  // as the browser would have, a text typed into the field that has the focus.
  const handOn = (event) => {
    switch (event.kind) {
      case "key": {
        const target = document.activeElement;
        const taken = event.press !== null && keyDown(target, event.press);
        if (!taken && carryOutKey(target, event.key)) edited();
        break;
      }
      case "text":
        if (controlNames.has(document.activeElement) && typeInto(document.activeElement, event.text)) edited();
        break;
      case "focus":
        event.target.focus();
        break;
      case "click":
        clicked(event.target);
        break;
      default:
        edited();
    }
  };

  // Nothing typed before the core is overwritten by work kept from an earlier showing.
  const typedFirst = held.waiting.length > 0;
  rules.keepWorkIn(new SessionKeeper(controls, typedFirst));
  form.addEventListener("input", (event) => {
    if (held.ready && event.target instanceof HTMLInputElement) edited();
  });
  form.addEventListener("keydown", (event) => {
    if (!held.ready || !view.names.has(event.target) || event.isComposing) return;
    // A key the rules took goes no further: no browser help for F1.
    if (keyDown(event.target, keyPressOf(event))) event.preventDefault();
  });
  form.addEventListener("click", (event) => {
    const target = event.target.closest("button");
    if (held.ready && target && (view.names.has(target) || items.has(target.id))) clicked(target);
  });
  addEventListener("languagechange", () => {
    if (!rules) return;
    rules.settingsChanged();
    batch?.useSeparator(core.decimalSeparator());
  });

  // The focus where the window opens it, unless the user has put it elsewhere in the window.
  if (!form.contains(document.activeElement)) controls.get(tabOrder[0]).focus();
  held.release(handOn);
  performance.mark("korvelin-usable");

  const [{ BatchPanel }, { watchForUpdates }] = await Promise.all([import("./batch_panel.js"), import("./offline.js")]);
  if (rules) {
    batch = new BatchPanel(document.getElementById("batch"));
    batch.useSeparator(core.decimalSeparator());
  }
  document.documentElement.dataset.ready = "";
  watchForUpdates(document.getElementById("update"));
}

start();
