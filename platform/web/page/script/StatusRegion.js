// What the game tells a screen reader, through the page's one polite status region.

import { make, state } from './Shared.js';

// The words told since the program last waited go out together when it waits, each a line of its
// own in place of the last ones: new lines, so that the same words again are news again.
const waiting = [];
let statusRegion = null;

function region() {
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
  return statusRegion;
}

export function announce(words) {
  region();
  waiting.push(words);
}

// A modal box makes the rest of the page inert, the region with it; when the box closes and the
// region comes back, Orca reads what it holds as news again, over the control the focus went back
// to. Its words have been said, so the region is emptied as the box opens.
export function forgetAnnouncements() {
  if (statusRegion) statusRegion.replaceChildren();
}

export function tellAnnouncements() {
  if (!waiting.length) return;
  const lines = waiting.splice(0).map(function (words) {
    const line = make('div', 'announcement');
    line.textContent = words;
    return line;
  });
  if (!state.ended) region().replaceChildren(...lines);
}
