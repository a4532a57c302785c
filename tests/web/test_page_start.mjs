// The game's window is in the page's HTML, so the browser paints it before the program has
// arrived, exactly as the program then shows it; what is pressed meanwhile is kept, and handled in
// order, once each, when the program has taken the window over (platform/web/page/script/StartWindow.js).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, writeFileSync } from 'node:fs';
import path from 'node:path';
import { control, gameReady, mark, openGame } from './lib/game-page.mjs';

const shots = process.env.ROTAMO_SCREENSHOTS || path.resolve('tests/web/screenshots');
mkdirSync(shots, { recursive: true });

// The page painted, and still the window of its HTML: the program has not taken it over.
const paintedBeforeTakeOver = () => performance.getEntriesByName('first-contentful-paint').length > 0
  && document.querySelector('.holder.main[data-made]');

// The pixels where two screenshots differ, as a count and the first few places.
async function differences(page, first, second) {
  return page.evaluate(async (a, b) => {
    const pixels = async (base64) => {
      const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
      const context = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
      context.drawImage(bitmap, 0, 0);
      return { width: bitmap.width, data: context.getImageData(0, 0, bitmap.width, bitmap.height).data };
    };
    const [one, two] = [await pixels(a), await pixels(b)];
    if (one.data.length !== two.data.length) return { count: -1, places: ['the sizes differ'] };
    const places = [];
    let count = 0;
    for (let i = 0; i < one.data.length; i += 4) {
      if (one.data[i] === two.data[i] && one.data[i + 1] === two.data[i + 1] && one.data[i + 2] === two.data[i + 2]) continue;
      if (++count <= 5) places.push(`(${(i / 4) % one.width}, ${Math.floor(i / 4 / one.width)})`);
    }
    return { count, places };
  }, first, second);
}

test('the first painted frame, before the program has arrived, has the same pixels as the window the program then shows', async (t) => {
  const { page, release, errors } = await openGame(t, { holdWasm: true });
  await page.waitForFunction(paintedBeforeTakeOver);
  const first = await page.screenshot({ encoding: 'base64' });
  writeFileSync(path.join(shots, 'page_first_frame.png'), Buffer.from(first, 'base64'));
  release();
  await page.waitForFunction(gameReady);
  // Its show's frame drawn (it fits and focuses the window then), and the one after.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const taken = await page.screenshot({ encoding: 'base64' });
  writeFileSync(path.join(shots, 'page_taken_over.png'), Buffer.from(taken, 'base64'));
  assert.deepEqual(await differences(page, first, taken), { count: 0, places: [] });
  assert.equal(await page.$eval('.holder.main button[data-id="2"]', (start) => start.textContent), 'START!!');
  assert.deepEqual(errors, []);
});

test('BET and START pressed before the program has arrived are handled once it has, in that order, once each', async (t) => {
  const { page, release } = await openGame(t, { holdWasm: true });
  await page.waitForFunction(paintedBeforeTakeOver);
  await mark(page);
  await page.click(control('Command5'));
  await page.click(control('Command1'));
  assert.ok(await page.evaluate(() => !!document.querySelector('.holder.main[data-made]')), 'still the page\'s own window');
  release();
  await page.waitForFunction(gameReady);
  await mark(page);
  // START with a coin staked sets the reels turning; before the stake it would have asked Yes/No.
  await page.waitForFunction((selector) => !document.querySelector(selector).disabled, {}, control('Command2'));
  const state = await page.evaluate((names) => names.map((name) => document.querySelector(name).textContent),
                                    [control('Label4'), control('Label5')]);
  assert.deepEqual(state, ['19', '1']);
  assert.equal(await page.$('dialog[open]'), null);
});

test('a key pressed before the program has arrived is handled once it has: F10 reaches the menu bar', async (t) => {
  const { page, release } = await openGame(t, { holdWasm: true });
  await page.waitForFunction(paintedBeforeTakeOver);
  await page.keyboard.press('F10');
  release();
  await page.waitForFunction(gameReady);
  await page.waitForFunction(() => document.activeElement.classList.contains('menutitle'));
  assert.equal(await page.evaluate(() => document.activeElement.textContent), '(ファイル)');
});

// As Lighthouse emulates its phone, 412 CSS pixels wide at 1.75: the program takes the window over
// exactly as it stood, scaled as it was, so the browser sees no larger picture painted after the
// first frame, and the largest contentful paint is that frame's.
test('the largest contentful paint is the first frame\'s, the program taking the window over as it stood', async (t) => {
  const { page } = await openGame(t, {
    beforeLoad: async (fresh) => {
      await fresh.setViewport({ width: 412, height: 823, deviceScaleFactor: 1.75, isMobile: true, hasTouch: true });
      await fresh.evaluateOnNewDocument(() => {
        window.largest = [];
        new PerformanceObserver((list) => {
          for (const entry of list.getEntries()) window.largest.push(entry.startTime);
        }).observe({ type: 'largest-contentful-paint', buffered: true });
      });
    },
  });
  const frames = (n) => page.evaluate((count) => new Promise((resolve) => {
    const next = (left) => (left ? requestAnimationFrame(() => next(left - 1)) : resolve());
    next(count);
  }), n);
  // The program's first turn paints the canvases; a press ends what the browser counts.
  await frames(3);
  await mark(page);
  await page.click(control('Command5'));
  await frames(3);
  const [first, largest] = await page.evaluate(() => [performance.getEntriesByName('first-contentful-paint')[0].startTime, window.largest]);
  assert.deepEqual(largest, [first]);
});
