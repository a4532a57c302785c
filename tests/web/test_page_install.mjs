// The served page as a phone installs it: a valid manifest with the sun's icons, installable, and
// a worker that keeps the page's own four files, so that it plays offline after one visit and a
// new build reaches a player who comes back.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { click, control, mark, openGame, webFolder } from './lib/game-page.mjs';

const PageFiles = ['index.html', 'page.css', 'rotamo.js', 'rotamo.wasm'];

// A copy of the built folder for one test, which it may change as a new build would.
function ownFolder(t) {
  const folder = mkdtempSync(path.join(tmpdir(), 'rotamo-page-'));
  cpSync(webFolder, folder, { recursive: true });
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// The cache a build's worker keeps: named after the four files.
function buildCache(folder) {
  const hash = createHash('sha256');
  for (const name of PageFiles) hash.update(readFileSync(path.join(folder, name)));
  return `rotamo-${hash.digest('hex').slice(0, 16)}`;
}

const gameReady = () => document.querySelector('.holder.main:not([hidden]) .cell[aria-label]');

async function keptCaches(page) {
  return page.evaluate(async () => Promise.all((await caches.keys()).map(async (name) => ({
    name, files: (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname).sort(),
  }))));
}

// Plays a bet: the page answers and the program runs.
async function bets(page) {
  await click(page, 'Command5');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '1', {}, control('Label5'));
  await mark(page);
  assert.equal(await page.$eval(control('Label4'), (e) => e.textContent), '19');
}

test('the manifest is valid, the page installable, and its icons the sun at 192 and 512, plain and maskable', async (t) => {
  // Chromium installs nothing from a private context, as the shared browser's are.
  const { page, origin } = await openGame(t, { ownBrowser: true });
  await page.evaluate(() => navigator.serviceWorker.ready);
  const session = await page.createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  assert.equal(manifest.url, `${origin}/manifest.webmanifest`);
  assert.deepEqual(manifest.errors, []);
  assert.deepEqual((await session.send('Page.getInstallabilityErrors')).installabilityErrors, []);
  const data = JSON.parse(manifest.data);
  assert.equal(data.name, '今日の調子は？');
  assert.equal(data.display, 'standalone');
  assert.equal(new URL(data.start_url, manifest.url).href, `${origin}/index.html`);
  assert.equal(data.background_color, '#3a6e8f');
  assert.equal(data.theme_color, '#0a246a');
  assert.deepEqual(data.icons.map((icon) => `${icon.sizes} ${icon.purpose}`),
                   ['192x192 any', '512x512 any', '192x192 maskable', '512x512 maskable']);

  // Each icon decoded, and read at the middle of each of the sun's 32 × 32 map pixels.
  const read = await page.evaluate(async (icons) => Promise.all(icons.map(async (icon) => {
    const bytes = Uint8Array.from(atob(icon.src.replace(/^data:image\/png;base64,/, '')), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes], { type: 'image/png' }));
    const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
    const at = (x, y) => Array.from(pixels.slice((y * bitmap.width + x) * 4, (y * bitmap.width + x) * 4 + 4)).join(',');
    // The plain icons are the map enlarged; the maskable ones, ×3 and ×9, stand centred.
    const scale = icon.purpose === 'any' ? bitmap.width / 32 : (bitmap.width === 192 ? 3 : 9);
    const offset = (bitmap.width - 32 * scale) / 2;
    const map = [];
    for (let y = 0; y < 32; ++y) for (let x = 0; x < 32; ++x) map.push(at(offset + x * scale + (scale >> 1), offset + y * scale + (scale >> 1)));
    // Every pixel a round mask would cut (outside the middle 80 per cent circle) is background.
    let cut = 0;
    const middle = bitmap.width / 2;
    for (let y = 0; y < bitmap.height; ++y) for (let x = 0; x < bitmap.width; ++x) {
      if (Math.hypot(x + 0.5 - middle, y + 0.5 - middle) > 0.4 * bitmap.width && at(x, y) !== at(0, 0)) ++cut;
    }
    return { width: bitmap.width, height: bitmap.height, corner: at(0, 0), map, cut };
  })), data.icons);
  assert.deepEqual(read.map((icon) => [icon.width, icon.height]), [[192, 192], [512, 512], [192, 192], [512, 512]]);
  assert.deepEqual(read.map((icon) => icon.corner), ['0,0,0,0', '0,0,0,0', '58,110,143,255', '58,110,143,255']);
  assert.deepEqual(read[1].map, read[0].map);
  assert.ok(read[0].map.filter((pixel) => pixel === '255,255,0,255').length > 100, 'the sun is yellow');
  const onBackground = read[0].map.map((pixel) => (pixel === '0,0,0,0' ? '58,110,143,255' : pixel));
  assert.deepEqual(read[2].map, onBackground);
  assert.deepEqual(read[3].map, onBackground);
  assert.deepEqual(read.slice(2).map((icon) => icon.cut), [0, 0]);
});

test('after one visit, a reload with the network off plays from the kept files', async (t) => {
  const folder = ownFolder(t);
  const { page, server } = await openGame(t, { folder });
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  assert.deepEqual(await keptCaches(page), [{ name: buildCache(folder), files: PageFiles.map((name) => `/${name}`) }]);
  await server.close();
  // The origin answers nothing now, except through the worker.
  assert.equal(await page.evaluate(() => fetch('manifest.webmanifest').then(() => 'answered', () => 'unreachable')), 'unreachable');
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  await bets(page);
});

test('a rebuilt page reaches a returning player, and the old build\'s cache goes', async (t) => {
  const folder = ownFolder(t);
  const { page, server } = await openGame(t, { folder });
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  const first = buildCache(folder);
  assert.deepEqual((await keptCaches(page)).map((cache) => cache.name), [first]);

  // A new build: a changed style sheet, and the worker naming its cache after the new files.
  appendFileSync(path.join(folder, 'page.css'), '#desk { --rotamo-build: rebuilt; }\n');
  const second = buildCache(folder);
  const worker = readFileSync(path.join(folder, 'sw.js'), 'utf8');
  assert.ok(worker.includes(`'${first}'`));
  writeFileSync(path.join(folder, 'sw.js'), worker.replace(`'${first}'`, `'${second}'`));

  const built = () => getComputedStyle(document.getElementById('desk')).getPropertyValue('--rotamo-build').trim();
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  assert.equal(await page.evaluate(built), 'rebuilt');
  await page.waitForFunction(async (name) => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === name;
  }, {}, second);
  const kept = await page.evaluate(async (name) => (await (await caches.open(name)).match('page.css')).text(), second);
  assert.match(kept, /--rotamo-build: rebuilt/);

  // And offline, the rebuilt page is the one kept.
  await server.close();
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  assert.equal(await page.evaluate(built), 'rebuilt');
  await bets(page);
});
