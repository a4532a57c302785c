// The game window as the page lays it out: every control at its place from the layout table,
// at full size and shrunk to a phone's width, and texts in a font that has the Japanese glyphs.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { boxes, chooseMenu, control, mark, openBox, openGame, pressBoxButton } from './lib/game-page.mjs';

// Left, top, width, height in twips, as the game window's layout table gives them.
const Layout = {
  Command1: [480, 5280, 1575, 1095], Command2: [480, 4440, 1935, 735], Command3: [2520, 4440, 1815, 735],
  Command4: [4440, 4440, 1815, 735], Command5: [3480, 5760, 1575, 495],
  Label1: [2160, 6360, 2655, 375], Label3: [0, 480, 3495, 615], Label4: [2280, 5880, 1215, 375],
  Label5: [5280, 5760, 1455, 495], Label6: [2280, 5520, 1215, 375],
  'Image1(2)': [480, 1440, 1935, 975], 'Image1(1)': [480, 2400, 1935, 975], 'Image1(0)': [480, 3360, 1935, 975],
  'Image3(0)': [2520, 1440, 1815, 975], 'Image3(2)': [2520, 2400, 1815, 975], 'Image3(1)': [2520, 3360, 1815, 975],
  'Image4(0)': [4440, 1440, 1815, 975], 'Image4(1)': [4440, 2400, 1815, 975], 'Image4(2)': [4440, 3360, 1815, 975],
  'Shape1(0)': [1320, 1800, 255, 375], 'Shape1(4)': [3360, 2760, 255, 375], 'Shape1(8)': [5280, 3600, 255, 375],
  'Image2(0)': [2160, 0, 600, 480], 'Image2(3)': [4320, 0, 600, 480],
};
const TwipsPerPixel = 15;

function checkLayout(found, tolerance) {
  assert.ok(Math.abs(found.client.width / found.scale - 6840 / TwipsPerPixel) < 0.01, 'client width');
  assert.ok(Math.abs(found.client.height / found.scale - 6990 / TwipsPerPixel) < 0.01, 'client height');
  for (const [name, twips] of Object.entries(Layout)) {
    const box = found[name];
    const wanted = twips.map((value) => value / TwipsPerPixel);
    const got = [box.left, box.top, box.width, box.height];
    got.forEach((value, i) => assert.ok(Math.abs(value - wanted[i]) <= tolerance,
                                        `${name}: ${got.join(',')} instead of ${wanted.join(',')}`));
  }
  // The result label sizes itself: only its corner is fixed.
  assert.ok(Math.abs(found.Label2.left - 960 / TwipsPerPixel) <= tolerance);
  assert.ok(Math.abs(found.Label2.top - 1080 / TwipsPerPixel) <= tolerance);
}

test('at full size every control stands at its place, 15 twips a pixel', async (t) => {
  const { page, errors } = await openGame(t);
  const found = await boxes(page);
  assert.equal(found.scale, 1);
  checkLayout(found, 0);
  // Start-up: the result and fortune labels, the lamps and the symbol holders are hidden.
  for (const name of ['Label2', 'Label3', 'Image2(0)', 'Shape1(0)', 'Shape1(8)']) assert.equal(found[name].shown, false, name);
  assert.equal(await page.title(), '今日の調子は？');
  assert.equal(await page.$eval('.holder.main .titlebar .caption', (e) => e.textContent), '今日の調子は？');
  assert.match(await page.$eval('link[rel="icon"]', (e) => e.href), /^data:image\/x-icon;base64,AAABAA/);
  // The window stands in the middle of the page.
  const frame = await page.$eval('.holder.main .window', (e) => e.getBoundingClientRect().toJSON());
  assert.ok(Math.abs(frame.left + frame.width / 2 - 512) <= 1, `centred: ${frame.left}`);
  assert.deepEqual(errors, []);
});

