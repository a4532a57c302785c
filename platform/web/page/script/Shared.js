// The page's half of the web backend: it makes and changes the elements the program asks for,
// and queues what the user does for the program's loop. Its one call into the program is the
// outermost loop's next turn; the program takes the queue's events itself, in its turns and
// between its waits.
//
// Each file of this folder is a module. The build joins them into the one script the program is
// linked with (../join_script.py), in the order a browser would run them from Page.js, or from
// TestPage.js for the page the tests load. This one holds what the others share.

import { takeStartElement } from './StartWindow.js';

export const AnswerOk = 1;
export const AnswerYes = 6;
export const AnswerNo = 7;
export const ChooserCancelled = -1;
export const FrameBorder = 4; // each side of a window's frame, in CSS pixels

export const forms = new Map();
export const elements = new Map();
export const contexts = new Map();

// What several modules change, in an object of its own: a module's own names are read-only to
// the modules that import them.
export const state = {
  mainForm: 0,
  ended: false,
  focusBeforeMenu: null,
};

// Windows, controls, menus and boxes are numbered in one sequence, which the program keeps.
let lastId = 0;
export function newId() {
  return ++lastId;
}

export function japanese() {
  return /^ja\b/i.test(navigator.language || '');
}

// The page is Japanese; the words it says in English under another language are marked as
// such, so that a screen reader speaks them in English. Under Japanese, OK stays a Japanese
// button's word, as on the desktop.
export function inEnglish(element) {
  if (!japanese()) element.lang = 'en';
  return element;
}

// A new element, or the start window's one that stands for it (StartWindow.js).
export function make(tag, className, text) {
  const element = takeStartElement(tag, className) || document.createElement(tag);
  if (className) element.className = className;
  if (text !== undefined) element.textContent = text;
  return element;
}

export function hex(rgb) {
  return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
}

export function desk() {
  let found = document.getElementById('desk');
  if (!found) {
    found = make('main');
    found.id = 'desk';
    document.body.appendChild(found);
  }
  return found;
}
