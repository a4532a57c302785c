// What a screen reader is given, as Chromium exposes it, and what the page keeps: nothing.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { chooseMenu, click, mark, openBox, openGame, pageFiles, pressBoxButton, text } from './lib/game-page.mjs';
import { winLeftDiagonal } from './lib/winning-spin.mjs';

function find(node, wanted, found = []) {
  if (wanted(node)) found.push(node);
  for (const child of node.children || []) find(child, wanted, found);
  return found;
}

test('buttons, cells, lamps and the menu bar carry their roles and names, updated as they change', async (t) => {
  const { page } = await openGame(t);
  let tree = await page.accessibility.snapshot({ interestingOnly: false });
  const buttons = find(tree, (n) => n.role === 'button').map((n) => n.name);
  for (const name of ['START!!', 'STOP!', 'BET !!']) assert.ok(buttons.includes(name), name);
  const images = find(tree, (n) => n.role === 'image').map((n) => n.name);
  for (const name of ['リール1 上の段: ペンギン', 'リール1 中の段: ひよこ', 'リール1 下の段: くま', 'リール2 上の段: くま', 'リール3 下の段: ペンギン'])
    assert.ok(images.includes(name), `${name} in ${images}`);
  assert.equal(find(tree, (n) => n.role === 'menubar').length, 1);
  // A closed menu is out of the tree, as on the desktop; opened, its items are there.
  await page.click('.holder.main .menutitle');
  await page.hover('.holder.main .menu .submenu');
  tree = await page.accessibility.snapshot({ interestingOnly: false });
  const menus = find(tree, (n) => n.role === 'menu').map((n) => n.name);
  assert.deepEqual(menus, ['(ファイル)', 'はやさ']);
  const radios = find(tree, (n) => n.role === 'menuitemradio');
  assert.deepEqual(radios.map((n) => [n.name, n.checked]), [['おそい', false], ['ふつう', true], ['はやい', false]]);
  await page.keyboard.press('Escape');
  await page.keyboard.press('Escape');
  // A won spin, stopped well before the first tick at おそい: the lamps of the left diagonal show,
  // named as lit; the result and balance labels speak.
  await winLeftDiagonal(page);
  tree = await page.accessibility.snapshot({ interestingOnly: false });
  const lamps = find(tree, (n) => n.role === 'image' && n.name.startsWith('ランプ')).map((n) => n.name);
  assert.deepEqual(lamps.sort(), ['ランプ 上の段 左: 点灯', 'ランプ 下の段 右: 点灯', 'ランプ 中の段 中: 点灯'].sort());
  // The labels are not live themselves: the page's one live region is the status that tells the
  // game's words, here the last reel, the win with its line and payout, and the balance.
  await mark(page);
  const [balance, result] = await Promise.all(['Label4', 'Label2'].map((name) => text(page, name)));
  assert.equal(balance, '26');
  const won = `リール3 上 くま 中 ひよこ 下 ペンギン。${result}。左斜めラインがそろいました。払い戻し 9枚、手持ち 26枚`;
  assert.equal(await announced(page, won), won);
  assert.deepEqual((await liveRegions(page)).map(({ role, live }) => [role, live]), [['status', 'polite']]);
  const described = await page.$eval('.holder.main [data-name="Command2"]', (e) => e.getAttribute('aria-description'));
  assert.equal(described, 'リール1を止める');
});

// The live regions of the page as Chromium's tree gives them: each region's outermost node, its
// role, its politeness and the text it holds, which is what a screen reader announces.
async function liveRegions(page) {
  const session = await page.createCDPSession();
  const { nodes } = await session.send('Accessibility.getFullAXTree');
  await session.detach();
  const byId = new Map(nodes.map((node) => [node.nodeId, node]));
  const liveOf = (node) => (node.properties || []).find((p) => p.name === 'live')?.value.value;
  const textOf = (node) => (node.role?.value === 'StaticText' ? node.name?.value || ''
    : (node.childIds || []).map((id) => byId.get(id)).filter(Boolean).map(textOf).join(''));
  return nodes.filter((node) => !node.ignored && liveOf(node) && liveOf(node) !== 'off' && !(node.parentId && liveOf(byId.get(node.parentId) || {})))
    .map((node) => ({ role: node.role?.value, live: liveOf(node), text: textOf(node) }));
}

