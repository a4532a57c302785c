// The page's half of the web backend: it makes and changes the elements the program asks for,
// and queues what the user does for the program's loop. It never calls into the program: the
// program takes the queue's events itself, between its own waits.
var RotamoPage = (function () {
  'use strict';

  const AnswerOk = 1;
  const AnswerYes = 6;
  const AnswerNo = 7;
  const ChooserCancelled = -1;
  const FrameBorder = 4; // each side of a window's frame, in CSS pixels

  const forms = new Map();
  const elements = new Map();
  const images = new Map();
  const contexts = new Map();
  const names = [];
  const queue = [];
  let nextId = 1;
  let wake = null;
  let mainForm = 0;
  let frontOrder = 10;
  let ended = false;
  let focusBeforeMenu = null;

  function japanese() {
    return /^ja\b/i.test(navigator.language || '');
  }

  // The page is Japanese; the words it says in English under another language are marked as
  // such, so that a screen reader speaks them in English. Under Japanese, OK stays a Japanese
  // button's word, as on the desktop.
  function inEnglish(element) {
    if (!japanese()) element.lang = 'en';
    return element;
  }

  function make(tag, className, text) {
    const element = document.createElement(tag);
    if (className) element.className = className;
    if (text !== undefined) element.textContent = text;
    return element;
  }

  function hex(rgb) {
    return '#' + (rgb & 0xffffff).toString(16).padStart(6, '0');
  }

  function desk() {
    let found = document.getElementById('desk');
    if (!found) {
      found = make('main');
      found.id = 'desk';
      document.body.appendChild(found);
    }
    return found;
  }

  // The queue -------------------------------------------------------------------------------

  function post(element, value) {
    queue.push({ element: element, value: value });
    if (wake) {
      const resume = wake;
      wake = null;
      resume();
    }
  }

  function takeEvent() {
    if (queue.length && injectedFault) faultOnce();
    return queue.length ? queue.shift() : null;
  }

  // A zero wait still lets the browser paint and take input, through a message rather than a
  // timer, which the browser would stretch to 4 ms when timers follow one another.
  const channel = new MessageChannel();
  let onMessage = null;
  channel.port1.onmessage = function () {
    if (onMessage) onMessage();
  };

  // Calls resume once, when an event is queued or the time (ms, forever when negative) is up:
  // straight from the timer or the event, without a promise in between.
  function waitForEvent(milliseconds, resume) {
    announce();
    if (queue.length) {
      resume();
      return;
    }
    let timer = 0;
    const done = function () {
      wake = null;
      onMessage = null;
      clearTimeout(timer);
      resume();
    };
    wake = done;
    if (milliseconds === 0) {
      onMessage = done;
      channel.port2.postMessage(0);
    } else if (milliseconds > 0) {
      timer = setTimeout(done, Math.ceil(milliseconds));
    }
  }

  // Windows ---------------------------------------------------------------------------------

  function newForm(caption, width, height) {
    const id = nextId++;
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
      if (!focusBeforeMenu && from && !menubar.contains(from)) focusBeforeMenu = from;
    });
    menubar.addEventListener('focusout', function (event) {
      const to = event.relatedTarget;
      if (to && !menubar.contains(to)) {
        closeMenus(true);
        focusBeforeMenu = null;
      }
    });
    const client = make('div', 'client');
    client.style.width = width + 'px';
    client.style.height = height + 'px';
    frame.append(titlebar, menubar, client);
    holder.appendChild(frame);
    const form = { id: id, caption: caption, holder: holder, frame: frame, client: client, menubar: menubar,
                   icon: icon, width: width, focus: 0, tabOrder: [], main: !mainForm, placed: false };
    if (form.main) {
      mainForm = id;
      holder.classList.add('main');
    } else {
      holder.classList.add('floating');
      makeMovable(form, titlebar);
    }
    makeActivatable(form);
    holder.style.zIndex = String(++frontOrder);
    forms.set(id, form);
    desk().appendChild(holder);
    return id;
  }

  // Dragged by its title bar with a mouse, a pen or a finger (page.css keeps a touch on the title
  // bar from panning the page). However the drag ends, its listeners go with it.
  function makeMovable(form, titlebar) {
    titlebar.addEventListener('pointerdown', function (event) {
      if (event.target.closest('button') || form.dragging) return;
      if (event.pointerType === 'mouse' && event.button !== 0) return;
      const startX = event.clientX - form.holder.offsetLeft;
      const startY = event.clientY - form.holder.offsetTop;
      const pointer = event.pointerId;
      titlebar.setPointerCapture(pointer);
      const move = function (moved) {
        if (moved.pointerId !== pointer) return;
        moveWindowTo(form, moved.clientX - startX, moved.clientY - startY);
      };
      const stop = function (ended) {
        if (ended.pointerId !== pointer) return;
        form.dragging = null;
        titlebar.removeEventListener('pointermove', move);
        for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) titlebar.removeEventListener(type, stop);
        if (titlebar.hasPointerCapture(pointer)) titlebar.releasePointerCapture(pointer);
        snapToDevicePixels(form);
      };
      form.dragging = { pointer: pointer };
      titlebar.addEventListener('pointermove', move);
      for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) titlebar.addEventListener(type, stop);
    });
  }

  // A window stays inside the page: wholly where it fits, else with its top left corner, title
  // bar first, in view.
  function moveWindowTo(form, left, top) {
    const page = document.documentElement;
    const box = form.frame.getBoundingClientRect();
    const right = Math.max(0, page.clientWidth - box.width);
    const bottom = Math.max(0, page.clientHeight - box.height);
    form.holder.style.left = Math.round(Math.max(0, Math.min(left, right))) + 'px';
    form.holder.style.top = Math.round(Math.max(0, Math.min(top, bottom))) + 'px';
  }

  // After the page is resized or a phone turned, windows left outside come back in.
  function keepWindowsInside() {
    forms.forEach(function (form) {
      if (!form.main && !form.holder.hidden) moveWindowTo(form, form.holder.offsetLeft, form.holder.offsetTop);
    });
  }

  // As on the desktop, the window with the focus is the front one, and a press anywhere on a
  // window brings it forward with the focus: on its title bar or body, to the control that had
  // the focus in it last. A window's open menu thus stands above every other window.
  function makeActivatable(form) {
    form.holder.addEventListener('focusin', function (event) {
      if (form.client.contains(event.target)) form.lastFocus = event.target;
      bringToFront(form);
    });
    // A press on a menu title gives the focus to the window's control first, so that the menu
    // hands it back there when it closes.
    form.frame.addEventListener('pointerdown', function (event) {
      bringToFront(form);
      const onTitle = inMenuTitle(event.target);
      if (takesFocus(event.target) && !onTitle) return;
      if (!form.frame.contains(document.activeElement) || (!onTitle && inMenuBar(document.activeElement))) {
        focusWindow(form);
      }
    });
    // A press where nothing takes the focus would otherwise leave it to the page's body, and a
    // menu title takes it only as its menu opens, once the focus to go back to is known.
    form.frame.addEventListener('mousedown', function (event) {
      if (!takesFocus(event.target) || inMenuTitle(event.target)) event.preventDefault();
    });
  }

  function inMenuTitle(target) {
    return !!(target.closest && target.closest('.menutitle'));
  }

  function inMenuBar(target) {
    return !!(target && target.closest && target.closest('.menubar'));
  }

  function takesFocus(target) {
    const element = target.closest && target.closest('button, textarea, input, .menutitle, .menu .item');
    return !!element && !element.disabled;
  }

  function usable(element) {
    return !!element && document.contains(element) && !element.disabled && !element.hidden;
  }

  function focusWindow(form) {
    let wanted = form.lastFocus;
    if (!usable(wanted)) wanted = elements.get(form.focus);
    if (!usable(wanted)) {
      wanted = null;
      for (const id of form.tabOrder.length ? form.tabOrder : Array.from(elements.keys())) {
        const candidate = elements.get(id);
        if (usable(candidate) && form.client.contains(candidate) && candidate.matches('button, textarea')) {
          wanted = candidate;
          break;
        }
      }
    }
    if (wanted) wanted.focus({ preventScroll: true });
  }

  function bringToFront(form) {
    if (form.holder.style.zIndex !== String(frontOrder)) form.holder.style.zIndex = String(++frontOrder);
  }

  // Narrower than the window, the page shows it smaller, keeping its proportions.
  function fit(form) {
    const width = form.width + 2 * FrameBorder;
    const scale = Math.min(1, (document.documentElement.clientWidth - 8) / width);
    form.frame.style.transform = scale < 1 ? 'scale(' + scale + ')' : '';
    if (form.main) {
      form.holder.style.width = width * scale + 'px';
      form.holder.style.height = form.frame.offsetHeight * scale + 'px';
    }
    snapToDevicePixels(form);
  }

  // A centred or dragged window may start between two device pixels; moved by the fraction,
  // its client area starts on one. Moved in layout, not by a transform, which would blend.
  function snapToDevicePixels(form) {
    const ratio = pixelRatio();
    form.frame.style.left = '';
    form.frame.style.top = '';
    const corner = form.client.getBoundingClientRect();
    const shift = function (css) {
      // Up and left, never past the page's far edges.
      return Math.floor(((Math.floor(css * ratio + 1 / 128) - css * ratio) / ratio) * 64) / 64;
    };
    const x = shift(corner.left);
    const y = shift(corner.top);
    if (x) form.frame.style.left = x + 'px';
    if (y) form.frame.style.top = y + 'px';
  }

  function fitAll() {
    forms.forEach(function (form) {
      if (!form.holder.hidden) fit(form);
    });
    keepWindowsInside();
  }
  window.addEventListener('resize', fitAll);

  function showForm(id) {
    const form = forms.get(id);
    if (!form || ended) return;
    form.holder.hidden = false;
    fit(form);
    if (!form.main && !form.placed) placeNewWindow(form);
    bringToFront(form);
    if (form.main) document.title = form.caption;
    // Shown, a window is the active one, as on the desktop.
    if (!document.querySelector('dialog[open]')) focusWindow(form);
  }

  // A new window opens beside the game's controls, covering none of them, where the page has room:
  // to their right, their left or below them. Where it has not (a phone), it opens over the game's
  // window, a little down and right, leaving its menu bar free.
  function placeNewWindow(form) {
    const main = forms.get(mainForm);
    const Gap = 8;
    form.placed = true;
    if (!main || main.holder.hidden) {
      moveWindowTo(form, 0, 0);
      return;
    }
    const under = main.frame.getBoundingClientRect();
    const controls = controlsBox(main) || under;
    const box = form.frame.getBoundingClientRect();
    const page = document.documentElement;
    const top = Math.max(0, Math.round(under.top));
    if (controls.right + Gap + box.width <= page.clientWidth) {
      moveWindowTo(form, Math.ceil(controls.right) + Gap, top);
    } else if (controls.left - Gap - box.width >= 0) {
      moveWindowTo(form, Math.floor(controls.left - Gap - box.width), top);
    } else if (controls.bottom + Gap + box.height <= page.clientHeight) {
      moveWindowTo(form, Math.round(under.left), Math.ceil(controls.bottom) + Gap);
    } else {
      moveWindowTo(form, Math.round(under.left) + 40, Math.round(under.top) + 56);
    }
  }

  // Where a window's shown controls and its menu bar lie on the page, all together.
  function controlsBox(form) {
    let box = null;
    for (const element of [form.menubar, ...form.client.children]) {
      if (element.hidden) continue;
      const r = element.getBoundingClientRect();
      if (!r.width || !r.height) continue;
      box = box ? { left: Math.min(box.left, r.left), top: Math.min(box.top, r.top), right: Math.max(box.right, r.right),
                    bottom: Math.max(box.bottom, r.bottom) }
                : { left: r.left, top: r.top, right: r.right, bottom: r.bottom };
    }
    return box;
  }

  function hideForm(id) {
    const form = forms.get(id);
    if (!form) return;
    closeMenus();
    form.holder.hidden = true;
    form.placed = false;
  }

  function formShown(id) {
    const form = forms.get(id);
    return !!form && !ended && !form.holder.hidden;
  }

  function shownFormCount(caption) {
    let count = 0;
    forms.forEach(function (form) {
      if (form.caption === caption && formShown(form.id)) count++;
    });
    return count;
  }

  function hideAllForms() {
    forms.forEach(function (form) {
      hideForm(form.id);
    });
  }

  function setFormBackground(id, rgb) {
    const form = forms.get(id);
    if (form) form.client.style.backgroundColor = hex(rgb);
  }

  function setFormIcon(id, bytes) {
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

  function removeElement(id) {
    const form = forms.get(id);
    if (form) {
      form.holder.remove();
      forms.delete(id);
      if (mainForm === id) mainForm = 0;
      return;
    }
    const element = elements.get(id);
    if (element) {
      element.remove();
      elements.delete(id);
      contexts.delete(id);
    }
  }

  // Controls --------------------------------------------------------------------------------

  const ControlKinds = ['button', 'label', 'cell', 'lamp', 'textbox'];

  function newControl(formId, kind) {
    const id = nextId++;
    const form = forms.get(formId);
    let element;
    switch (ControlKinds[kind]) {
      case 'button':
        element = make('button', 'control button');
        element.type = 'button';
        element.addEventListener('click', function () {
          post(id, 0);
        });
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
        break;
    }
    element.dataset.id = String(id);
    elements.set(id, element);
    form.client.appendChild(element);
    return id;
  }

  function placeControl(id, left, top, width, height) {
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

  // A canvas holds its pixels at device size; its box starts and ends on whole device pixels,
  // within its window's client area, which starts on one itself (snapToDevicePixels), so that the
  // browser shows the pixels as they are, never stretched by a fraction.
  function placeCanvas(canvas) {
    const ratio = pixelRatio();
    const [left, top, width, height] = canvas.rotamoPlace;
    const device = function (css) {
      return Math.max(0, Math.round(css * ratio));
    };
    // Layout keeps 64ths of a CSS pixel. Rounded down, a box ends a hair short of its last device
    // pixel rather than spilling over the next one.
    const css = function (devicePixels, round) {
      return round((devicePixels / ratio) * 64) / 64 + 'px';
    };
    canvas.style.left = css(device(left), Math.round);
    canvas.style.top = css(device(top), Math.round);
    canvas.style.width = css(device(width), Math.floor);
    canvas.style.height = css(device(height), Math.floor);
    canvas.width = Math.max(1, device(width));
    canvas.height = Math.max(1, device(height));
  }

  function setVisible(id, visible) {
    const element = elements.get(id);
    if (visible && element.hidden) noteChange(element);
    element.hidden = !visible;
  }

  function setStacking(id, order) {
    elements.get(id).style.zIndex = String(order);
  }

  function setText(id, text) {
    const element = elements.get(id);
    if (element.tagName === 'TEXTAREA') element.value = text;
    else element.textContent = text;
    noteChange(element);
  }

  // Announcements ---------------------------------------------------------------------------

  // One polite status region speaks what changed since the program last waited, in one sentence:
  // "手持ち 19、BET 1" rather than a bare "19" and then "1".
  const announced = [];
  const changed = new Set();
  let statusRegion = null;

  function announceChanges(id, word) {
    const element = elements.get(id);
    element.rotamoWord = word;
    announced.push(element);
    if (!statusRegion) {
      statusRegion = make('div', 'announcements');
      statusRegion.setAttribute('role', 'status');
      statusRegion.setAttribute('aria-live', 'polite');
      // Out of sight but in the accessibility tree.
      Object.assign(statusRegion.style, {
        position: 'absolute', width: '1px', height: '1px', overflow: 'hidden', whiteSpace: 'nowrap',
        clipPath: 'inset(50%)', margin: '-1px', padding: '0', border: '0',
      });
      document.body.appendChild(statusRegion);
    }
  }

  // What changes before its window first shows is part of the start, not news.
  function noteChange(element) {
    if (element.rotamoWord === undefined) return;
    const form = formOf(element);
    if (form && formShown(form.id)) changed.add(element);
  }

  function announce() {
    if (!changed.size) return;
    const parts = [];
    announced.forEach(function (element) {
      if (!changed.has(element) || element.hidden || !document.contains(element)) return;
      const shown = element.textContent;
      if (shown) parts.push(element.rotamoWord ? element.rotamoWord + ' ' + shown : shown);
    });
    changed.clear();
    if (parts.length && !ended) statusRegion.textContent = parts.join('、');
  }

  function text(id) {
    const element = elements.get(id);
    return element.tagName === 'TEXTAREA' ? element.value : element.textContent;
  }

  function setFont(id, families, points, bold, italic) {
    const style = elements.get(id).style;
    style.fontFamily = families;
    style.fontSize = points + 'pt';
    style.fontWeight = bold ? '700' : '400';
    style.fontStyle = italic ? 'italic' : 'normal';
  }

  // Under forced colours a label over a colour of the program's own keeps its colours; over a
  // system colour it takes the user's colours for it, text and all (page.css), as on the desktop.
  function setColours(id, fore, back, backIsSystem) {
    const element = elements.get(id);
    if (fore >= 0) element.style.color = hex(fore);
    if (back >= 0) {
      element.style.backgroundColor = hex(back);
      element.classList.toggle('ownback', !backIsSystem);
    }
  }

  function setAutoSize(id, on) {
    elements.get(id).classList.toggle('autosize', on);
  }

  function formOf(element) {
    let found = null;
    forms.forEach(function (form) {
      if (form.client.contains(element)) found = form;
    });
    return found;
  }

  // A button that goes grey hands the focus on to the next one that takes it, as on the desktop.
  function setEnabled(id, on) {
    const element = elements.get(id);
    const hadFocus = document.activeElement === element;
    element.disabled = !on;
    if (!hadFocus || on) return;
    const form = formOf(element);
    if (!form) return;
    const order = form.tabOrder;
    const start = order.indexOf(id);
    for (let step = 1; step < order.length; step++) {
      const next = elements.get(order[(start + step) % order.length]);
      if (next && !next.disabled && !next.hidden) {
        next.focus({ preventScroll: true });
        return;
      }
    }
  }

  function setReadOnly(id, on) {
    elements.get(id).readOnly = on;
  }

  function focus(formId, id) {
    const form = forms.get(formId);
    if (form) {
      form.focus = id;
      form.lastFocus = elements.get(id);
    }
    if (formShown(formId)) elements.get(id).focus({ preventScroll: true });
  }

  function hasFocus(id) {
    return document.activeElement === elements.get(id);
  }

  // The focus follows the order of the elements, so the controls named go last, in this order.
  function setTabOrder(formId, ids) {
    const form = forms.get(formId);
    form.tabOrder = ids;
    ids.forEach(function (id) {
      form.client.appendChild(elements.get(id));
    });
  }

  // Names come as numbers, each with its text the first time: a turning reel renames its cells
  // at every tick, from a few dozen names.
  function setAccessibleName(id, key, name) {
    if (name !== null) names[key] = name;
    const element = elements.get(id);
    if (element.rotamoName === key) return;
    element.rotamoName = key;
    element.setAttribute('aria-label', names[key]);
  }

  function setAccessibleDescription(id, description) {
    elements.get(id).setAttribute('aria-description', description);
  }

  // A cell's pixels are all opaque, which its canvas is told; a lamp is transparent around it.
  // The pixels come at device size, so that the browser never stretches them.
  function drawPixels(id, key, rgba, width, height) {
    const canvas = elements.get(id);
    if (rgba) images.set(key, new ImageData(new Uint8ClampedArray(rgba), width, height));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
    let context = contexts.get(id);
    if (!context) {
      context = canvas.getContext('2d', { alpha: !canvas.classList.contains('cell') });
      contexts.set(id, context);
    }
    context.putImageData(images.get(key), 0, 0);
  }

  function forgetPixels(keys) {
    for (const key of keys) images.delete(key);
  }

  // Zoom or a move to another screen changes the ratio; the program then paints its canvases
  // again at the new one. A resolution query matches one ratio only, so it is asked anew each
  // time; zoom also resizes the page, which some browsers tell only that way.
  const PixelRatioChanged = 0;
  let paintedRatio = pixelRatio();
  function pixelRatio() {
    return window.devicePixelRatio || 1;
  }
  function checkPixelRatio() {
    if (pixelRatio() === paintedRatio) return;
    paintedRatio = pixelRatio();
    watchPixelRatio();
    elements.forEach(function (element) {
      if (element.rotamoPlace) placeCanvas(element);
    });
    fitAll();
    post(PixelRatioChanged, 0);
  }
  let ratioQuery = null;
  function watchPixelRatio() {
    if (ratioQuery) ratioQuery.removeEventListener('change', checkPixelRatio);
    ratioQuery = window.matchMedia('(resolution: ' + paintedRatio + 'dppx)');
    ratioQuery.addEventListener('change', checkPixelRatio);
  }
  watchPixelRatio();
  window.addEventListener('resize', checkPixelRatio);

  // Menus -----------------------------------------------------------------------------------

  function menuItemElement(caption) {
    const item = make('div', 'item');
    item.tabIndex = -1;
    item.append(make('span', 'mark'), make('span', 'text', caption), make('span', 'arrow'));
    return item;
  }

  function newMenu(formId, caption) {
    const id = nextId++;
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
  function newMenuItem(parentId, caption, kind) {
    const id = nextId++;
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
  function setMenuChecked(id, checked) {
    const item = elements.get(id);
    const siblings = item.inMenu.querySelectorAll(':scope > .item:not(.submenu)');
    siblings.forEach(function (sibling) {
      sibling.setAttribute('role', 'menuitemradio');
      if (!sibling.hasAttribute('aria-checked')) sibling.setAttribute('aria-checked', 'false');
    });
    item.setAttribute('aria-checked', checked ? 'true' : 'false');
  }

  function openTitle() {
    return document.querySelector('.menutitle[aria-expanded="true"]');
  }

  function openMenu(title, focusFirst) {
    closeMenus(true);
    if (!focusBeforeMenu || focusBeforeMenu.classList.contains('menutitle')) {
      focusBeforeMenu = document.activeElement;
    }
    title.setAttribute('aria-expanded', 'true');
    title.menu.hidden = false;
    title.focus({ preventScroll: true });
    if (focusFirst) focusItem(title.menu, 0);
  }

  function openSubmenu(item, focusFirst) {
    closeSubmenusBelow(item.inMenu);
    item.setAttribute('aria-expanded', 'true');
    item.menu.hidden = false;
    if (focusFirst) focusItem(item.menu, 0);
  }

  function closeSubmenusBelow(menu) {
    menu.querySelectorAll(':scope > .itemholder > .submenu[aria-expanded="true"]').forEach(function (item) {
      item.setAttribute('aria-expanded', 'false');
      item.menu.hidden = true;
      closeSubmenusBelow(item.menu);
    });
  }

  // Keeping the focus in the menu bar when only the menu is to go.
  function closeMenus(keepFocus) {
    document.querySelectorAll('.menutitle[aria-expanded="true"]').forEach(function (title) {
      title.setAttribute('aria-expanded', 'false');
      title.menu.hidden = true;
      closeSubmenusBelow(title.menu);
    });
    if (!keepFocus) leaveMenuBar();
  }

  function leaveMenuBar() {
    const active = document.activeElement;
    if (active && active.closest && active.closest('.menubar')) {
      if (focusBeforeMenu && document.contains(focusBeforeMenu)) focusBeforeMenu.focus({ preventScroll: true });
      else active.blur();
    }
    focusBeforeMenu = null;
  }

  function itemsOf(menu) {
    return Array.from(menu.querySelectorAll(':scope > .item, :scope > .itemholder > .item'));
  }

  function focusItem(menu, index) {
    const items = itemsOf(menu);
    if (items.length) items[(index + items.length) % items.length].focus({ preventScroll: true });
  }

  function activate(item) {
    if (item.classList.contains('submenu')) {
      openSubmenu(item, true);
      return;
    }
    closeMenus();
    post(Number(item.dataset.id), 0);
  }

  function titlesOf(element) {
    const bar = element.closest('.menubar');
    return Array.from(bar.querySelectorAll('.menutitle'));
  }

  function neighbourTitle(element, step) {
    const titles = titlesOf(element);
    const title = element.closest('.menuroot').querySelector('.menutitle');
    return titles[(titles.indexOf(title) + step + titles.length) % titles.length];
  }

  function frontMenuBar() {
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
        if (inSubmenu) {
          closeSubmenusBelow(menu.owner.inMenu);
          menu.owner.focus({ preventScroll: true });
        } else {
          closeMenus(true);
          menu.owner.focus({ preventScroll: true });
        }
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
    focusBeforeMenu = active;
    bar.querySelector('.menutitle').focus({ preventScroll: true });
    return true;
  }

  document.addEventListener('pointerdown', function (event) {
    if (inMenuBar(event.target)) return;
    closeMenus(true);
    // The press gave the focus to a window: it is not to go back anywhere later.
    if (!inMenuBar(document.activeElement)) focusBeforeMenu = null;
  });

  // Boxes -----------------------------------------------------------------------------------

  function newDialog(id, title) {
    const dialog = make('dialog', 'box');
    const heading = make('div', 'titlebar');
    const caption = make('span', 'caption', title);
    caption.id = 'box-title-' + id;
    heading.appendChild(caption);
    dialog.setAttribute('aria-labelledby', caption.id);
    dialog.appendChild(heading);
    return dialog;
  }

  function dialogButton(word, onPress) {
    const button = make('button', 'boxbutton', word);
    button.type = 'button';
    button.addEventListener('click', onPress);
    return button;
  }

  // To the control that had the focus before the box, or, gone grey or hidden meanwhile, to its
  // window's, as the desktop does.
  function giveFocusBack(element) {
    if (usable(element)) {
      element.focus({ preventScroll: true });
      return;
    }
    let owner = null;
    forms.forEach(function (form) {
      if (element && form.frame.contains(element) && formShown(form.id)) owner = form;
    });
    if (owner) focusWindow(owner);
  }

  // Shows the dialog modal and returns the function that answers it once.
  function runDialog(id, dialog, mayCancel) {
    const returnFocus = document.activeElement;
    let answered = false;
    const answer = function (value) {
      if (answered) return;
      answered = true;
      dialog.close();
      dialog.remove();
      giveFocusBack(returnFocus);
      post(id, value);
    };
    dialog.addEventListener('cancel', function (event) {
      event.preventDefault();
      if (mayCancel) mayCancel(answer);
    });
    dialog.addEventListener('keydown', function (event) {
      if (event.key === 'Escape') {
        event.preventDefault();
        if (mayCancel) mayCancel(answer);
      }
    });
    // The browser may close a dialog on its own after repeated Esc; a box without Cancel comes back.
    dialog.addEventListener('close', function () {
      if (!answered && document.contains(dialog)) dialog.showModal();
    });
    document.body.appendChild(dialog);
    dialog.showModal();
    return answer;
  }

  function openMessageBox(title, prompt, yesNo) {
    const id = nextId++;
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

  function openColourChooser(initial) {
    const id = nextId++;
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

  // The end -----------------------------------------------------------------------------------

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

  function showEnded() {
    ended = true;
    closeMenus();
    showNotice('ゲームは終了しました。', 'status', 'ended');
  }

  // A trap, an abort or a script error in a call from the program leaves it stopped for good: the
  // game gives way to a notice, once, and the cause goes to the console.
  let stopped = false;
  function showStopped(cause) {
    console.error('The game stopped because of an error: ' + ((cause && cause.stack) || cause));
    if (stopped) return;
    stopped = true;
    ended = true;
    closeMenus();
    forms.forEach(function (form) {
      form.holder.hidden = true;
    });
    document.querySelectorAll('dialog').forEach(function (dialog) {
      dialog.remove();
    });
    showNotice('エラーのため、ゲームが止まりました。', 'alert', 'ended stopped');
  }

  window.addEventListener('error', function (event) {
    showStopped(event.error || event.message);
  });
  window.addEventListener('unhandledrejection', function (event) {
    showStopped(event.reason);
  });

  // For the tests alone: a fault of the kind named before the page loaded, thrown in the program's
  // next call for an event. Set later, or by nothing, it does nothing.
  const injectedFault = window.rotamoInjectFault;
  function faultOnce() {
    const kind = injectedFault;
    if (!kind || faultOnce.done) return;
    faultOnce.done = true;
    if (kind === 'script') throw new Error('injected script error');
    if (kind === 'abort') abort('injected abort');
    // A real trap: a module of one function whose body is unreachable.
    if (kind === 'trap') {
      new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array([
        0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 7, 5, 1, 1, 102, 0, 0, 10, 5, 1, 3, 0, 0, 11
      ]))).exports.f();
    }
  }

  function programFinished() {
    window.rotamoFinished = true;
    window.dispatchEvent(new Event('rotamo-finished'));
  }

  return {
    post: post, takeEvent: takeEvent, waitForEvent: waitForEvent,
    newForm: newForm, showForm: showForm, hideForm: hideForm, formShown: formShown,
    shownFormCount: shownFormCount, hideAllForms: hideAllForms, setFormBackground: setFormBackground,
    setFormIcon: setFormIcon, removeElement: removeElement,
    newControl: newControl, placeControl: placeControl, setVisible: setVisible, setStacking: setStacking,
    setText: setText, text: text, setFont: setFont, setColours: setColours, setAutoSize: setAutoSize,
    setEnabled: setEnabled, setReadOnly: setReadOnly, focus: focus, hasFocus: hasFocus,
    setTabOrder: setTabOrder, setAccessibleName: setAccessibleName,
    setAccessibleDescription: setAccessibleDescription, announceChanges: announceChanges, drawPixels: drawPixels,
    forgetPixels: forgetPixels, pixelRatio: pixelRatio,
    newMenu: newMenu, newMenuItem: newMenuItem, setMenuChecked: setMenuChecked,
    openMessageBox: openMessageBox, openColourChooser: openColourChooser,
    showEnded: showEnded, showStopped: showStopped, programFinished: programFinished,
    forms: forms, elements: elements, images: images
  };
})();

// The page's head has started compiling the program (index.html); it is instantiated once this
// script has the imports. A server that does not call the file application/wasm makes streaming
// fail, and the bytes are then compiled as they are.
if (Module.compiledWasm) {
  Module.instantiateWasm = function (imports, receiveInstance) {
    Module.compiledWasm
      .catch(function () {
        return fetch('rotamo.wasm').then(function (response) {
          return response.arrayBuffer();
        }).then(function (bytes) {
          return WebAssembly.compile(bytes);
        });
      })
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receiveInstance(instance, module);
        });
      })
      .catch(function (error) {
        RotamoPage.showStopped(error);
      });
    return {};
  };
}

// An abort (the runtime's own, or a trap it caught) stops the program.
Module.onAbort = function (what) {
  RotamoPage.showStopped(what);
};

// At the program's first wait its main hands the page back its frame, which the runtime takes for
// the program's exit and reports by throwing; the program goes on, so nothing is thrown for that.
Module.quit = function (status, toThrow) {
  if (!toThrow || toThrow.name !== 'ExitStatus') throw toThrow;
};
