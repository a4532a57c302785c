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
  buttons.firstChild.focus();
  return id;
}
