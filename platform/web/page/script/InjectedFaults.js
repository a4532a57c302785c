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
