// Cells and lamps on their canvases, pixel by pixel: a symbol stretched nearest-neighbour inside
// its black frame over the window's colour, and lamps as closed outlined circles.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { canvasPixels, chooseMenu, control, mark, openGame, pixelAt, pressBoxButton } from './lib/game-page.mjs';
import { winLeftDiagonal } from './lib/winning-spin.mjs';

const resources = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../resources');
const Grey = [0xc0, 0xc0, 0xc0];

// The symbol as the browser decodes it from the file, [r, g, b, a] row by row.
async function symbol(page, file) {
  const data = readFileSync(path.join(resources, file)).toString('base64');
  return page.evaluate(async (base64) => {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const bitmap = await createImageBitmap(new Blob([bytes]), { premultiplyAlpha: 'none' });
    const canvas = document.createElement('canvas');
    canvas.width = bitmap.width;
    canvas.height = bitmap.height;
    const context = canvas.getContext('2d');
    context.drawImage(bitmap, 0, 0);
    return { width: bitmap.width, height: bitmap.height, data: Array.from(context.getImageData(0, 0, bitmap.width, bitmap.height).data) };
  }, data);
}

// Every pixel of the cell against the picture: the frame black and `line` pixels wide all round,
// inside each pixel the picture's pixel it stretches from, or the background where that one is
// transparent. Each pixel of the picture thus covers a block of whole pixels of one colour.
function checkCell(cell, picture, background, line = 1) {
  const inside = { width: cell.width - 2 * line, height: cell.height - 2 * line };
  let transparent = 0;
  for (let y = 0; y < cell.height; ++y) {
    for (let x = 0; x < cell.width; ++x) {
      const got = pixelAt(cell, x, y);
      let wanted;
      if (x < line || y < line || x >= cell.width - line || y >= cell.height - line) {
        wanted = [0, 0, 0, 255];
      } else {
        const source = pixelAt(picture, Math.floor(((x - line) * picture.width) / inside.width),
                               Math.floor(((y - line) * picture.height) / inside.height));
        const see = source[3] >= 128 ? source.slice(0, 3) : background;
        if (source[3] < 128) transparent++;
        wanted = [...see, 255];
      }
      assert.deepEqual(got, wanted, `pixel ${x},${y}`);
    }
  }
  return transparent;
}

test('cells show their symbol stretched pixel for pixel, around it the window\'s colour', async (t) => {
  const { page } = await openGame(t);
  const cases = [['Image1(0)', 'bear.gif', 129, 65], ['Image3(1)', 'chick.gif', 121, 65], ['Image4(2)', 'penguin.gif', 121, 65]];
  for (const [name, file, width, height] of cases) {
    const cell = await canvasPixels(page, name);
    assert.deepEqual([cell.width, cell.height], [width, height], name);
    assert.ok(checkCell(cell, await symbol(page, file), Grey) > 100, `${name} shows the background somewhere`);
  }
  await chooseMenu(page, '(ファイル)', '色のせってい');
  await page.click('dialog[open] .swatch[data-hex="#0000FF"]');
  await pressBoxButton(page, 'OK');
  checkCell(await canvasPixels(page, 'Image1(0)'), await symbol(page, 'bear.gif'), [0, 0, 255]);
});

// The page keeps each image the program hands it under a key; a reel comes back to its four
// pictures, but never to a window colour no longer chosen, whose images must go.
test('after several window colours the page keeps only the images of the present one', async (t) => {
  const { page } = await openGame(t);
  const held = () => page.evaluate(() => {
    let bytes = 0;
    RotamoPage.images.forEach((image) => { bytes += image.data.length; });
    return { count: RotamoPage.images.size, bytes };
  });
  const choose = async (colour) => {
    await chooseMenu(page, '(ファイル)', '色のせってい');
    await page.click(`dialog[open] .swatch[data-hex="${colour}"]`);
    await pressBoxButton(page, 'OK');
    await page.waitForFunction((rgb) => {
      const cell = document.querySelector('.holder.main .cell');
      return Array.from(cell.getContext('2d').getImageData(0, 0, cell.width, cell.height).data.slice(0, 4 * cell.width * 4))
        .join().includes(rgb);
    }, {}, colour.slice(1).match(/../g).map((h) => parseInt(h, 16)).join());
  };
  await choose('#0000FF');
  const one = await held();
  assert.ok(one.count >= 3, `${one.count} images for the three animals shown`);
  for (const colour of ['#FF0000', '#00FF00', '#FFFF00', '#0000FF']) await choose(colour);
  assert.deepEqual(await held(), one);
  // And each cell's image held is of the present colour: none of the others is anywhere in them.
  const others = await page.evaluate(() => {
    let found = 0;
    RotamoPage.images.forEach((image) => {
      const d = image.data;
      for (let i = 0; i < d.length; i += 4)
        if ((d[i] === 255 && d[i + 1] === 255 && d[i + 2] === 0) || (d[i] === 0 && d[i + 1] === 255 && d[i + 2] === 0)) found++;
    });
    return found;
  });
  assert.equal(others, 0);
});

