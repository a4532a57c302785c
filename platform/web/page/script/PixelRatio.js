// The device pixels to a CSS pixel, watched for a change that makes the program paint anew.

import { placeCanvas } from './CanvasPixels.js';
import { post } from './EventQueue.js';
import { elements } from './Shared.js';
import { fitAll } from './WindowFitting.js';

// Zoom or a move to another screen changes the ratio; the program then paints its canvases
// again at the new one. A resolution query matches one ratio only, so it is asked anew each
// time; zoom also resizes the page, which some browsers tell only that way.
const PixelRatioChanged = 0;
let paintedRatio = pixelRatio();
export function pixelRatio() {
  return window.devicePixelRatio || 1;
}
function checkPixelRatio() {
  if (pixelRatio() === paintedRatio) return;
  paintedRatio = pixelRatio();
  watchPixelRatio();
  elements.forEach(function (element) {
    if (element.rotamoPlace) placeCanvas(element);
  });
  fitAll();
  post(PixelRatioChanged, 0);
}
let ratioQuery = null;
function watchPixelRatio() {
  if (ratioQuery) ratioQuery.removeEventListener('change', checkPixelRatio);
  ratioQuery = window.matchMedia('(resolution: ' + paintedRatio + 'dppx)');
  ratioQuery.addEventListener('change', checkPixelRatio);
}
watchPixelRatio();
window.addEventListener('resize', checkPixelRatio);

// Neither of those hears every change everywhere; each canvas's size in device pixels, which the
// platform tells whatever changed it (zoom, a move to another screen), is watched as well.
let devicePixels = null;
export function watchDevicePixels(canvas) {
  if (canvas.rotamoWatched || !window.ResizeObserver) return;
  canvas.rotamoWatched = true;
  if (!devicePixels) devicePixels = new ResizeObserver(checkPixelRatio);
  try {
    devicePixels.observe(canvas, { box: 'device-pixel-content-box' });
  } catch {
    devicePixels.observe(canvas);
  }
}
