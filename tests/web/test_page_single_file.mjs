// rotamo.html, the page in one file, opened straight from disk: it plays, and fetches nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium, watchPolicy } from './lib/browser.mjs';
import { control, gameReady, mark } from './lib/game-page.mjs';

const singleFile = process.env.ROTAMO_SINGLE_PAGE || path.resolve('rotamo.html');

test('the one-file page plays from a file: address, with nothing fetched', async (t) => {
  const browser = await launchChromium();
  t.after(() => browser.close());
  const page = await browser.newPage();
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  await watchPolicy(t, page);
  const address = pathToFileURL(singleFile).href;
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  assert.equal(await page.title(), '今日の調子は？');
  await mark(page);
  await page.click(control('Command5'));
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '1', {}, control('Label5'));
  assert.equal(await page.$eval(control('Label4'), (e) => e.textContent), '19');
  assert.deepEqual(requests.filter((url) => !url.startsWith('data:')), [address]);
  assert.deepEqual(errors, []);
});
