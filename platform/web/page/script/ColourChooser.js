// The colour chooser: a grid of colours and a field for any other.

import { dialogButton, newDialog, runDialog } from './ModalBoxes.js';
import { ChooserCancelled, hex, inEnglish, japanese, make, newId } from './Shared.js';

// The chooser's colours: greys, then six hues in light, full and dark shades.
function chooserColours() {
  const colours = [0x000000, 0x404040, 0x808080, 0xa0a0a0, 0xc0c0c0, 0xe0e0e0, 0xf0f0f0, 0xffffff];
  const hues = [0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x8000ff, 0xff00ff];
  const shade = function (rgb, factor, toward) {
    let result = 0;
    for (let shift = 16; shift >= 0; shift -= 8) {
      const channel = (rgb >> shift) & 0xff;
      result |= Math.round(channel + (toward - channel) * factor) << shift;
    }
    return result;
  };
  [[0.6, 255], [0.3, 255], [0, 0], [0.35, 0], [0.6, 0]].forEach(function (step) {
    hues.forEach(function (hue) {
      colours.push(shade(hue, step[0], step[1]));
    });
  });
  return colours;
}

export function openColourChooser(initial) {
  const id = newId();
  const dialog = newDialog(id, japanese() ? '色の設定' : 'Colour');
  dialog.classList.add('chooser');
  // Every word of the chooser is the page's own, in one language.
  inEnglish(dialog);
  let chosen = initial & 0xffffff;
  const grid = make('div', 'swatches');
  grid.setAttribute('role', 'group');
  grid.setAttribute('aria-label', japanese() ? '基本色' : 'Basic colours');
  const preview = make('div', 'preview');
  const field = make('input', 'hexfield');
  field.setAttribute('aria-label', japanese() ? '色 (#RRGGBB)' : 'Colour (#RRGGBB)');
  const show = function () {
    preview.style.backgroundColor = hex(chosen);
    field.value = hex(chosen).toUpperCase();
    grid.querySelectorAll('button').forEach(function (swatch) {
      swatch.setAttribute('aria-pressed', Number(swatch.dataset.rgb) === chosen ? 'true' : 'false');
    });
  };
  chooserColours().forEach(function (rgb) {
    const swatch = dialogButton('', function () {
      chosen = rgb;
      show();
    });
    swatch.className = 'swatch';
    swatch.dataset.rgb = String(rgb);
    swatch.style.backgroundColor = hex(rgb);
    swatch.setAttribute('aria-label', hex(rgb).toUpperCase());
    grid.appendChild(swatch);
  });
  field.addEventListener('input', function () {
    const match = /^#?([0-9a-f]{6})$/i.exec(field.value.trim());
    if (match) {
      chosen = parseInt(match[1], 16);
      preview.style.backgroundColor = hex(chosen);
    }
  });
  const row = make('div', 'chosen');
  row.append(preview, field);
  const buttons = make('div', 'buttons');
  dialog.append(grid, row, buttons);
  let answer = null;
  buttons.append(dialogButton('OK', function () {
    answer(0x1000000 | chosen);
  }), dialogButton(japanese() ? 'キャンセル' : 'Cancel', function () {
    answer(ChooserCancelled);
  }));
  answer = runDialog(id, dialog, function (close) {
    close(ChooserCancelled);
  });
  show();
  buttons.firstChild.focus();
  return id;
}
