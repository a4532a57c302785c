// What a screen reader is told of the labels' changes, through one status region.

import { formOf } from './Controls.js';
import { elements, make, state } from './Shared.js';
import { formShown } from './WindowFrames.js';

// One polite status region speaks what changed since the program last waited, in one sentence:
// "手持ち 19、BET 1" rather than a bare "19" and then "1".
const announced = [];
const changed = new Set();
let statusRegion = null;

export function announceChanges(id, word) {
  const element = elements.get(id);
  element.rotamoWord = word;
  announced.push(element);
  if (!statusRegion) {
    statusRegion = make('div', 'announcements');
    statusRegion.setAttribute('role', 'status');
    statusRegion.setAttribute('aria-live', 'polite');
    // Out of sight but in the accessibility tree.
    Object.assign(statusRegion.style, {
      position: 'absolute', width: '1px', height: '1px', overflow: 'hidden', whiteSpace: 'nowrap',
      clipPath: 'inset(50%)', margin: '-1px', padding: '0', border: '0',
    });
    document.body.appendChild(statusRegion);
  }
}

// What changes before its window first shows is part of the start, not news.
export function noteChange(element) {
  if (element.rotamoWord === undefined) return;
  const form = formOf(element);
  if (form && formShown(form.id)) changed.add(element);
}

export function announce() {
  if (!changed.size) return;
  const parts = [];
  announced.forEach(function (element) {
    if (!changed.has(element) || element.hidden || !document.contains(element)) return;
    const shown = element.textContent;
    if (shown) parts.push(element.rotamoWord ? element.rotamoWord + ' ' + shown : shown);
  });
  changed.clear();
  if (parts.length && !state.ended) statusRegion.textContent = parts.join('、');
}
