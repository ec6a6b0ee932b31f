// Keeps a copy of the game's files so the page starts at once, and without
// a network. The copy answers first; each start fetches the whole game again
// in the background and keeps it only when every file came (so the files of
// the copy stay all of one build), and the next start plays the new build.
// A poor connection thus delays only the update, never the game. A file not
// in the copy comes from the network, given up after a few seconds.
// The page goes out cross-origin isolated, even from a server that does not
// say so, as the sound shares memory with its worklet only on such a page.
const CACHE = 'gelbound';
const FILES = ['./', 'index.html', 'page-lines.js', 'gelbound.js', 'gelbound.wasm', 'gelbound.data', 'manifest.webmanifest', 'icon.svg',
  'icon-192.png', 'icon-256.png', 'icon-512.png', 'icon-maskable-512.png'];
const NETWORK_SECONDS = 8;

function fetchWithin(request, seconds) {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), seconds * 1000);
  return fetch(request, { signal: controller.signal, cache: 'no-cache' }).finally(() => clearTimeout(timer));
}

function fetchGame() {
  return Promise.all(FILES.map((file) => fetchWithin(file, NETWORK_SECONDS * 8).then((response) => {
    if (!response.ok) throw new Error(`${file}: ${response.status}`);
    return response;
  })));
}

function keepGame(responses) {
  return caches.open(CACHE).then((cache) => Promise.all(FILES.map((file, i) => cache.put(file, responses[i]))));
}

self.addEventListener('install', (event) => {
  event.waitUntil(fetchGame().then(keepGame).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

function isolated(response) {
  if (response.type === 'error' || response.headers.get('Cross-Origin-Embedder-Policy')) return response;
  const headers = new Headers(response.headers);
  headers.set('Cross-Origin-Opener-Policy', 'same-origin');
  headers.set('Cross-Origin-Embedder-Policy', 'require-corp');
  return new Response(response.body, { status: response.status, statusText: response.statusText, headers });
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  const navigating = request.mode === 'navigate';
  const answer = caches.match(request, { ignoreSearch: true }).then((cached) => {
    if (cached) {
      if (navigating) event.waitUntil(fetchGame().then(keepGame).catch(() => {}));
      return cached;
    }
    return fetchWithin(request, NETWORK_SECONDS).catch(() => Response.error());
  });
  event.respondWith(navigating ? answer.then(isolated) : answer);
});
