// Cells and lamps on their canvases, pixel by pixel: a symbol stretched nearest-neighbour inside
// its black frame over the window's colour, and lamps as closed outlined circles.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { canvasPixels, chooseMenu, click, openGame, pixelAt, pressBoxButton } from './lib/game-page.mjs';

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

// Every pixel of the cell against the picture: the frame black, inside each pixel the picture's
// pixel it stretches from, or the background where that one is transparent.
function checkCell(cell, picture, background) {
  const inside = { width: cell.width - 2, height: cell.height - 2 };
  let transparent = 0;
  for (let y = 0; y < cell.height; ++y) {
    for (let x = 0; x < cell.width; ++x) {
      const got = pixelAt(cell, x, y);
      let wanted;
      if (x === 0 || y === 0 || x === cell.width - 1 || y === cell.height - 1) {
        wanted = [0, 0, 0, 255];
      } else {
        const source = pixelAt(picture, Math.floor(((x - 1) * picture.width) / inside.width),
                               Math.floor(((y - 1) * picture.height) / inside.height));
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
  await page.click('dialog[open] .swatch[aria-label="#0000FF"]');
  await pressBoxButton(page, 'OK');
  checkCell(await canvasPixels(page, 'Image1(0)'), await symbol(page, 'bear.gif'), [0, 0, 255]);
});

test('a lamp is a closed circle, outlined in black, filled cyan, transparent outside', async (t) => {
  const { page } = await openGame(t);
  // A spin stopped before its first tick lights the left diagonal.
  await chooseMenu(page, '(ファイル)', 'はやさ', 'おそい');
  for (let i = 0; i < 3; ++i) await click(page, 'Command5');
  await click(page, 'Command1');
  await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Command2"]').disabled);
  await page.evaluate(() => {
    for (const name of ['Command2', 'Command3', 'Command4']) document.querySelector(`.holder.main [data-name="${name}"]`).click();
  });
  await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Shape1(4)"]').hidden);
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
