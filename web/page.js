// The page's side of the browser build, run before the program starts: the command line from the
// query string, the player's data folder kept in IndexedDB (by one tab at a time), the loading bar,
// the phone's back gesture, its notch and home bar, sound that waits for a first tap, the legal
// pages, the offline copy of the game and window.starvolley.driver for tests.

// The page's few words, in the game's languages.
var starvolleyWords = (function () {
  var words = {
    en: { turn: 'Turn your phone upright to play', otherTab: 'The game is open in another tab: progress made here is not kept.' },
    es: { turn: 'Pon el teléfono en vertical para jugar', otherTab: 'El juego está abierto en otra pestaña: el progreso de esta no se guarda.' },
    fr: { turn: 'Tournez votre téléphone à la verticale pour jouer', otherTab: 'Le jeu est ouvert dans un autre onglet : la progression faite ici n’est pas gardée.' },
    de: { turn: 'Halte dein Handy aufrecht, um zu spielen', otherTab: 'Das Spiel ist in einem anderen Tab offen: Fortschritt in diesem Tab wird nicht gespeichert.' },
    it: { turn: 'Tieni il telefono in verticale per giocare', otherTab: 'Il gioco è aperto in un’altra scheda: i progressi fatti qui non vengono salvati.' },
    pt: { turn: 'Coloque o telefone na vertical para jogar', otherTab: 'O jogo está aberto em outra aba: o progresso feito aqui não é guardado.' },
  };
  var code = (navigator.language || 'en').slice(0, 2).toLowerCase();
  return words[code] || words.en;
})();
document.querySelector('#turn .text').textContent = starvolleyWords.turn;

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

// --- loading --------------------------------------------------------------------------------------
// Emscripten reports the packed resources' download as "Downloading data... (done/total)".
Module.setStatus = function (text) {
  var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text);
  if (!m) return;
  var share = Math.min(100, Math.round((100 * Number(m[1])) / Math.max(1, Number(m[2]))));
  document.querySelector('#loading .fill').style.width = share + '%';
  document.getElementById('loading').setAttribute('aria-valuenow', String(share));
};
Module.onFirstFrame = function () {
  document.getElementById('loading').hidden = true;
};

function starvolleyNotice(text) {
  var notice = document.getElementById('notice');
  notice.textContent = text;
  notice.hidden = false;
  setTimeout(function () {
    notice.hidden = true;
  }, 8000);
}

