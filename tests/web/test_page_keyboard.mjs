// The page by keyboard: START focused at start-up, the tab order, Space and Enter on buttons,
// the menu bar from F10 and Alt with arrows, Enter and Esc, and the speed marks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mark, openGame, text } from './lib/game-page.mjs';

const focused = (page) => page.evaluate(() => {
  const element = document.activeElement;
  return element.dataset.name || element.textContent.trim();
});

const speedMarks = (page) => page.$$eval('.holder.main .menu.sub > .item', (items) =>
  items.map((item) => [item.querySelector('.text').textContent, item.getAttribute('role'), item.getAttribute('aria-checked')]));

test('START has the focus; Tab walks the enabled buttons in order; Space and Enter press them', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  assert.equal(await focused(page), 'Command1');
  await page.keyboard.press('Tab');
  assert.equal(await focused(page), 'Command5');
  await page.keyboard.press('Space');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('.holder.main [data-name="Label5"]').textContent === '2');
  assert.equal(await text(page, 'Label4'), '18');
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await focused(page), 'Command1');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Command2"]').disabled);
  // While the reels turn, the STOP buttons take the focus in reel order; BET is disabled.
  const order = [];
  for (let i = 0; i < 3; ++i) {
    await page.keyboard.press('Tab');
    order.push(await focused(page));
  }
  assert.deepEqual(order, ['Command2', 'Command3', 'Command4']);
  // A stopped reel's button goes grey and hands the focus on.
  await page.keyboard.press('Space');
  await page.waitForFunction(() => document.querySelector('.holder.main [data-name="Command4"]').disabled);
  assert.notEqual(await focused(page), 'Command4');
});

test('F10 and Alt reach the menu bar; arrows, Enter and Esc work its menus and marks', async (t) => {
  const { page } = await openGame(t);
  assert.deepEqual(await speedMarks(page), [['おそい', 'menuitemradio', 'false'], ['ふつう', 'menuitemradio', 'true'],
                                            ['はやい', 'menuitemradio', 'false']]);
  await page.keyboard.press('F10');
  assert.equal(await focused(page), '(ファイル)');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), '(ヘルプ)');
  await page.keyboard.press('ArrowLeft');
  await page.keyboard.press('ArrowDown');
  assert.equal(await focused(page), 'スコア表示');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowRight');
  assert.equal(await focused(page), 'おそい');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('ArrowDown');
  await page.keyboard.press('Enter');
  assert.deepEqual((await speedMarks(page)).map((item) => item[2]), ['false', 'false', 'true']);
  // The menus closed and the focus went back to START.
  assert.equal(await page.$$eval('.menu:not([hidden])', (menus) => menus.length), 0);
  await mark(page);
  assert.equal(await focused(page), 'Command1');
  // Alt alone, then Esc, leaves the bar for the button that had the focus.
  await page.keyboard.press('Alt');
  assert.equal(await focused(page), '(ファイル)');
  await page.keyboard.press('Enter');
  assert.equal(await page.$$eval('.menu:not([hidden])', (menus) => menus.length), 1);
  await page.keyboard.press('Escape');
  assert.equal(await page.$$eval('.menu:not([hidden])', (menus) => menus.length), 0);
  assert.equal(await focused(page), '(ファイル)');
  await page.keyboard.press('Escape');
  assert.equal(await focused(page), 'Command1');
  // The separator stands between the colour command and the end.
  const file = await page.$$eval('.holder.main .menuroot:first-child > .menu > *', (items) =>
    items.map((item) => item.getAttribute('role')));
  assert.deepEqual(file, ['menuitem', 'menuitem', 'menuitem', 'separator', 'menuitem']);
});
