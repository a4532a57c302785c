// The menu bar's menus and their items: made, marked, opened and closed, and their commands queued.

import { formOf } from './Controls.js';
import { post } from './EventQueue.js';
// The menus' keys, listened to from the start.
import './MenuKeyboard.js';
import { hideMenu, makePopover, showMenu } from './MenuPlacing.js';
import { elements, forms, make, newId, state } from './Shared.js';
import { focusWindow, inMenuBar, usable } from './WindowFocus.js';
import { formShown } from './WindowFrames.js';

function menuItemElement(caption) {
  const item = make('div', 'item');
  item.tabIndex = -1;
  item.append(make('span', 'mark'), make('span', 'text', caption), make('span', 'arrow'));
  return item;
}

export function newMenu(formId, caption) {
  const id = newId();
  const form = forms.get(formId);
  const title = make('div', 'menutitle', caption);
  title.setAttribute('role', 'menuitem');
  title.setAttribute('aria-haspopup', 'menu');
  title.setAttribute('aria-expanded', 'false');
  // One title of the bar is in the tab order, the one last in focus: the bar is one stop.
  title.tabIndex = form.menubar.querySelector('.menutitle') ? -1 : 0;
  title.addEventListener('focus', function () {
    titlesOf(title).forEach(function (other) {
      other.tabIndex = other === title ? 0 : -1;
    });
  });
  const menu = make('div', 'menu');
  menu.setAttribute('role', 'menu');
  menu.setAttribute('aria-label', caption);
  menu.hidden = true;
  makePopover(menu, function () {
    closeMenus(true);
  });
  const root = make('div', 'menuroot');
  root.append(title, menu);
  title.menu = menu;
  menu.owner = title;
  title.addEventListener('click', function () {
    if (menu.hidden) openMenu(title, false);
    else closeMenus();
  });
  title.addEventListener('pointerenter', function () {
    if (openTitle() && openTitle() !== title) openMenu(title, false);
  });
  form.menubar.appendChild(root);
  form.menubar.hidden = false;
  elements.set(id, title);
  return id;
}

// A submenu stands beside its item, both in a wrapper of no role, rather than inside it, where
// its items' words would join the item's name.
export function newMenuItem(parentId, caption, kind) {
  const id = newId();
  const parent = elements.get(parentId);
  let item;
  let placed;
  if (kind === 2) {
    item = make('div', 'separator');
    item.setAttribute('role', 'separator');
  } else {
    item = menuItemElement(caption);
    item.setAttribute('role', 'menuitem');
    if (kind === 1) {
      item.classList.add('submenu');
      item.setAttribute('aria-haspopup', 'menu');
      item.setAttribute('aria-expanded', 'false');
      const menu = make('div', 'menu sub');
      menu.setAttribute('role', 'menu');
      menu.setAttribute('aria-label', caption);
      menu.hidden = true;
      makePopover(menu, function () {
        closeSubmenusBelow(item.inMenu);
      });
      item.menu = menu;
      menu.owner = item;
      placed = make('div', 'itemholder');
      placed.setAttribute('role', 'none');
      placed.append(item, menu);
      item.addEventListener('pointerenter', function () {
        openSubmenu(item, false);
      });
    } else {
      item.addEventListener('pointerenter', function () {
        closeSubmenusBelow(item.inMenu);
      });
    }
    item.inMenu = parent.menu;
    item.addEventListener('click', function () {
      activate(item);
    });
  }
  item.dataset.id = String(id);
  parent.menu.appendChild(placed || item);
  elements.set(id, item);
  return id;
}

// A menu whose items carry marks is a set of choices, one of them marked.
export function setMenuChecked(id, checked) {
  const item = elements.get(id);
  const siblings = item.inMenu.querySelectorAll(':scope > .item:not(.submenu)');
  siblings.forEach(function (sibling) {
    sibling.setAttribute('role', 'menuitemradio');
    if (!sibling.hasAttribute('aria-checked')) sibling.setAttribute('aria-checked', 'false');
  });
  item.setAttribute('aria-checked', checked ? 'true' : 'false');
}

export function openTitle() {
  return document.querySelector('.menutitle[aria-expanded="true"]');
}

export function openMenu(title, focusFirst) {
  closeMenus(true);
  if (!state.focusBeforeMenu || state.focusBeforeMenu.classList.contains('menutitle')) {
    state.focusBeforeMenu = document.activeElement;
  }
  title.setAttribute('aria-expanded', 'true');
  showMenu(title.menu, title);
  title.focus({ preventScroll: true });
  if (focusFirst) focusItem(title.menu, 0);
}

export function openSubmenu(item, focusFirst) {
  closeSubmenusBelow(item.inMenu);
  item.setAttribute('aria-expanded', 'true');
  showMenu(item.menu, item);
  if (focusFirst) focusItem(item.menu, 0);
}

export function closeSubmenusBelow(menu) {
  menu.querySelectorAll(':scope > .itemholder > .submenu[aria-expanded="true"]').forEach(function (item) {
    item.setAttribute('aria-expanded', 'false');
    hideMenu(item.menu);
    closeSubmenusBelow(item.menu);
  });
}

// Keeping the focus in the menu bar when only the menu is to go.
export function closeMenus(keepFocus) {
  document.querySelectorAll('.menutitle[aria-expanded="true"]').forEach(function (title) {
    title.setAttribute('aria-expanded', 'false');
    hideMenu(title.menu);
    closeSubmenusBelow(title.menu);
  });
  if (!keepFocus) leaveMenuBar();
}

// Back to where the focus came from; entered from outside the page (Tab from the address bar),
// to the window's control that had the focus last, or its first, as the desktop does.
function leaveMenuBar() {
  const active = document.activeElement;
  const bar = active && active.closest && active.closest('.menubar');
  if (bar) {
    const before = state.focusBeforeMenu;
    const owner = formOf(bar);
    if (usable(before) && before.closest && before.closest('.window')) before.focus({ preventScroll: true });
    else if (owner) focusWindow(owner);
    else active.blur();
  }
  state.focusBeforeMenu = null;
}

export function itemsOf(menu) {
  return Array.from(menu.querySelectorAll(':scope > .item, :scope > .itemholder > .item'));
}

export function focusItem(menu, index) {
  const items = itemsOf(menu);
  if (items.length) items[(index + items.length) % items.length].focus({ preventScroll: true });
}

export function activate(item) {
  if (item.classList.contains('submenu')) {
    openSubmenu(item, true);
    return;
  }
  closeMenus();
  post(Number(item.dataset.id), 0);
}

export function titlesOf(element) {
  const bar = element.closest('.menubar');
  return Array.from(bar.querySelectorAll('.menutitle'));
}

export function neighbourTitle(element, step) {
  const titles = titlesOf(element);
  const title = element.closest('.menuroot').querySelector('.menutitle');
  return titles[(titles.indexOf(title) + step + titles.length) % titles.length];
}

export function frontMenuBar() {
  let bar = null;
  let best = -1;
  forms.forEach(function (form) {
    if (!formShown(form.id) || form.menubar.hidden) return;
    const order = Number(form.holder.style.zIndex || 0);
    if (order > best) {
      best = order;
      bar = form.menubar;
    }
  });
  return bar;
}

document.addEventListener('pointerdown', function (event) {
  if (inMenuBar(event.target)) return;
  closeMenus(true);
  // The press gave the focus to a window: it is not to go back anywhere later.
  if (!inMenuBar(document.activeElement)) state.focusBeforeMenu = null;
});
