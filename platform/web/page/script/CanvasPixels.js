// The cells' and lamps' canvases: placed on whole device pixels and painted with the program's pixels.

import { pixelRatio, watchDevicePixels } from './PixelRatio.js';
import { contexts, elements } from './Shared.js';

// A canvas holds its pixels at device size; its box starts and ends on whole device pixels,
// within its window's client area, which starts on one itself (snapToDevicePixels), so that the
// browser shows the pixels as they are, never stretched by a fraction.
export function placeCanvas(canvas) {
  const ratio = pixelRatio();
  const [left, top, width, height] = canvas.rotamoPlace;
  const device = function (css) {
    return Math.max(0, Math.round(css * ratio));
  };
  // Layout keeps 64ths of a CSS pixel. Rounded down, a box ends a hair short of its last device
  // pixel rather than spilling over the next one.
  const css = function (devicePixels, round) {
    return round((devicePixels / ratio) * 64) / 64 + 'px';
  };
  canvas.style.left = css(device(left), Math.round);
  canvas.style.top = css(device(top), Math.round);
  canvas.style.width = css(device(width), Math.floor);
  canvas.style.height = css(device(height), Math.floor);
  canvas.width = Math.max(1, device(width));
  canvas.height = Math.max(1, device(height));
  watchDevicePixels(canvas);
}

// A cell's pixels are all opaque, which its canvas is told; a lamp is transparent around it.
// The pixels come at device size, so that the browser never stretches them. Each picture is kept
// under the program's key, for the next canvas that shows it.
export const images = new Map();
export function drawPixels(id, key, rgba, width, height) {
  const canvas = elements.get(id);
  if (rgba) images.set(key, new ImageData(new Uint8ClampedArray(rgba), width, height));
  if (canvas.width !== width) canvas.width = width;
  if (canvas.height !== height) canvas.height = height;
  let context = contexts.get(id);
  if (!context) {
    context = canvas.getContext('2d', { alpha: !canvas.classList.contains('cell') });
    contexts.set(id, context);
  }
  context.putImageData(images.get(key), 0, 0);
  canvas.removeAttribute('data-picture');
}

export function forgetPixels(keys) {
  for (const key of keys) images.delete(key);
}
