// A box moved by its title bar, as a window is dragged: the pointer keeps its place on the bar.

export function moveTo(element, { x, y }) {
  element.style.left = `${x}px`;
  element.style.top = `${y}px`;
}

// The bar drags `box` with the main button, and `moved()` runs at each move; a press on the
// bar's close button is not a drag.
export function draggable(box, bar, moved) {
  bar.addEventListener("pointerdown", (event) => {
    if (event.button !== 0 || event.target.closest(".title-close")) return;
    const startX = event.clientX - box.offsetLeft;
    const startY = event.clientY - box.offsetTop;
    bar.setPointerCapture(event.pointerId);
    const move = (to) => {
      moveTo(box, { x: to.clientX - startX, y: to.clientY - startY });
      moved();
    };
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
