// Runs the built program once, headless, and writes out the window it built at its start, for the
// page's HTML to show before the program has arrived (make_page_folder.py): the elements as the
// page's script made them, the rules that place, size and paint them (the page's policy lets no
// style attribute in), and the window's icon. The start is fixed, nothing being stored, so that
// first frame is exact; the program takes those very elements over (script/StartWindow.js).
//
// Usage: node make_start_window.cjs PAGE_HTML PROGRAM_FOLDER OUTPUT_JSON
// The program (rotamo.js, rotamo.wasm) runs in jsdom (Debian's node-jsdom, found through
// NODE_PATH) as a Japanese page at one device pixel to a CSS pixel, wide enough for the window at
// full size. jsdom lays nothing out and paints nothing: what the page's script asks of layout
// comes out as zero, and what the program puts on a canvas is kept here and written as a PNG.
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const zlib = require('node:zlib');
const { JSDOM } = require('jsdom');

const [pageHtml, programFolder, output] = process.argv.slice(2);
const WideEnough = 4096;
// Each side of a window's frame, in CSS pixels: its border and padding (FrameBorder in script/Shared.js).
const FrameEdge = 4;

function fail(message) {
  console.error('make_start_window.cjs: ' + message);
  process.exit(1);
}

// The page as index.html has it, without its scripts, which jsdom does not run.
const dom = new JSDOM(fs.readFileSync(pageHtml, 'utf8'), {
  runScripts: 'outside-only', pretendToBeVisual: true, url: 'https://rotamo.invalid/index.html',
});
const window = dom.window;
const document = window.document;
Object.defineProperty(window.navigator, 'language', { value: 'ja-JP' });
Object.defineProperty(document.documentElement, 'clientWidth', { value: WideEnough });
window.MessageChannel = MessageChannel;
window.matchMedia = () => ({ matches: false, addEventListener() {}, removeEventListener() {} });
window.ImageData = class {
  constructor(data, width, height) {
    Object.assign(this, { data, width, height });
  }
};
window.HTMLCanvasElement.prototype.getContext = function () {
  const canvas = this;
  return { canvas, putImageData(image) { canvas.startPixels = image; } };
};

// Every element the page's script makes, in order: the page finds each again by that number.
const made = [];
const createElement = document.createElement.bind(document);
document.createElement = (tag) => {
  const element = createElement(tag);
  made.push(element);
  return element;
};

window.onerror = (message) => fail('the program failed: ' + message);
window.Module = {
  compiledWasm: WebAssembly.compile(fs.readFileSync(path.join(programFolder, 'rotamo.wasm'))),
  onAbort: (what) => fail('the program aborted: ' + what),
};
window.eval(fs.readFileSync(path.join(programFolder, 'rotamo.js'), 'utf8'));

// The window stands as it starts once it is shown and the frames after its show have been drawn.
const shownWindow = () => document.querySelector('#desk > .holder.main:not([hidden])');
const nextFrame = () => new Promise((resolve) => window.requestAnimationFrame(resolve));
async function started() {
  for (let waited = 0; !shownWindow(); waited += 10) {
    if (waited > 60000) fail('the program showed no window');
    await new Promise((resolve) => setTimeout(resolve, 10));
  }
  await nextFrame();
  await nextFrame();
}

