// «Поделиться» on the phone's app bar: the results list's lines go to the system's share sheet
// where the browser has one, and otherwise to the clipboard, which a brief «Скопировано» says.

// How long «Скопировано» stays, in milliseconds.
const SAID_FOR = 2500;

// «Поделиться», the menu bar's `button`, shares the text `lines()` gives; `said` beside the
// window says «Скопировано».
export function shareOn(button, said, lines) {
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
}
