// The web figures, each beside a baseline measured in the same run: start-up in Lighthouse's
// mobile preset and in headless Chromium on this machine, against a plain page of the same
// window; renderer and GPU-process CPU with three reels turning fast, against a bare page whose
// timers repaint reel-sized rectangles; the reels' tick intervals; and the transfer size. Every
// page is served gzipped, as a host would send it. Figures, not tests: nothing here fails.
// Usage: node run.mjs --folder build-web/web [--runs N] [--lighthouse-runs L] [--seconds S] [--cpu-runs C]
import { readFileSync, readdirSync } from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { launchChromium } from '../../tests/web/lib/browser.mjs';
import { serveGzipped } from './gzip-server.mjs';
import { lighthouseRun } from './lighthouse.mjs';
import { plainPage } from './plain-page.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const option = (name, fallback) => {
  const at = process.argv.indexOf(`--${name}`);
  return at > 0 ? process.argv[at + 1] : fallback;
};
const folder = path.resolve(option('folder', 'build-web/web'));
const runs = Number(option('runs', 15));
const lighthouseRuns = Number(option('lighthouse-runs', 3));
const seconds = Number(option('seconds', 10));
const cpuRuns = Number(option('cpu-runs', 5));
const ClockTicksPerSecond = 100;

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const middle = Math.floor(sorted.length / 2);
  return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};
const fixed = (value, digits = 1) => value.toFixed(digits).padStart(8);
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

const gamePage = readFileSync(path.join(folder, 'index.html'), 'utf8');
const server = await serveGzipped({ '/bench/': here, '/page/': path.join(here, '../../platform/web/page'), '/': folder },
                                  { '/plain.html': plainPage(gamePage) });
const gameUrl = `${server.origin}/index.html`;
const plainUrl = `${server.origin}/plain.html`;
const bareUrl = `${server.origin}/bench/bare.html?reels=1`;

// Two moments of a fresh load, from the navigation's start: the first contentful paint, which
// for the game is its whole window, START enabled, from the page's HTML; and the moment its
// program has taken the window over (nothing left of the HTML's own, platform/web/page/script/
// StartWindow.js), which a plain page, with no program, has with its paint. The second is seen by
// a mutation observer, whose callbacks run only once the running script, the program included,
// has given the thread back. Every load bypasses the service worker, which the game's page
// registers after its first paint and which would otherwise answer the later loads' requests,
// and the browser's cache is off: every load is a first visit's.
async function loadTimes(browser, url) {
  const page = await browser.newPage();
  await page.setCacheEnabled(false);
  await page.setBypassServiceWorker(true);
  await page.evaluateOnNewDocument(() => {
    window.rotamoTakenOver = new Promise((resolve) => {
      const taken = () => document.querySelector('.holder.main') && !document.querySelector('[data-made]');
      new MutationObserver((records, observer) => {
        if (!taken()) return;
        observer.disconnect();
        resolve(performance.now());
      }).observe(document, { subtree: true, childList: true, attributes: true });
    });
  });
  await page.goto(url, { waitUntil: 'load' });
  const paint = await page.waitForFunction(() => {
    const entry = performance.getEntriesByName('first-contentful-paint')[0];
    return entry ? entry.startTime : false;
  }, { polling: 'raf' });
  const times = { paint: await paint.jsonValue() };
  times.ready = url === plainUrl ? times.paint : await page.evaluate(() => window.rotamoTakenOver);
  await page.close();
  return times;
}

// A figure's median and spread over its runs, the game beside its baseline, and the ratio of the medians.
function printFigure(title, unit, game, base, baseName, target, digits = 1) {
  console.log(title);
  console.log(`           median ${unit.padEnd(6)}   min      max`);
  console.log(`  game   ${fixed(median(game), digits)} ${fixed(Math.min(...game), digits)} ${fixed(Math.max(...game), digits)}`);
  console.log(`  ${baseName.padEnd(6)} ${fixed(median(base), digits)} ${fixed(Math.min(...base), digits)} ${fixed(Math.max(...base), digits)}`);
  const ratio = median(game) / median(base);
  const met = target.below ? ratio < target.ratio : ratio <= target.ratio;
  console.log(`  game/${baseName} (medians): x${ratio.toFixed(2)} (target ${target.below ? '<' : '<='} ${target.ratio.toFixed(2)}: ` +
              `${met ? 'met' : 'MISSED'})`);
}

