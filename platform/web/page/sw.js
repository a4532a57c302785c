// The installed page's worker: it keeps the page's own four files, and nothing else, for play
// without a network. The cache is named after the build, so that a new build, which changes this
// file, fills a cache of its own and the old one goes. While the network answers, the page comes
// from it, so a player never gets an older game than the server's; the cache answers only when it
// does not.
'use strict';

const Build = 'rotamo-@ROTAMO_BUILD@';
const Files = ['index.html', 'page.css', 'rotamo.js', 'rotamo.wasm'];
const scope = new URL('./', self.location).pathname;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Build)
    .then((cache) => cache.addAll(Files.map((name) => new Request(name, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== Build).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin || !url.pathname.startsWith(scope)) return;
  const name = url.pathname.slice(scope.length) || 'index.html';
  if (!Files.includes(name)) return;
  event.respondWith(fetch(event.request).catch(() => caches.open(Build)
    .then((cache) => cache.match(name))
    .then((kept) => kept || Response.error())));
});