test('on a phone the whole window shrinks to fit, keeping its proportions and crisp pixels', async (t) => {
  const { page } = await openGame(t, { width: 360, height: 740, touch: true });
  const found = await boxes(page);
  assert.ok(found.scale < 0.8 && found.scale > 0.7, `scale ${found.scale}`);
  checkLayout(found, 0.01);
  const frame = await page.$eval('.holder.main .window', (e) => e.getBoundingClientRect().toJSON());
  assert.ok(frame.left >= 0 && frame.right <= 360, `inside the screen: ${frame.left}..${frame.right}`);
  await mark(page);
  for (const name of ['Image1(0)', 'Shape1(0)']) {
    const rendering = await page.$eval(control(name), (e) => getComputedStyle(e).imageRendering);
    assert.equal(rendering, 'pixelated', name);
  }
  const touchAction = await page.$eval(control('Command1'), (e) => getComputedStyle(e).touchAction);
  assert.equal(touchAction, 'manipulation');
  const selection = await page.$eval(control('Label1'), (e) => getComputedStyle(e).userSelect);
  assert.equal(selection, 'none');
});

// What a finger can press that the page shows now within what scope selects, each with its label
// and whether a square of 24 × 24 CSS pixels lies wholly in its hit area: every point of it is the
// control or within it as the page finds it there, whatever stands beside or above.
const fingerTargets = (page, scope) => page.evaluate((scope) => {
  const shown = Array.from(document.querySelectorAll(scope)).flatMap((part) => Array.from(part.querySelectorAll('button, .menutitle, .item, .hexfield')))
    .filter((target) => target.getClientRects().length && !target.closest('[hidden]'));
  return shown.map((target) => {
    const box = target.getBoundingClientRect();
    const [left, top] = [Math.floor(box.left) - 16, Math.floor(box.top) - 16];
    const [width, height] = [Math.ceil(box.width) + 32, Math.ceil(box.height) + 32];
    const hits = Array.from({ length: height }, (_, y) => Array.from({ length: width }, (_, x) => {
      const found = document.elementFromPoint(left + x + 0.5, top + y + 0.5);
      return !!found && target.contains(found);
    }));
    let square = false;
    for (let y = 0; y + 24 <= height && !square; ++y)
      for (let x = 0; x + 24 <= width && !square; ++x)
        square = hits.slice(y, y + 24).every((row) => row.slice(x, x + 24).every(Boolean));
    return [target.getAttribute('aria-label') || target.textContent.trim() || target.className, square];
  });
}, scope);

test('on a phone every control a finger presses has a hit area of at least 24 × 24 CSS pixels; menus open above all', async (t) => {
  const { page } = await openGame(t, { width: 390, height: 844, touch: true });
  const found = await boxes(page);
  assert.ok(found.scale < 0.85 && found.scale > 0.8, `scale ${found.scale}`);
  const small = async (what, scope) => {
    const targets = await fingerTargets(page, scope);
    assert.ok(targets.length > 0, what);
    return targets.filter(([, square]) => !square).map(([name]) => `${what}: ${name}`);
  };
  const missed = await small('the window', '.holder.main .window');
  const titles = await page.$$eval('.holder.main .menutitle', (all) => all.map((title) => title.textContent));
  for (const title of titles) {
    await chooseMenu(page, title);
    assert.ok(await page.$eval('.menu:not([hidden])', (menu) => menu.matches(':popover-open')), `${title} in the top layer`);
    missed.push(...await small(title, '.menu:popover-open'));
    await page.keyboard.press('Escape');
  }
  await chooseMenu(page, '(ファイル)', 'はやさ');
  assert.equal(await page.$$eval('.menu:popover-open', (menus) => menus.length), 2, 'the submenu in the top layer too');
  missed.push(...await small('はやさ', '.menu.sub:popover-open'));
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  await page.waitForSelector('.holder.floating:not([hidden])');
  missed.push(...await small('the help window', '.holder.floating'));
  await page.click('.holder.floating .close');
  await chooseMenu(page, '(ヘルプ)', 'バージョン情報');
  await openBox(page);
  missed.push(...await small('the box', 'dialog[open]'));
  await pressBoxButton(page, 'OK');
  await chooseMenu(page, '(ファイル)', '色のせってい');
  await openBox(page);
  missed.push(...await small('the colour chooser', 'dialog[open]'));
  await pressBoxButton(page, 'キャンセル');
  assert.deepEqual(missed, []);
});

