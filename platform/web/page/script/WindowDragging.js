// A floating window moves with its title bar.

import { snapToDevicePixels } from './WindowFitting.js';
import { moveWindowTo } from './WindowPlacing.js';

// Dragged by its title bar with a mouse, a pen or a finger (page.css keeps a touch on the title
// bar from panning the page). However the drag ends, its listeners go with it.
export function makeMovable(form, titlebar) {
  titlebar.addEventListener('pointerdown', function (event) {
    if (event.target.closest('button') || form.dragging) return;
    if (event.pointerType === 'mouse' && event.button !== 0) return;
    const startX = event.clientX - form.holder.offsetLeft;
    const startY = event.clientY - form.holder.offsetTop;
    const pointer = event.pointerId;
    titlebar.setPointerCapture(pointer);
    const move = function (moved) {
      if (moved.pointerId !== pointer) return;
      moveWindowTo(form, moved.clientX - startX, moved.clientY - startY);
    };
    const stop = function (ended) {
      if (ended.pointerId !== pointer) return;
      form.dragging = null;
      titlebar.removeEventListener('pointermove', move);
      for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) titlebar.removeEventListener(type, stop);
      if (titlebar.hasPointerCapture(pointer)) titlebar.releasePointerCapture(pointer);
      snapToDevicePixels(form);
    };
    form.dragging = { pointer: pointer };
    titlebar.addEventListener('pointermove', move);
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) titlebar.addEventListener(type, stop);
  });
}
