// Which window is active: the one with the focus, in front of the others.

import { elements } from './Shared.js';

// The windows' stacking order: the last brought forward stands highest.
let frontOrder = 10;

// As on the desktop, the window with the focus is the front one, and a press anywhere on a
// window brings it forward with the focus: on its title bar or body, to the control that had
// the focus in it last. A window's open menu thus stands above every other window.
export function makeActivatable(form) {
  form.holder.addEventListener('focusin', function (event) {
    if (form.client.contains(event.target)) form.lastFocus = event.target;
    bringToFront(form);
  });
  // A press on a menu title gives the focus to the window's control first, so that the menu
  // hands it back there when it closes.
  form.frame.addEventListener('pointerdown', function (event) {
    bringToFront(form);
    const onTitle = inMenuTitle(event.target);
    if (takesFocus(event.target) && !onTitle) return;
    if (!form.frame.contains(document.activeElement) || (!onTitle && inMenuBar(document.activeElement))) {
      focusWindow(form);
    }
  });
  // A press where nothing takes the focus would otherwise leave it to the page's body, and a
  // menu title takes it only as its menu opens, once the focus to go back to is known.
  form.frame.addEventListener('mousedown', function (event) {
    if (!takesFocus(event.target) || inMenuTitle(event.target)) event.preventDefault();
  });
}

export function inMenuTitle(target) {
  return !!(target.closest && target.closest('.menutitle'));
}

export function inMenuBar(target) {
  return !!(target && target.closest && target.closest('.menubar'));
}

function takesFocus(target) {
  const element = target.closest && target.closest('button, textarea, input, .menutitle, .menu .item');
  return !!element && !element.disabled;
}

export function usable(element) {
  return !!element && document.contains(element) && !element.disabled && !element.hidden;
}

export function focusWindow(form) {
  let wanted = form.lastFocus;
  if (!usable(wanted)) wanted = elements.get(form.focus);
  if (!usable(wanted)) {
    wanted = null;
    for (const id of form.tabOrder.length ? form.tabOrder : Array.from(elements.keys())) {
      const candidate = elements.get(id);
      if (usable(candidate) && form.client.contains(candidate) && candidate.matches('button, textarea')) {
        wanted = candidate;
        break;
      }
    }
  }
  if (wanted) wanted.focus({ preventScroll: true });
}

export function bringToFront(form) {
  if (form.holder.style.zIndex !== String(frontOrder)) form.holder.style.zIndex = String(++frontOrder);
}
