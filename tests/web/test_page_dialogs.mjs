// The boxes as modal dialogs of the page: their texts, their buttons in the page's language,
// what Esc and Enter do, and the colour chooser of the page's own.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseMenu, click, control, mark, openBox, openGame, pressBoxButton, text } from './lib/game-page.mjs';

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
  await page.click('dialog[open] .swatch[data-hex="#0000FF"]');
  await pressBoxButton(page, 'OK');
  assert.equal(await background(page), 'rgb(0, 0, 255)');
  await chooseMenu(page, '(ファイル)', '色のせってい');
  assert.equal(await page.$eval('dialog[open] .hexfield', (e) => e.value), '#0000FF');
  await page.click('dialog[open] .swatch[data-hex="#FF0000"]');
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

// The focused element of the open chooser, as a screen reader gets it, with what the page shows.
async function focusedInChooser(page) {
  const element = await page.waitForFunction(() => document.activeElement.closest('dialog[open]') && document.activeElement);
  const node = await page.accessibility.snapshot({ root: element, interestingOnly: false });
  const shown = await element.evaluate((e) => ({ hex: e.dataset.hex || null, field: document.querySelector('dialog[open] .hexfield').value }));
  return { role: node.role, name: node.name, checked: node.checked ?? null, ...shown };
}

