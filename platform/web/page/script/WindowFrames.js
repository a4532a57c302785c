// Windows: the frame the page draws around a form (title bar, menu bar, client area), shown,
// hidden and removed when the program asks.

import { post } from './EventQueue.js';
import { closeMenus } from './Menus.js';
import { contexts, desk, elements, forms, hex, inEnglish, japanese, make, newId, state } from './Shared.js';
import { makeMovable } from './WindowDragging.js';
import { fit } from './WindowFitting.js';
import { bringToFront, focusWindow, makeActivatable } from './WindowFocus.js';
import { centreGameWindow, placeNewWindow } from './WindowPlacing.js';

export function newForm(caption, width, height) {
  const id = newId();
  const holder = make('div', 'holder');
  holder.hidden = true;
  const frame = make('section', 'window');
  frame.setAttribute('aria-label', caption);
  const titlebar = make('div', 'titlebar');
  const icon = make('img', 'icon');
  icon.alt = '';
  const title = make('span', 'caption', caption);
  const close = make('button', 'close', '×');
  close.type = 'button';
  close.tabIndex = -1;
  close.setAttribute('aria-label', japanese() ? '閉じる' : 'Close');
  inEnglish(close);
  close.addEventListener('click', function () {
    post(id, 0);
  });
  titlebar.append(icon, title, close);
  const menubar = make('div', 'menubar');
  menubar.setAttribute('role', 'menubar');
  menubar.setAttribute('aria-label', caption);
  menubar.hidden = true;
  // Reached by Tab as by F10, the bar gives the focus back where it came from on Esc; left by
  // Tab, it keeps no menu open.
  menubar.addEventListener('focusin', function (event) {
    const from = event.relatedTarget;
    if (!state.focusBeforeMenu && from && !menubar.contains(from)) state.focusBeforeMenu = from;
  });
  menubar.addEventListener('focusout', function (event) {
    const to = event.relatedTarget;
    if (to && !menubar.contains(to)) {
      closeMenus(true);
      state.focusBeforeMenu = null;
    }
  });
  const client = make('div', 'client');
  client.style.width = width + 'px';
  client.style.height = height + 'px';
  frame.append(titlebar, menubar, client);
  holder.appendChild(frame);
  const form = { id: id, caption: caption, holder: holder, frame: frame, client: client, menubar: menubar,
                 icon: icon, width: width, focus: 0, tabOrder: [], main: !state.mainForm, placed: false };
  if (form.main) {
    state.mainForm = id;
    holder.classList.add('main');
  } else {
    holder.classList.add('floating');
    makeMovable(form, titlebar);
    // A window beside the game's closes from the keyboard, as Alt+F4 closes it on the desktop:
    // by Esc anywhere in it, or by its ×, which the focus reaches like any button, Shift+Tab
    // going back to it from the window's controls.
    close.tabIndex = 0;
    holder.addEventListener('keydown', function (event) {
      if (event.key !== 'Escape' || event.defaultPrevented || document.querySelector('dialog[open]')) return;
      if (menubar.contains(event.target)) return;
      event.preventDefault();
      post(id, 0);
    });
  }
  makeActivatable(form);
  bringToFront(form);
  forms.set(id, form);
  desk().appendChild(holder);
  return id;
}

export function showForm(id) {
  const form = forms.get(id);
  if (!form || state.ended) return;
  form.holder.hidden = false;
  bringToFront(form);
  if (form.main) {
    document.title = form.caption;
    settleBeforeNextFrame(form);
    return;
  }
  fit(form);
  if (!form.placed) placeNewWindow(form);
  // Shown, a window is the active one, as on the desktop.
  if (!document.querySelector('dialog[open]')) focusWindow(form);
}

// The game's window is fitted and given the focus as the browser draws the next frame, before
// it paints: both lay out the page, which at the start would lay out the whole window inside the
// program's first show and hold back the moment a click is taken. A focus given meanwhile stays.
let settling = false;
function settleBeforeNextFrame(form) {
  if (settling) return;
  settling = true;
  requestAnimationFrame(function () {
    settling = false;
    if (form.holder.hidden) return;
    fit(form);
    const focusFree = !document.activeElement || document.activeElement === document.body;
    if (focusFree && !document.querySelector('dialog[open]')) focusWindow(form);
  });
}

// A window closed with the focus in it hands the focus to the game's window, which the desktop
// activates then, to the control that had the focus there: hidden, it would leave it to the page.
export function hideForm(id) {
  const form = forms.get(id);
  if (!form) return;
  closeMenus();
  const hadFocus = form.holder.contains(document.activeElement);
  form.holder.hidden = true;
  form.placed = false;
  centreGameWindow();
  const main = forms.get(state.mainForm);
  if (hadFocus && main && main !== form && !main.holder.hidden && !document.querySelector('dialog[open]')) focusWindow(main);
}

export function formShown(id) {
  const form = forms.get(id);
  return !!form && !state.ended && !form.holder.hidden;
}

export function shownFormCount(caption) {
  let count = 0;
  forms.forEach(function (form) {
    if (form.caption === caption && formShown(form.id)) count++;
  });
  return count;
}

export function hideAllForms() {
  forms.forEach(function (form) {
    hideForm(form.id);
  });
}

export function setFormBackground(id, rgb) {
  const form = forms.get(id);
  if (form) form.client.style.backgroundColor = hex(rgb);
}

export function setFormIcon(id, bytes) {
  const form = forms.get(id);
  if (!form) return;
  let binary = '';
  for (let i = 0; i < bytes.length; i++) binary += String.fromCharCode(bytes[i]);
  const url = 'data:image/x-icon;base64,' + btoa(binary);
  form.icon.src = url;
  if (form.main) {
    let link = document.querySelector('link[rel="icon"]');
    if (!link) {
      link = make('link');
      link.rel = 'icon';
      document.head.appendChild(link);
    }
    link.href = url;
  }
}

export function removeElement(id) {
  const form = forms.get(id);
  if (form) {
    form.holder.remove();
    forms.delete(id);
    if (state.mainForm === id) state.mainForm = 0;
    return;
  }
  const element = elements.get(id);
  if (element) {
    element.remove();
    elements.delete(id);
    contexts.delete(id);
  }
}
