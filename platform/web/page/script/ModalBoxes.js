// What the message boxes and the colour chooser share: a modal dialog that answers through the
// queue once, and the focus given back when it closes.

import { formOf, ignoreHeldEnter } from './Controls.js';
import { post } from './EventQueue.js';
import { make } from './Shared.js';
import { forgetAnnouncements } from './StatusRegion.js';
import { focusWindow, usable } from './WindowFocus.js';
import { formShown } from './WindowFrames.js';

export function newDialog(id, title) {
  const dialog = make('dialog', 'box');
  const heading = make('div', 'titlebar');
  const caption = make('span', 'caption', title);
  caption.id = 'box-title-' + id;
  heading.appendChild(caption);
  dialog.setAttribute('aria-labelledby', caption.id);
  dialog.appendChild(heading);
  return dialog;
}

export function dialogButton(word, onPress) {
  const button = make('button', 'boxbutton', word);
  button.type = 'button';
  button.addEventListener('click', onPress);
  button.addEventListener('keydown', ignoreHeldEnter);
  return button;
}

// The arrow keys move the focus among the container's children, round, as on the desktop; moved
// is told of each child that gets it.
export function moveWithArrows(container, moved) {
  container.addEventListener('keydown', function (event) {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    const all = Array.from(container.children);
    const at = all.indexOf(document.activeElement);
    if (!step || at < 0) return;
    event.preventDefault();
    const next = all[(at + step + all.length) % all.length];
    next.focus();
    if (moved) moved(next);
  });
}

// To the control that had the focus before the box, or, gone grey or hidden meanwhile, to its
// window's, as the desktop does.
function giveFocusBack(element) {
  if (usable(element)) {
    element.focus({ preventScroll: true });
    return;
  }
  const owner = element ? formOf(element) : null;
  if (owner && formShown(owner.id)) focusWindow(owner);
}

// Orca 43 tells the focus given back only while what it read last, a button of the box, is still
// on the page when it comes to the move. So the box leaves the screen at once, and the page a
// while later: unseen, out of the pointer's and the Tab key's reach, but still there to be asked.
const ScreenReaderLingerMs = 1500;
function leaveForScreenReaders(dialog) {
  dialog.classList.add('leaving');
  dialog.querySelectorAll('button, input').forEach(function (control) {
    control.tabIndex = -1;
  });
  setTimeout(function () {
    dialog.remove();
  }, ScreenReaderLingerMs);
}

// The rest of the page, out of reach while a box is open, as a modal dialog's would be.
function setPageInert(inert, dialog) {
  Array.from(document.body.children).forEach(function (element) {
    if (element !== dialog && element.tagName !== 'DIALOG' && element.tagName !== 'SCRIPT') element.inert = inert;
  });
}

// Inert, the control the focus came from leaves the screen reader's view of the page, and Orca 43
// tells the move into the box only while that control is still there when it comes to it; behind
// with the page's events (as it can be from the page's loading on), it then says nothing of the
// box at all. So the page goes inert a while after the focus went in, and until then presses and
// the focus outside the box are turned back by hand, as inert would.
const ScreenReaderCatchUpMs = 500;
const PressEvents = ['pointerdown', 'pointerup', 'mousedown', 'mouseup', 'click', 'dblclick', 'auxclick',
  'contextmenu', 'touchstart', 'touchend'];

// Holds off what happens outside the box until the returned function lets it go.
function holdOffOutside(dialog) {
  const outside = (event) => event.target instanceof Node && !dialog.contains(event.target);
  const refuse = function (event) {
    if (!outside(event)) return;
    event.stopImmediatePropagation();
    // Cancelled, a pointerdown would keep back the mousedown whose cancelling keeps the focus in
    // the box, also where a press lands on the inert page, whose focus would go to no control.
    if (event.type !== 'pointerdown') event.preventDefault();
  };
  let lastInside = null;
  const keepFocus = function (event) {
    if (!outside(event)) {
      lastInside = event.target;
      return;
    }
    event.stopImmediatePropagation();
    const back = lastInside && dialog.contains(lastInside) ? lastInside : dialog.querySelector('button, input');
    if (back) back.focus({ preventScroll: true });
  };
  // Not passive, which a touch's listeners on the window would be by default, so that it can cancel.
  PressEvents.forEach((type) => window.addEventListener(type, refuse, { capture: true, passive: false }));
  window.addEventListener('focusin', keepFocus, true);
  return function letGo() {
    PressEvents.forEach((type) => window.removeEventListener(type, refuse, true));
    window.removeEventListener('focusin', keepFocus, true);
  };
}

// Shows the dialog modal and returns the function that answers it once. Made modal by hand, not
// by showModal: Orca 43 tells a move of the focus only while what it read before is still there,
// so the focus goes into the box before the page goes out of reach, and back out before the box
// goes; showModal does both the other way round, and its move to the top layer made Chromium tell
// the box's arrival twice.
export function runDialog(id, dialog, mayCancel) {
  const returnFocus = document.activeElement;
  const letGo = holdOffOutside(dialog);
  let inertTimer = 0;
  let answered = false;
  const answer = function (value) {
    if (answered) return;
    answered = true;
    clearTimeout(inertTimer);
    setPageInert(false, dialog);
    letGo();
    giveFocusBack(returnFocus);
    dialog.close();
    leaveForScreenReaders(dialog);
    post(id, value);
  };
  dialog.addEventListener('focusin', function () {
    if (answered || inertTimer) return;
    inertTimer = setTimeout(function () {
      if (!answered) setPageInert(true, dialog);
    }, ScreenReaderCatchUpMs);
  });
  dialog.addEventListener('cancel', function (event) {
    event.preventDefault();
    if (mayCancel) mayCancel(answer);
  });
  dialog.addEventListener('keydown', function (event) {
    if (event.key === 'Escape') {
      event.preventDefault();
      if (mayCancel) mayCancel(answer);
    }
  });
  // Should the browser close it on its own, a box that has not been answered comes back.
  dialog.addEventListener('close', function () {
    if (!answered && document.contains(dialog)) dialog.show();
  });
  document.body.appendChild(dialog);
  forgetAnnouncements();
  dialog.show();
  return answer;
}
