// The end: the notice that the game has ended, or stopped on an error, with a button to play again.

import { closeMenus } from './Menus.js';
import { desk, forms, make, state } from './Shared.js';

function showNotice(words, role, className) {
  const notice = make('div', className);
  notice.setAttribute('role', role);
  const again = make('button', 'again', '新しいゲームを始める');
  again.type = 'button';
  again.addEventListener('click', function () {
    location.reload();
  });
  notice.append(make('p', '', words), again);
  desk().appendChild(notice);
  again.focus();
}

export function showEnded() {
  state.ended = true;
  closeMenus();
  showNotice('ゲームは終了しました。', 'status', 'ended');
}

// A trap, an abort or a script error in a call from the program leaves it stopped for good: the
// game gives way to a notice, once, and the cause goes to the console.
let stopped = false;
export function showStopped(cause) {
  console.error('The game stopped because of an error: ' + ((cause && cause.stack) || cause));
  if (stopped) return;
  stopped = true;
  state.ended = true;
  closeMenus();
  forms.forEach(function (form) {
    form.holder.hidden = true;
  });
  document.querySelectorAll('dialog').forEach(function (dialog) {
    dialog.remove();
  });
  showNotice('エラーのため、ゲームが止まりました。', 'alert', 'ended stopped');
}

// Only an error of the game's own stops it: one raised in the page's script or in the program it
// calls, which its stack shows, not one of a script something else put on the page (a browser
// extension's, say). The page's script is rotamo.js, or the page itself where it stands inline.
const ownScript = (document.currentScript && document.currentScript.src) || location.href.split('#')[0];
function ours(error, filename) {
  return filename === ownScript || !!(error && typeof error.stack === 'string' && error.stack.includes(ownScript));
}

window.addEventListener('error', function (event) {
  if (ours(event.error, event.filename)) showStopped(event.error || event.message);
});
window.addEventListener('unhandledrejection', function (event) {
  if (ours(event.reason, '')) showStopped(event.reason);
});

// The program's main is over: the page has nothing more to do, the end's notice being up.
export function programFinished() {}
