// The page: the main window built from the core's form description, a FormView the core's
// window rules drive, and the events of the page handed to those rules. Nothing here decides
// what a key, a click or a calculation does.
import createKorvelin from "./korvelin.js";
import { buildControls, setDesigned } from "./form.js";
import { keyPressOf } from "./keys.js";
import { AboutBox, MessageBoxes, screenSize } from "./boxes.js";
import { BatchPanel } from "./batch_panel.js";
import { watchForUpdates } from "./offline.js";
import { followLayout, phoneLayout } from "./layout.js";
import { shareControls } from "./share.js";
import { SessionKeeper } from "./kept_work.js";

// The program file's name the core derives the application title from.
const PROGRAM_NAME = "korvelin";

// The batch, rarely wanted on a phone, folded there under its heading; open on a wider screen,
// where its heading folds nothing.
function foldBatch(phone) {
  const fold = document.getElementById("batch-fold");
  fold.open = !phone;
  fold.querySelector("summary").tabIndex = phone ? 0 : -1;
}

// `resultsList`: the name of the list «Поделиться» shares.
function buildWindow(form, frame, resultsList) {
  const window = document.getElementById(form.name);
  const title = document.createElement("h1");
  title.className = "title-bar";
  title.textContent = form.caption;
  setDesigned(title, "bar-height", frame.titleBarHeight);
  const menu = document.createElement("nav");
  menu.className = "menu-bar";
  menu.setAttribute("aria-label", "Меню");
  setDesigned(menu, "bar-height", frame.menuBarHeight);
  const items = new Map(
    form.menu.map(({ name, caption }) => {
      const item = document.createElement("button");
      item.type = "button";
      item.id = name;
      item.className = "menu-item";
      item.textContent = caption;
      // Reached by the mouse or a touch, or by F1 and Ctrl+Q; the Tab order is the form's.
      item.tabIndex = -1;
      menu.append(item);
      return [name, item];
    }),
  );
  const share = shareControls(() => controls.get(resultsList).value);
  menu.append(share.button);
  const client = document.createElement("div");
  client.className = "form-client";
  setDesigned(client, "client-width", form.clientWidth);
  setDesigned(client, "client-height", form.clientHeight);
  client.style.backgroundColor = form.background;
  window.append(title, menu, client, share.said);
  const controls = buildControls(form, client);
  return { window, client, controls, items };
}

// Labels, fields and units row by row, then the buttons and the list: the order a screen
// reader reads and the browser's Tab enters the window in, which is the form's Tab order.
function orderForReading(form, controls, client, tabOrder) {
  const before = new Map(form.buddies.map(({ label, control }) => [control, label]));
  const after = new Map(form.descriptions.map(({ label, control }) => [control, label]));
  const index = new Map(form.controls.map((control, at) => [control.name, at]));
  for (const name of tabOrder) {
    const at = index.get(name);
    const sequence = [before.get(at), at, after.get(at)].filter((i) => i !== undefined);
    client.append(...sequence.map((i) => controls.get(form.controls[i].name)));
  }
}

// The FormView the core's rules drive. Each box's keys and closing go back to the rules, which
// hold what follows the box; the view only draws and reports.
class PageView {
  constructor(controls, tabOrder, resultsList, boxes, about, rules, ended) {
    this.controls = controls;
    this.names = new Map(tabOrder.map((name) => [controls.get(name), name]));
    this.resultsList = resultsList;
    this.boxes = boxes;
    this.about = about;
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
    return screenSize();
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

async function start() {
  const core = await createKorvelin();
  const forms = core.forms();
  const main = forms.main;
  const tabOrder = forms.tabOrder;
  const { window: form, client, controls, items } = buildWindow(main, forms.frame, forms.resultsList);
  followLayout(phoneLayout(main.clientWidth + 2 * forms.frame.border), foldBatch);
  document.getElementById("ended-title").textContent = main.caption;
  orderForReading(main, controls, client, tabOrder);

  const boxes = new MessageBoxes(core, forms);
  const about = new AboutBox(core, forms, "about.png");
  const batch = new BatchPanel(document.getElementById("batch"));
  let rules = null;
  const view = new PageView(controls, tabOrder, forms.resultsList, boxes, about, () => rules, () => {
    // Deleted once the call that ended the work has returned out of the rules.
    const ended = rules;
    queueMicrotask(() => ended.delete());
    rules = null;
    batch.stop();
    endWork([form, document.getElementById("batch")]);
  });
  rules = new core.PageWindow(view, PROGRAM_NAME);
  document.title = rules.applicationTitle();
  batch.useSeparator(core.decimalSeparator());

  // Each call may end the work (Exit), after which there are no rules to ask.
  const forward = (call) => (rules ? call(rules) : false);

  rules.keepWorkIn(new SessionKeeper(controls));
  form.addEventListener("input", (event) => {
    if (event.target instanceof HTMLInputElement) forward((r) => r.fieldEdited());
  });
  form.addEventListener("keydown", (event) => {
    const name = view.names.get(event.target);
    if (name === undefined || event.isComposing) return;
    // A key the rules took goes no further: no browser help for F1.
    if (forward((r) => r.keyDown(name, keyPressOf(event)))) event.preventDefault();
  });
  for (const name of tabOrder) {
    const control = controls.get(name);
    if (control instanceof HTMLButtonElement) {
      // A click, a touch or Space released on the button; Enter runs it at key-down above.
      control.addEventListener("click", () => {
        if (document.activeElement !== control) control.focus();
        forward((r) => r.buttonClicked(name));
      });
    }
  }
  for (const [name, item] of items) {
    item.addEventListener("click", () => forward((r) => r.menuItemChosen(name)));
  }
  // A press on the menu or on the window's background leaves the focus where it was.
  form.addEventListener("mousedown", (event) => {
    if (!view.names.has(event.target)) event.preventDefault();
  });
  addEventListener("languagechange", () => {
    if (!rules) return;
    rules.settingsChanged();
    batch.useSeparator(core.decimalSeparator());
  });

  form.hidden = false;
  controls.get(tabOrder[0]).focus();
  document.documentElement.dataset.ready = "";
  performance.mark("korvelin-usable");
  watchForUpdates(document.getElementById("update"));
}

start();