// Chromium names the fonts that really drew a node's text: Japanese captions must come from a
// font with their glyphs, not drawn as empty boxes of a Latin font.
test('Japanese captions render in a Japanese font, in the game\'s sizes and weights', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  const session = await page.createCDPSession();
  await session.send('DOM.enable');
  await session.send('CSS.enable');
  const { root } = await session.send('DOM.getDocument', { depth: -1 });
  for (const name of ['Label1', 'Label6', 'Command1']) {
    const { nodeId } = await session.send('DOM.querySelector', { nodeId: root.nodeId, selector: control(name) });
    const { fonts } = await session.send('CSS.getPlatformFontsForNode', { nodeId });
    assert.ok(fonts.length > 0, name);
    for (const font of fonts) assert.match(font.familyName, /IPA|Gothic|Noto Sans CJK|Source Han/, `${name}: ${font.familyName}`);
  }
  const style = await page.$eval(control('Label4'), (e) => {
    const s = getComputedStyle(e);
    return { size: s.fontSize, weight: s.fontWeight, italic: s.fontStyle, colour: s.color, back: s.backgroundColor };
  });
  assert.deepEqual(style, { size: '24px', weight: '700', italic: 'normal', colour: 'rgb(0, 0, 0)', back: 'rgb(240, 240, 240)' });
  const start = await page.$eval(control('Command1'), (e) => getComputedStyle(e).fontStyle);
  assert.equal(start, 'italic');
});

// Every caption's font as the layout tables give it: points, bold, italic. The test holds its own
// copy, so that a wrong value in the game's tables shows here.
const Fonts = {
  Command1: [14.25, true, true], Command2: [14.25, true, true], Command3: [14.25, true, true],
  Command4: [14.25, true, true], Command5: [11.25, true, false],
  Label1: [12, true, false], Label2: [15.75, true, false], Label3: [14.25, true, false],
  Label4: [18, true, false], Label5: [18, true, false], Label6: [9.75, true, false],
};
const HelpFont = [9.75, true, false];
const FontFamily = 'ＭＳ Ｐゴシック';

const fontOf = (page, selector) => page.$eval(selector, (e) => {
  const s = getComputedStyle(e);
  return { family: s.fontFamily, size: s.fontSize, weight: s.fontWeight, style: s.fontStyle };
});

function checkFont(name, found, [points, bold, italic]) {
  const families = found.family.split(',').map((f) => f.trim().replace(/^"|"$/g, ''));
  assert.equal(families[0], FontFamily, `${name}: ${found.family}`);
  assert.ok(families.includes('IPAPGothic'), `${name}: a font of this system that has the glyphs, in ${found.family}`);
  assert.ok(Math.abs(parseFloat(found.size) * 72 / 96 - points) < 0.01, `${name}: ${found.size} for ${points} pt`);
  assert.equal(found.weight, bold ? '700' : '400', `${name}: weight`);
  assert.equal(found.style, italic ? 'italic' : 'normal', `${name}: slant`);
}

test('every caption and the help text in its font from the layout tables: family, size, weight, slant', async (t) => {
  const { page } = await openGame(t);
  await mark(page);
  for (const [name, font] of Object.entries(Fonts)) checkFont(name, await fontOf(page, control(name)), font);
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  await page.waitForSelector('.holder.floating:not([hidden]) textarea');
  checkFont('RichTextBox1', await fontOf(page, '.holder.floating textarea'), HelpFont);
});
