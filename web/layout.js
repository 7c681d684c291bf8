// Which of the page's two layouts the screen gets: the designed window, or the same controls
// laid out for a phone (style.css) on the screens the page's head names, the ones the style
// sheet's phone layout is for: no wider than the window with its frame, or with a finger for
// the pointer and narrower than a tablet's. Only the looks change: the controls, their order
// and every rule stay the same.

export function phoneLayout() {
  return matchMedia(document.querySelector('meta[name="korvelin-phone-layout"]').content);
}

export function isPhone() {
  return document.documentElement.classList.contains("phone");
}

// Follows `query` from now on, marking the root .phone while it matches; `changed(phone)` runs
// now and at each change of layout.
export function followLayout(query, changed) {
  const apply = () => {
    document.documentElement.classList.toggle("phone", query.matches);
    changed(query.matches);
  };
  apply();
  query.addEventListener("change", apply);
}
