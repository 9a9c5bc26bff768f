// Keeps this build's page, script, .wasm and packed resources, so the installed game starts with
// no network. Each build has a cache of its own, named by the digest of those files: it is
// filled whole before the worker can take over, and the worker of a new build waits until no
// page of the old one is open before it takes over and deletes the older caches, so a page never
// mixes two builds.
const BUILD = "__BUILD__";
const CACHE = "hue-chain-" + BUILD;
const FILES = [__FILES__];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name)))));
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
