// The shipped page (web/) and the one-file page carry none of the tests' hooks, which only the page
// the tests load has (web-tests/, platform/web/page/script/TestPage.js); that page is the shipped
// one in every other byte.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium, watchPolicy } from './lib/browser.mjs';
import { control, gameReady, mark, openGame, pageFiles, webFolder } from './lib/game-page.mjs';

const shippedFolder = process.env.ROTAMO_SHIPPED_FOLDER || path.resolve('web');
const singleFile = process.env.ROTAMO_SINGLE_PAGE || path.resolve('rotamo.html');
// What only the tests' script holds: the fault they ask for, the sign that main is over, and the
// page's windows, elements and pictures open to them.
const HookWords = ['rotamoInjectFault', 'rotamoFinished', 'injected script error'];

test('the tests load the shipped page but for its script; the shipped files name none of their hooks', () => {
  const [, style, script, wasm] = pageFiles(shippedFolder);
  const tested = pageFiles(webFolder);
  assert.deepEqual([tested[1], tested[3]], [style, wasm], 'the same style sheet and WebAssembly');
  assert.notEqual(tested[2], script);
  const read = (folder, name) => readFileSync(path.join(folder, name), 'utf8');
  // The policy names the page's inline scripts by their hashes, one of which names the script.
  const page = (folder) => read(folder, 'index.html').replace(/<meta http-equiv="Content-Security-Policy"[^>]*>/, '');
  assert.equal(page(webFolder), page(shippedFolder).replaceAll(script, tested[2]), 'the same page but for its script\'s name');
  assert.equal(read(webFolder, 'manifest.webmanifest'), read(shippedFolder, 'manifest.webmanifest'));
  for (const word of HookWords) assert.ok(read(webFolder, tested[2]).includes(word), `the tests' script has ${word}`);
  for (const shipped of [read(shippedFolder, script), readFileSync(singleFile, 'utf8')])
    assert.deepEqual(HookWords.filter((word) => shipped.includes(word)), []);
});

// What any script on the page can reach of the page's own: the program's calls alone, none of
// which can be replaced.
const exposed = (page) => page.evaluate(() => ({
  frozen: Object.isFrozen(RotamoPage),
  open: ['forms', 'elements', 'images', 'post'].filter((name) => name in RotamoPage),
}));

test('the shipped page opens only the program\'s calls, frozen, and throws no fault a script asks for', async (t) => {
  const { page, errors } = await openGame(t, {
    folder: shippedFolder,
    beforeLoad: (page) => page.evaluateOnNewDocument(() => { window.rotamoInjectFault = 'script'; }),
  });
  assert.deepEqual(await exposed(page), { frozen: true, open: [] });
  await mark(page);
  await page.click(control('Command5'));
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '1', {}, control('Label5'));
  assert.equal(await page.$('.ended'), null);
  assert.deepEqual(errors, []);
});

test('the one-file page opens only the program\'s calls, frozen', async (t) => {
  const browser = await launchChromium();
  t.after(() => browser.close());
  const page = await browser.newPage();
  await watchPolicy(t, page);
  await page.goto(pathToFileURL(singleFile).href, { waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  assert.deepEqual(await exposed(page), { frozen: true, open: [] });
});
