// The built page (build folder's web/) opened in Chromium for one test, and what the tests read
// back from it: the game window's controls by their window names, boxes, pixels.
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { after } from 'node:test';
import { launchChromium, serveFolders, watchPolicy } from './browser.mjs';

export const webFolder = process.env.ROTAMO_WEB_FOLDER || path.resolve('web');

// The game's window shown and the program's: nothing is left of the window the page's HTML shows
// before the program has taken it over (platform/web/page/script/StartWindow.js).
export const gameReady = () => !document.querySelector('[data-made]') && document.querySelector('.holder.main:not([hidden]) .cell[aria-label]');

// The page's own files as its index.html names them: itself, then its style sheet, script and
// WebAssembly, each named after what it holds.
export function pageFiles(folder = webFolder) {
  const page = readFileSync(path.join(folder, 'index.html'), 'utf8');
  const named = (pattern) => pattern.exec(page)[1];
  return ['index.html', named(/<link rel="stylesheet" href="([^"]+)"/), named(/scriptFile: '([^']+)'/), named(/wasmFile: '([^']+)'/)];
}

// The game window's controls in the order the game makes them, which the elements' numbers keep.
export const ControlNames = [
  'Command1', 'Command2', 'Command3', 'Command4', 'Command5',
  'Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'Label6',
  'Image1(0)', 'Image1(1)', 'Image1(2)', 'Image3(0)', 'Image3(1)', 'Image3(2)', 'Image4(0)', 'Image4(1)', 'Image4(2)',
  'Image2(0)', 'Image2(1)', 'Image2(2)', 'Image2(3)',
  ...Array.from({ length: 9 }, (_, i) => `Shape1(${i})`),
];

// One browser a language for all the tests of a file, each test in a context of its own: starting
// Chromium took more of the page tests' time than most tests themselves.
const browsers = new Map();
function browserFor(lang) {
  if (!browsers.has(lang)) browsers.set(lang, launchChromium({ lang }));
  return browsers.get(lang);
}
after(async () => {
  for (const browser of browsers.values()) await (await browser).close();
});

// beforeLoad(page) runs on the new page before it loads, to watch it from its first moment.
// folder is the served folder, the built one unless a test serves a copy of its own; folders
// serves several, each under its prefix, and address is the page opened. datedOnly: the server
// says when each file was changed and nothing of caching (lib/browser.mjs). holdWasm holds the
// answer for the program's WebAssembly back until release() is called: the page is loaded, and
// shows its window, but the program has not taken it over.
// ownBrowser starts a browser for the test alone, on a profile of its own, for what Chromium
// refuses in a context like the shared browser's (installing the page as an app); so does
// screenRatio, a headless screen of that pixel ratio, which is the browser's own.
export async function openGame(t, { lang = 'ja-JP', width = 1024, height = 768, screenRatio = null, touch = false, beforeLoad = null,
                                    folder = webFolder, ownBrowser = false, folders = { '/': folder }, address = '/index.html',
                                    datedOnly = false, holdWasm = false } = {}) {
  const server = await serveFolders(folders, {}, { datedOnly });
  // A context of its own has a fresh profile too: no storage, cache or worker of an earlier test.
  const browser = ownBrowser || screenRatio ? await launchChromium({ lang, width, height, screenRatio }) : null;
  const context = browser ? browser.defaultBrowserContext() : await (await browserFor(lang)).createBrowserContext();
  t.after(async () => {
    await (browser || context).close();
    await server.close();
  });
  // A window of its own screen holds one tab already, laid out at that screen's size.
  const page = screenRatio ? (await browser.pages())[0] : await context.newPage();
  if (!screenRatio)
    await page.setViewport(touch ? { width, height, isMobile: true, hasTouch: true, deviceScaleFactor: 1 } : { width, height });
  const errors = [];
  // Told at once as well: a program stopped by a trap shows in a later test only as a box that never opened.
  page.on('pageerror', (error) => {
    errors.push(error.message);
    console.error(`page error: ${error.message}`);
  });
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const violations = await watchPolicy(t, page);
  if (beforeLoad) await beforeLoad(page);
  let release = () => {};
  if (holdWasm) {
    const held = new Promise((resolve) => { release = resolve; });
    await page.setRequestInterception(true);
    page.on('request', async (request) => {
      if (request.url().endsWith('.wasm')) await held;
      request.continue();
    });
  }
  await page.goto(`${server.origin}${address}`, { waitUntil: 'load' });
  if (!holdWasm) await page.waitForFunction(gameReady);
  return { page, errors, requests, violations, origin: server.origin, server, context, release };
}

