// Which of the page's two layouts the screen gets: the designed window, or the same controls
// laid out for a phone (style.css, under .phone) where the screen is no wider than the window
// with its frame, or the primary pointer is a finger on a screen narrower than a tablet's.
// Only the looks change: the controls, their order and every rule stay the same.

// The narrowest screen laid out as a tablet's, in CSS pixels.
const TABLET_WIDTH = 768;

// `framedWidth`: the designed window's width with its frame.
export function phoneLayout(framedWidth) {
  return matchMedia(
    `(max-width: ${framedWidth}px), (pointer: coarse) and (max-width: ${TABLET_WIDTH - 0.02}px)`,
  );
}

export function isPhone() {
  return document.documentElement.classList.contains("phone");
}

// Follows `query` from now on; `changed(phone)` runs now and at each change of layout.
export function followLayout(query, changed) {
  const apply = () => {
    document.documentElement.classList.toggle("phone", query.matches);
    changed(query.matches);
  };
  apply();
  query.addEventListener("change", apply);
}