test('a lamp is a closed circle, outlined in black, filled cyan, transparent outside', async (t) => {
  const { page } = await openGame(t);
  await winLeftDiagonal(page);
  const lamp = await canvasPixels(page, 'Shape1(4)');
  assert.deepEqual([lamp.width, lamp.height], [17, 25]);
  const kind = (x, y) => {
    if (x < 0 || y < 0 || x >= lamp.width || y >= lamp.height) return 'outside';
    const [r, g, b, a] = pixelAt(lamp, x, y);
    if (a === 0) return 'outside';
    assert.equal(a, 255, `no blending at ${x},${y}`);
    if (r === 0 && g === 255 && b === 255) return 'fill';
    assert.deepEqual([r, g, b], [0, 0, 0], `outline colour at ${x},${y}`);
    return 'outline';
  };
  let top = lamp.height;
  let bottom = -1;
  for (let y = 0; y < lamp.height; ++y) {
    for (let x = 0; x < lamp.width; ++x) {
      const here = kind(x, y);
      // Mirrored both ways, the circle is the same.
      assert.equal(here, kind(lamp.width - 1 - x, y), `mirror across at ${x},${y}`);
      assert.equal(here, kind(x, lamp.height - 1 - y), `mirror along at ${x},${y}`);
      if (here !== 'outside') {
        top = Math.min(top, y);
        bottom = Math.max(bottom, y);
      }
      // Closed: no fill pixel touches the outside.
      if (here === 'fill')
        for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) assert.notEqual(kind(x + dx, y + dy), 'outside', `open at ${x},${y}`);
    }
  }
  // As tall as wide: the box's smaller side, centred in its height.
  assert.deepEqual([top, bottom], [4, 20]);
  assert.equal(kind(8, 12), 'fill');
  assert.equal(kind(0, 12), 'outline');
});

// The widths of the blocks of one colour along a row or a column of the symbol, inside the frame.
function runs(cell, line, across, at) {
  const length = across ? cell.width : cell.height;
  const found = [];
  let start = line;
  for (let i = line + 1; i <= length - line; ++i) {
    const here = i < length - line && (across ? pixelAt(cell, i, at) : pixelAt(cell, at, i));
    const before = across ? pixelAt(cell, i - 1, at) : pixelAt(cell, at, i - 1);
    if (!here || here.join() !== before.join()) {
      found.push(i - start);
      start = i;
    }
  }
  return found;
}

// The canvases of those names the screen does not show exactly as their backing stores, device
// pixel for device pixel, at some place within two device pixels of where their boxes say: the
// browser snaps a box to the device's grid, but must never stretch or blend what is drawn. Only
// what is drawn opaque is compared: around a lamp's circle the cell beneath shows.
async function notShownAsDrawn(page, names, ratio) {
  await mark(page);
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (names, base64, ratio) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
    const screen = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    screen.drawImage(bitmap, 0, 0);
    const shownAt = (canvas, drawn, left, top) => {
      const shown = screen.getImageData(left, top, canvas.width, canvas.height).data;
      for (let i = 0; i < drawn.length; i += 4)
        if (drawn[i + 3] === 255 && (shown[i] !== drawn[i] || shown[i + 1] !== drawn[i + 1] || shown[i + 2] !== drawn[i + 2])) return false;
      return true;
    };
    return names.filter((name) => {
      const canvas = document.querySelector(`.holder.main [data-name="${name}"]`);
      const drawn = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
      const box = canvas.getBoundingClientRect();
      for (let dy = -2; dy <= 2; ++dy)
        for (let dx = -2; dx <= 2; ++dx)
          if (shownAt(canvas, drawn, Math.round(box.left * ratio) + dx, Math.round(box.top * ratio) + dy)) return false;
      return true;
    });
  }, names, shot, ratio);
}

