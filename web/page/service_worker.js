"use strict";
// The hosted page's service worker. It keeps every file of the site in a
// cache named after the build, and answers from it before the network: the
// page opens at once, and with no network at all. A new build's worker
// fills its own cache, takes over and deletes the old one, so the visit
// after it opens the new build and files of two builds never mix.

const CACHE = "@CACHE@";
const FILES = @FILES@;
const INDEX = "index.html";

self.addEventListener("install", event => {
    event.waitUntil(caches.open(CACHE)
        .then(cache => cache.addAll(FILES.map(file => new Request(file, {cache: "no-cache"}))))
        .then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
    event.waitUntil(caches.keys()
        .then(names => Promise.all(names.filter(name => name !== CACHE).map(name => caches.delete(name))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", event => {
    const request = event.request;
    if (request.method !== "GET")
        return;
    // The site's own address is its index page.
    const index = request.mode === "navigate" && request.url.split(/[?#]/)[0] === self.registration.scope;
    event.respondWith(caches.open(CACHE)
        .then(cache => cache.match(index ? INDEX : request, {ignoreSearch: true}))
        .then(kept => kept || fetch(request)));
});
