// What the program calls (platform/web/Page.cpp, MessageLoop.cpp), all in one object, which the
// page's entry module publishes as RotamoPage (Page.js, TestPage.js).

import { drawPixels, forgetPixels } from './CanvasPixels.js';
import { openColourChooser } from './ColourChooser.js';
import { focus, hasFocus, setEnabled, setTabOrder } from './ControlFocus.js';
import {
  newControl, placeControl, setAccessibleDescription, setAccessibleName, setAutoSize, setColours, setFont, setReadOnly,
  setStacking, setText, setVisible, text,
} from './Controls.js';
import { programFinished, showEnded } from './EndNotices.js';
import { returnUntil, startTurns, takeEvent, waitForEvent } from './EventQueue.js';
import { newMenu, newMenuItem, setMenuChecked } from './Menus.js';
import { openMessageBox } from './MessageBoxes.js';
import { pixelRatio } from './PixelRatio.js';
import { announce } from './StatusRegion.js';
import {
  formShown, hideAllForms, hideForm, newForm, removeElement, setFormBackground, setFormIcon, showForm, shownFormCount,
} from './WindowFrames.js';

export const programCalls = {
  takeEvent: takeEvent, waitForEvent: waitForEvent, startTurns: startTurns, returnUntil: returnUntil,
  newForm: newForm, showForm: showForm, hideForm: hideForm, formShown: formShown,
  shownFormCount: shownFormCount, hideAllForms: hideAllForms, setFormBackground: setFormBackground,
  setFormIcon: setFormIcon, removeElement: removeElement,
  newControl: newControl, placeControl: placeControl, setVisible: setVisible, setStacking: setStacking,
  setText: setText, text: text, setFont: setFont, setColours: setColours, setAutoSize: setAutoSize,
  setEnabled: setEnabled, setReadOnly: setReadOnly, focus: focus, hasFocus: hasFocus,
  setTabOrder: setTabOrder, setAccessibleName: setAccessibleName,
  setAccessibleDescription: setAccessibleDescription, announce: announce, drawPixels: drawPixels,
  forgetPixels: forgetPixels, pixelRatio: pixelRatio,
  newMenu: newMenu, newMenuItem: newMenuItem, setMenuChecked: setMenuChecked,
  openMessageBox: openMessageBox, openColourChooser: openColourChooser,
  showEnded: showEnded, programFinished: programFinished,
};
