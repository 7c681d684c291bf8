// The width of a text as an element's font draws it, in CSS pixels, for the core's wrapping.

export function textMeasurer(sample) {
  const context = document.createElement("canvas").getContext("2d");
  const style = getComputedStyle(sample);
  context.font = `${style.fontSize} ${style.fontFamily}`;
  return (text) => Math.ceil(context.measureText(text).width);
}
