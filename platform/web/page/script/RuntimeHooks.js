// How the runtime starts the program, and what it does at an abort or an exit. Module is the
// runtime's, which the page's head has begun (index.html).
/* global Module */

import { showStopped } from './EndNotices.js';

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
        showStopped(error);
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
