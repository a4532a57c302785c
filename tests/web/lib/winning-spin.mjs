// The spin that wins whatever the machine's load: at おそい the first tick comes 850 ms after
// START, and the three STOPs clicked in one go stop the reels on the start-up grid, which wins the
// left diagonal at a bet of three.
import { chooseMenu, click } from './game-page.mjs';

const inMainWindow = (name) => `.holder.main [data-name="${name}"]`;

// Returns once the result shows: the lamps of the left diagonal are lit by then.
export async function winLeftDiagonal(page) {
  await chooseMenu(page, '(ファイル)', 'はやさ', 'おそい');
  for (let i = 0; i < 3; ++i) await click(page, 'Command5');
  await click(page, 'Command1');
  await page.waitForFunction((stop) => !document.querySelector(stop).disabled, {}, inMainWindow('Command2'));
  await page.evaluate((stops) => {
    for (const stop of stops) document.querySelector(stop).click();
  }, ['Command2', 'Command3', 'Command4'].map(inMainWindow));
  await page.waitForFunction((result) => !document.querySelector(result).hidden, {}, inMainWindow('Label2'));
}
