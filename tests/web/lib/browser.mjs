// Debian's Chromium, started headless through puppeteer-core, and a server of static files on
// 127.0.0.1 for it: a page's WebAssembly cannot be fetched from file: addresses.
import { createServer } from 'node:http';
import { mkdtempSync, readFileSync, rmSync, statSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

export const ContentTypes = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript',
  '.css': 'text/css; charset=utf-8', '.wasm': 'application/wasm', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

// The file a request names inside folder, or null when the name climbs out of it (an encoded
// "../", say): the server hands out its folders' files and nothing beside them.
export function fileWithin(folder, name) {
  const root = path.resolve(folder);
  const file = path.resolve(root, `.${path.sep}${name}`);
  return file.startsWith(root + path.sep) ? file : null;
}

// Serves each folder under its prefix: {'/program/': '/path/to/build/tests'}; types may name other
// content types by extension, as another server would. Every answer is read from the folder as it
// is then, and says not to keep it; or, with datedOnly, as many static servers do (python's
// among them), only when the file was last changed, to the second, answering a request that
// names that time or a later one with 304 Not Modified, so that the browser may keep it as it likes.
export async function serveFolders(folders, types = {}, { datedOnly = false } = {}) {
  const server = createServer((request, response) => {
    const url = new URL(request.url, 'http://127.0.0.1');
    for (const prefix of Object.keys(folders)) {
      if (!url.pathname.startsWith(prefix)) continue;
      try {
        const file = fileWithin(folders[prefix], decodeURIComponent(url.pathname.slice(prefix.length)));
        const stat = file && statSync(file);
        if (!stat || !stat.isFile()) break;
        const headers = { 'Content-Type': types[path.extname(file)] || ContentTypes[path.extname(file)] || 'application/octet-stream' };
        if (datedOnly) {
          const changed = Math.floor(stat.mtimeMs / 1000) * 1000;
          headers['Last-Modified'] = new Date(changed).toUTCString();
          const since = Date.parse(request.headers['if-modified-since'] || '');
          if (since >= changed) {
            response.writeHead(304, headers);
            response.end();
            return;
          }
        } else {
          headers['Cache-Control'] = 'no-store';
        }
        response.writeHead(200, headers);
        response.end(readFileSync(file));
        return;
      } catch {
        break;
      }
    }
    response.writeHead(404);
    response.end();
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  // Closing ends the connections the browser keeps open too: after it, the origin answers nothing,
  // as with the network gone.
  const close = () => new Promise((resolve) => {
    server.close(resolve);
    server.closeAllConnections();
  });
  return { origin: `http://127.0.0.1:${server.address().port}`, close };
}

export function chromiumPath() {
  return execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();
}

// A fresh profile each time, so that nothing of one run is seen by the next. With screenRatio, the
// page is shown on a headless screen of that many device pixels to a CSS pixel, in a window of
// width × height: emulated metrics (a viewport's deviceScaleFactor) lay a page out in whole CSS
// pixels and scale the picture, which blends at a fractional ratio where a real screen does not.
export async function launchChromium({ lang = 'ja-JP', width = 1024, height = 768, screenRatio = null, extraArgs = [] } = {}) {
  const profile = mkdtempSync(path.join(tmpdir(), 'rotamo-chromium-'));
  const args = [
    '--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, `--lang=${lang}`, `--accept-lang=${lang}`,
    '--hide-scrollbars', '--font-render-hinting=none', ...extraArgs,
  ];
  if (screenRatio) args.push(`--screen-info={3840x2880 devicePixelRatio=${screenRatio}}`, `--window-size=${width},${height}`);
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: chromiumPath(), headless: true, args, ignoreDefaultArgs: ['--headless=new'],
    defaultViewport: screenRatio ? null : { width, height }, userDataDir: profile, env: { ...process.env, LANGUAGE: lang.replace('-', '_') },
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// Every breach of the page's Content-Security-Policy, as Chromium reports it: the document's own
// securitypolicyviolation events, told on the console so that they outlive a reload, and Chromium's
// console messages about the policy (a directive it ignores, a refused resource). Call before the
// page loads.
export async function recordPolicyBreaches(page) {
  const violations = [];
  page.on('console', (message) => {
    if (/Content.Security.Policy|securitypolicyviolation/i.test(message.text())) violations.push(message.text());
  });
  await page.evaluateOnNewDocument(() => {
    window.rotamoPolicyBreaches = [];
    document.addEventListener('securitypolicyviolation', (event) => {
      window.rotamoPolicyBreaches.push(event.effectiveDirective);
      console.error(`securitypolicyviolation: ${event.effectiveDirective} blocked ${event.blockedURI} at ${event.sourceFile}:${event.lineNumber}`);
    });
  });
  return violations;
}

// The same, failing the test at its end on any.
export async function watchPolicy(t, page) {
  const violations = await recordPolicyBreaches(page);
  t.after(() => {
    if (violations.length) throw new Error(`the page's policy was breached:\n${violations.join('\n')}`);
  });
  return violations;
}
