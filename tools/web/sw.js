// The service worker of the browser build: it keeps one build of the game for
// offline play. postbuild.mjs writes the build's content hash and its files
// into the copy beside index.html.
//
// - Install: every file of this build goes into a cache of its own, named by
//   the hash; if one cannot be fetched, nothing is kept and the worker fails
//   (the old build, if any, stays in charge).
// - Activate: the caches of other builds are deleted, whole. The player's
//   store is in IndexedDB, which this worker never opens.
// - Fetch: the build's files come from its cache (the page from './' for any
//   navigation); anything else goes to the network.
// A new build waits until no page of the old one is open, so a page never gets
// files of two builds.
const BUILD = '@BUILD@';
const FILES = ['@FILES@'];
const PREFIX = 'brainlab-';
const CACHE = PREFIX + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      // Past the browser's HTTP cache: these must be this build's files.
      await cache.addAll(FILES.map((f) => new Request(f, { cache: 'reload' })));
    } catch (e) {
      await caches.delete(CACHE);
      throw e;
    }
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith(PREFIX) && name !== CACHE) await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  const url = new URL(request.url);
  if (url.origin !== self.location.origin) return;
  const scope = new URL(self.registration.scope);
  const rel = url.pathname.startsWith(scope.pathname) ? url.pathname.slice(scope.pathname.length) : null;
  let key = null;
  if (request.mode === 'navigate' && (rel === '' || rel === 'index.html')) key = './';
  else if (rel !== null && FILES.includes(rel)) key = rel;
  if (key === null) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    const hit = await cache.match(new URL(key, scope).href);
    return hit || fetch(request);
  })());
});