// A PNG of RGBA pixels, as the canvas holds them.
function png(image) {
  const crcTable = Array.from({ length: 256 }, (_, n) => {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    return c >>> 0;
  });
  const crc = (bytes) => {
    let c = 0xffffffff;
    for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
    return (c ^ 0xffffffff) >>> 0;
  };
  const chunk = (type, data) => {
    const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
    const length = Buffer.alloc(4);
    length.writeUInt32BE(data.length);
    const check = Buffer.alloc(4);
    check.writeUInt32BE(crc(body));
    return Buffer.concat([length, body, check]);
  };
  const { width, height, data } = image;
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8 bits a channel, RGBA, no interlace
  const rows = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; y++) rows.set(data.subarray(y * width * 4, (y + 1) * width * 4), y * (width * 4 + 1) + 1);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk('IHDR', header),
                        chunk('IDAT', zlib.deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

// What fit() (script/WindowFitting.js) sets from the page's width: the first frame is fitted by
// the page's first script and these rules instead (startRules).
function fittingStyle(element) {
  if (element.classList.contains('holder')) return ['width', 'height', 'left', 'top'];
  if (element.classList.contains('window')) return ['transform', '--window-scale', 'padding', 'left', 'top'];
  return [];
}

function declarations(element, leftOut) {
  const style = element.style;
  const parts = [];
  for (let i = 0; i < style.length; i++) {
    const name = style[i];
    if (!leftOut.includes(name)) parts.push(`${name}: ${style.getPropertyValue(name)}`);
  }
  return parts;
}

// The main window is fitted to a narrow page as fit() does, by the scale the page's first script
// works out (index.html): the frame scaled, its holder the scaled frame's size.
function fittingRules(holder, selectorOf) {
  const frame = holder.querySelector(':scope > .window');
  const client = frame.querySelector(':scope > .client');
  const bars = ['var(--titlebar-height)'];
  if (!frame.querySelector(':scope > .menubar').hidden) bars.push('var(--menubar-height)');
  const edges = '2 * var(--frame-edge)';
  return [
    `${selectorOf(holder)} { width: calc((${client.style.width} + ${edges}) * var(--start-scale, 1)); ` +
      `height: calc((${client.style.height} + ${bars.join(' + ')} + ${edges}) * var(--start-scale, 1)); }`,
    `${selectorOf(frame)} { transform: scale(var(--start-scale, 1)); --window-scale: var(--start-scale, 1); }`,
  ];
}

async function main() {
  await started();
  const desk = document.getElementById('desk');
  const holder = shownWindow();
  const number = new Map();
  made.forEach((element, index) => number.set(element, index));
  const selectorOf = (element) => `[data-made="${number.get(element)}"]`;
  const pictures = new Map();
  const rules = fittingRules(holder, selectorOf);
  const frameWidth = parseFloat(holder.querySelector('.client').style.width) + 2 * FrameEdge;
  for (const element of desk.querySelectorAll('*')) {
    if (!number.has(element)) fail(`an element of the window was not made by the page's script: ${element.outerHTML.slice(0, 80)}`);
    const style = declarations(element, fittingStyle(element));
    if (element.startPixels) {
      const url = 'data:image/png;base64,' + png(element.startPixels).toString('base64');
      if (!pictures.has(url)) pictures.set(url, []);
      pictures.get(url).push(selectorOf(element));
    }
    if (style.length) rules.push(`${selectorOf(element)} { ${style.join('; ')}; }`);
    element.removeAttribute('style');
    element.setAttribute('data-made', String(number.get(element)));
    if (element.startPixels) element.setAttribute('data-picture', String(number.get(element)));
  }
  // A canvas shows its picture as its background until the program paints the same pixels on it.
  for (const [url, selectors] of pictures)
    rules.push(`${selectors.map((selector) => selector.replace('data-made', 'data-picture')).join(', ')} ` +
               `{ background: url(${url}) 0 0 / 100% 100%; }`);
  // The control the window gives the focus to as it shows.
  const focused = document.activeElement;
  if (focused && focused !== document.body && desk.contains(focused)) focused.setAttribute('autofocus', '');
  const icon = holder.querySelector('.titlebar .icon');
  fs.writeFileSync(output, JSON.stringify({
    markup: desk.innerHTML, style: rules.join('\n') + '\n', icon: icon ? icon.getAttribute('src') : null,
    frameWidth,
  }));
  process.exit(0);
}

main().catch((error) => fail(error.stack || String(error)));
