// How the runtime starts the program, and what it does at an abort or an exit. Module is the
// runtime's, which the page's head has begun (index.html).
/* global Module */

import { showStopped } from './EndNotices.js';

// The page's head has started compiling the program (index.html); it is instantiated once this
// script has the imports. A program file that did not load stops the game with the page's notice
// of which file and how; anything else that fails here is the program's own error.
if (Module.compiledWasm) {
  Module.instantiateWasm = function (imports, receiveInstance) {
    Module.compiledWasm
      .then(function (module) {
        return WebAssembly.instantiate(module, imports).then(function (instance) {
          receiveInstance(instance, module);
        });
      })
      .catch(function (error) {
        if (error && error.name === 'LoadError' && Module.loadFailed) Module.loadFailed(error.message);
        else showStopped(error);
      });
    return {};
  };
}

// An abort (the runtime's own, or a trap it caught) stops the program.
Module.onAbort = function (what) {
  showStopped(what);
};

// At the program's first wait its main hands the page back its frame, which the runtime takes for
// the program's exit and reports by throwing; the program goes on, so nothing is thrown for that.
Module.quit = function (status, toThrow) {
  if (!toThrow || toThrow.name !== 'ExitStatus') throw toThrow;
};