// A selector for one of the game window's controls.
export async function mark(page) {
  await page.evaluate((names) => {
    const client = document.querySelector('.holder.main .client');
    const controls = Array.from(client.children).sort((a, b) => Number(a.dataset.id) - Number(b.dataset.id));
    controls.forEach((element, i) => element.setAttribute('data-name', names[i]));
  }, ControlNames);
}

export const control = (name) => `.holder.main [data-name="${name}"]`;

// Each control's box in CSS pixels from the client area's corner, as laid out (scale undone).
export async function boxes(page) {
  await mark(page);
  return page.evaluate(() => {
    const client = document.querySelector('.holder.main .client');
    const origin = client.getBoundingClientRect();
    const scale = origin.width / client.offsetWidth;
    const result = { scale, client: { width: origin.width, height: origin.height } };
    client.querySelectorAll('[data-name]').forEach((element) => {
      // A hidden control has no box; shown for the moment of reading, it has the one it would have.
      const shown = !element.hidden;
      element.hidden = false;
      const box = element.getBoundingClientRect();
      element.hidden = !shown;
      result[element.dataset.name] = {
        left: (box.left - origin.left) / scale, top: (box.top - origin.top) / scale,
        width: box.width / scale, height: box.height / scale, shown,
      };
    });
    return result;
  });
}

export async function click(page, name) {
  await mark(page);
  await page.click(control(name));
}

export async function text(page, name) {
  await mark(page);
  return page.$eval(control(name), (element) => element.textContent);
}

export async function openBox(page) {
  await page.waitForSelector('dialog[open]');
  return page.$eval('dialog[open]', (dialog) => ({
    title: dialog.querySelector('.titlebar .caption').textContent,
    prompt: dialog.querySelector('.prompt') ? dialog.querySelector('.prompt').textContent : null,
    buttons: Array.from(dialog.querySelectorAll('.buttons button')).map((button) => button.textContent),
  }));
}

export async function pressBoxButton(page, word) {
  const dialog = await page.$('dialog[open]');
  const buttons = await dialog.$$('.buttons button');
  for (const button of buttons) {
    if ((await button.evaluate((b) => b.textContent)) === word) {
      await button.click();
      await page.waitForFunction((box) => !box.open, { timeout: 5000 }, dialog);
      return;
    }
  }
  throw new Error(`no button ${word}`);
}

// Chooses a command of the game window's menus with the mouse: title, then items in turn.
export async function chooseMenu(page, ...captions) {
  const [title, ...items] = captions;
  const titles = await page.$$('.holder.main .menutitle');
  for (const element of titles) if ((await element.evaluate((e) => e.textContent)) === title) await element.click();
  for (const caption of items) {
    const found = await page.evaluateHandle((wanted) => Array.from(document.querySelectorAll('.menu:not([hidden]) > .item, .menu:not([hidden]) > .itemholder > .item'))
      .find((item) => item.querySelector('.text').textContent === wanted), caption);
    await found.asElement().click();
  }
}

// The pixels of a canvas, as [r, g, b, a] at (x, y).
export async function canvasPixels(page, name) {
  await mark(page);
  return page.$eval(control(name), (canvas) => {
    const data = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
    return { width: canvas.width, height: canvas.height, data: Array.from(data) };
  });
}

export function pixelAt(image, x, y) {
  const i = (y * image.width + x) * 4;
  return image.data.slice(i, i + 4);
}
