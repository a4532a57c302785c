// The boxes as modal dialogs of the page: their texts, their buttons in the page's language,
// what Esc and Enter do, and the colour chooser of the page's own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseMenu, click, openBox, openGame, pressBoxButton, text } from './lib/game-page.mjs';

const Grey = 'rgb(192, 192, 192)';

async function boxStillOpen(page) {
  return page.evaluate(() => !!document.querySelector('dialog[open]'));
}

const background = (page) => page.$eval('.holder.main .client', (e) => getComputedStyle(e).backgroundColor);

test('START without a stake asks Yes/No in Japanese; Esc cannot answer it', async (t) => {
  const { page } = await openGame(t);
  await click(page, 'Command1');
  assert.deepEqual(await openBox(page), { title: '確認メッセージ!!', prompt: '手持ちはありますか?', buttons: ['はい', 'いいえ'] });
  for (let i = 0; i < 3; ++i) await page.keyboard.press('Escape');
  assert.ok(await boxStillOpen(page), 'Esc closed a Yes/No box');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'はい');
  await pressBoxButton(page, 'いいえ');
  assert.deepEqual(await openBox(page), { title: '確認メッセージ!!', prompt: 'ゲームを終了してもよいですか？', buttons: ['はい', 'いいえ'] });
  await pressBoxButton(page, 'いいえ');
  assert.equal(await boxStillOpen(page), false);
  // The answer came back to the handler: the game goes on, and the window is still there.
  assert.equal(await text(page, 'Label4'), '20');
  await click(page, 'Command1');
  await openBox(page);
  await pressBoxButton(page, 'はい');
  assert.deepEqual(await openBox(page), { title: '確認メッセージ', prompt: '賭けてからスタートしてください。', buttons: ['OK'] });
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
});

test('under another language the buttons say Yes and No; OK boxes close with Esc', async (t) => {
  const { page } = await openGame(t, { lang: 'en-US' });
  await click(page, 'Command1');
  assert.deepEqual((await openBox(page)).buttons, ['Yes', 'No']);
  await pressBoxButton(page, 'No');
  await pressBoxButton(page, 'No');
  await chooseMenu(page, '(ヘルプ)', 'バージョン情報');
  assert.deepEqual(await openBox(page), { title: 'Rotamo', prompt: 'スロットマシーン、 by velko2', buttons: ['OK'] });
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 3000 });
  await chooseMenu(page, '(ファイル)', 'スコア表示');
  assert.deepEqual(await openBox(page), { title: 'エラーメッセージ', prompt: 'まだ結果は出せません。', buttons: ['OK'] });
  await pressBoxButton(page, 'OK');
});

test('the colour chooser opens on the current colour; OK takes the choice, Cancel keeps the old', async (t) => {
  const { page } = await openGame(t);
  assert.equal(await background(page), Grey);
  await chooseMenu(page, '(ファイル)', '色のせってい');
  assert.equal((await openBox(page)).title, '色の設定');
  assert.equal(await page.$eval('dialog[open] .hexfield', (e) => e.value), '#C0C0C0');
  await page.click('dialog[open] .swatch[aria-label="#0000FF"]');
  await pressBoxButton(page, 'OK');
  assert.equal(await background(page), 'rgb(0, 0, 255)');
  await chooseMenu(page, '(ファイル)', '色のせってい');
  assert.equal(await page.$eval('dialog[open] .hexfield', (e) => e.value), '#0000FF');
  await page.click('dialog[open] .swatch[aria-label="#FF0000"]');
  await pressBoxButton(page, 'キャンセル');
  assert.equal(await background(page), 'rgb(0, 0, 255)');
  // A colour typed in, and Esc as Cancel.
  await chooseMenu(page, '(ファイル)', '色のせってい');
  await page.$eval('dialog[open] .hexfield', (e) => { e.value = ''; });
  await page.type('dialog[open] .hexfield', '#336699');
  await pressBoxButton(page, 'OK');
  assert.equal(await background(page), 'rgb(51, 102, 153)');
  await chooseMenu(page, '(ファイル)', '色のせってい');
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 3000 });
  assert.equal(await background(page), 'rgb(51, 102, 153)');
});

test('the how-to-play window: one, read-only, scrolling, movable, closed and made anew', async (t) => {
  const { page } = await openGame(t);
  const helpWindows = () => page.$$eval('.holder.floating:not([hidden])', (all) => all.map((h) => ({
    caption: h.querySelector('.caption').textContent, left: h.getBoundingClientRect().left,
    top: h.getBoundingClientRect().top, readOnly: h.querySelector('textarea').readOnly,
    overflow: getComputedStyle(h.querySelector('textarea')).overflowY, text: h.querySelector('textarea').value,
  })));
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  let shown = await helpWindows();
  assert.equal(shown.length, 1);
  assert.equal(shown[0].caption, 'あそびかた');
  assert.ok(shown[0].readOnly);
  assert.equal(shown[0].overflow, 'auto');
  assert.equal(shown[0].text.split('\n').length, 18);
  const before = shown[0];
  // In front of the game window, its text covers the cells and buttons beneath it.
  const inFront = await page.evaluate(() => {
    const box = document.querySelector('.holder.floating textarea').getBoundingClientRect();
    const hits = [];
    for (const [x, y] of [[0.5, 0.5], [0.6, 0.3], [0.4, 0.8], [0.9, 0.9]])
      hits.push(document.elementFromPoint(box.left + box.width * x, box.top + box.height * y).tagName);
    return hits;
  });
  assert.deepEqual(inFront, ['TEXTAREA', 'TEXTAREA', 'TEXTAREA', 'TEXTAREA']);
  const bar = await page.$('.holder.floating:not([hidden]) .titlebar .caption');
  const box = await bar.boundingBox();
  await page.mouse.move(box.x + 20, box.y + 5);
  await page.mouse.down();
  await page.mouse.move(box.x + 120, box.y + 65, { steps: 5 });
  await page.mouse.up();
  shown = await helpWindows();
  assert.deepEqual([shown[0].left - before.left, shown[0].top - before.top], [100, 60]);
  await page.type('.holder.floating textarea', 'x');
  assert.equal((await helpWindows())[0].text, before.text);
  await page.click('.holder.floating:not([hidden]) .close');
  assert.equal((await helpWindows()).length, 0);
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  shown = await helpWindows();
  assert.equal(shown.length, 1);
  assert.deepEqual([shown[0].left, shown[0].top], [before.left, before.top]);
});
