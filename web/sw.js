// The game's offline copy: this version's files, kept in a cache of their own. A new version
// installs beside the running one and takes over at the next launch, once no page of the old one is
// open; then the old copy goes.
var VERSION = '@VERSION@';
var CACHE = 'starvolley-' + VERSION;
var FILES = @FILES@;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) {
    return cache.addAll(FILES);
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (name) {
      return name.indexOf('starvolley-') === 0 && name !== CACHE;
    }).map(function (name) {
      return caches.delete(name);
    }));
  }));
});

// The game's page answers each of its addresses (the query string is the command line); the other
// files come from this version's copy, else from the network.
var SCOPE = new URL('./', self.location).pathname;
self.addEventListener('fetch', function (event) {
  var request = event.request;
  var url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  var page = request.mode === 'navigate' && (url.pathname === SCOPE || url.pathname === SCOPE + 'index.html');
  var lookup = page ? caches.match('./', { cacheName: CACHE }) :
    caches.match(request, { cacheName: CACHE, ignoreSearch: request.mode === 'navigate' });
  event.respondWith(lookup.then(function (kept) {
    return kept || fetch(request);
  }));
});
