// A fault in a call from the program (a script error, the runtime's abort, a WebAssembly trap)
// puts a notice in place of the game, with the way to a new game, and its cause on the console.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchChromium, serveFolders, watchPolicy } from './lib/browser.mjs';
import { click, control, mark, openGame, webFolder } from './lib/game-page.mjs';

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
    await page.waitForFunction(() => document.readyState === 'complete' && !document.querySelector('.ended')
      && document.querySelector('.holder.main:not([hidden]) .cell[aria-label]'));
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
  await page.waitForFunction(() => document.querySelector('.holder.main:not([hidden]) .cell[aria-label]'));
  await click(page, 'Command5');
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '1', {}, control('Label5'));
  assert.equal(await page.$('.ended'), null);
  assert.deepEqual(errors, []);
  assert.deepEqual(logged.filter((text) => text.startsWith('The game stopped')), []);
});
