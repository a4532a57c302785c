// The message box: a prompt with OK, or with Yes and No.

import { dialogButton, newDialog, runDialog } from './ModalBoxes.js';
import { AnswerNo, AnswerOk, AnswerYes, inEnglish, japanese, make, newId } from './Shared.js';

export function openMessageBox(title, prompt, yesNo) {
  const id = newId();
  const dialog = newDialog(id, title);
  // A box that asks or tells is an alert: read out, title and prompt, as it opens.
  dialog.setAttribute('role', 'alertdialog');
  const text = make('p', 'prompt', prompt);
  text.id = 'box-prompt-' + id;
  dialog.setAttribute('aria-describedby', text.id);
  const buttons = make('div', 'buttons');
  dialog.append(text, buttons);
  let answer = null;
  const press = function (value) {
    return function () {
      answer(value);
    };
  };
  if (yesNo) {
    buttons.append(inEnglish(dialogButton(japanese() ? 'はい' : 'Yes', press(AnswerYes))),
                   inEnglish(dialogButton(japanese() ? 'いいえ' : 'No', press(AnswerNo))));
    answer = runDialog(id, dialog, null);
  } else {
    buttons.appendChild(inEnglish(dialogButton('OK', press(AnswerOk))));
    answer = runDialog(id, dialog, function (close) {
      close(AnswerOk);
    });
  }
  // The arrow keys move between the buttons, as on the desktop.
  buttons.addEventListener('keydown', function (event) {
    const step = { ArrowRight: 1, ArrowDown: 1, ArrowLeft: -1, ArrowUp: -1 }[event.key];
    const all = Array.from(buttons.children);
    const at = all.indexOf(document.activeElement);
    if (!step || at < 0) return;
    event.preventDefault();
    all[(at + step + all.length) % all.length].focus();
  });
  buttons.firstChild.focus();
  return id;
}
