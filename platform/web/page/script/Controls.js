// The controls in a window's client area: made, placed, and given their text, look and names.

import { placeCanvas } from './CanvasPixels.js';
import { post } from './EventQueue.js';
import { elements, forms, hex, make, newId } from './Shared.js';

const ControlKinds = ['button', 'label', 'cell', 'lamp', 'textbox'];

export function newControl(formId, kind) {
  const id = newId();
  const form = forms.get(formId);
  let element;
  switch (ControlKinds[kind]) {
    case 'button':
      element = make('button', 'control button');
      element.type = 'button';
      element.addEventListener('click', function () {
        post(id, 0);
      });
      element.addEventListener('keydown', ignoreHeldEnter);
      break;
    case 'label':
      // Not live: what changes is told in sentences through the status region.
      element = make('div', 'control label');
      break;
    case 'cell':
      element = make('canvas', 'control cell');
      element.setAttribute('role', 'img');
      break;
    case 'lamp':
      element = make('canvas', 'control lamp');
      element.setAttribute('role', 'img');
      break;
    default:
      element = make('textarea', 'control textbox');
      element.spellcheck = false;
      refuseChangesWhenReadOnly(element);
      break;
  }
  element.dataset.id = String(id);
  elements.set(id, element);
  form.client.appendChild(element);
  return id;
}

function refuseChangesWhenReadOnly(element) {
  element.addEventListener('beforeinput', function (event) {
    if (element.rotamoReadOnly) event.preventDefault();
  });
  // What cannot be refused beforehand (an input method's composition) is undone after.
  element.addEventListener('input', function () {
    if (element.rotamoReadOnly && element.value !== element.rotamoText) {
      const caret = element.selectionStart;
      element.value = element.rotamoText;
      element.setSelectionRange(caret, caret);
    }
  });
}

// A held Enter presses a button once, as on the desktop: the browser clicks on every repeat, and
// once the first press has moved the focus on, the repeats would press the next button too.
export function ignoreHeldEnter(event) {
  if (event.repeat && event.key === 'Enter') event.preventDefault();
}

export function placeControl(id, left, top, width, height) {
  const element = elements.get(id);
  if (element.tagName === 'CANVAS') {
    element.rotamoPlace = [left, top, width, height];
    placeCanvas(element);
    return;
  }
  element.style.left = left + 'px';
  element.style.top = top + 'px';
  element.style.width = width + 'px';
  element.style.height = height + 'px';
}

export function setVisible(id, visible) {
  const element = elements.get(id);
  element.hidden = !visible;
}

export function setStacking(id, order) {
  elements.get(id).style.zIndex = String(order);
}

export function setText(id, text) {
  const element = elements.get(id);
  if (element.tagName === 'TEXTAREA') {
    element.value = text;
    element.rotamoText = text;
    // The caret at the top, where a reader begins, not after the last line, where the value leaves it.
    element.setSelectionRange(0, 0);
  } else {
    element.textContent = text;
  }
}

export function text(id) {
  const element = elements.get(id);
  return element.tagName === 'TEXTAREA' ? element.value : element.textContent;
}

export function setFont(id, families, points, bold, italic) {
  const style = elements.get(id).style;
  style.fontFamily = families;
  style.fontSize = points + 'pt';
  style.fontWeight = bold ? '700' : '400';
  style.fontStyle = italic ? 'italic' : 'normal';
}

// Under forced colours a label over a colour of the program's own keeps its colours; over a
// system colour it takes the user's colours for it, text and all (page.css), as on the desktop.
export function setColours(id, fore, back, backIsSystem) {
  const element = elements.get(id);
  if (fore >= 0) element.style.color = hex(fore);
  if (back >= 0) {
    element.style.backgroundColor = hex(back);
    element.classList.toggle('ownback', !backIsSystem);
  }
}

export function setAutoSize(id, on) {
  elements.get(id).classList.toggle('autosize', on);
}

// The form whose window holds the element: a control, its menu bar, its title bar.
export function formOf(element) {
  let found = null;
  forms.forEach(function (form) {
    if (form.frame.contains(element)) found = form;
  });
  return found;
}

// Chromium moves no caret through a read-only textarea, so its lines could not be read one by one
// with the arrow keys: the box stays open to the caret, tells screen readers it is read-only,
// asks for no on-screen keyboard, and refuses every change itself.
export function setReadOnly(id, on) {
  const element = elements.get(id);
  element.rotamoReadOnly = on;
  element.setAttribute('aria-readonly', on ? 'true' : 'false');
  element.inputMode = on ? 'none' : '';
}

// Names come as numbers, each with its text the first time: a turning reel renames its cells
// at every tick, from a few dozen names.
const names = [];
export function setAccessibleName(id, key, name) {
  if (name !== null) names[key] = name;
  const element = elements.get(id);
  if (element.rotamoName === key) return;
  element.rotamoName = key;
  element.setAttribute('aria-label', names[key]);
}

export function setAccessibleDescription(id, description) {
  elements.get(id).setAttribute('aria-description', description);
}
