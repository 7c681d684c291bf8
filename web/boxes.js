// The program's boxes as modal <dialog>s: the three message boxes, laid out as the core's
// message box layout says with the lines the core wraps, and the about box built from its form
// description. Each stands centred by its whole frame where the core places it, and while one
// is open the main window's view holds back what the handler asked after it (see page.js).
import { buildControls, designed, setFont } from "./form.js";
import { keyPressOf } from "./keys.js";

// Designed heights of a box's frame around its client area.
const TITLE_BAR = 18;
const BORDER = 3;

let titleCount = 0;

function titleBar(dialog, caption, close) {
  const bar = document.createElement("div");
  bar.className = "title-bar";
  const title = document.createElement("span");
  title.className = "caption";
  title.id = `box-caption-${++titleCount}`;
  title.textContent = caption;
  const closer = document.createElement("button");
  closer.type = "button";
  closer.className = "title-close";
  closer.tabIndex = -1;
  closer.setAttribute("aria-label", "Закрыть");
  closer.addEventListener("click", close);
  bar.append(title, closer);
  bar.style.height = designed(TITLE_BAR);
  dialog.setAttribute("aria-labelledby", title.id);
  return bar;
}

function frame(dialog) {
  dialog.style.borderWidth = designed(BORDER);
}

function screenSize() {
  const root = document.documentElement;
  return { width: root.clientWidth, height: root.clientHeight };
}

function moveTo(dialog, { x, y }) {
  dialog.style.left = `${x}px`;
  dialog.style.top = `${y}px`;
}

function centre(core, dialog) {
  const screen = screenSize();
  moveTo(
    dialog,
    core.centredFramePosition(dialog.offsetWidth, dialog.offsetHeight, screen.width, screen.height),
  );
}

// Keeps a box the user moved, or one left where it was on a screen that has since shrunk,
// within reach of its title bar.
function keepOnScreen(dialog) {
  const screen = screenSize();
  const x = Math.min(Math.max(dialog.offsetLeft, 0), Math.max(screen.width - dialog.offsetWidth, 0));
  const y = Math.min(Math.max(dialog.offsetTop, 0), Math.max(screen.height - dialog.offsetHeight, 0));
  moveTo(dialog, { x, y });
}

// The title bar drags the box.
function draggable(dialog, bar) {
  bar.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || event.target.closest(".title-close")) return;
    const startX = event.clientX - dialog.offsetLeft;
    const startY = event.clientY - dialog.offsetTop;
    bar.setPointerCapture(event.pointerId);
    const move = (moved) => moveTo(dialog, { x: moved.clientX - startX, y: moved.clientY - startY });
    const stop = () => {
      bar.removeEventListener("pointermove", move);
      bar.removeEventListener("pointerup", stop);
      bar.removeEventListener("pointercancel", stop);
    };
    bar.addEventListener("pointermove", move);
    bar.addEventListener("pointerup", stop);
    bar.addEventListener("pointercancel", stop);
  });
}

// The width of a text in the box's font, in CSS pixels, as the core's wrapping measures it.
function textMeasurer(sample) {
  const context = document.createElement("canvas").getContext("2d");
  const style = getComputedStyle(sample);
  context.font = `${style.fontSize} ${style.fontFamily}`;
  return (text) => Math.ceil(context.measureText(text).width);
}

export class MessageBoxes {
  constructor(core, layout) {
    this.core = core;
    this.layout = layout;
  }

