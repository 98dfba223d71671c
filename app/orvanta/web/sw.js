// The page's service worker: keeps this build's files, so a second start needs no network and the game
// plays offline. The build writes the file names in; a new build is a new worker with a cache of its own.
'use strict';
var BUILD = '@ORVANTA_BUILD@';
// Named by their content: never change, taken from the cache without asking.
var CONTENT_NAMED = @ORVANTA_CONTENT_NAMED@;
// Of fixed names: asked of the network first (an update reaches the player at once), the cache offline.
var FIXED = @ORVANTA_FIXED@;
var CACHE = 'orvanta-' + BUILD;

self.addEventListener('install', function (event) {
    event.waitUntil(caches.open(CACHE).then(function (cache) {
        return cache.addAll(CONTENT_NAMED.concat(FIXED));
    }).then(function () {
        return self.skipWaiting();
    }));
});

self.addEventListener('activate', function (event) {
    event.waitUntil(caches.keys().then(function (names) {
        return Promise.all(names.filter(function (name) {
            return name.indexOf('orvanta-') === 0 && name !== CACHE;
        }).map(function (name) {
            return caches.delete(name);
        }));
    }).then(function () {
        return self.clients.claim();
    }));
});

function fileName(request) {
    var url = new URL(request.url);
    if (url.origin !== self.location.origin) {
        return null;
    }
    var scope = new URL(self.registration.scope).pathname;
    var path = url.pathname.indexOf(scope) === 0 ? url.pathname.slice(scope.length) : null;
    return path === '' ? 'index.html' : path;
}

self.addEventListener('fetch', function (event) {
    if (event.request.method !== 'GET') {
        return;
    }
    var name = fileName(event.request);
    if (name !== null && CONTENT_NAMED.indexOf(name) >= 0) {
        event.respondWith(caches.match(name, {cacheName: CACHE}).then(function (kept) {
            return kept || fetch(event.request);
        }));
    } else if (name !== null && FIXED.indexOf(name) >= 0) {
        event.respondWith(fetch(event.request).then(function (response) {
            if (response.ok) {
                var copy = response.clone();
                caches.open(CACHE).then(function (cache) {
                    return cache.put(name, copy);
                });
            }
            return response;
        }).catch(function () {
            return caches.match(name, {cacheName: CACHE}).then(function (kept) {
                return kept || Response.error();
            });
        }));
    }
});
