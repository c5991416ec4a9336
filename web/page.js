// The page's side of the browser build, run before the program starts: the command line from the
// query string, the player's data folder kept in IndexedDB, and sound that waits for a first tap.

// ?seed=7&mode=normal&episode=1&level=1&autoplay  ->  --seed 7 --mode normal ... --autoplay
Module.arguments = (function () {
  var args = [];
  var given = {};
  new URLSearchParams(window.location.search).forEach(function (value, key) {
    given[key] = true;
    args.push('--' + key);
    if (value !== '') args.push(value);
  });
  if (!given['data-dir']) args.push('--data-dir', '/data');
  if (!given['resources']) args.push('--resources', '/resources');
  return args;
})();

// The save and the preferences live in /data, an IndexedDB file system: read back before the
// program starts, written back after every file the game replaces there (it writes each file to a
// temporary one and renames it over the old).
Module.storage = { syncing: false, again: false, failed: 0 };
Module.storageIdle = function () {
  return !Module.storage.syncing && !Module.storage.again;
};
function starvolleyWriteBack() {
  var s = Module.storage;
  if (s.syncing) {
    s.again = true;
    return;
  }
  s.syncing = true;
  FS.syncfs(false, function (err) {
    s.syncing = false;
    if (err) {
      s.failed++;
      console.warn('storage: progress could not be kept in the browser: ' + err);
    }
    if (s.again) {
      s.again = false;
      starvolleyWriteBack();
    }
  });
}
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('starvolley-data');
  FS.syncfs(true, function (err) {
    if (err) console.warn('storage: no saved progress could be read in the browser: ' + err);
    var rename = FS.rename;
    FS.rename = function (from, to) {
      rename(from, to);
      if (to.indexOf('/data/') === 0) starvolleyWriteBack();
    };
    removeRunDependency('starvolley-data');
  });
});

// Browsers keep sound off until the player touches the page; SDL's audio context resumes then.
['pointerup', 'touchend', 'keydown', 'click'].forEach(function (type) {
  document.addEventListener(type, function () {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
  }, true);
});
