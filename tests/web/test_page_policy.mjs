// Both pages' Content-Security-Policy: what it says, and that Chromium holds the page to it. The
// breaches provoked here are the ones every other page test would fail on (lib/browser.mjs).
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { pathToFileURL } from 'node:url';
import { launchChromium, recordPolicyBreaches, serveFolders } from './lib/browser.mjs';
import { gameReady, webFolder } from './lib/game-page.mjs';

const singleFile = process.env.ROTAMO_SINGLE_PAGE || path.resolve('rotamo.html');

function directives(policy) {
  return Object.fromEntries(policy.split(';').map((part) => part.trim().split(/\s+/)).map(([name, ...values]) => [name, values]));
}

async function openPage(t, address) {
  const browser = await launchChromium();
  t.after(() => browser.close());
  const page = await browser.newPage();
  const errors = [];
  page.on('pageerror', (error) => errors.push(error.message));
  const violations = await recordPolicyBreaches(page);
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(gameReady);
  assert.deepEqual(violations, [], 'the game starts within its policy');
  assert.deepEqual(errors, []);
  const policies = await page.$$eval('meta[http-equiv="Content-Security-Policy"]', (metas) => metas.map((m) => m.content));
  assert.equal(policies.length, 1);
  return { page, violations, policy: directives(policies[0]) };
}

// Inline script, an inline handler, a picture from elsewhere and a request elsewhere: each refused and reported.
async function provoke(page, violations) {
  const outcome = await page.evaluate(async () => {
    const script = document.createElement('script');
    script.textContent = 'window.injectedRan = true;';
    document.head.appendChild(script);
    // eval called from here would run: DevTools' own evaluation is exempt from the policy. An
    // inline handler is the page's own.
    const handled = document.createElement('button');
    handled.setAttribute('onclick', 'window.handlerRan = true;');
    handled.click();
    const picture = new Image();
    const pictureDone = new Promise((resolve) => { picture.onerror = () => resolve('failed'); picture.onload = () => resolve('loaded'); });
    picture.src = 'http://127.0.0.1:9/picture.png';
    const fetched = await fetch('http://127.0.0.1:9/elsewhere').then(() => 'fetched', () => 'refused');
    return { injected: window.injectedRan === true, handled: window.handlerRan === true, picture: await pictureDone, fetched };
  });
  assert.deepEqual(outcome, { injected: false, handled: false, picture: 'failed', fetched: 'refused' });
  // Reports come as events; the console keeps their order, so a line written after the last has
  // been seen means every report before it has been seen too.
  const wanted = ['script-src-elem', 'script-src-attr', 'img-src', 'connect-src'];
  await page.waitForFunction((names) => names.every((name) => window.rotamoPolicyBreaches.includes(name)), {}, wanted);
  const marker = `policy-reports-${process.pid}`;
  const seen = new Promise((resolve) => page.on('console', (message) => { if (message.text() === marker) resolve(); }));
  await page.evaluate((text) => console.log(text), marker);
  await seen;
  const reported = (directive) => violations.some((text) => text.startsWith(`securitypolicyviolation: ${directive} `));
  for (const directive of wanted)
    assert.ok(reported(directive), `a breach of ${directive} is reported: ${violations.join(' | ')}`);
}

// One hash for each of the page's own inline scripts or styles, and nothing else inline.
async function hashes(page, policy, directive, selector) {
  assert.equal(policy[directive].filter((source) => source.startsWith("'sha256-")).length,
               await page.$$eval(selector, (elements) => elements.length), `one hash in ${directive} for each ${selector}`);
}

test('the served page allows only its own files, its hashed inline code and WebAssembly', async (t) => {
  const server = await serveFolders({ '/': webFolder });
  t.after(() => server.close());
  const { page, violations, policy } = await openPage(t, `${server.origin}/index.html`);
  assert.deepEqual(policy['default-src'], ["'none'"]);
  assert.deepEqual(policy['script-src'].filter((source) => !source.startsWith("'sha256-")), ["'self'", "'wasm-unsafe-eval'"]);
  await hashes(page, policy, 'script-src', 'script:not([src])');
  assert.deepEqual(policy['style-src'].filter((source) => !source.startsWith("'sha256-")), ["'self'"]);
  await hashes(page, policy, 'style-src', 'style');
  assert.deepEqual(policy['img-src'], ['data:']);
  assert.deepEqual(policy['connect-src'], ["'self'"]);
  await provoke(page, violations);
});

test('the one-file page allows only its own hashed script and style, and WebAssembly', async (t) => {
  const { page, violations, policy } = await openPage(t, pathToFileURL(singleFile).href);
  assert.deepEqual(policy['default-src'], ["'none'"]);
  const scripts = policy['script-src'];
  assert.equal(scripts.at(-1), "'wasm-unsafe-eval'");
  assert.ok(scripts.slice(0, -1).every((source) => source.startsWith("'sha256-")));
  await hashes(page, policy, 'script-src', 'script:not([src])');
  assert.ok(policy['style-src'].every((source) => source.startsWith("'sha256-")));
  await hashes(page, policy, 'style-src', 'style');
  assert.deepEqual(policy['img-src'], ['data:']);
  assert.equal(policy['connect-src'], undefined);
  await provoke(page, violations);
});