test('the chooser\'s colours are one radio group named in words; Enter in the field chooses, text that is no colour is said to be wrong', async (t) => {
  const { page } = await openGame(t);
  await chooseMenu(page, '(ファイル)', '色のせってい');
  await openBox(page);
  const group = await page.$('dialog[open] .swatches');
  const groupNode = await page.accessibility.snapshot({ root: group, interestingOnly: false });
  assert.deepEqual([groupNode.role, groupNode.name], ['radiogroup', '基本色']);
  assert.equal(await page.$$eval('dialog[open] .swatch', (all) => all.filter((e) => e.tabIndex >= 0).length), 1,
               'one Tab stop among the 48 swatches');
  const names = await page.$$eval('dialog[open] .swatch', (all) => all.map((e) => e.getAttribute('aria-label')));
  assert.equal(new Set(names).size, 48, `every colour has a name of its own: ${names.join(', ')}`);
  assert.ok(names.every((name) => !/#|[0-9A-F]{6}/.test(name)), `names in words, not codes: ${names.join(', ')}`);

  // From OK back to the group: the swatch of the current colour, checked.
  await page.keyboard.down('Shift');
  await page.keyboard.press('Tab');
  await page.keyboard.press('Tab');
  await page.keyboard.up('Shift');
  assert.deepEqual(await focusedInChooser(page), { role: 'radio', name: '明るい灰色', checked: true, hex: '#C0C0C0', field: '#C0C0C0' });
  await page.keyboard.press('ArrowRight');
  assert.deepEqual(await focusedInChooser(page), { role: 'radio', name: 'とても明るい灰色', checked: true, hex: '#E0E0E0', field: '#E0E0E0' });
  assert.equal(await page.$eval('dialog[open] .swatch[data-hex="#C0C0C0"]', (e) => e.getAttribute('aria-checked')), 'false');
  for (let i = 0; i < 5; ++i) await page.keyboard.press('ArrowLeft');
  assert.deepEqual(await focusedInChooser(page), { role: 'radio', name: '黒', checked: true, hex: '#000000', field: '#000000' });
  await page.keyboard.press('ArrowUp');
  assert.equal((await focusedInChooser(page)).hex, await page.$eval('dialog[open] .swatch:last-child', (e) => e.dataset.hex),
               'the arrows wrap round');
  // Tab leaves the group at once, for the field.
  await page.keyboard.press('Tab');
  assert.equal(await page.evaluate(() => document.activeElement.className), 'hexfield');

  // Text that is no colour: said to be wrong, and the box stays open on the field.
  await page.$eval('dialog[open] .hexfield', (e) => { e.select(); });
  await page.keyboard.type('#33669');
  await page.keyboard.press('Enter');
  assert.ok(await page.$('dialog[open]'), 'the chooser stays open');
  const wrong = await page.$eval('dialog[open] .hexfield', (field) => ({
    invalid: field.getAttribute('aria-invalid'),
    said: document.getElementById(field.getAttribute('aria-describedby')).textContent,
    role: document.getElementById(field.getAttribute('aria-describedby')).getAttribute('role'),
  }));
  assert.deepEqual(wrong, { invalid: 'true', said: '色は #RRGGBB の形で入力してください。', role: 'alert' });
  // The box closes, when it does, within OK's own click.
  await page.click('dialog[open] .buttons button:first-child');
  assert.ok(await page.$('dialog[open]'), 'OK with no colour in the field keeps the chooser open');
  assert.equal(await background(page), Grey);
  // A colour typed and Enter: chosen, the box closes.
  await page.$eval('dialog[open] .hexfield', (e) => { e.select(); });
  await page.keyboard.type('#336699');
  assert.equal(await page.$eval('dialog[open] .hexfield', (e) => e.getAttribute('aria-invalid')), 'false');
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'), { timeout: 3000 });
  assert.equal(await background(page), 'rgb(51, 102, 153)');
});

test('the how-to-play window: one, read-only, scrolling, movable, closed and made anew', async (t) => {
  // Too narrow for both side by side, so the help window opens over the game's.
  const { page } = await openGame(t, { width: 800 });
  const helpWindows = () => page.$$eval('.holder.floating:not([hidden])', (all) => all.map((h) => ({
    caption: h.querySelector('.caption').textContent, left: h.getBoundingClientRect().left,
    top: h.getBoundingClientRect().top, readOnly: h.querySelector('textarea').getAttribute('aria-readonly') === 'true',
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

// Which window the page shows at a point, and which has the focus: 'game', 'help' or null.
const windowAt = (page, point) => page.evaluate(({ x, y }) => {
  const holder = document.elementFromPoint(x, y)?.closest('.holder');
  return holder ? (holder.classList.contains('main') ? 'game' : 'help') : null;
}, point);

const focusedWindow = (page) => page.evaluate(() => {
  const holder = document.activeElement.closest('.holder');
  return holder ? (holder.classList.contains('main') ? 'game' : 'help') : null;
});

const rectOf = (page, selector) => page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());

async function pressAt(page, x, y) {
  await page.mouse.click(x, y);
}

// Every item of the open menu is what the page shows at its own centre, over any window.
const menuItemsHit = (page) => page.$$eval('.menu:not([hidden]) > .item, .menu:not([hidden]) > .itemholder > .item', (items) => items.map((item) => {
  const box = item.getBoundingClientRect();
  return [item.querySelector('.text').textContent,
          document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2)?.closest('.item') === item];
}));

test('a press brings a window to the front with the focus; the game\'s menu opens above the help window', async (t) => {
  // Too narrow for both side by side, so the help window opens over the game's.
  const { page, errors } = await openGame(t, { width: 800 });
  await mark(page);
  // Each time the program shows the help window, counted: a choice of あそびかた reached it.
  await page.evaluate(() => {
    window.helpShows = 0;
    const show = RotamoPage.showForm;
    RotamoPage.showForm = function (id) {
      if (RotamoPage.forms.get(id) && !RotamoPage.forms.get(id).main) window.helpShows++;
      return show.apply(this, arguments);
    };
  });
  const shows = () => page.evaluate(() => window.helpShows);
  const helpWindows = () => page.$$eval('.holder.floating', (all) => all.map((h) => ({
    shown: !h.hidden, lines: h.querySelector('textarea').value.split('\n').length })));
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  await page.waitForFunction(() => window.helpShows === 1);
  const help = await rectOf(page, '.holder.floating .window');
  const gameTitle = await rectOf(page, '.holder.main .titlebar .caption');
  const game = await rectOf(page, '.holder.main .window');
  const gameClient = await rectOf(page, '.holder.main .client');
  // A point that both windows cover, one of the game's body that the help window leaves free, and
  // one of the help window's right edge beyond the game window.
  const both = { x: help.left + help.width / 2, y: help.top + help.height / 2 };
  const gameBody = { x: gameClient.left + 8, y: gameClient.top + 250 };
  const helpEdge = { x: (game.right + help.right) / 2, y: help.top + help.height / 2 };
  assert.ok(gameBody.x < help.left, 'the game window\'s left edge lies outside the help window');
  assert.ok(helpEdge.x > game.right, 'the help window reaches beyond the game window');
  assert.equal(await windowAt(page, both), 'help');
  assert.equal(await focusedWindow(page), 'help');
  // Its title bar pressed, the game window comes in front, its START button with the focus again.
  await pressAt(page, gameTitle.left + 20, gameTitle.top + gameTitle.height / 2);
  assert.equal(await windowAt(page, both), 'game');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command1');
  await pressAt(page, helpEdge.x, helpEdge.y);
  assert.equal(await windowAt(page, both), 'help');
  assert.equal(await focusedWindow(page), 'help');
  await pressAt(page, gameBody.x, gameBody.y);
  assert.equal(await windowAt(page, both), 'game');
  assert.equal(await page.evaluate(() => document.activeElement.dataset.name), 'Command1');
  // Modeless: the game plays on beside the open help window.
  const bet = await (await page.$(control('Command5'))).boundingBox();
  await pressAt(page, bet.x + bet.width / 2, bet.y + bet.height / 2);
  await page.waitForFunction(() => document.querySelector('.holder.main [data-name="Label5"]').textContent === '1');
  assert.deepEqual(await helpWindows(), [{ shown: true, lines: 18 }]);

  // By mouse, with the help window in front: the game's menu drops over it and あそびかた is
  // chosen at its place; the one help window comes forward.
  await pressAt(page, helpEdge.x, helpEdge.y);
  assert.equal(await windowAt(page, both), 'help');
  const helpMenu = await rectOf(page, '.holder.main .menuroot:nth-child(2) .menutitle');
  await pressAt(page, helpMenu.left + helpMenu.width / 2, helpMenu.top + helpMenu.height / 2);
  const first = await rectOf(page, '.menu:not([hidden]) > .item, .menu:not([hidden]) > .itemholder > .item');
  assert.ok(first.right > help.left && first.bottom > help.top, 'the menu lies over the help window');
  assert.deepEqual(await menuItemsHit(page), [['あそびかた', true], ['バージョン情報', true]]);
  await pressAt(page, first.left + first.width / 2, first.top + first.height / 2);
  await page.waitForFunction(() => window.helpShows === 2);
  assert.equal(await page.$$eval('.menu:not([hidden])', (menus) => menus.length), 0);
  assert.equal(await windowAt(page, both), 'help');
  assert.equal(await focusedWindow(page), 'help');
  assert.deepEqual(await helpWindows(), [{ shown: true, lines: 18 }]);

  // By keyboard from the help window: F10 reaches the game's menu bar, whose menu opens above.
  await page.keyboard.press('F10');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowDown');
  assert.equal(await page.evaluate(() => document.activeElement.textContent), 'あそびかた');
  assert.deepEqual(await menuItemsHit(page), [['あそびかた', true], ['バージョン情報', true]]);
  await page.keyboard.press('Enter');
  await page.waitForFunction(() => window.helpShows === 3);
  assert.equal(await windowAt(page, both), 'help');
  assert.equal(await focusedWindow(page), 'help');
  assert.deepEqual(await helpWindows(), [{ shown: true, lines: 18 }]);
  assert.deepEqual(errors, []);
});

// The open box as Chromium gives it to a screen reader: its role, name and description; and the
// weight of the font its description, the prompt, is drawn in.
async function boxAsRead(page) {
  const dialog = await page.waitForSelector('dialog[open]');
  const node = await page.accessibility.snapshot({ root: dialog, interestingOnly: false });
  return { role: node.role, name: node.name, description: node.description || '' };
}

// The button that has the focus in the open box, as it is read: its name, then its description.
async function focusedBoxButtonAsRead(page) {
  const button = await page.waitForFunction(() => document.activeElement.closest('dialog[open]') && document.activeElement);
  const node = await page.accessibility.snapshot({ root: button, interestingOnly: false });
  return [node.name, node.description || ''];
}

const promptWeight = (page) => page.$eval('dialog[open]', (dialog) => {
  const prompt = document.getElementById(dialog.getAttribute('aria-describedby'));
  return prompt ? getComputedStyle(prompt).fontWeight : null;
});
// The weight of the desktop's boxes, where only a title may stand out.
const PlainWeight = '400';

const focused = (page) => page.evaluate(() => document.activeElement.dataset.name || document.activeElement.textContent);

// Orca reads a box once: the first button, where the focus is as it opens, with the title and the
// prompt as its description (tests/orca/listening_page.sh hears it).
test('message boxes are dialogs read by title and prompt with their first button; the focus goes back where it was', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  // Each case: how the focus is placed, how the box is opened, the box as read, how it is answered.
  const cases = [
    { focus: [], open: async () => page.keyboard.press('Enter'),
      boxes: [['確認メッセージ!!', '手持ちはありますか?', 'いいえ'], ['確認メッセージ!!', 'ゲームを終了してもよいですか？', 'いいえ']],
      back: 'Command1' },
    { focus: ['Tab'], open: async () => chooseMenu(page, '(ヘルプ)', 'バージョン情報'),
      boxes: [['Rotamo', 'スロットマシーン、 by velko2', 'OK']], back: 'Command5' },
    { focus: ['Tab'], open: async () => chooseMenu(page, '(ファイル)', 'スコア表示'),
      boxes: [['エラーメッセージ', 'まだ結果は出せません。', 'OK']], back: 'Command5' },
  ];
  for (const { focus, open, boxes, back } of cases) {
    await page.focus(control('Command1'));
    for (const key of focus) await page.keyboard.press(key);
    assert.equal(await focused(page), back);
    await open();
    for (const [title, prompt, answer] of boxes) {
      assert.deepEqual(await boxAsRead(page), { role: 'dialog', name: title, description: prompt });
      const first = (await page.$$eval('dialog[open] .boxbutton', (all) => all.map((b) => b.textContent)))[0];
      assert.deepEqual(await focusedBoxButtonAsRead(page), [first, `${title} ${prompt}`]);
      assert.equal(await promptWeight(page), PlainWeight, prompt);
      await pressBoxButton(page, answer);
    }
    await page.waitForFunction((name) => document.activeElement.dataset.name === name, {}, back);
  }
  // The chooser is a dialog to work in, not an alert.
  await chooseMenu(page, '(ファイル)', '色のせってい');
  assert.deepEqual(await boxAsRead(page), { role: 'dialog', name: '色の設定', description: '' });
  await pressBoxButton(page, 'キャンセル');
  await page.waitForFunction((name) => document.activeElement.dataset.name === name, {}, 'Command5');
});

// The page goes inert only a while after a box opens, once a screen reader has taken the focus's
// move into it (ModalBoxes.js); before that, as after, a press or the focus outside the box goes
// nowhere. The page's timers are held while the box is new, so the first case is met every time.
test('a box turns back presses and the focus outside it, from its first moment, then lets them go', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  const bet = await (await page.$(control('Command5'))).boundingBox();
  const [x, y] = [bet.x + bet.width / 2, bet.y + bet.height / 2];
  const session = await page.createCDPSession();
  const pageInert = () => page.$eval('.holder.main', (holder) => !!holder.closest('[inert]'));
  await click(page, 'Command1');
  await page.waitForSelector('dialog[open]');
  await session.send('Emulation.setVirtualTimePolicy', { policy: 'pause' });
  for (const phase of ['new', 'inert']) {
    assert.equal(await pageInert(), phase === 'inert', `the page inert while the box is ${phase}`);
    assert.equal(await page.evaluate((px, py) => !document.elementFromPoint(px, py).closest('dialog'), x, y), true,
      'BET is not under the box');
    await page.mouse.click(x, y);
    assert.equal(await page.evaluate(() => !!document.activeElement.closest('dialog[open]')), true,
      `a press on BET took the focus from the ${phase} box to ${await focused(page)}`);
    // Shift+Tab from the first button may leave the page for the browser's own controls, as from
    // any modal dialog, but reaches no control of the page behind the box.
    await page.keyboard.down('Shift');
    await page.keyboard.press('Tab');
    await page.keyboard.up('Shift');
    assert.equal(await page.evaluate(() => document.activeElement === document.body || !!document.activeElement.closest('dialog[open]')),
      true, `Shift+Tab left the ${phase} box for ${await focused(page)}`);
    assert.equal(await text(page, 'Label4'), '20', `a press on BET went through the ${phase} box`);
    if (phase === 'new') {
      await session.send('Emulation.setVirtualTimePolicy', { policy: 'advance' });
      await page.waitForFunction(() => !!document.querySelector('.holder.main').closest('[inert]'));
    }
  }
  await pressBoxButton(page, 'いいえ');
  await pressBoxButton(page, 'いいえ');
  await page.mouse.click(x, y);
  await page.waitForFunction((selector) => document.querySelector(selector).textContent === '19', {}, control('Label4'));
});

// Each word the page itself puts in a box or on a window, with the language it is marked in.
const wordsIn = (page, selector) => page.$$eval(selector, (all) => all.map((e) =>
  [e.getAttribute('aria-label') || e.textContent, e.closest('[lang]')?.lang]));

test('the page\'s own English words are marked as English on the Japanese page, its Japanese ones are not', async (t) => {
  const cases = [
    { lang: 'en-US', yesNo: [['Yes', 'en'], ['No', 'en']], ok: [['OK', 'en']], close: [['Close', 'en']],
      chooser: [['Colour', 'en'], ['Basic colours', 'en'], ['Colour (#RRGGBB)', 'en'], ['OK', 'en'], ['Cancel', 'en']] },
    { lang: 'ja-JP', yesNo: [['はい', 'ja'], ['いいえ', 'ja']], ok: [['OK', 'ja']], close: [['閉じる', 'ja']],
      chooser: [['色の設定', 'ja'], ['基本色', 'ja'], ['色 (#RRGGBB)', 'ja'], ['OK', 'ja'], ['キャンセル', 'ja']] },
  ];
  for (const { lang, yesNo, ok, close, chooser } of cases) {
    await t.test(lang, async (t) => {
      const { page } = await openGame(t, { lang });
      assert.equal(await page.evaluate(() => document.documentElement.lang), 'ja');
      assert.deepEqual(await wordsIn(page, '.holder.main .titlebar .close'), close);
      await click(page, 'Command1');
      await openBox(page);
      // The game's own texts in the box stay Japanese.
      assert.deepEqual(await wordsIn(page, 'dialog[open] .caption, dialog[open] .prompt'),
                       [['確認メッセージ!!', 'ja'], ['手持ちはありますか?', 'ja']]);
      assert.deepEqual(await wordsIn(page, 'dialog[open] .buttons button'), yesNo);
      await pressBoxButton(page, yesNo[1][0]);
      await pressBoxButton(page, yesNo[1][0]);
      await chooseMenu(page, '(ヘルプ)', 'バージョン情報');
      await openBox(page);
      assert.deepEqual(await wordsIn(page, 'dialog[open] .buttons button'), ok);
      await pressBoxButton(page, 'OK');
      await chooseMenu(page, '(ファイル)', '色のせってい');
      await openBox(page);
      assert.deepEqual(await wordsIn(page, 'dialog[open] .caption, dialog[open] .swatches, dialog[open] .hexfield, dialog[open] .buttons button'), chooser);
      const green = lang === 'ja-JP' ? '緑' : 'green';
      assert.deepEqual((await wordsIn(page, 'dialog[open] .swatch')).find(([word]) => word === green), [green, lang.slice(0, 2)]);
      await pressBoxButton(page, chooser[4][0]);
    });
  }
});

// Under forced colours (Windows high contrast), as Chromium emulates them: the chooser still shows
// its colours, labels over system colours take the user's, and focus shows as an outline.
test('under forced colours the chooser keeps its colours, labels take the system\'s, focus is outlined', async (t) => {
  const { page } = await openGame(t);
  const session = await page.createCDPSession();
  await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' }] });
  assert.ok(await page.evaluate(() => matchMedia('(forced-colors: active)').matches));
  const system = await page.evaluate(() => {
    const probe = document.createElement('div');
    probe.style.cssText = 'forced-color-adjust: none; background-color: ButtonFace; color: ButtonText';
    document.body.appendChild(probe);
    const style = getComputedStyle(probe);
    const found = { face: style.backgroundColor, text: style.color };
    probe.remove();
    return found;
  });
  await mark(page);
  // Label4 is over the page's own system colours; Label2's text is set black, but over a system
  // colour it takes that colour's text too, so that a dark theme never hides it.
  for (const name of ['Label4', 'Label2']) {
    const colours = await page.$eval(control(name), (e) => [getComputedStyle(e).backgroundColor, getComputedStyle(e).color]);
    assert.deepEqual(colours, [system.face, system.text], name);
  }
  // Focus on the menu bar, in a menu and on a button is an outline, which forced colours keep.
  const outline = (selector) => page.$eval(selector, (e) => {
    e.focus();
    const style = getComputedStyle(e);
    return document.activeElement === e && style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 1;
  });
  assert.ok(await outline('.holder.main .menutitle'), 'menu title');
  assert.ok(await outline(control('Command5')), 'button');
  // The title bar stands apart from the menu bar, the open menu's title is marked, its separator shows.
  const looks = (selector) => page.$eval(selector, (e) => {
    const style = getComputedStyle(e);
    return { back: style.backgroundColor, text: style.color, line: style.borderTopStyle === 'none' ? null : style.borderTopColor };
  });
  const bar = await looks('.holder.main .menubar');
  assert.notEqual((await looks('.holder.main .titlebar')).back, bar.back, 'the title bar against the menu bar');
  await chooseMenu(page, '(ファイル)');
  assert.ok(await outline('.menu:not([hidden]) > .item'), 'menu item');
  const open = await looks('.holder.main .menutitle[aria-expanded="true"]');
  const closed = await looks('.holder.main .menutitle[aria-expanded="false"]');
  assert.notDeepEqual([open.back, open.text], [closed.back, closed.text], 'the open menu\'s title marked');
  const menu = await looks('.menu:not([hidden])');
  const separator = await looks('.menu:not([hidden]) > .separator');
  assert.ok(separator.line && separator.line !== menu.back, `the separator shows: ${JSON.stringify([separator, menu])}`);
  await page.keyboard.press('Escape');
  await chooseMenu(page, '(ファイル)', '色のせってい');
  await openBox(page);
  const swatches = await page.$$eval('dialog[open] .swatch', (all) => all.map((e) => [e.dataset.hex, getComputedStyle(e).backgroundColor]));
  assert.equal(swatches.length, 48);
  const rgb = (hex) => `rgb(${hex.slice(1).match(/../g).map((h) => parseInt(h, 16)).join(', ')})`;
  for (const [label, shown] of swatches) assert.equal(shown, rgb(label), `swatch ${label}`);
  assert.equal(new Set(swatches.map(([, shown]) => shown)).size, 48);
  assert.equal(await page.$eval('dialog[open] .preview', (e) => getComputedStyle(e).backgroundColor), Grey);
  await page.click('dialog[open] .swatch[data-hex="#0000FF"]');
  assert.equal(await page.$eval('dialog[open] .preview', (e) => getComputedStyle(e).backgroundColor), 'rgb(0, 0, 255)');
  assert.ok(await outline('dialog[open] .swatch'), 'swatch');
  // The chosen swatch is outlined in the system's text colour, which a dark theme makes light.
  await session.send('Emulation.setEmulatedMedia', { features: [{ name: 'forced-colors', value: 'active' },
    { name: 'prefers-color-scheme', value: 'dark' }] });
  const [chosenOutline, canvasText] = await page.$eval('dialog[open] .swatch[aria-checked="true"]', (e) => {
    e.blur();
    const probe = document.createElement('div');
    probe.style.cssText = 'forced-color-adjust: none; color: CanvasText';
    document.body.appendChild(probe);
    const text = getComputedStyle(probe).color;
    probe.remove();
    return [getComputedStyle(e).outlineColor, text];
  });
  assert.notEqual(canvasText, 'rgb(0, 0, 0)', 'a dark theme\'s text colour');
  assert.equal(chosenOutline, canvasText, 'the chosen swatch\'s outline');
  if (process.env.ROTAMO_FORCED_SHOT) await page.screenshot({ path: process.env.ROTAMO_FORCED_SHOT });
  await pressBoxButton(page, 'OK');
});

const helpHolder = '.holder.floating:not([hidden])';
const helpBox = (page) => rectOf(page, `${helpHolder} .window`);
const overlaps = (a, b) => a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;

async function openHelp(page) {
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  await page.waitForSelector(helpHolder);
}

// Where the help window first opens: beside the game where the page has room for it, covering
// none of the game's controls; on a smaller page over the game, but always wholly inside the page.
test('the help window opens beside the game where there is room, else over it, inside the page', async (t) => {
  for (const { width, height, touch, beside } of [
    { width: 1400, height: 900, touch: false, beside: true },
    { width: 1280, height: 720, touch: false, beside: true },
    { width: 1024, height: 768, touch: false, beside: true },
    { width: 800, height: 600, touch: false, beside: false },
    { width: 390, height: 844, touch: true, beside: false },
  ]) {
    const { page } = await openGame(t, { width, height, touch });
    await openHelp(page);
    const help = await helpBox(page);
    assert.ok(help.left >= 0 && help.top >= 0 && help.right <= width && help.bottom <= height, `${width}: inside the page: ${JSON.stringify(help)}`);
    const game = await page.$eval('.holder.main .window', (frame) => frame.getBoundingClientRect().toJSON());
    assert.ok(game.left >= 0 && game.right <= width, `${width}: the game's window inside the page too: ${JSON.stringify(game)}`);
    await mark(page);
    const covered = await page.$$eval('.holder.main .menubar, .holder.main .client > :not([hidden])', (all) =>
      all.map((e) => e.getBoundingClientRect().toJSON()));
    assert.equal(covered.some((box) => overlaps(box, help)), !beside, `${width}: beside the game's controls`);
    // Over the game or not, it closes.
    if (touch) {
      const close = await (await page.$(`${helpHolder} .close`)).boundingBox();
      await page.touchscreen.tap(close.x + close.width / 2, close.y + close.height / 2);
    } else {
      await page.click(`${helpHolder} .close`);
    }
    await page.waitForFunction((selector) => !document.querySelector(selector), {}, helpHolder);
    // And the game's window, if it moved aside for it, stands centred again.
    const after = await page.$eval('.holder.main .window', (frame) => frame.getBoundingClientRect().toJSON());
    assert.ok(Math.abs(after.left - (width - after.width) / 2) <= 1, `${width}: centred again: ${JSON.stringify(after)}`);
  }
});

// A drag by the title bar: by touch the window follows the finger and the page does not pan.
// Ended by a cancelled touch or a lost capture, the drag lets go of the window: moving on moves
// it no further.
test('the help window is dragged by touch; a cancelled or lost drag leaves nothing behind', async (t) => {
  const { page } = await openGame(t, { width: 390, height: 844, touch: true });
  await openHelp(page);
  const session = await page.createCDPSession();
  const touch = (type, points) => session.send('Input.dispatchTouchEvent', { type, touchPoints: points.map(([x, y]) => ({ x, y })) });
  const caption = await (await page.$(`${helpHolder} .titlebar .caption`)).boundingBox();
  const start = await helpBox(page);
  const [x, y] = [caption.x + 10, caption.y + caption.height / 2];
  await touch('touchStart', [[x, y]]);
  for (let step = 1; step <= 5; ++step) await touch('touchMove', [[x - 2 * step, y + 20 * step]]);
  await touch('touchEnd', []);
  await page.waitForFunction((selector, top) => document.querySelector(selector).getBoundingClientRect().top >= top + 100,
                             {}, `${helpHolder} .window`, start.top);
  let now = await helpBox(page);
  assert.deepEqual([Math.round(now.left - start.left), Math.round(now.top - start.top)], [-Math.min(10, Math.round(start.left)), 100]);
  assert.equal(await page.evaluate(() => [scrollX, scrollY].join()), '0,0');
  // A touch drag the browser cancels.
  const moved = await helpBox(page);
  const bar = await (await page.$(`${helpHolder} .titlebar .caption`)).boundingBox();
  await touch('touchStart', [[bar.x + 10, bar.y + 5]]);
  await touch('touchMove', [[bar.x + 10, bar.y + 25]]);
  await touch('touchCancel', []);
  const cancelled = await helpBox(page);
  assert.ok(cancelled.top > moved.top, 'the drag began');
  await page.mouse.move(bar.x + 10, bar.y + 200);
  await page.mouse.move(bar.x + 10, bar.y + 250, { steps: 3 });
  assert.deepEqual(await helpBox(page), cancelled, 'a cancelled drag still moves the window');
  // A mouse drag whose capture is taken away.
  const title = await (await page.$(`${helpHolder} .titlebar .caption`)).boundingBox();
  await page.mouse.move(title.x + 10, title.y + 5);
  await page.mouse.down();
  await page.mouse.move(title.x + 10, title.y + 25, { steps: 2 });
  const held = await helpBox(page);
  assert.ok(held.top > cancelled.top, 'the mouse drag began');
  await page.$eval(`${helpHolder} .titlebar`, (bar) => {
    bar.releasePointerCapture(1);
    for (let id = 0; id < 4; ++id) if (bar.hasPointerCapture(id)) bar.releasePointerCapture(id);
  });
  await page.waitForFunction((selector) => !document.querySelector(selector).hasPointerCapture(1), {}, `${helpHolder} .titlebar`);
  await page.mouse.move(title.x + 10, title.y + 45, { steps: 3 });
  await page.mouse.up();
  now = await helpBox(page);
  assert.deepEqual(now, held, 'a drag that lost its capture still moves the window');
});

// Dragged off the page's edge, or left outside it by a resize or a turn of the phone, a window
// comes back inside.
test('a window dragged or left off the page comes back inside it', async (t) => {
  const { page } = await openGame(t, { width: 1400, height: 900 });
  await openHelp(page);
  const bar = await (await page.$(`${helpHolder} .titlebar .caption`)).boundingBox();
  await page.mouse.move(bar.x + 10, bar.y + 5);
  await page.mouse.down();
  await page.mouse.move(bar.x + 900, bar.y + 900, { steps: 4 });
  await page.mouse.up();
  let help = await helpBox(page);
  assert.ok(help.right <= 1400 && help.bottom <= 900 && help.left >= 0 && help.top >= 0, 'dragged out');
  assert.ok(help.right >= 1399 && help.bottom >= 899, 'dragged to the corner');
  await page.setViewport({ width: 800, height: 700 });
  await page.waitForFunction((selector) => {
    const box = document.querySelector(selector).getBoundingClientRect();
    return box.right <= innerWidth && box.bottom <= innerHeight;
  }, {}, `${helpHolder} .window`);
  help = await helpBox(page);
  assert.ok(help.left >= 0 && help.top >= 0);
});