// Waits for the status region's last line to say the words wanted, then returns that line as the
// tree gives the page's one live region: each announcement is a line of its own.
async function announced(page, wanted) {
  const now = () => page.evaluate(() => document.querySelector('.announcements[role="status"]')?.lastElementChild?.textContent);
  await page.waitForFunction((w) => document.querySelector('.announcements[role="status"]')?.lastElementChild?.textContent === w, {}, wanted)
    .catch(async (error) => assert.fail(`${error.message}: the status says ${JSON.stringify(await now())}, not ${wanted}`));
  const regions = await liveRegions(page);
  assert.equal(regions.length, 1, JSON.stringify(regions));
  assert.equal(regions[0].role, 'status');
  assert.ok(regions[0].text.endsWith(wanted), regions[0].text);
  return wanted;
}

const LabelNames = ['Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'Label6'];

// Each label as a screen reader is given it from Chromium's tree, beside the caption it shows:
// its own name where it has one, else its text; null when it is out of the tree.
async function labelsRead(page) {
  await mark(page);
  const read = {};
  for (const name of LabelNames) {
    const element = await page.$(`.holder.main [data-name="${name}"]`);
    const shown = await element.evaluate((e) => (e.hidden ? null : e.textContent));
    const node = await page.accessibility.snapshot({ root: element, interestingOnly: false });
    const texts = node ? find(node, (n) => n.role === 'StaticText').map((n) => n.name) : [];
    read[name] = { shown, spoken: node ? node.name || texts.join('') : null, texts: node ? texts.join('') : null };
  }
  return read;
}

function checkLabels(read, when) {
  for (const [name, { shown, spoken, texts }] of Object.entries(read)) {
    assert.equal(spoken, shown, `${when}: ${name} reads ${spoken}, shows ${shown}`);
    assert.equal(texts, shown, `${when}: ${name}'s text in the tree is ${texts}, it shows ${shown}`);
  }
}

test('each label reads as it shows, through a bet, a spin to its judgement and the score', async (t) => {
  const { page } = await openGame(t);
  let read = await labelsRead(page);
  checkLabels(read, 'start-up');
  assert.equal(read.Label4.shown, '20');
  assert.equal(read.Label2.shown, null);
  // The start is told once the window shows: the coins, the bet and the prompt.
  assert.equal(await announced(page, '手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。'), '手持ち 20枚、賭けたコイン 0枚。←さぁ、はじめよう。');
  await chooseMenu(page, '(ファイル)', 'はやさ', 'おそい');
  await click(page, 'Command5');
  await page.waitForFunction(() => document.querySelector('.holder.main [data-name="Label5"]').textContent === '1');
  read = await labelsRead(page);
  checkLabels(read, 'after BET');
  assert.deepEqual([read.Label4.shown, read.Label5.shown], ['19', '1']);
  // The bet is spoken as one sentence, both counts with their words.
  assert.equal(await announced(page, '賭けたコイン 1枚、手持ち 19枚'), '賭けたコイン 1枚、手持ち 19枚');
  await click(page, 'Command1');
  await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Command2"]').disabled);
  checkLabels(await labelsRead(page), 'spinning');
  assert.equal(await announced(page, 'リールが回っています'), 'リールが回っています');
  for (const name of ['Command2', 'Command3', 'Command4']) {
    await page.waitForFunction((n) => !document.querySelector(`.holder.main [data-name="${n}"]`).disabled, {}, name);
    await click(page, name);
  }
  await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Label2"]').hidden);
  read = await labelsRead(page);
  checkLabels(read, 'after the spin');
  assert.equal(read.Label5.shown, '0');
  assert.notEqual(read.Label2.shown, '');
  // The judgement, after the last reel: the result text as shown, and the balance.
  const judged = await page.evaluate(() => document.querySelector('.announcements[role="status"]').lastElementChild.textContent);
  assert.ok(judged.startsWith('リール3 上 '), judged);
  assert.ok(judged.includes(`。${read.Label2.shown.replace(/。$/, '')}。`), judged);
  assert.ok(judged.endsWith(`手持ち ${read.Label4.shown}枚`), judged);
  await chooseMenu(page, '(ファイル)', 'スコア表示');
  await page.waitForFunction(() => !document.querySelector('.holder.main [data-name="Label3"]').hidden);
  read = await labelsRead(page);
  checkLabels(read, 'after the score');
  assert.match(read.Label3.shown, /^(凶|吉|大吉)!/);
  assert.equal(await announced(page, `今日の運勢 ${read.Label3.shown}`), `今日の運勢 ${read.Label3.shown}`);
});

// Every way the page could keep something, each use noted as it happens: web storage (also
// through the DevTools protocol, which sees a key set as a plain property too), cookies, IndexedDB,
// Cache Storage, the origin's own file system and service workers. The page's one use is its
// worker's registration; the worker's cache is looked at in the end.
function watchKeeping() {
  window.rotamoKept = [];
  const note = (what) => window.rotamoKept.push(what);
  const wrap = (owner, method, what) => {
    const original = owner && owner.prototype && owner.prototype[method];
    if (typeof original !== 'function') return;
    owner.prototype[method] = function (...args) {
      note(`${what}.${method}(${args.map(String).join(', ')})`);
      return original.apply(this, args);
    };
  };
  for (const method of ['setItem', 'removeItem', 'clear']) wrap(Storage, method, 'Storage');
  for (const method of ['open', 'deleteDatabase']) wrap(IDBFactory, method, 'indexedDB');
  for (const method of ['open', 'delete']) wrap(CacheStorage, method, 'caches');
  wrap(StorageManager, 'getDirectory', 'navigator.storage');
  wrap(StorageManager, 'persist', 'navigator.storage');
  wrap(ServiceWorkerContainer, 'register', 'navigator.serviceWorker');
  const cookie = Object.getOwnPropertyDescriptor(Document.prototype, 'cookie');
  Object.defineProperty(Document.prototype, 'cookie', {
    configurable: true, get() { return cookie.get.call(this); },
    set(value) { note(`document.cookie = ${value}`); cookie.set.call(this, value); },
  });
}

test('a whole game stores nothing of the player\'s, keeps only the page\'s own files, and fetches nothing else at start-up', async (t) => {
  const changes = [];
  const sockets = [];
  let session = null;
  const { page, requests, errors, origin } = await openGame(t, {
    beforeLoad: async (fresh) => {
      session = await fresh.createCDPSession();
      for (const event of ['domStorageItemAdded', 'domStorageItemUpdated', 'domStorageItemRemoved', 'domStorageItemsCleared'])
        session.on(`DOMStorage.${event}`, (change) => changes.push({ event, ...change }));
      session.on('Network.webSocketCreated', (socket) => sockets.push(socket.url));
      await session.send('DOMStorage.enable');
      await session.send('Network.enable');
      await fresh.evaluateOnNewDocument(watchKeeping);
    },
  });
  const loaded = requests.length;
  const onGame = (selector) => page.waitForFunction((s) => document.querySelector(s), {}, selector);
  await mark(page);
  await chooseMenu(page, '(ファイル)', 'はやさ', 'おそい');
  for (let i = 0; i < 2; ++i) await click(page, 'Command5');
  await page.waitForFunction(() => document.querySelector('.holder.main [data-name="Label5"]').textContent === '2');
  await click(page, 'Command1');
  for (const name of ['Command2', 'Command3', 'Command4']) {
    await onGame(`.holder.main [data-name="${name}"]:not(:disabled)`);
    await click(page, name);
  }
  await onGame('.holder.main [data-name="Label2"]:not([hidden])');
  await chooseMenu(page, '(ファイル)', 'スコア表示');
  await onGame('.holder.main [data-name="Label3"]:not([hidden])');
  await chooseMenu(page, '(ファイル)', '色のせってい');
  await openBox(page);
  await page.click('dialog[open] .swatch[data-hex="#00FF00"]');
  await pressBoxButton(page, 'OK');
  await page.waitForFunction(() => getComputedStyle(document.querySelector('.holder.main .client')).backgroundColor === 'rgb(0, 255, 0)');
  await chooseMenu(page, '(ヘルプ)', 'バージョン情報');
  await openBox(page);
  await pressBoxButton(page, 'OK');
  await chooseMenu(page, '(ヘルプ)', 'あそびかた');
  await onGame('.holder.floating:not([hidden]) textarea');
  await chooseMenu(page, '(ファイル)', '終了');
  await page.waitForFunction(() => window.rotamoFinished === true && document.querySelector('.ended'));
  // Every picture of the page has come or failed, and a request of the test's own, made last,
  // has been seen: any request the page made before it has been seen too.
  await page.waitForFunction(() => Array.from(document.images).every((image) => image.complete));
  const barrier = `/last-request-${process.pid}`;
  const seen = new Promise((resolve) => page.on('request', (request) => {
    if (new URL(request.url()).pathname === barrier) resolve();
  }));
  await page.evaluate((url) => fetch(url).catch(() => null), barrier);
  await seen;

  // Read before the test's own look into the caches, which would be noted too.
  const used = await page.evaluate(() => window.rotamoKept.slice());
  // The one thing kept is the page itself: its worker, once ready, holds the four files in the
  // cache named after the build, and nothing else.
  const kept = await page.evaluate(async () => {
    const worker = await navigator.serviceWorker.ready;
    const names = await caches.keys();
    const files = await Promise.all(names.map(async (name) => (await (await caches.open(name)).keys())
      .map((request) => new URL(request.url).pathname).sort()));
    return {
      cookie: document.cookie, local: localStorage.length, session: sessionStorage.length,
      databases: (await indexedDB.databases()).length, caches: names, files,
      workers: (await navigator.serviceWorker.getRegistrations()).length, worker: new URL(worker.active.scriptURL).pathname,
    };
  });
  assert.match(kept.caches[0] || '', /^rotamo:\/:[0-9a-f]{16}$/);
  const own = pageFiles().map((name) => `/${name}`).sort();
  assert.deepEqual(kept, { cookie: '', local: 0, session: 0, databases: 0, caches: [kept.caches[0]],
                           files: [own], workers: 1, worker: '/sw.js' });
  assert.deepEqual(used, ['navigator.serviceWorker.register(sw.js)']);
  assert.deepEqual(changes, []);
  assert.deepEqual((await session.send('Network.getCookies', { urls: [origin] })).cookies, []);
  const { databaseNames } = await session.send('IndexedDB.requestDatabaseNames', { securityOrigin: origin });
  assert.deepEqual(databaseNames, []);
  const { caches: cacheNames } = await session.send('CacheStorage.requestCacheNames', { securityOrigin: origin });
  assert.deepEqual(cacheNames.map((cache) => cache.cacheName), kept.caches);
  assert.deepEqual(sockets, []);
  // What installs the page, its manifest (its icons inside) and its worker, is asked for once
  // each whenever the browser likes; nothing else but the page's own files at start-up.
  const installing = ['/manifest.webmanifest', '/sw.js'];
  const pathnames = (list) => list.filter((url) => !url.startsWith('data:')).map((url) => new URL(url).pathname);
  for (const name of installing) assert.ok(pathnames(requests).filter((p) => p === name).length <= 1, name);
  const later = pathnames(requests.slice(loaded)).filter((p) => p !== barrier && !installing.includes(p));
  assert.deepEqual(later, []);
  assert.deepEqual(pathnames(requests.slice(0, loaded)).filter((p) => !installing.includes(p)).sort(), own);
  assert.deepEqual(errors, []);
});
