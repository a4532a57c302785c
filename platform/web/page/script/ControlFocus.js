// The focus among a window's controls: given, asked for, passed on, and the order Tab follows.

import { formOf } from './Controls.js';
import { elements, forms } from './Shared.js';
import { formShown } from './WindowFrames.js';

// A button that goes grey hands the focus on to the next one that takes it, as on the desktop.
export function setEnabled(id, on) {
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

export function focus(formId, id) {
  const form = forms.get(formId);
  if (form) {
    form.focus = id;
    form.lastFocus = elements.get(id);
  }
  if (formShown(formId)) elements.get(id).focus({ preventScroll: true });
}

export function hasFocus(id) {
  return document.activeElement === elements.get(id);
}

// The focus follows the order of the elements, so the controls named go last, in this order.
export function setTabOrder(formId, ids) {
  const form = forms.get(formId);
  form.tabOrder = ids;
  ids.forEach(function (id) {
    form.client.appendChild(elements.get(id));
  });
}