async function startup() {
  const browser = await launchChromium();
  await loadTimes(browser, gameUrl);
  await loadTimes(browser, plainUrl);
  const game = [];
  const plain = [];
  for (let run = 0; run < runs; ++run) {
    game.push(await loadTimes(browser, gameUrl));
    plain.push(await loadTimes(browser, plainUrl));
  }
  await browser.close();
  const loads = `headless Chromium on this machine, no throttling, ${runs} loads each, alternating (after 1 warm-up; ` +
                'uncached, past the service worker)';
  printFigure(`\nStart-up to the first painted frame (the whole window, START enabled), ${loads}`, 'ms',
              game.map((t) => t.paint), plain.map((t) => t.paint), 'plain', { ratio: 1.2 });
  printFigure(`\nStart-up until the program has taken the window over (the plain page: its first paint), ${loads}`, 'ms',
              game.map((t) => t.ready), plain.map((t) => t.ready), 'plain', { ratio: 2, below: true });
}

// Lighthouse's mobile preset, runs interleaved: the three start-up figures with their spread, and
// the four categories' scores.
async function lighthouse() {
  const game = [];
  const plain = [];
  for (let run = 0; run < lighthouseRuns; ++run) {
    game.push(await lighthouseRun(gameUrl));
    plain.push(await lighthouseRun(plainUrl));
  }
  const preset = `in Lighthouse 12.2.3's mobile preset (simulated slow 4G, 4x slower processor), ${lighthouseRuns} runs each, ` +
                 'interleaved, served gzipped';
  for (const [name, title, target] of [['fcp', 'First contentful paint', { ratio: 1.2 }],
                                       ['lcp', 'Largest contentful paint', { ratio: 1.2 }],
                                       ['tti', 'Time to interactive', { ratio: 2, below: true }]])
    printFigure(`\n${title} ${preset}`, 'ms', game.map((r) => r[name]), plain.map((r) => r[name]), 'plain', target, 0);
  console.log(`\nLighthouse's scores ${preset} (lowest-highest over the runs)`);
  const spread = (results, category) => {
    const scores = results.map((r) => r.scores[category]);
    return Math.min(...scores) === Math.max(...scores) ? `${scores[0]}` : `${Math.min(...scores)}-${Math.max(...scores)}`;
  };
  for (const category of ['performance', 'accessibility', 'best-practices', 'seo']) {
    const met = game.every((r) => r.scores[category] === 100) ? 'met' : 'MISSED';
    console.log(`  ${category.padEnd(15)} game ${spread(game, category).padStart(7)}   plain ${spread(plain, category).padStart(7)}` +
                `   (target 100 for the game: ${met})`);
  }
  const below = game.flatMap((r) => r.below);
  if (below.length) console.log(`  below full marks in the game's runs: ${[...new Set(below)].join(', ')}`);
}

// CPU of the browser's renderer and GPU processes, user + system, from /proc.
function processCpu(rootPid) {
  const byType = { renderer: 0, gpu: 0 };
  for (const entry of readdirSync('/proc')) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const command = readFileSync(`/proc/${entry}/cmdline`, 'utf8');
      const stat = readFileSync(`/proc/${entry}/stat`, 'utf8').split(') ')[1].split(' ');
      if (!command.includes(`--user-data-dir=`) || !descendsFrom(Number(entry), rootPid)) continue;
      const ticks = Number(stat[11]) + Number(stat[12]);
      if (command.includes('--type=renderer')) byType.renderer += ticks / ClockTicksPerSecond;
      else if (command.includes('--type=gpu-process')) byType.gpu += ticks / ClockTicksPerSecond;
    } catch {
      // The process has gone meanwhile.
    }
  }
  return byType;
}

