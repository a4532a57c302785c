// The colour chooser: a grid of colours, one radio group, and a field for any other.

import { dialogButton, moveWithArrows, newDialog, runDialog } from './ModalBoxes.js';
import { ChooserCancelled, hex, inEnglish, japanese, make, newId } from './Shared.js';

// The greys, from black to white, with their names.
const Greys = [
  [0x000000, '黒', 'black'],
  [0x404040, 'とても暗い灰色', 'very dark grey'],
  [0x808080, '暗い灰色', 'dark grey'],
  [0xa0a0a0, '灰色', 'grey'],
  [0xc0c0c0, '明るい灰色', 'light grey'],
  [0xe0e0e0, 'とても明るい灰色', 'very light grey'],
  [0xf0f0f0, '白に近い灰色', 'off-white'],
  [0xffffff, '白', 'white'],
];
const Hues = [
  [0xff0000, '赤', 'red'],
  [0xff8000, '橙', 'orange'],
  [0xffff00, '黄', 'yellow'],
  [0x00ff00, '緑', 'green'],
  [0x00ffff, '水色', 'cyan'],
  [0x0000ff, '青', 'blue'],
  [0x8000ff, '紫', 'violet'],
  [0xff00ff, '赤紫', 'magenta'],
];
// Each hue in five shades: its share moved toward white or black, with the shade's word.
const Shades = [
  [0.6, 255, 'とても明るい', 'very light '],
  [0.3, 255, '明るい', 'light '],
  [0, 0, '', ''],
  [0.35, 0, '暗い', 'dark '],
  [0.6, 0, 'とても暗い', 'very dark '],
];

function shade(rgb, factor, toward) {
  let result = 0;
  for (let shift = 16; shift >= 0; shift -= 8) {
    const channel = (rgb >> shift) & 0xff;
    result |= Math.round(channel + (toward - channel) * factor) << shift;
  }
  return result;
}

// The chooser's colours with the names a screen reader says for them: greys, then the hues.
function chooserColours() {
  const ja = japanese();
  const colours = Greys.map(function ([rgb, name, english]) {
    return { rgb: rgb, name: ja ? name : english };
  });
  Shades.forEach(function ([factor, toward, word, englishWord]) {
    Hues.forEach(function ([hue, name, english]) {
      colours.push({ rgb: shade(hue, factor, toward), name: ja ? word + name : englishWord + english });
    });
  });
  return colours;
}

// #RRGGBB, with or without its #; anything else is no colour.
function parseColour(text) {
  const match = /^#?([0-9a-f]{6})$/i.exec(text.trim());
  return match ? parseInt(match[1], 16) : null;
}

// The swatches as one radio group: one Tab stop, the arrow keys move the choice, round.
function swatchGroup(colours, choose) {
  const grid = make('div', 'swatches');
  grid.setAttribute('role', 'radiogroup');
  grid.setAttribute('aria-label', japanese() ? '基本色' : 'Basic colours');
  colours.forEach(function (colour) {
    const swatch = dialogButton('', function () {
      choose(colour.rgb);
    });
    swatch.className = 'swatch';
    swatch.setAttribute('role', 'radio');
    swatch.dataset.rgb = String(colour.rgb);
    swatch.dataset.hex = hex(colour.rgb).toUpperCase();
    swatch.style.backgroundColor = hex(colour.rgb);
    swatch.setAttribute('aria-label', colour.name);
    grid.appendChild(swatch);
  });
  moveWithArrows(grid, function (swatch) {
    choose(Number(swatch.dataset.rgb));
  });
  return grid;
}

// The chosen swatch is checked and is the group's Tab stop; with none checked, the first is.
function markChosen(grid, chosen) {
  const all = Array.from(grid.children);
  const checked = all.find(function (swatch) {
    return Number(swatch.dataset.rgb) === chosen;
  }) || null;
  all.forEach(function (swatch) {
    swatch.setAttribute('aria-checked', swatch === checked ? 'true' : 'false');
    swatch.tabIndex = swatch === (checked || all[0]) ? 0 : -1;
  });
}

export function openColourChooser(initial) {
  const id = newId();
  const dialog = newDialog(id, japanese() ? '色の設定' : 'Colour');
  dialog.classList.add('chooser');
  // Every word of the chooser is the page's own, in one language.
  inEnglish(dialog);
  const preview = make('div', 'preview');
  const field = make('input', 'hexfield');
  field.setAttribute('aria-label', japanese() ? '色 (#RRGGBB)' : 'Colour (#RRGGBB)');
  const wrong = make('p', 'fielderror');
  wrong.id = 'chooser-error-' + id;
  wrong.setAttribute('role', 'alert');
  field.setAttribute('aria-describedby', wrong.id);
  const sayWrong = function (isWrong) {
    field.setAttribute('aria-invalid', isWrong ? 'true' : 'false');
    wrong.textContent = !isWrong ? '' : japanese() ? '色は #RRGGBB の形で入力してください。' : 'Type a colour as #RRGGBB.';
  };
  let grid = null;
  // A colour shown as chosen; the field is rewritten unless the colour was typed there.
  const show = function (rgb, typed) {
    preview.style.backgroundColor = hex(rgb);
    if (!typed) field.value = hex(rgb).toUpperCase();
    sayWrong(false);
    markChosen(grid, rgb);
  };
  grid = swatchGroup(chooserColours(), function (rgb) {
    show(rgb, false);
  });
  let answer = null;
  // OK takes the field's colour; text that is no colour is said to be wrong, and the box stays.
  const accept = function () {
    const typed = parseColour(field.value);
    if (typed === null) {
      sayWrong(true);
      field.focus();
      return;
    }
    answer(0x1000000 | typed);
  };
  field.addEventListener('input', function () {
    const typed = parseColour(field.value);
    if (typed !== null) show(typed, true);
  });
  field.addEventListener('keydown', function (event) {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    accept();
  });
  const row = make('div', 'chosen');
  row.append(preview, field);
  const buttons = make('div', 'buttons');
  dialog.append(grid, row, wrong, buttons);
  buttons.append(dialogButton('OK', accept), dialogButton(japanese() ? 'キャンセル' : 'Cancel', function () {
    answer(ChooserCancelled);
  }));
  answer = runDialog(id, dialog, function (close) {
    close(ChooserCancelled);
  });
  show(initial & 0xffffff, false);
  buttons.firstChild.focus();
  return id;
}
