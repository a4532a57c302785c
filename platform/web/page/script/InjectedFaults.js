// For the tests alone (TestPage.js): a fault of the kind named before the page loaded, thrown in
// the program's next call that takes an event. Set later, or by nothing, it does nothing.
// abort is the runtime's own, beside which the joined script stands.
/* global abort */

const injectedFault = window.rotamoInjectFault;
let thrown = false;

export function faultOnce() {
  const kind = injectedFault;
  if (!kind || thrown) return;
  thrown = true;
  if (kind === 'script') throw new Error('injected script error');
  if (kind === 'abort') abort('injected abort');
  // A real trap: a module of one function whose body is unreachable.
  if (kind === 'trap') {
    new WebAssembly.Instance(new WebAssembly.Module(new Uint8Array([
      0, 97, 115, 109, 1, 0, 0, 0, 1, 4, 1, 96, 0, 0, 3, 2, 1, 0, 7, 5, 1, 1, 102, 0, 0, 10, 5, 1, 3, 0, 0, 11
    ]))).exports.f();
  }
}