function descendsFrom(pid, rootPid) {
  for (let at = pid; at > 1;) {
    if (at === rootPid) return true;
    at = Number(readFileSync(`/proc/${at}/stat`, 'utf8').split(') ')[1].split(' ')[1]);
  }
  return false;
}

// The game's speed menu, BET and START, through the page's own elements.
async function setReelsTurning(page, speed) {
  await page.waitForFunction(() => document.querySelector('.holder.main:not([hidden]) .cell[aria-label]'));
  await page.evaluate((wanted) => {
    const item = Array.from(document.querySelectorAll('.holder.main .menu .item'))
      .find((e) => e.querySelector('.text').textContent === wanted);
    item.click();
    const buttons = Array.from(document.querySelectorAll('.holder.main button.control'))
      .sort((a, b) => Number(a.dataset.id) - Number(b.dataset.id));
    buttons[4].click();
    setTimeout(() => buttons[0].click(), 50);
  }, speed);
  await page.waitForFunction(() => Array.from(document.querySelectorAll('.holder.main button.control'))
    .some((b) => b.textContent === 'STOP!' && !b.disabled));
}

async function cpuOver(url, prepare) {
  const browser = await launchChromium();
  const page = await browser.newPage();
  await page.goto(url, { waitUntil: 'load' });
  if (prepare) await prepare(page);
  await sleep(500);
  const pid = browser.process().pid;
  const before = processCpu(pid);
  const scriptBefore = (await page.metrics()).ScriptDuration;
  await sleep(seconds * 1000);
  const scriptAfter = (await page.metrics()).ScriptDuration;
  const after = processCpu(pid);
  await browser.close();
  return { renderer: after.renderer - before.renderer, gpu: after.gpu - before.gpu, script: scriptAfter - scriptBefore };
}

// Repeated, alternating, and judged by the medians: one run's figure moves by a tenth of a
// percent or two with whatever else the machine does, and /proc counts in steps of 10 ms.
async function cpu() {
  const game = [];
  const bare = [];
  for (let round = 0; round < cpuRuns; ++round) {
    game.push(await cpuOver(gameUrl, async (page) => {
      // The worker the page registers at its load has kept its files before the measuring starts.
      await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
      await setReelsTurning(page, 'はやい');
    }));
    bare.push(await cpuOver(bareUrl));
  }
  const percent = (value) => `${fixed((100 * value) / seconds, 2)} %`;
  const both = (figures) => figures.renderer + figures.gpu;
  console.log(`\nCPU over ${seconds} s with three reels turning fast, ${cpuRuns} runs each, alternating (renderer and GPU ` +
              'process, user + sys, % of one core; script: the page\'s own script and WebAssembly on its thread, ' +
              'as the browser counts it)');
  console.log('                               renderer         gpu       both     script');
  const rows = [];
  for (let round = 0; round < cpuRuns; ++round) {
    rows.push([`game, はやい, run ${round + 1}`, game[round]], [`bare, 3 timers, run ${round + 1}`, bare[round]]);
  }
  for (const [name, figures] of rows)
    console.log(`  ${name.padEnd(28)}${percent(figures.renderer)} ${percent(figures.gpu)} ${percent(both(figures))} ` +
                `${percent(figures.script)}`);
  const spread = (values) => `${percent(median(values))} ${percent(Math.min(...values))} ${percent(Math.max(...values))}`;
  console.log('                              median        min        max');
  console.log(`  game, はやい, both          ${spread(game.map(both))}`);
  console.log(`  bare, 3 timers, both        ${spread(bare.map(both))}`);
  console.log(`  game, はやい, script        ${spread(game.map((figures) => figures.script))}`);
  console.log(`  bare, 3 timers, script      ${spread(bare.map((figures) => figures.script))}`);
  const ratio = median(game.map(both)) / median(bare.map(both));
  console.log(`  game/bare (medians of both): x${ratio.toFixed(2)} (target <= 1.00: ${ratio <= 1 ? 'met' : 'MISSED'})`);
}

