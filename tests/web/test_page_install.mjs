// The served page as a phone installs it: a valid manifest with the sun's icons, installable, and
// a worker that keeps the page's own files, so that it plays offline after one visit, a new build
// reaches a player who comes back whatever the server says of caching, and an answer that is not
// the file never stands in for the kept copy; its caches are this copy of the game's alone.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { createHash } from 'node:crypto';
import { appendFileSync, cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, utimesSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { click, control, gameReady, mark, openGame, pageFiles, webFolder } from './lib/game-page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const programFolder = process.env.ROTAMO_PROGRAM_FOLDER || path.resolve('program-for-tests');

// A copy of the built folder for one test, which it may build again as a new build would.
function ownFolder(t) {
  const folder = mkdtempSync(path.join(tmpdir(), 'rotamo-page-'));
  cpSync(webFolder, folder, { recursive: true });
  t.after(() => rmSync(folder, { recursive: true, force: true }));
  return folder;
}

// A new build into folder, by the page's own build step (platform/web/page/make_page_folder.py)
// from a program whose script differs by a comment: every file named after what it holds has a
// new name. Its files are dated a few seconds after the last build's, as a later build's would be,
// to the second a server tells.
let builds = 0;
function rebuild(t, folder) {
  const program = mkdtempSync(path.join(tmpdir(), 'rotamo-program-'));
  t.after(() => rmSync(program, { recursive: true, force: true }));
  cpSync(programFolder, program, { recursive: true });
  appendFileSync(path.join(program, 'rotamo.js'), `\n// rebuilt ${++builds}\n`);
  const title = readFileSync(path.join(root, 'README.md'), 'utf8').split('\n')[0].replace(/^# /, '');
  execFileSync('/usr/bin/python3', [path.join(root, 'platform/web/page/make_page_folder.py'), title, path.join(root, 'platform/web/page'),
                                    program, path.join(root, 'resources/icons'), folder, process.execPath]);
  const later = new Date(Date.now() + 5000 * builds);
  for (const name of readdirSync(folder)) utimesSync(path.join(folder, name), later, later);
  return pageFiles(folder);
}

// The cache a build's worker keeps for the copy served at prefix: named after the page's files.
function buildCache(folder, prefix = '/') {
  const hash = createHash('sha256');
  for (const name of pageFiles(folder)) hash.update(readFileSync(path.join(folder, name)));
  return `rotamo:${prefix}:${hash.digest('hex').slice(0, 16)}`;
}

async function keptCaches(page) {
  return page.evaluate(async () => Promise.all((await caches.keys()).map(async (name) => ({
    name, files: (await (await caches.open(name)).keys()).map((request) => new URL(request.url).pathname).sort(),
  }))));
}

// The script the page runs: the build it is.
const running = (page) => page.evaluate(() => new URL(document.querySelector('script[src]').src).pathname.split('/').pop());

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
  assert.deepEqual(await keptCaches(page), [{ name: buildCache(folder), files: pageFiles(folder).map((name) => `/${name}`).sort() }]);
  await server.close();
  // The origin answers nothing now, except through the worker.
  assert.equal(await page.evaluate(() => fetch('manifest.webmanifest').then(() => 'answered', () => 'unreachable')), 'unreachable');
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  await bets(page);
});

test('with the folder gone from the server, whose answers are errors now, a reload plays from the kept files', async (t) => {
  const folder = ownFolder(t);
  const { page } = await openGame(t, { folder });
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  const [, style, script] = pageFiles(folder);
  for (const name of readdirSync(folder)) rmSync(path.join(folder, name));
  assert.equal(await page.evaluate((name) => fetch(name).then((answer) => answer.status), style), 200, 'kept, not asked for');
  assert.equal(await page.evaluate(() => fetch('manifest.webmanifest').then((answer) => answer.status)), 404);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  assert.equal(await running(page), script);
  await bets(page);
});

test('a new build reaches a returning player at the next load from a server that dates its files and says nothing of caching; only this copy\'s older cache goes', async (t) => {
  const folder = ownFolder(t);
  const other = ownFolder(t);
  // Another copy of the game on the same host, and another site's cache on the same origin.
  const { page, context, origin } = await openGame(t, { folders: { '/game/': folder, '/other/': other }, address: '/other/index.html',
                                                        datedOnly: true });
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  await page.evaluate(() => caches.open('another-site'));
  await page.goto(`${origin}/game/index.html`, { waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  await page.waitForFunction(() => navigator.serviceWorker.controller);
  await page.waitForFunction(async (name) => (await caches.keys()).includes(name), {}, buildCache(folder, '/game/'));
  const names = async () => (await page.evaluate(() => caches.keys())).sort();
  const othersKept = ['another-site', buildCache(other, '/other/')];
  assert.deepEqual(await names(), [...othersKept, buildCache(folder, '/game/')].sort());

  const [, , second] = rebuild(t, folder);
  await page.reload({ waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  assert.equal(await running(page), second);
  await bets(page);
  await page.waitForFunction(async (wanted) => JSON.stringify((await caches.keys()).sort()) === JSON.stringify(wanted), {},
                             [...othersKept, buildCache(folder, '/game/')].sort());

  // And the next build on a new visit, in a new tab.
  const [, , third] = rebuild(t, folder);
  const visit = await context.newPage();
  await visit.goto(`${origin}/game/index.html`, { waitUntil: 'load' });
  await visit.waitForFunction(gameReady);
  assert.equal(await running(visit), third);
  await bets(visit);
  await visit.waitForFunction(async (wanted) => JSON.stringify((await caches.keys()).sort()) === JSON.stringify(wanted), {},
                              [...othersKept, buildCache(folder, '/game/')].sort());
});
