// The game's window as the page's HTML shows it before the program has arrived, written at build
// time from the program's own start (../make_start_window.cjs). Each of its elements carries the
// number of the element the page's script makes in its place (data-made), so that as the program
// builds its window, it takes those very elements over instead of making new ones: each is
// emptied and built again as a new one would be, which leaves it as it was, in one go that the
// browser never paints halfway. A canvas keeps its start picture (data-picture) until the program
// paints it, in its first turn (CanvasPixels.js). What was pressed meanwhile the page's first
// script kept (index.html); once the window is the program's, it is handed on in order, and the
// focus stays where it was.

import { forms } from './Shared.js';

let startElements = null;
let made = 0;
let focusBefore = null;

function findStartElements() {
  startElements = new Map();
  document.querySelectorAll('[data-made]').forEach(function (element) {
    startElements.set(Number(element.dataset.made), element);
  });
  focusBefore = document.activeElement;
}

// The start element that stands for the next element made, emptied, or null.
export function takeStartElement(tag, className) {
  if (!startElements) findStartElements();
  const element = startElements.get(made++);
  if (!element) return null;
  startElements.delete(made - 1);
  const classes = className ? className.split(' ') : [];
  if (element.localName !== tag || !classes.every((name) => element.classList.contains(name)))
    throw new Error('The page\'s start window is not the one this program builds: ' + element.outerHTML.slice(0, 80));
  element.replaceChildren();
  for (const name of element.getAttributeNames()) if (name !== 'data-picture') element.removeAttribute(name);
  return element;
}

// A control of a window's gets the focus back as the window is next drawn, where its show gives
// the focus anyway (WindowFrames.js), rather than at once, which would lay the window out once
// more in the program's start; anything else at once, and everything at once where keys pressed
// meanwhile are to go where the focus was.
function refocusAfterTakeOver(atOnce) {
  const element = focusBefore;
  focusBefore = null;
  if (!element || element === document.body || !document.contains(element) || element.disabled) return;
  for (const form of forms.values()) {
    if (!atOnce && form.client.contains(element) && !form.holder.hidden) {
      form.lastFocus = element;
      return;
    }
  }
  element.focus({ preventScroll: true });
}

// The program's window stands: what it did not take is gone, the focus is back, and what was
// pressed before is handed on, as it came.
export function finishTakeOver() {
  if (!startElements) findStartElements();
  startElements.forEach(function (element) {
    element.remove();
  });
  startElements.clear();
  const start = window.rotamoStart && !window.rotamoStart.taken ? window.rotamoStart : null;
  refocusAfterTakeOver(!!start && start.events.length > 0);
  if (!start) return;
  start.taken = true;
  for (const type of start.types) removeEventListener(type, start.keep, true);
  for (const event of start.events) {
    const target = event.target instanceof Node && document.contains(event.target) ? event.target : document;
    target.dispatchEvent(new event.constructor(event.type, event));
  }
  start.events.length = 0;
}
