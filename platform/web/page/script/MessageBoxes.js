// The message box: a prompt with OK, or with Yes and No.

import { dialogButton, moveWithArrows, newDialog, runDialog } from './ModalBoxes.js';
import { AnswerNo, AnswerOk, AnswerYes, inEnglish, japanese, make, newId } from './Shared.js';

export function openMessageBox(title, prompt, yesNo) {
  const id = newId();
  const dialog = newDialog(id, title);
  // A dialog titled by its title and described by its prompt. Orca reads neither as the focus
  // comes into a dialog, only the button it comes to: the first button, which has the focus as
  // the box opens, is described by the title and the prompt, so that each is heard once with it.
  // As an alert, the box was read out on its arrival, again for the focus, and again for
  // Chromium's second word of its arrival.
  dialog.setAttribute('role', 'dialog');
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
  moveWithArrows(buttons);
  buttons.firstChild.setAttribute('aria-describedby', dialog.getAttribute('aria-labelledby') + ' ' + text.id);
  buttons.firstChild.focus();
  return id;
}
