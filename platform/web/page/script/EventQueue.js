// The queue of what the user did, which the program takes between its waits, and the wait that
// the first event or the time's end cuts short.

import { finishTakeOver } from './StartWindow.js';
import { tellAnnouncements } from './StatusRegion.js';

const queue = [];
let wake = null;

export function post(element, value) {
  queue.push({ element: element, value: value });
  if (wake) {
    const resume = wake;
    wake = null;
    resume();
  }
}

export function takeEvent() {
  return queue.length ? queue.shift() : null;
}

// A zero wait still lets the browser paint and take input, through a message rather than a
// timer, which the browser would stretch to 4 ms when timers follow one another.
const channel = new MessageChannel();
let onMessage = null;
channel.port1.onmessage = function () {
  if (onMessage) onMessage();
};

// Calls resume once, when an event is queued or the time (ms, forever when negative) is up:
// straight from the timer or the event, without a promise in between.
function resumeAtEventOrTime(milliseconds, resume) {
  let timer = 0;
  const done = function () {
    wake = null;
    onMessage = null;
    clearTimeout(timer);
    resume();
  };
  wake = done;
  if (milliseconds === 0) {
    onMessage = done;
    channel.port2.postMessage(0);
  } else if (milliseconds > 0) {
    timer = setTimeout(done, Math.ceil(milliseconds));
  }
}

// A loop inside a call of the program (a box's) waits suspended.
export function waitForEvent(milliseconds, resume) {
  tellAnnouncements();
  if (queue.length) {
    resume();
    return;
  }
  resumeAtEventOrTime(milliseconds, resume);
}

// The outermost loop returns to the browser instead, and the page calls its next turn; true
// when an event is queued already, which the turn takes at once. The first turn comes as soon as
// the browser has had the thread, and takes first what was pressed before the program had
// taken its window over.
let takeTurn = null;
export function startTurns(turn) {
  takeTurn = turn;
  finishTakeOver();
  resumeAtEventOrTime(0, takeTurn);
}

export function returnUntil(milliseconds) {
  tellAnnouncements();
  if (queue.length) return true;
  resumeAtEventOrTime(milliseconds, takeTurn);
  return false;
}
