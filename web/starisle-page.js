// starisle-page.js — the page around the game: starts it, keeps its save in IndexedDB, lets
// one tab play at a time, and keeps the browser's own gestures off the canvas.
//
// Index
//   notices      plain words over the game (open elsewhere, progress not saved, stopped)
//   safe area    the insets the game fits its picture into (Module.starisleSafeInsets)
//   gestures     no scroll, zoom, selection or long-press menu over the game
//   sound        the audio context resumed by the first tap
//   save         /save in the game's file system <-> IndexedDB, each flush one transaction
//   one tab      a Web Lock (or a lease in localStorage) held while this tab plays
//   taps held    until the other rooms' pictures are in
//   start        the packed files, then the game; the rooms' pictures once it runs, the
//                music after them
//   offline      the service worker, registered once all has loaded
//
// index.html?script=URL runs a driver script (same origin only) in place of play: its lines go
// to the console, the last one "script ok: N commands" or "script failed at line L: ..." (also
// kept in window.starisleScript). Such runs start from an empty save of their own and never
// touch the player's; every package is loaded before they start. They run headless, as the
// desktop's scenario tests do (frames without drawing; screenshots drawn on demand into the
// game's file system); with &window as well they drive the canvas itself, drawing every frame
// (many times slower).
(function () {
  'use strict';

  const SAVE_DIR = '/save';
  const DB_NAME = 'starisle';
  const DB_STORE = 'files';
  const FLUSH_MS = 500; // a committed frame reaches IndexedDB within about a second
  const RETRY_MS = 5000; // saving that failed is tried again this often
  const LOCK_NAME = 'starisle-save';

  const params = new URLSearchParams(location.search);
  const scriptUrl = params.get('script');

  // ------------------------------------------------------------------ notices
  const notice = document.getElementById('notice');
  const shown = new Map(); // reason -> text
  function say(reason, text) {
    if (text) shown.set(reason, text);
    else shown.delete(reason);
    notice.textContent = [...shown.values()].join('\n');
    notice.style.display = shown.size ? 'block' : 'none';
  }
  // The device's first language, as the game reads it.
  const japanese = /^ja\b/i.test((navigator.languages || [navigator.language || ''])[0] || '');
  const words = japanese
    ? {
        elsewhere: 'スターアイルは別のタブかウィンドウで開いています。そちらを閉じると、ここで始まります。',
        unsaved: 'このブラウザでは進行状況を保存できません（保存領域が無効か満杯です）。ゲームはこのまま遊べます。',
        stopped: 'ゲームが止まりました。ページを読み込み直してください。',
        noWasm: 'このブラウザではゲームを動かせません（WebAssembly がありません）。',
        loading: '島を読み込んでいます…',
      }
    : {
        elsewhere: 'Star Isle is open in another tab or window. Close it, and the game starts here.',
        unsaved: 'Progress cannot be saved in this browser (storage is off or full). The game plays on.',
        stopped: 'The game has stopped. Reload the page to play again.',
        noWasm: 'This browser cannot run the game (it has no WebAssembly).',
        loading: 'Loading the island…',
      };

  // ------------------------------------------------------------------ safe area
  const safe = document.getElementById('safe');
  function safeInsets() {
    const s = getComputedStyle(safe);
    return [s.paddingTop, s.paddingRight, s.paddingBottom, s.paddingLeft].map(
      (v) => parseFloat(v) || 0);
  }

  // ------------------------------------------------------------------ gestures
  const stop = (e) => e.preventDefault();
  for (const type of ['contextmenu', 'selectstart', 'dragstart', 'gesturestart', 'dblclick'])
    document.addEventListener(type, stop, { passive: false });
  // A second finger would otherwise pinch-zoom Safari, which ignores user-scalable.
  document.addEventListener('touchmove', stop, { passive: false });

  // ------------------------------------------------------------------ sound
  // Browsers hold sound back until a gesture. SDL resumes its audio context on touchstart,
  // which Chrome does not count as one (a touch counts once the finger lifts): the page
  // resumes it on the end of every tap until it runs.
  function resumeSound() {
    const context = window.Module && Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state === 'suspended') context.resume().catch(() => {});
  }
  for (const type of ['touchend', 'mouseup', 'pointerup', 'keydown'])
    addEventListener(type, resumeSound, { capture: true, passive: true });

  // ------------------------------------------------------------------ save
  // One record per file of /save (the store and its write-ahead log, the analytics), all put
  // in one transaction: IndexedDB keeps either the whole flush or none of it, so a tab killed
  // at any moment leaves the files of some whole flush. Flushes run between frames only
  // (timers never interrupt a frame), when SQLite's files hold whole committed frames.
  let db = null; // IDBDatabase, or null when storage is refused
  const stamps = new Map(); // file -> "mtime size" last written
  let saving = false;
  let failedAt = 0;

  function openDb() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(DB_NAME, 1);
      } catch (e) {
        return resolve(null);
      }
      request.onupgradeneeded = () => request.result.createObjectStore(DB_STORE);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  function readSave() {
    return new Promise((resolve) => {
      const files = new Map();
      let tx;
      try {
        tx = db.transaction(DB_STORE, 'readonly');
      } catch (e) {
        return resolve(null);
      }
      const cursor = tx.objectStore(DB_STORE).openCursor();
      cursor.onsuccess = () => {
        const c = cursor.result;
        if (!c) return;
        files.set(String(c.key), c.value);
        c.continue();
      };
      tx.oncomplete = () => resolve(files);
      tx.onerror = () => resolve(null);
    });
  }

  function stampOf(path) {
    try {
      const st = FS.stat(path);
      return st.mtime.getTime() + ' ' + st.size;
    } catch (e) {
      return null;
    }
  }

  function saveFiles() {
    try {
      return FS.readdir(SAVE_DIR).filter((n) => n !== '.' && n !== '..' && !n.endsWith('-shm'));
    } catch (e) {
      return [];
    }
  }

  let again = false; // asked for while a flush was on its way: another follows it

  function flush() {
    if (!db) return;
    if (saving) {
      again = true;
      return;
    }
    if (failedAt && Date.now() - failedAt < RETRY_MS) return;
    const names = saveFiles();
    const changed = [];
    for (const name of names) {
      const stamp = stampOf(SAVE_DIR + '/' + name);
      if (stamp !== stamps.get(name)) changed.push([name, stamp]);
    }
    const gone = [...stamps.keys()].filter((n) => !names.includes(n));
    if (!changed.length && !gone.length) return;
    // The store and its log are one state: both go together whenever either changed.
    const pairs = new Set(changed.map(([n]) => n.replace(/-wal$/, '')));
    for (const name of names)
      if (pairs.has(name.replace(/-wal$/, '')) && !changed.some(([n]) => n === name))
        changed.push([name, stamps.get(name)]);
    let tx;
    try {
      tx = db.transaction(DB_STORE, 'readwrite');
      const store = tx.objectStore(DB_STORE);
      for (const [name] of changed) store.put(FS.readFile(SAVE_DIR + '/' + name), name);
      for (const name of gone) store.delete(name);
    } catch (e) {
      return failed(e);
    }
    saving = true;
    tx.oncomplete = () => {
      saving = false;
      if (again) {
        again = false;
        setTimeout(flush, 0);
      }
      for (const [name, stamp] of changed) stamps.set(name, stamp);
      for (const name of gone) stamps.delete(name);
      if (failedAt) console.log('[info] save: progress is saved again');
      failedAt = 0;
      say('unsaved', null);
    };
    tx.onabort = tx.onerror = () => {
      saving = false;
      failed(tx.error);
    };
  }

  function failed(error) {
    if (!failedAt) {
      console.warn('[warn] save: progress cannot be saved: ' + (error && error.name));
      unsaved();
    }
    failedAt = Date.now();
  }

  // Said once an episode, for long enough to read; the game goes on underneath.
  function unsaved() {
    say('unsaved', words.unsaved);
    setTimeout(() => say('unsaved', null), 10000);
  }

  async function loadSave() {
    FS.mkdir(SAVE_DIR);
    db = await openDb();
    if (!db) {
      console.warn('[warn] save: this browser refuses storage (IndexedDB cannot be opened)');
      unsaved();
      return;
    }
    const files = await readSave();
    if (!files) {
      console.warn('[warn] save: the stored progress cannot be read');
      return;
    }
    for (const [name, data] of files) {
      if (!/^[A-Za-z0-9._-]+$/.test(name)) continue; // only plain names inside /save
      FS.writeFile(SAVE_DIR + '/' + name, data);
      stamps.set(name, stampOf(SAVE_DIR + '/' + name));
    }
  }

  function keepSaving() {
    setInterval(flush, FLUSH_MS);
    document.addEventListener('visibilitychange', () => {
      if (document.visibilityState === 'hidden') {
        failedAt = 0;
        flush();
      }
    });
    addEventListener('pagehide', () => {
      failedAt = 0;
      flush();
    });
  }

  // ------------------------------------------------------------------ one tab
  // Two tabs writing one save would each overwrite the other's progress: the second one waits.
  function oneTab(start) {
    if (navigator.locks && navigator.locks.request) {
      navigator.locks.request(LOCK_NAME, { ifAvailable: true }, (lock) => {
        if (lock) {
          start();
          return new Promise(() => {}); // held while this page lives
        }
        say('elsewhere', words.elsewhere);
        return navigator.locks.request(LOCK_NAME, () => {
          say('elsewhere', null);
          start();
          return new Promise(() => {});
        });
      });
      return;
    }
    // Without Web Locks: a lease in localStorage, renewed every second by the tab that plays.
    const id = Math.random().toString(36).slice(2);
    const key = 'starisle-lease';
    const free = () => {
      try {
        const lease = JSON.parse(localStorage.getItem(key) || 'null');
        return !lease || lease.id === id || Date.now() - lease.t > 3000;
      } catch (e) {
        return true;
      }
    };
    const hold = () => {
      try {
        localStorage.setItem(key, JSON.stringify({ id, t: Date.now() }));
      } catch (e) {
        /* storage refused: nothing to share a save through either */
      }
    };
    const attempt = () => {
      if (!free()) {
        say('elsewhere', words.elsewhere);
        return setTimeout(attempt, 1000);
      }
      say('elsewhere', null);
      hold();
      setInterval(hold, 1000);
      addEventListener('pagehide', () => localStorage.removeItem(key));
      start();
    };
    attempt();
  }

  // ------------------------------------------------------------------ offline
  // Registered once everything has loaded: the worker's copy then comes from the browser's
  // cache, and never competes with the first load for the network.
  function keepOffline() {
    if (!('serviceWorker' in navigator)) return;
    navigator.serviceWorker.register('sw.js').catch((e) =>
      console.warn('[warn] no offline copy: ' + e.message));
  }

  // ------------------------------------------------------------------ taps held
  // The title shows before the other rooms' pictures are in, but the game screen reads every
  // picture set when it starts: until they are in, taps on the game wait (with a word, should
  // the wait be long enough to notice). The last tap made while waiting is played to the game
  // once they are in: a player who tapped Continue expects to continue, not to tap again.
  const tapsHeld = {
    on: false,
    last: [], // the events of the last tap made while held, from its finger (or button) down
    release(replay) {
      this.on = false;
      say('loading', null);
      const events = this.last;
      this.last = [];
      if (replay && events.some((e) => /start|down/.test(e.type)) &&
          events.some((e) => /end|up/.test(e.type)))
        for (const e of events) e.target.dispatchEvent(copyEvent(e));
    },
  };
  // A fresh event like `e` (an event cannot be dispatched twice).
  function copyEvent(e) {
    const init = { bubbles: true, cancelable: true, composed: true };
    if (window.TouchEvent && e instanceof TouchEvent) {
      for (const k of ['touches', 'targetTouches', 'changedTouches']) init[k] = [...e[k]];
      return new TouchEvent(e.type, init);
    }
    for (const k of ['screenX', 'screenY', 'clientX', 'clientY', 'button', 'buttons'])
      init[k] = e[k];
    return new MouseEvent(e.type, init);
  }
  function holdTaps(until) {
    tapsHeld.on = true;
    const canvas = document.getElementById('canvas');
    const hold = (e) => {
      if (!tapsHeld.on || e.target !== canvas) return;
      e.stopPropagation();
      e.preventDefault();
      say('loading', words.loading);
      if (e.type === 'touchstart' || e.type === 'mousedown') tapsHeld.last = [];
      if (e.type !== 'click') tapsHeld.last.push(e);
    };
    for (const type of ['touchstart', 'touchend', 'mousedown', 'mouseup', 'click'])
      addEventListener(type, hold, { capture: true, passive: false });
    until.catch(() => tapsHeld.release(false));
  }

  // ------------------------------------------------------------------ start
  function addScript(src) {
    return new Promise((resolve, reject) => {
      const s = document.createElement('script');
      s.src = src;
      s.onload = resolve;
      s.onerror = () => reject(new Error('cannot load ' + src));
      document.body.appendChild(s);
    });
  }

  function logLine(line) {
    if (/^\[error\]/.test(line)) console.error(line);
    else if (/^\[warn\]/.test(line)) console.warn(line);
    else console.log(line);
  }

  function sameOrigin(url) {
    try {
      return new URL(url, location.href).origin === location.origin;
    } catch (e) {
      return false;
    }
  }

  // A driver run's verdict, printed last (and kept for whoever drives the browser).
  function scriptFailed(text) {
    const line = 'script failed at line 0: ' + text;
    console.log(line);
    window.starisleScript = line;
  }

  async function start() {
    if (typeof WebAssembly !== 'object') return say('stopped', words.noWasm);
    let scriptText = null;
    if (scriptUrl !== null) {
      if (!sameOrigin(scriptUrl)) {
        return scriptFailed('the script must come from this site: ' + scriptUrl);
      }
      const response = await fetch(scriptUrl, { cache: 'no-store' }).catch(() => null);
      if (!response || !response.ok)
        return scriptFailed('cannot fetch ' + scriptUrl +
          (response ? ' (' + response.status + ')' : ''));
      scriptText = await response.text();
    }
    // The rooms' pictures are asked for once the game and its first files are in (before,
    // they would share the network with what the title waits for; they land while the title's
    // buttons come in), the music once the rooms are in.
    const fetchPack = (name) =>
      fetch(name + '.data').then((r) => (r.ok ? r.arrayBuffer() : Promise.reject(r.status)));
    let roomsArrived = null;
    const rooms = scriptText === null ? new Promise((resolve) => (roomsArrived = resolve)) : null;
    if (rooms) holdTaps(rooms);
    const Module = (window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: scriptText === null
        ? ['--data-dir', SAVE_DIR]
        : (params.has('window') ? [] : ['--headless'])
            .concat(['--script', '/run/script.star', '--data-dir', '/run/data']),
      print: (line) => {
        console.log(line);
        if (/^script (ok|failed)/.test(line)) window.starisleScript = line;
      },
      printErr: logLine,
      starisleSafeInsets: safeInsets,
      preRun: [],
      onAbort: (what) => {
        console.error('[error] the game stopped: ' + what);
        say('stopped', words.stopped);
      },
    });
    Module.preRun.push(() => {
      Module.addRunDependency('starisle-save');
      const ready = scriptText === null
        ? loadSave()
        : Promise.resolve().then(() => {
            FS.mkdir('/run');
            FS.writeFile('/run/script.star', scriptText);
          });
      ready.then(() => Module.removeRunDependency('starisle-save'));
    });
    // A package fetched by the page, handed to its loader (after main: the game's files
    // exist by then, and the loader writes into them at once).
    const packed = new Map();
    Module.getPreloadedPackage = (name) => packed.get(name) || null;
    const unpack = (name, data) => {
      packed.set(name + '.data', data);
      return addScript(name + '-data.js').then(() => packed.delete(name + '.data'));
    };
    // After main (the frames start with the next animation frame).
    const afterMain = () => {
      const roomsIn = fetchPack('rooms').then((data) => unpack('rooms', data));
      roomsArrived(roomsIn);
      roomsIn.then(() => tapsHeld.release(true), () => tapsHeld.release(false));
      const musicIn = roomsIn.catch(() => {}).then(() => fetchPack('music'))
        .then((data) => unpack('music', data));
      Promise.all([roomsIn, musicIn])
        .catch((e) => console.warn('[warn] some of the game\'s files did not arrive: ' + e))
        .then(keepOffline);
    };
    if (scriptText === null) Module.postRun = [keepSaving, afterMain];
    try {
      await addScript('first-data.js');
      if (scriptText !== null) {
        await addScript('rooms-data.js');
        await addScript('music-data.js');
      }
      await addScript('starisle.js');
    } catch (e) {
      console.error('[error] ' + e.message);
      say('stopped', words.stopped);
    }
  }


  if (scriptUrl !== null) start();
  else oneTab(start);
})();
