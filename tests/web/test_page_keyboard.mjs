// The page by keyboard: START focused at start-up, the tab order, Space and Enter on buttons,
// the menu bar from F10 and Alt with arrows, Enter and Esc, and the speed marks.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseMenu, control, mark, openGame, text } from './lib/game-page.mjs';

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
  // The separator stands between the colour command and the end; the speed's item stands in a
  // wrapper of no role beside its submenu.
  const file = await page.$$eval('.holder.main .menuroot:first-child > .menu > *', (items) =>
    items.map((item) => (item.getAttribute('role') === 'none' ? Array.from(item.children) : [item])
      .map((e) => e.getAttribute('role')).join('+')));
  assert.deepEqual(file, ['menuitem', 'menuitem+menu', 'menuitem', 'separator', 'menuitem']);
});

function find(node, wanted, found = []) {
  if (wanted(node)) found.push(node);
  for (const child of node.children || []) find(child, wanted, found);
  return found;
}

// The node that has the focus as Chromium's tree gives it, as [role, name], and the menus shown.
async function axState(page) {
  const tree = await page.accessibility.snapshot({ interestingOnly: false });
  const [focus] = find(tree, (n) => n.focused);
  return { focus: focus ? [focus.role, focus.name] : null, menus: find(tree, (n) => n.role === 'menu').map((n) => n.name) };
}

async function keys(page, ...names) {
  for (const name of names) {
    const [modifier, key] = name.includes('+') ? name.split('+') : [null, name];
    if (modifier) await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    if (modifier) await page.keyboard.up(modifier);
  }
}

test('the menu bar as a screen reader meets it: one tab stop, Home and End, Tab out, submenus beside their items', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  // The bar and its titles, each a menu item of its own name; one of them in the tab order.
  let tree = await page.accessibility.snapshot({ interestingOnly: false });
  const [bar] = find(tree, (n) => n.role === 'menubar');
  assert.deepEqual(find(bar, (n) => n.role === 'menuitem').map((n) => n.name), ['(ファイル)', '(ヘルプ)']);
  assert.deepEqual(await page.$$eval('.holder.main .menubar [tabindex="0"]', (all) => all.map((e) => e.textContent)), ['(ファイル)']);
  // The speed's item is named by its own word and owns no menu; its submenu stands beside it.
  await page.click('.holder.main .menutitle');
  await page.hover('.holder.main .menu .submenu');
  tree = await page.accessibility.snapshot({ interestingOnly: false });
  const [speed] = find(tree, (n) => n.role === 'menuitem' && n.name.startsWith('はやさ'));
  assert.equal(speed.name, 'はやさ');
  assert.equal(speed.expanded, true);
  assert.deepEqual(find(speed, (n) => n.role === 'menu'), []);
  const [file] = find(tree, (n) => n.role === 'menu' && n.name === '(ファイル)');
  assert.deepEqual(find(file, (n) => n.role === 'menu' && n !== file).map((n) => n.name), ['はやさ']);
  // The pointer goes off the menus, which it would otherwise open again under it.
  await page.mouse.move(1, 1);
  await keys(page, 'Escape', 'Escape', 'Escape');
  await page.waitForFunction(() => document.activeElement.dataset.name === 'Command1');

  // Each step: the keys, then the focus and the menus shown as the tree gives them.
  const steps = [
    [['Shift+Tab'], ['menuitem', '(ファイル)'], []],
    [['End'], ['menuitem', '(ヘルプ)'], []],
    [['Home'], ['menuitem', '(ファイル)'], []],
    [['ArrowDown'], ['menuitem', 'スコア表示'], ['(ファイル)']],
    [['End'], ['menuitem', '終了'], ['(ファイル)']],
    [['Home'], ['menuitem', 'スコア表示'], ['(ファイル)']],
    [['ArrowDown', 'ArrowRight'], ['menuitemradio', 'おそい'], ['(ファイル)', 'はやさ']],
    [['End'], ['menuitemradio', 'はやい'], ['(ファイル)', 'はやさ']],
    [['Home'], ['menuitemradio', 'おそい'], ['(ファイル)', 'はやさ']],
    // Tab closes every menu and goes on past the bar, to START.
    [['Tab'], ['button', 'START!!'], []],
    // The bar's stop is the title last in focus.
    [['Shift+Tab', 'ArrowRight'], ['menuitem', '(ヘルプ)'], []],
    [['Tab'], ['button', 'START!!'], []],
    [['Shift+Tab'], ['menuitem', '(ヘルプ)'], []],
    [['ArrowDown', 'Tab'], ['button', 'START!!'], []],
    // Reached by Tab, the bar hands the focus back on Esc as it does when reached by F10.
    [['Shift+Tab', 'Escape'], ['button', 'START!!'], []],
    [['Tab', 'F10', 'End', 'Escape'], ['button', 'BET !!'], []],
  ];
  for (const [pressed, focus, menus] of steps) {
    await keys(page, ...pressed);
    assert.deepEqual(await axState(page), { focus, menus }, pressed.join(' '));
  }
  assert.deepEqual(await page.$$eval('.holder.main .menubar [tabindex="0"]', (all) => all.map((e) => e.textContent)), ['(ヘルプ)']);
});

