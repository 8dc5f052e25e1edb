// Keeps every file of the page, so that the game plays offline after the first visit. The build writes
// the list and a version made from the files' contents: a new build is a new cache, kept whole.
'use strict';
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = 'twinpath-' + VERSION;

// The files as the server has them now, past the browser's HTTP cache (which may still hold the
// former version's), checked against the version: a host or proxy that hands out a mix of two builds
// fails the install, and the former version stays in charge until the next try.
async function fetchWhole() {
  const responses = await Promise.all(FILES.map(async (file) => {
    const response = await fetch(new Request(file, {cache: 'reload'}));
    if (!response.ok) throw new Error(file + ': ' + response.status);
    return response;
  }));
  // The version hashes every file but './' (index.html again), in the list's order.
  const bodies = await Promise.all(responses.slice(1).map((r) => r.clone().arrayBuffer()));
  const whole = new Uint8Array(bodies.reduce((n, b) => n + b.byteLength, 0));
  bodies.reduce((at, b) => (whole.set(new Uint8Array(b), at), at + b.byteLength), 0);
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', whole));
  const hex = Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join('');
  if (hex.slice(0, VERSION.length) !== VERSION) throw new Error('the files are not all of version ' + VERSION);
  const cache = await caches.open(CACHE);
  await Promise.all(FILES.map((file, i) => cache.put(file, responses[i])));
}

self.addEventListener('install', (event) => {
  // A first install takes the page at once; a new version waits until the page restarts it.
  event.waitUntil(fetchWhole().catch(async (error) => {
    await caches.delete(CACHE);
    throw error;
  }));
});

self.addEventListener('message', (event) => {
  if (event.data === 'restart') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('twinpath-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

// The page's own files from this version's cache only (the query string aside: ?seed=7 is the same
// page), so a page never mixes two versions; the rest from the network.
self.addEventListener('fetch', (event) => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(event.request, {ignoreSearch: true}).then((hit) => hit || fetch(event.request))));
});
