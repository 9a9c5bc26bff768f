// Keeps this build's page, script, .wasm and packed resources, so the installed game starts with
// no network. Each build has a cache of its own, named by the digest of those files: it is
// filled whole before the worker takes over, and the caches of older builds are then deleted,
// so a page never mixes two builds.
const BUILD = "__BUILD__";
const CACHE = "hue-chain-" + BUILD;
const FILES = [__FILES__];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
      .then(() => self.clients.claim()));
});

// From this build's cache first; the network only for what it does not hold.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  const url = new URL(event.request.url);
  const path = url.pathname.endsWith("/") ? "./index.html" : "." + url.pathname.slice(url.pathname.lastIndexOf("/"));
  event.respondWith(
    caches.open(CACHE)
      .then((cache) => cache.match(FILES.includes(path) ? path : event.request, { ignoreSearch: true }))
      .then((hit) => hit || fetch(event.request)));
});
