// sw.js — keeps this build of the game for offline play: every file is cached at install
// (tools/web.sh writes BUILD and FILES above this line), served from the cache first, and the
// caches of older builds are dropped once this one is active.
const CACHE = 'starisle-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(
    caches.open(CACHE)
      // Through the browser's HTTP cache: what the first visit just loaded is only revalidated,
      // not fetched twice.
      .then((cache) => cache.addAll(FILES))
      .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((keys) => Promise.all(
        keys.filter((k) => k.startsWith('starisle-') && k !== CACHE).map((k) => caches.delete(k))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith((async () => {
    const cache = await caches.open(CACHE);
    // The page itself whatever its query (index.html?script=...): one cached copy.
    const key = request.mode === 'navigate' ? './' : request;
    const hit = await cache.match(key, { ignoreSearch: request.mode === 'navigate' });
    if (hit) return hit;
    const response = await fetch(request);
    // Files of this build fetched before the install finished are kept too.
    if (response.ok && FILES.some((f) => new URL(f, self.registration.scope).href ===
        new URL(request.url).href.split('?')[0]))
      cache.put(request, response.clone());
    return response;
  })());
});
