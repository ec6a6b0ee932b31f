// The page's side of the game (run before the game starts): the saves
// folder kept in the browser's storage, the hidden text box that brings up
// a phone's keyboard, and the hooks the game calls (Module.gelbound; the
// sound's are in sound.js).
(function () {
  var saves = '/saves';
  Module.arguments = Module.arguments || ['--data-dir', saves];
  // The page's address may set the drawing scale: ?renderScale=1.5 (or auto).
  var askedScale = new URLSearchParams(location.search).get('renderScale');
  if (askedScale) Module.arguments.push('--setting', 'renderScale=' + askedScale);

  // SDL draws the canvas at devicePixelRatio canvas pixels per CSS pixel,
  // so the page answers it with the game's renderScale setting instead:
  // the set scale, or the screen's own up to the game's automatic limit.
  var renderScale = 0;
  var mostAutomatic = 2;
  var screenRatio = Object.getOwnPropertyDescriptor(window, 'devicePixelRatio');
  if (screenRatio && screenRatio.get && screenRatio.configurable) {
    Object.defineProperty(window, 'devicePixelRatio', {
      configurable: true,
      enumerable: true,
      get: function () {
        return renderScale > 0 ? renderScale : Math.min(screenRatio.get.call(window) || 1, mostAutomatic);
      },
    });
  }

  // The saves live in IndexedDB; the game sees a copy in memory, read in
  // before it starts and written through after every commit of the
  // preferences and whenever the page is hidden or left.
  var storing = false;
  var storeAgain = false;
  var onStored = [];
  function storeSaves() {
    if (storing) {
      storeAgain = true;
      return;
    }
    storing = true;
    FS.syncfs(false, function (error) {
      storing = false;
      if (error) console.error('gelbound: cannot keep the saves: ' + error);
      else askToKeepSaves();
      if (storeAgain) {
        storeAgain = false;
        storeSaves();
        return;
      }
      var waiting = onStored;
      onStored = [];
      waiting.forEach(function (done) { done(); });
    });
  }

  // A browser may clear a page's storage when space runs short (some do after
  // a week without a visit, unless the page is installed): once the saves
  // have first been written, the page asks for them to be kept for good.
  var askedToKeep = false;
  function askToKeepSaves() {
    if (askedToKeep || !navigator.storage || !navigator.storage.persist) return;
    askedToKeep = true;
    navigator.storage.persisted()
      .then(function (kept) { return kept || navigator.storage.persist(); })
      .then(function (kept) { Module.gelbound.savesKept = kept; })
      .catch(function (error) { console.warn('gelbound: the saves may be cleared by the browser: ' + error); });
  }

  // Read in while the game's code still compiles, not after.
  Module.preInit = [].concat(Module.preInit || [], function () {
    FS.mkdirTree(saves);
    FS.mount(IDBFS, {}, saves);
    addRunDependency('saves');
    FS.syncfs(true, function (error) {
      if (error) console.error('gelbound: cannot read the saves: ' + error);
      removeRunDependency('saves');
    });
  });
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') storeSaves();
  });
  window.addEventListener('pagehide', storeSaves);

  // Phone keyboards send text as input events on a focused text box, not as
  // key presses on the page. While a field of the game has focus a hidden
  // box has it too, and its text is mirrored into the field: what it gains
  // is typed, what it loses is erased.
  var box = document.createElement('input');
  box.type = 'text';
  box.id = 'gelbound-text';
  box.autocomplete = 'off';
  box.setAttribute('autocapitalize', 'off');
  box.setAttribute('autocorrect', 'off');
  box.setAttribute('enterkeyhint', 'done');
  box.spellcheck = false;
  // 16 px keeps iOS from zooming in; the box is out of sight and of the way.
  box.style.cssText = 'position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;border:0;padding:0;' +
    'font-size:16px;pointer-events:none;caret-color:transparent;';
  var mirrored = [];
  function mirror() {
    var now = Array.from(box.value);
    var same = 0;
    while (same < mirrored.length && same < now.length && mirrored[same] === now[same]) same++;
    for (var i = same; i < mirrored.length; i++) Module._GelboundKey(0);
    if (same < now.length) Module.ccall('GelboundTypeText', null, ['string'], [now.slice(same).join('')]);
    mirrored = now;
  }
  box.addEventListener('input', mirror);
  // Keys typed into the box are the box's: the game's own key handling
  // would type them a second time.
  box.addEventListener('keydown', function (event) {
    event.stopPropagation();
    if (event.key === 'Enter') {
      event.preventDefault();
      Module._GelboundKey(1);
    } else if (event.key === 'Backspace' && box.value === '') {
      Module._GelboundKey(0);
    }
  });
  box.addEventListener('keypress', function (event) { event.stopPropagation(); });
  box.addEventListener('keyup', function (event) { event.stopPropagation(); });

  function clearBox() {
    box.value = '';
    mirrored = [];
  }
  // A phone opens its keyboard only for a focus during a tap, so the page
  // asks the game whether the tap is on a text field while handling it.
  function tapped(x, y) {
    var rect = Module.canvas.getBoundingClientRect();
    if (Module._GelboundTextFieldAt(x - rect.left, y - rect.top) && document.activeElement !== box) {
      clearBox();
      box.focus({ preventScroll: true });
    }
  }
  Module.postRun = [].concat(Module.postRun || [], function () {
    document.body.appendChild(box);
    Module.canvas.addEventListener('touchend', function (event) {
      var touch = event.changedTouches[0];
      if (touch) tapped(touch.clientX, touch.clientY);
    });
    Module.canvas.addEventListener('mouseup', function (event) { tapped(event.clientX, event.clientY); });
  });

  // Out of sight (another app, another tab) or under the "turn your phone
  // sideways" cover, a run pauses as on a lost focus, and stays paused when
  // the page is back (the sound, in sound.js, is suspended while hidden).
  var upright = matchMedia('(orientation: portrait) and (pointer: coarse)');  // the cover's, in index.html
  var shown = true;
  function watchSight() {
    var nowShown = document.visibilityState === 'visible' && !upright.matches;
    if (nowShown !== shown) {
      shown = nowShown;
      Module._GelboundPageShown(nowShown ? 1 : 0);
    }
  }
  Module.postRun = [].concat(Module.postRun || [], function () {
    document.addEventListener('visibilitychange', watchSight);
    upright.addEventListener('change', watchSight);
    watchSight();
  });

  Module.gelbound = {
    // Whether the browser keeps the saves for good; null until it has said.
    savesKept: null,
    storeSaves: storeSaves,
    // The game's renderScale setting (0: automatic, at most `most`).
    setRenderScale: function (scale, most) {
      renderScale = scale;
      mostAutomatic = most;
    },
    // Resolves once everything committed so far is in the browser's storage.
    savesStored: function () {
      return new Promise(function (done) {
        onStored.push(done);
        storeSaves();
      });
    },
    textInput: function (on) {
      if (on) {
        if (document.activeElement !== box) {
          clearBox();
          box.focus({ preventScroll: true });
        }
      } else {
        box.blur();
        clearBox();
      }
    },
    // Milliseconds from the start of the page's loading to the first frame drawn.
    firstFrameMs: null,
    drewFirstFrame: function () {
      Module.gelbound.firstFrameMs = performance.now();
      if (Module.onFirstFrame) Module.onFirstFrame();
    },
    // The game speaks the language of this code, as the page then does.
    speaks: function (code) {
      if (window.GelboundPage) GelboundPage.speak(code);
    },
    ended: function () {
      storeSaves();
      if (Module.onEnded) Module.onEnded();
    },
  };
})();
