// The menus by keyboard, as on the desktop: F10 or Alt alone to the bar, arrows, Home, End, Enter,
// Esc and Tab within it.

import {
  activate, closeMenus, closeSubmenusBelow, focusItem, frontMenuBar, itemsOf, neighbourTitle, openMenu, openSubmenu,
  openTitle, titlesOf,
} from './Menus.js';
import { state } from './Shared.js';

function onMenuTitleKey(event, title) {
  switch (event.key) {
    case 'Home':
    case 'End': {
      const titles = titlesOf(title);
      const next = titles[event.key === 'Home' ? 0 : titles.length - 1];
      if (openTitle()) openMenu(next, false);
      else next.focus({ preventScroll: true });
      return true;
    }
    case 'Tab':
      // The menu closes and the focus goes on from its title, as the browser moves it.
      closeMenus(true);
      return false;
    case 'ArrowLeft':
    case 'ArrowRight': {
      const next = neighbourTitle(title, event.key === 'ArrowLeft' ? -1 : 1);
      if (openTitle()) openMenu(next, false);
      else next.focus({ preventScroll: true });
      return true;
    }
    case 'ArrowDown':
    case 'Enter':
    case ' ':
      openMenu(title, true);
      return true;
    case 'ArrowUp':
      openMenu(title, false);
      focusItem(title.menu, -1);
      return true;
    case 'Escape':
      if (openTitle()) closeMenus(true);
      else closeMenus();
      return true;
  }
  return false;
}

function onMenuItemKey(event, item) {
  const menu = item.inMenu;
  const items = itemsOf(menu);
  const index = items.indexOf(item);
  const inSubmenu = menu.classList.contains('sub');
  switch (event.key) {
    case 'Home':
      focusItem(menu, 0);
      return true;
    case 'End':
      focusItem(menu, -1);
      return true;
    case 'Tab': {
      // Tab leaves the menus for the next stop after the bar's title, or the one before it.
      const title = menu.closest('.menuroot').querySelector('.menutitle');
      closeMenus(true);
      title.focus({ preventScroll: true });
      return false;
    }
    case 'ArrowDown':
      focusItem(menu, index + 1);
      return true;
    case 'ArrowUp':
      focusItem(menu, index - 1);
      return true;
    case 'ArrowRight':
      if (item.classList.contains('submenu')) openSubmenu(item, true);
      else openMenu(neighbourTitle(item, 1), true);
      return true;
    case 'ArrowLeft':
      if (inSubmenu) {
        closeSubmenusBelow(menu.owner.inMenu);
        menu.owner.focus({ preventScroll: true });
      } else {
        openMenu(neighbourTitle(item, -1), true);
      }
      return true;
    case 'Enter':
    case ' ':
      activate(item);
      return true;
    case 'Escape':
      // One level up: a submenu closes, a menu of the bar closes with the rest.
      if (inSubmenu) closeSubmenusBelow(menu.owner.inMenu);
      else closeMenus(true);
      menu.owner.focus({ preventScroll: true });
      return true;
  }
  return false;
}

let altAlone = false;

document.addEventListener('keydown', function (event) {
  if (document.querySelector('dialog[open]')) return;
  const active = document.activeElement;
  altAlone = event.key === 'Alt';
  let handled = false;
  if (event.key === 'F10' && !event.shiftKey) {
    handled = toggleMenuBar();
  } else if (active && active.classList && active.classList.contains('menutitle')) {
    handled = onMenuTitleKey(event, active);
  } else if (active && active.closest && active.closest('.menu')) {
    handled = onMenuItemKey(event, active.closest('.item'));
  }
  if (handled) event.preventDefault();
});

document.addEventListener('keyup', function (event) {
  if (event.key === 'Alt' && altAlone && !document.querySelector('dialog[open]')) {
    event.preventDefault();
    toggleMenuBar();
  }
  altAlone = false;
});

function toggleMenuBar() {
  const active = document.activeElement;
  if (active && active.closest && active.closest('.menubar')) {
    closeMenus();
    return true;
  }
  const bar = frontMenuBar();
  if (!bar) return false;
  state.focusBeforeMenu = active;
  bar.querySelector('.menutitle').focus({ preventScroll: true });
  return true;
}
