// The program's boxes as modal <dialog>s: the three message boxes, laid out as the core's
// message box layout says with the lines the core wraps, and the about box built from its form
// description. Each is drawn where the core places it; its keys go to the core, which says what
// each does, and its closing is reported to the core, which decides what follows.
import { buildControls, designed, setDesigned, setFont } from "./form.js";
import { keyPressOf } from "./keys.js";
import { draggable, moveTo } from "./dragging.js";
import { textMeasurer } from "./text_width.js";
import { isPhone } from "./layout.js";

// The screen the boxes stand on: the page's viewport; on a phone the part of it that the
// on-screen keyboard and the zoom leave in sight (the visual viewport), where the boxes' fixed
// places are measured from the page's viewport too.
export function screenSize() {
  const visible = window.visualViewport;
  if (isPhone() && visible) {
    return {
      x: Math.round(visible.offsetLeft),
      y: Math.round(visible.offsetTop),
      width: Math.floor(visible.width),
      height: Math.floor(visible.height),
    };
  }
  const root = document.documentElement;
  return { x: 0, y: 0, width: root.clientWidth, height: root.clientHeight };
}

function titleBar(dialog, frame, caption, captionId, close) {
  const bar = document.createElement("div");
  bar.className = "title-bar";
  const title = document.createElement("span");
  title.className = "caption";
  title.id = captionId;
  title.textContent = caption;
  const closer = document.createElement("button");
  closer.type = "button";
  closer.className = "title-close";
  closer.tabIndex = -1;
  closer.setAttribute("aria-label", "Закрыть");
  closer.addEventListener("click", close);
  bar.append(title, closer);
  setDesigned(bar, "bar-height", frame.titleBarHeight);
  dialog.setAttribute("aria-labelledby", title.id);
  return bar;
}

// The box's frame around its client area, as designed.
function framed(dialog, frame) {
  dialog.style.borderWidth = designed(frame.border);
}

// On a phone a box no taller than the visible screen, its content scrolled within it.
function fitTo(dialog, screen) {
  dialog.style.maxHeight = isPhone() ? `${screen.height}px` : "";
}

function centre(core, dialog) {
  const screen = screenSize();
  fitTo(dialog, screen);
  moveTo(dialog, core.centredFramePosition(dialog.offsetWidth, dialog.offsetHeight, screen));
}

// On a phone an open box stays in sight when the screen turns or the on-screen keyboard opens
// or closes, where the core places it; `moved()` says whether the user has moved it. Returns
// what ends the following.
function followScreen(core, dialog, moved) {
  const follow = () => {
    if (!isPhone() || !dialog.open) return;
    const screen = screenSize();
    fitTo(dialog, screen);
    const { offsetLeft: x, offsetTop: y, offsetWidth: width, offsetHeight: height } = dialog;
    moveTo(dialog, core.placeOnChangedScreen({ x, y, width, height }, moved(), screen));
  };
  const visible = window.visualViewport;
  addEventListener("resize", follow);
  visible?.addEventListener("resize", follow);
  visible?.addEventListener("scroll", follow);
  return () => {
    removeEventListener("resize", follow);
    visible?.removeEventListener("resize", follow);
    visible?.removeEventListener("scroll", follow);
  };
}

export class MessageBoxes {
  constructor(core, forms) {
    this.core = core;
    this.layout = forms.messageBox;
    this.frame = forms.boxFrame;
    // Numbers the boxes' captions and texts, for the names a screen reader reads them by.
    this.shown = 0;
  }

