// The page's half of the web backend: it makes and changes the elements the program asks for,
// and queues what the user does for the program's loop. Its one call into the program is the
// outermost loop's next turn; the program takes the queue's events itself, in its turns and
// between its waits.
//
// The script is the files of this folder, joined by the build in the order that
// platform/web/CMakeLists.txt lists them. This one opens the function they all stand in, so that
// they share its names; ProgramCalls.js closes it with what the program calls.
var RotamoPage = (function () {
  'use strict';

  const AnswerOk = 1;
  const AnswerYes = 6;
  const AnswerNo = 7;
  const ChooserCancelled = -1;
  const FrameBorder = 4; // each side of a window's frame, in CSS pixels

  const forms = new Map();
  const elements = new Map();
  const images = new Map();
  const contexts = new Map();
  const names = [];
  const queue = [];
  let nextId = 1;
  let wake = null;
  let mainForm = 0;
  let frontOrder = 10;
  let ended = false;
  let focusBeforeMenu = null;

  function japanese() {
    return /^ja\b/i.test(navigator.language || '');
  }

  // The page is Japanese; the words it says in English under another language are marked as
  // such, so that a screen reader speaks them in English. Under Japanese, OK stays a Japanese
  // button's word, as on the desktop.
  function inEnglish(element) {
    if (!japanese()) element.lang = 'en';
    return element;
  }

  function make(tag, className, text) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function hex(rgb) {
    return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
  }

  function desk() {
    let found = document.getElementById('desk');
    if (!found) {
      found = make('main');
      found.id = 'desk';
      document.body.appendChild(found);
    }
    return found;
  }
