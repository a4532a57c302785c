// Where an open menu stands: in the top layer (the Popover API), above every window and box of the
// page and unscaled, whatever scales the window; below its title in the bar, or beside its item,
// within the page. Where the browser has no popovers, it stands in its window (page.css).

import { pixelRatio } from './PixelRatio.js';

// A menu can go to the top layer as a popover the page opens and closes itself (manual): a press
// outside or Esc closes the menus and gives the focus where the desktop gives it (Menus.js,
// MenuKeyboard.js), which the browser's own closing would not. Should the browser close it
// anyway, onClosed is told.
export function makePopover(menu, onClosed) {
  menu.setAttribute('popover', 'manual');
  menu.addEventListener('toggle', function (event) {
    if (event.newState === 'closed' && !menu.hidden) onClosed();
  });
}

export function showMenu(menu, owner) {
  menu.hidden = false;
  if (!menu.showPopover) return;
  if (!menu.matches(':popover-open')) menu.showPopover();
  placeMenu(menu, owner);
}

export function hideMenu(menu) {
  if (menu.hidePopover && menu.matches(':popover-open')) menu.hidePopover();
  menu.hidden = true;
}

// On whole device pixels, so that its text is never blended.
function placeMenu(menu, owner) {
  const page = document.documentElement;
  const ratio = pixelRatio();
  const snap = (css) => Math.round(css * ratio) / ratio;
  const from = owner.getBoundingClientRect();
  const size = menu.getBoundingClientRect();
  let left = from.left;
  let top = from.bottom;
  if (menu.classList.contains('sub')) {
    const parent = owner.closest('.menu').getBoundingClientRect();
    left = parent.right - 1;
    top = from.top - 3;
    if (left + size.width > page.clientWidth) left = parent.left - size.width + 1;
  }
  left = Math.max(0, Math.min(left, page.clientWidth - size.width));
  top = Math.max(0, Math.min(top, page.clientHeight - size.height));
  menu.style.left = snap(left) + 'px';
  menu.style.top = snap(top) + 'px';
}