  // Opens the box; `report.keyDown(press)` says what a key in it does ("PassOn", "Ignore" or
  // "Close"), `report.closed()` runs once it has closed.
  show(box, report) {
    const { layout } = this;
    const number = ++this.shown;
    const dialog = document.createElement("dialog");
    dialog.className = `box message-box ${box.kind}`;
    dialog.setAttribute("role", "alertdialog");
    framed(dialog, this.frame);
    // Reported as it closes, not at the close event a task later: till then the rules would
    // still refuse the main window's input.
    let unfollow = null;
    const closed = () => {
      if (!dialog.isConnected) return;
      unfollow();
      dialog.remove();
      report.closed();
    };
    const close = () => {
      dialog.close();
      closed();
    };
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
    text.id = `box-text-${number}`;
    text.style.minHeight = designed(box.icon !== "None" ? layout.iconSize : 0);
    row.append(text);

    const ok = document.createElement("button");
    ok.type = "button";
    ok.className = "box-ok";
    ok.textContent = layout.okCaption;
    setDesigned(ok, "width", layout.buttonWidth);
    setDesigned(ok, "height", layout.buttonHeight);
    ok.style.marginTop = designed(layout.buttonGap);
    ok.addEventListener("click", close);
    body.append(row, ok);
    dialog.append(titleBar(dialog, this.frame, box.caption, `box-caption-${number}`, close), body);
    dialog.setAttribute("aria-describedby", text.id);
    document.body.append(dialog);

    // Measured in the box's own font once it is in the document; the core breaks the lines.
    const measure = textMeasurer(text);
    for (const line of this.core.messageLines(box.text, measure, screenSize().width)) {
      const shown = document.createElement("div");
      shown.textContent = line;
      text.append(shown);
    }
    dialog.addEventListener("keydown", (event) => {
      const action = report.keyDown(keyPressOf(event));
      if (action === "PassOn") return;
      event.preventDefault();
      if (action === "Close") close();
    });
    unfollow = followScreen(this.core, dialog, () => false);
    dialog.addEventListener("close", closed);
    dialog.showModal();
    ok.focus();
    centre(this.core, dialog);
  }
}

export class AboutBox {
  constructor(core, forms, picture) {
    this.core = core;
    const form = forms.about;
    const dialog = document.createElement("dialog");
    dialog.className = "box about-box";
    dialog.id = form.name;
    framed(dialog, forms.boxFrame);
    const client = document.createElement("div");
    client.className = "box-client form-client";
    setDesigned(client, "client-width", form.clientWidth);
    setDesigned(client, "client-height", form.clientHeight);
    client.style.backgroundColor = form.background;
    setFont(client, form.fontHeight);
    const bar = titleBar(dialog, forms.boxFrame, form.caption, `${form.name}-caption`, () => this.close());
    dialog.append(bar, client);
    this.controls = buildControls(form, client, `${form.name}-`);
    this.controls.get(forms.aboutPicture).src = picture;
    this.controls.get(forms.aboutOk).addEventListener("click", () => this.close());
    // The box's controls that take the focus, as the core's Tab ring has them, and the one that
    // had it last.
    this.focusable = forms.aboutTabOrder;
    this.focused = null;
    dialog.addEventListener("focusin", (event) => {
      this.focused = this.nameOf(event.target) ?? this.focused;
    });
    dialog.addEventListener("keydown", (event) => this.keyDown(event));
    // The platform's own way of closing a modal dialog (Escape, the back gesture): Cancel.
    dialog.addEventListener("cancel", (event) => {
      event.preventDefault();
      this.close();
    });
    dialog.addEventListener("close", () => this.reportClosed());
    // Once the user has moved the box, it keeps its place, on a turned screen too.
    this.moved = false;
    draggable(dialog, bar, () => (this.moved = true));
    document.body.append(dialog);
    this.dialog = dialog;
  }

  nameOf(element) {
    return this.focusable.find((name) => this.controls.get(name) === element);
  }

  // Opens the box as `showing` says ({place, focus}; no place: centred); `report.keyDown(name,
  // press)` says what a key on the control named does, `report.closed(closing)` runs once it
  // has closed, with the control that had the focus and the frame as it stood.
  show(showing, report) {
    this.report = report;
    this.unfollow = followScreen(this.core, this.dialog, () => this.moved);
    this.dialog.showModal();
    if (showing.place) {
      fitTo(this.dialog, screenSize());
      moveTo(this.dialog, showing.place);
    } else {
      centre(this.core, this.dialog);
    }
    this.focused = showing.focus;
    this.controls.get(showing.focus).focus();
  }

  // Measured while the box still stands: a closed dialog has no frame.
  close() {
    if (!this.dialog.open) return;
    const { offsetLeft: x, offsetTop: y, offsetWidth: width, offsetHeight: height } = this.dialog;
    this.closing = { focused: this.focused, frame: { x, y, width, height } };
    this.dialog.close();
    this.reportClosed();
  }

  // Once, as the box closes: at the close event a task later the rules would have refused the
  // main window's input till then.
  reportClosed() {
    this.unfollow?.();
    this.unfollow = null;
    const report = this.report;
    this.report = null;
    report?.closed(this.closing);
  }

  keyDown(event) {
    const response = this.report.keyDown(this.focused, keyPressOf(event));
    switch (response.action) {
      case "PassOn":
        return;
      case "Accept":
      case "Reject":
        this.close();
        break;
      case "MoveFocus":
        this.controls.get(response.focus).focus();
        break;
      default:
        break;
    }
    event.preventDefault();
  }
}