// The game window's frame between its border and its client area, in device pixels to the left,
// the right and below (above stands the menu bar), as the screen shows it: the frame's own colour
// counted out from the client area's edge.
async function framePadding(page, ratio) {
  const shot = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (base64, ratio) => {
    const bitmap = await createImageBitmap(new Blob([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))]));
    const screen = new OffscreenCanvas(bitmap.width, bitmap.height).getContext('2d');
    screen.drawImage(bitmap, 0, 0);
    const frame = getComputedStyle(document.querySelector('.holder.main .window')).backgroundColor.match(/\d+/g).slice(0, 3).join();
    const at = (x, y) => Array.from(screen.getImageData(x, y, 1, 1).data.slice(0, 3)).join();
    const client = document.querySelector('.holder.main .client').getBoundingClientRect();
    const [left, right, bottom] = [client.left, client.right, client.bottom].map((css) => Math.round(css * ratio));
    const middle = { x: Math.round(((client.left + client.right) / 2) * ratio), y: Math.round(((client.top + client.bottom) / 2) * ratio) };
    const count = (from, step, pixel) => {
      let n = 0;
      while (pixel(from + n * step) === frame) ++n;
      return n;
    };
    return { left: count(left - 1, -1, (x) => at(x, middle.y)), right: count(right, 1, (x) => at(x, middle.y)),
             bottom: count(bottom, 1, (y) => at(middle.x, y)) };
  }, shot, ratio);
}

const Cells = ['Image1(0)', 'Image1(1)', 'Image1(2)', 'Image3(0)', 'Image3(1)', 'Image3(2)', 'Image4(0)', 'Image4(1)', 'Image4(2)'];

// The lamps lit at the moment.
async function litLamps(page) {
  await mark(page);
  return page.$$eval('.holder.main .lamp:not([hidden])', (lamps) => lamps.map((lamp) => lamp.dataset.name));
}

// Screens of every common density: the canvases are drawn at device pixels, and the screen shows
// every cell and lamp as drawn, never stretched or blended, with the frame and the lamps' outline
// one width all round. Each ratio is a screen of its own, as a player's would be.
test('cells and lamps are drawn at device pixels at every pixel ratio', async (t) => {
  for (const ratio of [1, 1.25, 1.5, 2, 3]) {
    await t.test(`at ${ratio}`, async (t) => {
      const { page } = await openGame(t, { screenRatio: ratio });
      assert.equal(await page.evaluate(() => devicePixelRatio), ratio);
      const bear = await symbol(page, 'bear.gif');
      const line = Math.max(1, Math.round(ratio));
      const cell = await canvasPixels(page, 'Image1(0)');
      assert.deepEqual([cell.width, cell.height], [Math.round(129 * ratio), Math.round(65 * ratio)]);
      assert.ok(checkCell(cell, bear, Grey, line) > 100);
      assert.deepEqual(await notShownAsDrawn(page, Cells, ratio), [], 'cells the screen shows otherwise than drawn');
      const edge = Math.round(3 * ratio);
      assert.deepEqual(await framePadding(page, ratio), { left: edge, right: edge, bottom: edge }, 'the frame\'s padding');
      // Across the middle row, each run of one colour is at least one whole symbol pixel wide: no
      // thin seams of a blended or stretched column.
      const block = (cell.width - 2 * line) / 32;
      for (const width of runs(cell, line, true, Math.floor(cell.height / 2)))
        assert.ok(width >= Math.floor(block), `a run ${width} wide, a pixel is ${block}`);
      await winLeftDiagonal(page);
      const lamps = await litLamps(page);
      assert.ok(lamps.includes('Shape1(4)'), lamps.join());
      assert.deepEqual(await notShownAsDrawn(page, lamps, ratio), [], 'lamps the screen shows otherwise than drawn');
      // A lamp: its outline as wide across as along, on every side.
      const lamp = await canvasPixels(page, 'Shape1(4)');
      assert.deepEqual([lamp.width, lamp.height], [Math.round(17 * ratio), Math.round(25 * ratio)]);
      const middle = { x: Math.floor(lamp.width / 2), y: Math.floor(lamp.height / 2) };
      const outline = (across, at, from, step) => {
        let i = from;
        const pixel = (k) => (across ? pixelAt(lamp, k, at) : pixelAt(lamp, at, k));
        while (pixel(i)[3] === 0) i += step;
        let width = 0;
        while (pixel(i)[3] === 255 && pixel(i).slice(0, 3).join() === '0,0,0') {
          ++width;
          i += step;
        }
        return width;
      };
      const top = Math.floor((lamp.height - lamp.width) / 2);
      assert.deepEqual([outline(true, middle.y, 0, 1), outline(true, middle.y, lamp.width - 1, -1),
                        outline(false, middle.x, top, 1), outline(false, middle.x, lamp.height - 1 - top, -1)],
                       [line, line, line, line], 'lamp outline');
    });
  }
});

