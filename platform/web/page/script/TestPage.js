// The script of the page the tests load, from here: the shipped page's (Page.js), but open to the
// tests, who wrap its calls and read its windows, elements and pictures; with a fault thrown on
// request (InjectedFaults.js); and telling them when the program's main is over.

import { images } from './CanvasPixels.js';
import { faultOnce } from './InjectedFaults.js';
import { programCalls } from './ProgramCalls.js';
import './RuntimeHooks.js';
import { elements, forms } from './Shared.js';

globalThis.RotamoPage = Object.assign({}, programCalls, {
  takeEvent: function () {
    const event = programCalls.takeEvent();
    if (event) faultOnce();
    return event;
  },
  programFinished: function () {
    programCalls.programFinished();
    window.rotamoFinished = true;
  },
  forms: forms,
  elements: elements,
  images: images,
});