// As the keyboard sends a held key: one press, then repeats of it to wherever the focus has gone.
test('a held Enter on a STOP presses it once: the repeats reach the next STOP and press nothing', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  await page.click(control('Command5'));
  await page.click(control('Command1'));
  await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Command2"]').disabled);
  await page.focus(control('Command2'));
  for (let press = 0; press < 4; ++press) await page.keyboard.down('Enter');
  await page.keyboard.up('Enter');
  await mark(page);
  const enabled = await page.$$eval(['Command2', 'Command3', 'Command4'].map(control).join(','), (all) => all.map((b) => !b.disabled));
  assert.deepEqual(enabled, [false, true, true]);
  assert.equal(await focused(page), 'Command3');
});

test('Esc closes the how-to-play window, whose × the focus reaches; the focus goes back to the game', async (t) => {
  const { page } = await openGame(t);
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  await page.waitForFunction(() => document.activeElement.tagName === 'TEXTAREA');
  await mark(page);
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.equal(await page.evaluate(() => document.activeElement.classList.contains('close')), true);
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => !document.querySelector('.holder.floating:not([hidden])'));
  await page.waitForFunction(() => document.activeElement.dataset.name === 'Command1');
});

test('the arrow keys move between the buttons of a Yes/No box', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  await page.keyboard.press('Enter');
  await page.waitForSelector('dialog[open]');
  const inBox = () => page.evaluate(() => document.activeElement.closest('dialog[open]') && document.activeElement.textContent);
  assert.equal(await inBox(), 'はい');
  await page.keyboard.press('ArrowRight');
  assert.equal(await inBox(), 'いいえ');
  await page.keyboard.press('ArrowRight');
  assert.equal(await inBox(), 'はい');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await inBox(), 'いいえ');
  await page.keyboard.press('ArrowUp');
  assert.equal(await inBox(), 'はい');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.querySelector('dialog[open] .prompt')?.textContent === '賭けてからスタートしてください。');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => document.activeElement.dataset.name === 'Command1');
});

// Entered from outside the page (the address bar, here the focus on nothing), the menu bar gives
// the focus to the game's window as it is left, not to the page's body.
test('leaving the menu bar entered from outside the page gives the focus to the game window', async (t) => {
  for (const leave of ['Escape', 'F10']) {
    const { page } = await openGame(t);
    await mark(page);
    await page.evaluate(() => document.activeElement.blur());
    await page.keyboard.press('F10');
    await page.waitForFunction(() => document.activeElement.classList.contains('menutitle'));
    await page.keyboard.press(leave);
    await page.waitForFunction(() => document.activeElement.dataset.name === 'Command1');
  }
});

test('Tab and Shift+Tab on a menu item close every menu, wherever the focus goes', async (t) => {
  const { page } = await openGame(t);
  // Each case: the keys into the menus and the menus they open, then the key that leaves them.
  // Shift+Tab from the bar leaves the page itself, where no other element sees the focus go.
  const cases = [
    [['F10', 'ArrowDown'], ['(ファイル)'], 'Tab'],
    [['F10', 'ArrowDown'], ['(ファイル)'], 'Shift+Tab'],
    [['F10', 'ArrowRight', 'ArrowDown'], ['(ヘルプ)'], 'Shift+Tab'],
    [['F10', 'ArrowDown', 'ArrowDown', 'ArrowRight'], ['(ファイル)', 'はやさ'], 'Shift+Tab'],
    [['F10', 'ArrowDown', 'ArrowDown', 'ArrowRight'], ['(ファイル)', 'はやさ'], 'Tab'],
  ];
  for (const [into, opened, leave] of cases) {
    await keys(page, ...into);
    assert.deepEqual((await axState(page)).menus, opened, into.join(' '));
    await keys(page, leave);
    assert.deepEqual((await axState(page)).menus, [], `${into.join(' ')} ${leave}`);
  }
});

test('a box opened from the menus by keyboard gives the focus back to the button the menus left', async (t) => {
  const { page } = await openGame(t);
  // Each case: the keys that put the focus on a button, and that button as a screen reader names it.
  const cases = [[[], 'START!!'], [['Tab'], 'BET !!']];
  for (const [before, button] of cases) {
    await keys(page, ...before);
    assert.deepEqual((await axState(page)).focus, ['button', button]);
    await keys(page, 'F10', 'ArrowRight', 'ArrowDown', 'ArrowDown');
    assert.deepEqual((await axState(page)).focus, ['menuitem', 'バージョン情報']);
    await keys(page, 'Enter');
    await page.waitForSelector('dialog[open]');
    await keys(page, 'Enter');
    await page.waitForFunction(() => !document.querySelector('dialog[open]'));
    assert.deepEqual(await axState(page), { focus: ['button', button], menus: [] }, before.join(' '));
  }
});
