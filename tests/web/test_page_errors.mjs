// A fault in a call from the program (a script error, the runtime's abort, a WebAssembly trap)
// puts a notice in place of the game, with the way to a new game, and its cause on the console;
// so does a file of the page's that does not load, the notice saying which and how. An error of a
// script not the game's leaves the game playing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { launchChromium, serveFolders, watchPolicy } from './lib/browser.mjs';
import { click, control, gameReady, mark, openGame, pageFiles, webFolder } from './lib/game-page.mjs';

async function openFaulty(t, kind) {
  const logged = [];
  const game = await openGame(t, {
    beforeLoad: async (page) => {
      page.on('console', (message) => { if (message.type() === 'error') logged.push(message.text()); });
      await page.evaluateOnNewDocument((fault) => { window.rotamoInjectFault = fault; }, kind);
    },
  });
  return { ...game, logged };
}

async function stoppedNotice(page) {
  await page.waitForSelector('.ended.stopped');
  return page.evaluate(() => {
    const notice = document.querySelector('.ended.stopped');
    return {
      role: notice.getAttribute('role'), words: notice.querySelector('p').textContent,
      button: notice.querySelector('button').textContent, focused: document.activeElement === notice.querySelector('button'),
      notices: document.querySelectorAll('.ended').length,
      windowsShown: Array.from(document.querySelectorAll('.holder')).filter((holder) => !holder.hidden).length,
      boxes: document.querySelectorAll('dialog').length,
    };
  });
}

const Notice = { role: 'alert', words: 'エラーのため、ゲームが止まりました。', button: '新しいゲームを始める', focused: true,
                 notices: 1, windowsShown: 0, boxes: 0 };

for (const [kind, what, cause] of [['script', 'a script error', /injected script error/], ['abort', 'an abort', /injected abort/],
                                   ['trap', 'a WebAssembly trap', /unreachable/]]) {
  test(`${what} in a call from the program shows the notice, logs the cause, and the button starts a new game`, async (t) => {
    const { page, logged } = await openFaulty(t, kind);
    await click(page, 'Command5');
    assert.deepEqual(await stoppedNotice(page), Notice);
    assert.ok(logged.some((text) => text.startsWith('The game stopped because of an error: ') && cause.test(text)),
              `the cause is logged: ${logged.join(' | ')}`);
    await page.click('.ended.stopped button');
    await page.waitForFunction(() => document.readyState === 'complete' && !document.querySelector('.ended'));
    await page.waitForFunction(gameReady);
    await mark(page);
    assert.equal(await page.$eval(control('Label4'), (e) => e.textContent), '20');
  });
}

test('a fault asked for after the page has loaded is never thrown', async (t) => {
  const { page, errors } = await openGame(t);
  await page.evaluate(() => { window.rotamoInjectFault = 'script'; });
  await click(page, 'Command5');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '1', {}, control('Label5'));
  assert.equal(await page.$('.ended'), null);
  assert.deepEqual(errors, []);
});

test('a server that does not call the program application/wasm still starts the game, with no notice', async (t) => {
  const server = await serveFolders({ '/': webFolder }, { '.wasm': 'application/octet-stream' });
  const browser = await launchChromium();
  t.after(async () => {
    await browser.close();
    await server.close();
  });
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const logged = [];
  page.on('console', (message) => { if (message.type() === 'error') logged.push(message.text()); });
  await watchPolicy(t, page);
  await page.goto(`${server.origin}/index.html`, { waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  await click(page, 'Command5');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '1', {}, control('Label5'));
  assert.equal(await page.$('.ended'), null);
  assert.deepEqual(errors, []);
  assert.deepEqual(logged.filter((text) => text.startsWith('The game stopped')), []);
});

// A first visit to a copy of the page with one of its files changed or gone.
async function openBroken(t, change) {
  const folder = mkdtempSync(path.join(tmpdir(), 'rotamo-broken-'));
  cpSync(webFolder, folder, { recursive: true });
  const [, style, script, wasm] = pageFiles(folder);
  const broken = change({ style, script, wasm }, (name) => path.join(folder, name));
  const server = await serveFolders({ '/': folder });
  const browser = await launchChromium();
  t.after(async () => {
    await browser.close();
    await server.close();
    rmSync(folder, { recursive: true, force: true });
  });
  const page = await browser.newPage();
  await watchPolicy(t, page);
  await page.goto(`${server.origin}/index.html`);
  const notice = await stoppedNotice(page);
  const cause = await page.$eval('.ended.stopped .cause', (element) => element.textContent);
  return { notice, cause, broken };
}

const NotFound = 'サーバーの答え: 404 Not Found';
for (const [what, change, how] of [
  ['the script', ({ script }, file) => { rmSync(file(script)); return script; }, NotFound],
  ['the style sheet', ({ style }, file) => { rmSync(file(style)); return style; }, NotFound],
  ['the WebAssembly', ({ wasm }, file) => { rmSync(file(wasm)); return wasm; }, NotFound],
  ['a page in place of the WebAssembly', ({ wasm }, file) => { writeFileSync(file(wasm), '<!DOCTYPE html><p>Not here</p>'); return wasm; },
   'WebAssembly ではありません。先頭のバイト: 3c 21 44 4f'],
]) {
  test(`${what} not loading stops the game with a notice that names the file and how it failed`, async (t) => {
    const { notice, cause, broken } = await openBroken(t, change);
    assert.deepEqual(notice, Notice);
    assert.equal(cause, `${broken} を読み込めませんでした（${how}）`);
  });
}

test('an error of a script not the game\'s, thrown or rejected, leaves the game playing', async (t) => {
  const { page, errors } = await openGame(t);
  await page.evaluate(() => {
    setTimeout(() => { throw new Error('an extension\'s error'); }, 0);
    Promise.reject(new Error('an extension\'s rejection'));
  });
  await page.waitForFunction(() => new Promise((resolve) => setTimeout(() => resolve(true), 0)));
  await click(page, 'Command5');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '1', {}, control('Label5'));
  assert.equal(await page.$('.ended'), null);
  assert.ok(errors.some((message) => message.includes('an extension\'s error')), errors.join(' | '));
});