// --- the player's data: one writing tab, every replaced file written back to IndexedDB -----------
// The save and the preferences live in /data, an IndexedDB file system: read back before the
// program starts, written back after every file the game replaces there (it writes each file to a
// temporary one and renames it over the old). A second tab of the game only reads them: two tabs
// writing in turn would each put back what the other one had changed.
Module.storage = { syncing: false, again: false, failed: 0, readOnly: false };
Module.storageIdle = function () {
  return !Module.storage.syncing && !Module.storage.again;
};
function starvolleyWriteBack() {
  var s = Module.storage;
  if (s.readOnly) return;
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

// Resolves to whether this tab is the one that keeps the progress: it holds the lock until it
// closes. Without the Web Locks API (an old browser) every tab writes, as before.
function starvolleyTakeSaveLock() {
  if (!navigator.locks || !navigator.locks.request) return Promise.resolve(true);
  return new Promise(function (resolve) {
    navigator.locks
      .request('starvolley-progress', { ifAvailable: true }, function (lock) {
        resolve(lock !== null);
        return lock ? new Promise(function () {}) : null;
      })
      .catch(function (err) {
        console.info('storage: the tab lock is unavailable (' + err + '); this tab keeps the progress');
        resolve(true);
      });
  });
}

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('starvolley-data');
  starvolleyTakeSaveLock().then(function (writer) {
    Module.storage.readOnly = !writer;
    if (!writer) {
      Module.arguments.push('--read-only');
      starvolleyNotice(starvolleyWords.otherTab);
    }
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
});

// The browser may drop the page's storage when space runs short unless it is asked to keep it.
if (navigator.storage && navigator.storage.persist) {
  navigator.storage.persisted().then(function (kept) {
    if (!kept) return navigator.storage.persist();
  }).catch(function () {});
}

// A page that goes away keeps what was last written, also when it was not hidden first.
window.addEventListener('pagehide', starvolleyWriteBack);
document.addEventListener('visibilitychange', function () {
  if (document.visibilityState === 'hidden') starvolleyWriteBack();
});

// --- the test driver's lines, one at a time ---------------------------------------------------------
// starvolley.driver('dump ui') resolves to what the line printed, once the game has run it (a tap or
// a wait takes frames).
window.starvolley = (function () {
  var queue = Promise.resolve();
  function runLine(line) {
    return new Promise(function (resolve, reject) {
      var error = Module.ccall('starvolley_driver_feed', 'string', ['string'], [line]);
      if (error) {
        reject(new Error(error));
        return;
      }
      (function poll() {
        if (Module.ccall('starvolley_driver_idle', 'number', [], [])) {
          resolve(Module.ccall('starvolley_driver_output', 'string', [], []));
        } else {
          setTimeout(poll, 10);
        }
      })();
    });
  }
  return {
    driver: function (line) {
      var result = queue.then(function () {
        return runLine(String(line));
      });
      queue = result.catch(function () {});
      return result;
    },
  };
})();

// --- the phone: notch and home bar, the back gesture, held sideways ------------------------------
function starvolleySafeArea() {
  if (!Module.calledRun || !Module._starvolley_set_safe_area) return;
  var style = getComputedStyle(document.getElementById('safe-area'));
  Module._starvolley_set_safe_area(parseFloat(style.paddingTop) || 0, parseFloat(style.paddingRight) || 0,
                                   parseFloat(style.paddingBottom) || 0, parseFloat(style.paddingLeft) || 0);
}
window.addEventListener('resize', starvolleySafeArea);

// The back gesture is the game's back key: a history entry of the page's own catches it.
function starvolleyKeepBackEntry() {
  if (!(history.state && history.state.starvolley)) history.pushState({ starvolley: true }, '');
}
window.addEventListener('popstate', function () {
  if (!Module.calledRun) return;
  starvolley.driver('key escape').catch(function (err) {
    console.info('back: ' + err.message);
  });
  starvolleyKeepBackEntry();
});

// A phone turned sideways covers the game with a card; the game pauses behind it.
var starvolleySideways = window.matchMedia('(orientation: landscape) and (pointer: coarse)');
function starvolleyOnTurn() {
  if (starvolleySideways.matches && Module.calledRun) starvolley.driver('pause').catch(function () {});
}
starvolleySideways.addEventListener('change', starvolleyOnTurn);

Module.postRun = Module.postRun || [];
Module.postRun.push(function () {
  starvolleyKeepBackEntry();
  starvolleySafeArea();
  starvolleyOnTurn();
});

// --- the first taps: sound, the back entry, the legal pages ---------------------------------------
// Browsers keep sound off until the player touches the page; SDL's audio context resumes then.
// Browsers also open another page only from a tap's own handler, not from a frame of the game: the
// game offers the link under the finger as it is pressed, and the page opens it as the finger lifts,
// from the files served beside this page.
var starvolleyLinks = { offered: '', opened: '', openedAt: 0 };
Module.offerPage = function (url) {
  starvolleyLinks.offered = url;
};
// The game's own request, a frame after the release: nothing more when the tap has opened it; a
// tap quicker than a frame opens it from here, which browsers still allow just after a tap.
Module.openPage = function (url) {
  starvolleyLinks.offered = '';
  if (starvolleyLinks.opened === url && performance.now() - starvolleyLinks.openedAt < 2000) return;
  window.open(url, '_blank');
};
['pointerup', 'touchend', 'keydown', 'click'].forEach(function (type) {
  document.addEventListener(type, function () {
    var ctx = Module.SDL2 && Module.SDL2.audioContext;
    if (ctx && ctx.state === 'suspended') ctx.resume();
    if (type !== 'click') starvolleyKeepBackEntry();
    if (starvolleyLinks.offered && type !== 'keydown') {
      starvolleyLinks.opened = starvolleyLinks.offered;
      starvolleyLinks.openedAt = performance.now();
      starvolleyLinks.offered = '';
      window.open(starvolleyLinks.opened, '_blank');
    }
  }, true);
});

// --- offline: the service worker keeps this version of the game ----------------------------------
if ('serviceWorker' in navigator && location.protocol !== 'file:') {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('sw.js').catch(function (err) {
      console.info('offline: the game cannot be kept for offline play here (' + err + ')');
    });
  });
}