// Each tick of a reel redraws its three cells at once; the first drawing of each tick is its time.
async function tickTimes(speed, intervals) {
  const browser = await launchChromium();
  const page = await browser.newPage();
  // Seen where the page puts the program's pixels on a canvas: the shipped page lets no script into its own.
  await page.evaluateOnNewDocument(() => {
    window.drawings = [];
    const put = CanvasRenderingContext2D.prototype.putImageData;
    CanvasRenderingContext2D.prototype.putImageData = function () {
      const canvas = this.canvas;
      window.drawings.push([canvas.classList.contains('cell') ? parseInt(canvas.style.left, 10) : -1, performance.now()]);
      return put.apply(this, arguments);
    };
  });
  await page.goto(gameUrl, { waitUntil: 'load' });
  await page.waitForFunction(() => document.querySelector('.holder.main:not([hidden])'));
  await setReelsTurning(page, speed);
  await page.evaluate(() => { window.drawings = []; });
  await sleep(seconds * 1000);
  const drawings = await page.evaluate(() => window.drawings);
  await browser.close();
  const lefts = [32, 168, 296];
  console.log(` ${speed}:`);
  console.log('  timer  setting  ticks   mean ms mean dev   min ms   max ms    worst    drift');
  lefts.forEach((left, reel) => {
    const times = [];
    for (const [at, time] of drawings) if (at === left && (!times.length || time - times[times.length - 1] > 2)) times.push(time);
    const gaps = times.slice(1).map((time, i) => time - times[i]);
    const mean = gaps.reduce((a, b) => a + b, 0) / gaps.length;
    const worst = Math.max(...gaps.map((gap) => Math.abs(gap - intervals[reel])));
    const drift = Math.max(...times.map((time, n) => Math.abs(time - (times[0] + n * intervals[reel]))));
    const met = Math.abs(mean - intervals[reel]) <= 2 && worst <= 10 && drift <= 5 ? 'met' : 'MISSED';
    console.log(`  Timer${reel + 1} ${String(intervals[reel]).padStart(5)} ms ${String(times.length).padStart(6)} ${fixed(mean, 3)} ` +
                `${(mean - intervals[reel] >= 0 ? '+' : '') + (mean - intervals[reel]).toFixed(3)}  ${fixed(Math.min(...gaps), 3)} ` +
                `${fixed(Math.max(...gaps), 3)} ${fixed(worst, 3)} ${fixed(drift, 3)}  ${met}`);
  });
}

// The page's own files, as its index.html names them (each but itself named after what it holds).
function pageFiles() {
  const named = (pattern) => pattern.exec(gamePage)[1];
  return ['index.html', named(/<link rel="stylesheet" href="([^"]+)"/), named(/scriptFile: '([^']+)'/), named(/wasmFile: '([^']+)'/)];
}

function transferSize() {
  console.log('\nTransfer size (gzip -9 as a server would send it)');
  let total = 0;
  for (const file of pageFiles()) {
    const bytes = readFileSync(path.join(folder, file));
    const zipped = gzipSync(bytes, { level: 9 }).length;
    total += zipped;
    console.log(`  ${file.padEnd(24)} ${String(bytes.length).padStart(8)} bytes ${String(zipped).padStart(8)} gzipped`);
  }
  console.log(`  together ${(total / 1024).toFixed(1)} KB gzipped (target under 100 KB: ${total < 100 * 1024 ? 'met' : 'MISSED'})`);
}

await lighthouse();
await startup();
await cpu();
console.log(`\nTick intervals over ${seconds} s per speed (target: mean within 2 ms, worst within 10 ms, drift within 5 ms)`);
await tickTimes('ふつう', [90, 95, 100]);
await tickTimes('はやい', [65, 60, 70]);
transferSize();
await server.close();
