// Where a window stands: inside the page always, and a new one beside the game's controls.

import { forms, state } from './Shared.js';
import { snapToDevicePixels } from './WindowFitting.js';

// A window stays inside the page: wholly where it fits, else with its top left corner, title
// bar first, in view. Placed on whole CSS pixels, its client area is put back on whole device
// pixels; a dragged one only when the drag ends.
export function moveWindowTo(form, left, top) {
  const page = document.documentElement;
  const box = form.frame.getBoundingClientRect();
  const right = Math.max(0, page.clientWidth - box.width);
  const bottom = Math.max(0, page.clientHeight - box.height);
  form.holder.style.left = Math.round(Math.max(0, Math.min(left, right))) + 'px';
  form.holder.style.top = Math.round(Math.max(0, Math.min(top, bottom))) + 'px';
  if (!form.dragging) snapToDevicePixels(form);
}

// After the page is resized or a phone turned, windows left outside come back in.
export function keepWindowsInside() {
  centreGameWindow();
  forms.forEach(function (form) {
    if (!form.main && !form.holder.hidden) moveWindowTo(form, form.holder.offsetLeft, form.holder.offsetTop);
  });
}

// A new window opens beside the game's controls, covering none of them, where the page has room:
// to their right, their left or below them. Where the page is wide enough for both side by side
// but the game's window, centred, leaves too little room on either side, the game's window moves
// aside to make it, until no other window is shown. Where the page has no room (a phone), the new
// window opens over the game's, a little down and right, leaving its menu bar free.
export function placeNewWindow(form) {
  const main = forms.get(state.mainForm);
  const Gap = 8;
  form.placed = true;
  if (!main || main.holder.hidden) {
    moveWindowTo(form, 0, 0);
    return;
  }
  const under = main.frame.getBoundingClientRect();
  const controls = controlsBox(main) || under;
  const box = form.frame.getBoundingClientRect();
  const page = document.documentElement;
  const top = Math.max(0, Math.round(under.top));
  const short = Math.ceil(controls.right + Gap + box.width - page.clientWidth);
  if (short > 0 && short <= Math.floor(under.left)) {
    moveGameWindowAside(main, short);
    moveWindowTo(form, Math.ceil(controls.right) - short + Gap, top);
  } else if (controls.right + Gap + box.width <= page.clientWidth) {
    moveWindowTo(form, Math.ceil(controls.right) + Gap, top);
  } else if (controls.left - Gap - box.width >= 0) {
    moveWindowTo(form, Math.floor(controls.left - Gap - box.width), top);
  } else if (controls.bottom + Gap + box.height <= page.clientHeight) {
    moveWindowTo(form, Math.round(under.left), Math.ceil(controls.bottom) + Gap);
  } else {
    moveWindowTo(form, Math.round(under.left) + 40, Math.round(under.top) + 56);
  }
}

// The game's window, centred in the page, moved left by so many CSS pixels, or back.
function moveGameWindowAside(main, left) {
  main.holder.style.left = left ? -left + 'px' : '';
  snapToDevicePixels(main);
}

// The game's window stands centred again once no other window is shown, or once the page is too
// narrow for it to stand so far aside.
export function centreGameWindow() {
  const main = forms.get(state.mainForm);
  if (!main || !main.holder.style.left) return;
  const others = Array.from(forms.values()).some((form) => !form.main && !form.holder.hidden);
  if (!others || main.holder.offsetLeft < 0) moveGameWindowAside(main, 0);
}

// Where a window's shown controls and its menu bar lie on the page, all together.
function controlsBox(form) {
  let box = null;
  for (const element of [form.menubar, ...form.client.children]) {
    if (element.hidden) continue;
    const r = element.getBoundingClientRect();
    if (!r.width || !r.height) continue;
    box = box ? { left: Math.min(box.left, r.left), top: Math.min(box.top, r.top), right: Math.max(box.right, r.right),
                  bottom: Math.max(box.bottom, r.bottom) }
              : { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
  }
  return box;
}
