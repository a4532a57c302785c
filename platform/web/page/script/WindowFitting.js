// A window's size on the page: scaled down to a narrow page, its client area on whole device pixels.

import { pixelRatio } from './PixelRatio.js';
import { FrameBorder, forms } from './Shared.js';
import { keepWindowsInside } from './WindowPlacing.js';

// Narrower than the window, the page shows it smaller, keeping its proportions, by the scale its
// first frame had (index.html). The frame's padding is a whole number of device pixels, so that at
// a fractional ratio it is as wide on the right as on the left.
export function fit(form) {
  const ratio = pixelRatio();
  form.frame.style.padding = Math.max(1, Math.round((FrameBorder - 1) * ratio)) / ratio + 'px';
  const width = form.width + 2 * FrameBorder;
  const scale = Math.min(1, (document.documentElement.clientWidth - 8) / width);
  form.frame.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
  form.frame.style.setProperty('--window-scale', String(scale));
  if (form.main) {
    form.holder.style.width = width * scale + 'px';
    form.holder.style.height = form.frame.offsetHeight * scale + 'px';
  }
  snapToDevicePixels(form);
}

// A centred or dragged window may start between two device pixels; moved by the fraction,
// its client area starts on one. Moved in layout, not by a transform, which would blend.
export function snapToDevicePixels(form) {
  const ratio = pixelRatio();
  form.frame.style.left = '';
  form.frame.style.top = '';
  const corner = form.client.getBoundingClientRect();
  const shift = function (css) {
    // Up and left, never past the page's far edges.
    return Math.floor(((Math.floor(css * ratio + 1 / 128) - css * ratio) / ratio) * 64) / 64;
  };
  const x = shift(corner.left);
  const y = shift(corner.top);
  if (x) form.frame.style.left = x + 'px';
  if (y) form.frame.style.top = y + 'px';
}

export function fitAll() {
  forms.forEach(function (form) {
    if (!form.holder.hidden) fit(form);
  });
  keepWindowsInside();
}
window.addEventListener('resize', fitAll);