// Zoom changes the page's width in CSS pixels as well as the ratio; a move to another screen may
// change the ratio alone, which the page hears from its resolution query, or from a canvas's size
// in device pixels changing (ResizeObserver). Chromium's emulated metrics change the ratio with
// none of these: no resize, no change of the query, and a canvas's device-pixel size as before
// (Chromium 156 reports it unscaled under emulation); emulated media make it ask the query again.
// Emulated metrics lay the page out in whole CSS pixels, so that the screen is compared at whole
// ratios only.
test('the canvases are painted again at a new pixel ratio, with the page\'s width changed or not', async (t) => {
  const { page } = await openGame(t);
  await page.evaluate(() => {
    window.resizes = 0;
    window.addEventListener('resize', () => { window.resizes++; });
  });
  // [page width, ratio]: the page starts 1024 wide at 1. An odd width would centre the game's window on
  // half a CSS pixel, which the emulated metrics blend even at a whole ratio.
  const cases = [[1024, 2], [1024, 3], [1023, 1.25], [1023, 1.5], [1024, 1]];
  for (const [i, [width, ratio]] of cases.entries()) {
    const resizes = await page.evaluate(() => window.resizes);
    await page.setViewport({ width, height: 768, deviceScaleFactor: ratio });
    await page.emulateMediaFeatures([{ name: 'prefers-reduced-motion', value: i % 2 ? 'reduce' : 'no-preference' }]);
    await mark(page);
    await page.waitForFunction((selector, [width, height]) => {
      const canvas = document.querySelector(selector);
      return canvas.width === width && canvas.height === height;
    }, {}, control('Image1(0)'), [Math.round(129 * ratio), Math.round(65 * ratio)]);
    const widthSame = width === (i ? cases[i - 1][0] : 1024);
    if (widthSame) assert.equal(await page.evaluate(() => window.resizes), resizes, `at ${ratio}: no resize told`);
    const lamp = await page.$eval('.holder.main .lamp', (canvas) => [canvas.width, canvas.height]);
    assert.deepEqual(lamp, [Math.round(17 * ratio), Math.round(25 * ratio)], `lamp at ${ratio}`);
    checkCell(await canvasPixels(page, 'Image1(0)'), await symbol(page, 'bear.gif'), Grey, Math.max(1, Math.round(ratio)));
    if (Number.isInteger(ratio)) assert.deepEqual(await notShownAsDrawn(page, Cells, ratio), [], `at ${ratio}`);
  }
});

// Where each shown window's client area starts, in device pixels, and how far that is from the
// nearest whole one. Layout keeps 64ths of a CSS pixel, which is as near as a box can come.
async function clientsOffGrid(page, ratio) {
  return page.evaluate((ratio) => Array.from(document.querySelectorAll('.holder:not([hidden])')).flatMap((holder) => {
    const corner = holder.querySelector('.client').getBoundingClientRect();
    const name = holder.querySelector('.caption').textContent;
    return [corner.left, corner.top].map((css) => css * ratio)
      .filter((device) => Math.abs(device - Math.round(device)) > ratio / 64 + 1e-9).map((device) => `${name} at ${device}`);
  }), ratio);
}

// A window's client area starts on a device pixel wherever it stands, so that what it holds is
// never blended across two: the game's window centred in the page, the help window opened beside
// it, and after a drag of its title bar by a fraction of a CSS pixel.
test('every window\'s client area starts on a device pixel, opened or dragged, at a fractional ratio', async (t) => {
  for (const ratio of [1.25, 1.5]) {
    await t.test(`at ${ratio}`, async (t) => {
      const { page } = await openGame(t, { screenRatio: ratio });
      await chooseMenu(page, '(ヘルプ)', 'あそびかた');
      await page.waitForSelector('.holder.floating:not([hidden])');
      assert.deepEqual(await clientsOffGrid(page, ratio), [], 'opened');
      const bar = await (await page.$('.holder.floating .titlebar')).boundingBox();
      const before = await page.$eval('.holder.floating', (holder) => holder.getBoundingClientRect().toJSON());
      await page.mouse.move(bar.x + 30.3, bar.y + 10.6);
      await page.mouse.down();
      await page.mouse.move(bar.x + 30.3 - 47.7, bar.y + 10.6 + 33.45, { steps: 3 });
      await page.mouse.up();
      const after = await page.$eval('.holder.floating', (holder) => holder.getBoundingClientRect().toJSON());
      assert.ok(after.left < before.left - 40 && after.top > before.top + 30, 'the drag moved the help window');
      assert.deepEqual(await clientsOffGrid(page, ratio), [], 'dragged');
    });
  }
});
