// The installed page's worker: it keeps the page's own files, and nothing else, for play without a
// network. Its caches are this copy of the game's alone, named after the folder it is served from
// and the build, so that a new build fills a cache of its own and only this game's older ones go;
// another game or copy on the same host keeps its own.
//
// The page (index.html) always comes from the server, asked again past the browser's cache, so a
// returning player gets the server's build whatever the server says of caching; its other files
// are named after what they hold, so the copy kept is the one asked for. Whatever the server
// answers that is not the file (no answer, an error, a missing page), the kept copy answers instead.
'use strict';

const scope = new URL('./', self.location).pathname;
const Game = 'rotamo:' + scope;
const Build = Game + ':@ROTAMO_BUILD@';
const Files = ['@ROTAMO_FILES@'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(Build)
    .then((cache) => cache.addAll(Files.map((name) => new Request(name, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(Game + ':') && name !== Build)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

function kept(name) {
  return caches.open(Build).then((cache) => cache.match(name));
}

// The server's answer if it is the file, else the kept copy, else whatever the server said.
function fromServer(request, name, asked) {
  return fetch(request, asked).then(
    (response) => (response.ok ? response : kept(name).then((copy) => copy || response)),
    (error) => kept(name).then((copy) => copy || Promise.reject(error)));
}

self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin || !url.pathname.startsWith(scope)) return;
  const name = url.pathname.slice(scope.length) || 'index.html';
  if (!Files.includes(name)) return;
  if (name === 'index.html') {
    event.respondWith(fromServer(url.href, name, { cache: 'no-cache' }));
    return;
  }
  event.respondWith(kept(name).then((copy) => copy || fromServer(event.request, name, {})));
});