  // Opens the box; `closed` runs once it has closed.
  show(box, closed) {
    const { layout } = this;
    const dialog = document.createElement("dialog");
    dialog.className = `box message-box ${box.kind}`;
    dialog.setAttribute("role", "alertdialog");
    frame(dialog);
    const close = () => dialog.close();
    const body = document.createElement("div");
    body.className = "box-client";
    body.style.backgroundColor = layout.background;
    body.style.padding = `${designed(layout.margin)} ${designed(layout.margin)} ${designed(layout.bottomMargin)}`;
    setFont(body, layout.fontHeight);

    const row = document.createElement("div");
    row.className = "box-row";
    row.style.gap = designed(layout.iconGap);
    if (box.icon !== "None") {
      const icon = document.createElement("span");
      icon.className = `box-icon ${box.icon}`;
      icon.style.width = icon.style.height = designed(layout.iconSize);
      icon.setAttribute("aria-hidden", "true");
      row.append(icon);
    }
    const text = document.createElement("div");
    text.className = "box-text";
    text.id = `box-text-${titleCount + 1}`;
    text.style.minHeight = designed(box.icon !== "None" ? layout.iconSize : 0);
    row.append(text);

    const ok = document.createElement("button");
    ok.type = "button";
    ok.className = "box-ok";
    ok.textContent = layout.okCaption;
    ok.style.width = designed(layout.buttonWidth);
    ok.style.height = designed(layout.buttonHeight);
    ok.style.marginTop = designed(layout.buttonGap);
    ok.addEventListener("click", close);
    body.append(row, ok);
    dialog.append(titleBar(dialog, box.caption, close), body);
    dialog.setAttribute("aria-describedby", text.id);
    document.body.append(dialog);

    // Measured in the box's own font once it is in the document; the core breaks the lines.
    const measure = textMeasurer(text);
    for (const line of this.core.messageLines(box.text, measure, screenSize().width)) {
      const shown = document.createElement("div");
      shown.textContent = line;
      text.append(shown);
    }
    // OK answers Enter and Escape alike; Tab has nowhere else to go.
    dialog.addEventListener("keydown", (event) => {
      if (event.key === "Escape" || event.key === "Enter") {
        event.preventDefault();
        close();
      } else if (event.key === "Tab" || event.key === "F1") {
        event.preventDefault();
      }
    });
    dialog.addEventListener("close", () => {
      dialog.remove();
      closed();
    });
    dialog.showModal();
    ok.focus();
    centre(this.core, dialog);
  }
}

export class AboutBox {
  constructor(core, form, picture) {
    this.core = core;
    this.placement = new core.AboutBoxPlacement();
    const dialog = document.createElement("dialog");
    dialog.className = "box about-box";
    dialog.id = form.name;
    frame(dialog);
    const client = document.createElement("div");
    client.className = "box-client form-client";
    client.style.width = designed(form.clientWidth);
    client.style.height = designed(form.clientHeight);
    client.style.backgroundColor = form.background;
    setFont(client, form.fontHeight);
    const bar = titleBar(dialog, form.caption, () => this.close());
    dialog.append(bar, client);
    this.controls = buildControls(form, client, `${form.name}-`);
    this.controls.get("ProgramIcon").src = picture;
    this.controls.get("OKButton").addEventListener("click", () => this.close());
    this.focusable = ["Memo1", "OKButton"];
    this.lastFocused = this.focusable[0];
    dialog.addEventListener("focusin", (event) => {
      const name = this.nameOf(event.target);
      if (name) this.lastFocused = name;
    });
    dialog.addEventListener("keydown", (event) => this.keyDown(event));
    // The platform's own way of closing a modal dialog (Escape, the back gesture): Cancel.
    dialog.addEventListener("cancel", (event) => {
      event.preventDefault();
      this.close();
    });
    dialog.addEventListener("close", () => this.closed?.());
    draggable(dialog, bar);
    document.body.append(dialog);
    this.dialog = dialog;
  }

  nameOf(element) {
    return this.focusable.find((name) => this.controls.get(name) === element);
  }

  // Shown modally; `closed` runs once it has closed.
  show(closed) {
    this.closed = closed;
    this.dialog.showModal();
    if (this.placement.centreBeforeShowing()) {
      centre(this.core, this.dialog);
    } else {
      keepOnScreen(this.dialog);
    }
    this.controls.get(this.lastFocused).focus();
  }

  close() {
    if (this.dialog.open) this.dialog.close();
  }

  keyDown(event) {
    const focused = this.nameOf(document.activeElement) ?? this.lastFocused;
    const press = keyPressOf(event);
    switch (this.core.aboutBoxKeyDown(focused, press)) {
      case "Accept":
      case "Reject":
        event.preventDefault();
        this.close();
        return;
      case "Ignore":
        event.preventDefault();
        return;
      default:
        break;
    }
    if (press.key === "Tab" && !press.ctrl && !press.alt && !press.altGr) {
      // Between the memo and OK, wrapping round, as a dialog's Tab goes.
      event.preventDefault();
      const at = this.focusable.indexOf(focused);
      const step = press.shift ? -1 : 1;
      const next = this.focusable[(at + step + this.focusable.length) % this.focusable.length];
      this.controls.get(next).focus();
    } else if (press.key === "F1" || press.key === "Q") {
      // F1 and Ctrl+Q mean nothing here; neither does the browser's help.
      if (press.key === "F1" || press.ctrl) event.preventDefault();
    }
  }
}
