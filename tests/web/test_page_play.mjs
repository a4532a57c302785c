// The real page played as a person would: mouse clicks and a tap on the screen, pixels read from
// screenshots. A winning spin, the colour command, the boxes and the end.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import path from 'node:path';
import { gameReady, mark, openBox, openGame } from './lib/game-page.mjs';

const shots = process.env.ROTAMO_SCREENSHOTS || path.resolve('tests/web/screenshots');
mkdirSync(shots, { recursive: true });
const Cyan = [0, 255, 255];
const Attempts = 3;

async function centre(page, selector) {
  const box = await (await page.$(selector)).boundingBox();
  return { x: box.x + box.width / 2, y: box.y + box.height / 2 };
}

async function clickAt(page, selector) {
  const point = await centre(page, selector);
  await page.mouse.click(point.x, point.y);
}

const named = (name) => `.holder.main [data-name="${name}"]`;

// The screen's pixels at the given points, read from a screenshot.
async function screenPixels(page, points, file) {
  await page.screenshot({ path: file });
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (data, wanted) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${data}`;
    await picture.decode();
    const canvas = document.createElement('canvas');
    canvas.width = picture.width;
    canvas.height = picture.height;
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return wanted.map((p) => Array.from(context.getImageData(Math.round(p.x), Math.round(p.y), 1, 1).data.slice(0, 3)));
  }, png, points);
}

async function chooseByMouse(page, title, ...items) {
  const titles = await page.$$('.holder.main .menutitle');
  for (const element of titles) {
    if ((await element.evaluate((e) => e.textContent)) !== title) continue;
    const box = await element.boundingBox();
    await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }
  for (const caption of items) {
    const item = await page.evaluateHandle((wanted) => Array.from(document.querySelectorAll('.menu:not([hidden]) > .item, .menu:not([hidden]) > .itemholder > .item'))
      .find((e) => e.querySelector('.text').textContent === wanted), caption);
    const box = await item.asElement().boundingBox();
    await page.mouse.click(box.x + 12, box.y + box.height / 2);
  }
}

const cellNames = (page) => page.$$eval('.holder.main .cell:not([hidden])', (cells) => cells.map((c) => c.getAttribute('aria-label')).join('|'));

// At おそい the first ticks come 850 ms and more after START; the STOPs go out well before. Whether
// a tick came first is read from the cells' names: unchanged, they are the start-up grid.
async function playWinningSpin(t) {
  for (let attempt = 1; attempt <= Attempts; ++attempt) {
    const game = await openGame(t, { touch: true });
    const { page } = game;
    await mark(page);
    await chooseByMouse(page, '(ファイル)', 'はやさ', 'おそい');
    const before = await cellNames(page);
    const bet = await centre(page, named('Command5'));
    await page.touchscreen.tap(bet.x, bet.y);
    await clickAt(page, named('Command5'));
    await clickAt(page, named('Command5'));
    await page.waitForFunction(() => document.querySelector('.holder.main [data-name="Label5"]').textContent === '3');
    await clickAt(page, named('Command1'));
    await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Command2"]').disabled);
    for (const stop of ['Command2', 'Command3', 'Command4']) await clickAt(page, named(stop));
    await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Label2"]').hidden);
    if ((await cellNames(page)) === before) return game;
  }
  throw new Error(`no spin stopped before its first tick in ${Attempts} tries`);
}

test('a winning spin by mouse and touch lights the left diagonal\'s lamps over their cells', async (t) => {
  const { page, errors } = await playWinningSpin(t);
  const result = await page.$eval(named('Label2'), (e) => e.textContent);
  assert.equal(result, 'ひだりななめOK　得点BET*3=9');
  assert.equal(await page.$eval(named('Label4'), (e) => e.textContent), '26');
  const lamps = [];
  for (let i = 0; i < 9; ++i) lamps.push(await page.$eval(named(`Shape1(${i})`), (e) => {
    const box = e.getBoundingClientRect();
    e.hidden = false;
    const shown = e.getBoundingClientRect();
    e.hidden = box.width === 0;
    return { x: shown.left + shown.width / 2, y: shown.top + shown.height / 2 };
  }));
  const colours = await screenPixels(page, lamps, path.join(shots, 'page_win.png'));
  colours.forEach((colour, i) => {
    if ([0, 4, 8].includes(i)) assert.deepEqual(colour, Cyan, `lamp ${i} lit`);
    else assert.notDeepEqual(colour, Cyan, `lamp ${i} dark`);
  });
  assert.deepEqual(errors, []);
});

test('the colour command shows in the cells around the animals, not in the labels', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  await chooseByMouse(page, '(ファイル)', '色のせってい');
  await openBox(page);
  await clickAt(page, 'dialog[open] .swatch[data-hex="#00FF00"]');
  await clickAt(page, 'dialog[open] .buttons button:first-child');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  // The cell's inner corner is background in every picture; the label keeps its grey.
  const cell = await (await page.$(named('Image1(2)'))).boundingBox();
  const label = await (await page.$(named('Label6'))).boundingBox();
  const [cellCorner, labelCorner] = await screenPixels(page, [{ x: cell.x + 2, y: cell.y + 2 },
                                                              { x: label.x + label.width - 2, y: label.y + label.height - 2 }],
                                                       path.join(shots, 'page_colour.png'));
  assert.deepEqual(cellCorner, [0, 255, 0]);
  assert.deepEqual(labelCorner, [240, 240, 240]);
});

test('boxes answered by mouse, and the end: the windows go and a new game can start', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  await clickAt(page, named('Command1'));
  assert.equal((await openBox(page)).prompt, '手持ちはありますか?');
  await page.screenshot({ path: path.join(shots, 'page_box.png') });
  await clickAt(page, 'dialog[open] .buttons button:last-child');
  assert.equal((await openBox(page)).prompt, 'ゲームを終了してもよいですか？');
  await clickAt(page, 'dialog[open] .buttons button:last-child');
  await page.waitForFunction(() => !document.querySelector('dialog[open]'));
  await chooseByMouse(page, '(ヘルプ)', 'あそびかた');
  await chooseByMouse(page, '(ファイル)', '終了');
  await page.waitForSelector('.ended');
  assert.equal(await page.$$eval('.holder:not([hidden])', (all) => all.length), 0);
  assert.equal(await page.$eval('.ended p', (e) => e.textContent), 'ゲームは終了しました。');
  await page.screenshot({ path: path.join(shots, 'page_ended.png') });
  await Promise.all([page.waitForNavigation(), clickAt(page, '.ended button')]);
  await page.waitForFunction(gameReady);
  await mark(page);
  assert.equal(await page.$eval(named('Label4'), (e) => e.textContent), '20');
});

test('the close box ends the game as 終了 does; screenshots at desktop and phone width', async (t) => {
  const { page } = await openGame(t);
  await page.screenshot({ path: path.join(shots, 'page_desktop.png') });
  await clickAt(page, '.holder.main .titlebar .close');
  await page.waitForSelector('.ended');
  assert.equal(await page.$$eval('.holder:not([hidden])', (all) => all.length), 0);
  const phone = await openGame(t, { width: 360, height: 740, touch: true });
  await phone.page.screenshot({ path: path.join(shots, 'page_phone.png') });
  // The menus by touch: a tap opens the menu, the submenu, and chooses the speed.
  const tap = async (selector) => {
    const point = await centre(phone.page, selector);
    await phone.page.touchscreen.tap(point.x, point.y);
  };
  await tap('.holder.main .menutitle');
  await tap('.holder.main .menu .submenu > .text');
  await phone.page.screenshot({ path: path.join(shots, 'page_phone_menu.png') });
  await tap('.holder.main .menu.sub > .item:last-child');
  const marks = await phone.page.$$eval('.holder.main .menu.sub > .item', (items) => items.map((i) => i.getAttribute('aria-checked')));
  assert.deepEqual(marks, ['false', 'false', 'true']);
  assert.equal(await phone.page.$$eval('.menu:not([hidden])', (menus) => menus.length), 0);
});

// The changes the page makes to a control's element from now on, counted until asked.
async function watchChanges(page, name) {
  return page.evaluateHandle((selector) => {
    const seen = { count: 0 };
    new MutationObserver((changes) => { seen.count += changes.length; })
      .observe(document.querySelector(selector), { childList: true, characterData: true, subtree: true });
    return seen;
  }, named(name));
}
const changesSeen = (watch) => watch.evaluate((seen) => seen.count);
const enabled = (page, name) => page.waitForFunction((selector) => !document.querySelector(selector).disabled, {}, named(name));
const disabled = (page, name) => page.waitForFunction((selector) => document.querySelector(selector).disabled, {}, named(name));

test('a caption set again unchanged leaves its element alone; a changed one does not', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  const spin = async () => {
    await clickAt(page, named('Command1'));
    await enabled(page, 'Command4');
    for (const stop of ['Command2', 'Command3', 'Command4']) await clickAt(page, named(stop));
    await disabled(page, 'Command4');
  };
  await clickAt(page, named('Command5'));
  await spin();
  await clickAt(page, named('Command5'));
  await enabled(page, 'Command1');
  // START sets Label1 to what the first START left it: nothing of it changes on the page.
  const label1 = await watchChanges(page, 'Label1');
  await clickAt(page, named('Command1'));
  await enabled(page, 'Command4');
  assert.equal(await page.$eval(named('Label1'), (label) => label.textContent), '気になる結果は?');
  assert.equal(await changesSeen(label1), 0);
  for (const stop of ['Command2', 'Command3', 'Command4']) await clickAt(page, named(stop));
  await disabled(page, 'Command4');
  // BET takes a coin: the balance's label changes.
  const label4 = await watchChanges(page, 'Label4');
  const before = await page.$eval(named('Label4'), (label) => label.textContent);
  await clickAt(page, named('Command5'));
  await page.waitForFunction((selector, was) => document.querySelector(selector).textContent !== was, {}, named('Label4'), before);
  assert.ok(await changesSeen(label4) > 0);
});
