// «Поделиться» on the phone's app bar: the results list's lines go to the system's share sheet
// where the browser has one, and otherwise to the clipboard, which a brief «Скопировано» says.

// How long «Скопировано» stays, in milliseconds.
const SAID_FOR = 2500;

// The button for the menu bar, sharing the text `lines()` gives, and the notice beside the window.
export function shareControls(lines) {
  const button = document.createElement("button");
  button.type = "button";
  button.id = "share";
  button.className = "menu-item share";
  button.textContent = "Поделиться";
  // Reached by a touch, as the menu's items; the Tab order is the form's.
  button.tabIndex = -1;
  const said = document.createElement("p");
  said.className = "shared";
  said.setAttribute("role", "status");
  let timer = 0;
  button.addEventListener("click", async () => {
    const text = lines();
    if (navigator.share) {
      // Closing the share sheet unshared rejects; nothing is to be said then.
      await navigator.share({ text }).catch(() => {});
      return;
    }
    const copied = await navigator.clipboard?.writeText(text).then(
      () => true,
      () => false,
    );
    if (!copied) return;
    said.textContent = "Скопировано";
    clearTimeout(timer);
    timer = setTimeout(() => (said.textContent = ""), SAID_FOR);
  });
  return { button, said };
}
