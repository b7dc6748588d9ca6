// game.mjs — Star Isle's page as a player meets it: where to tap, what the save holds.
//
// Index
//   TAPS         the controls the tests touch, in the game's reference coordinates
//   site         build/web/ with the scenario scripts beside it, as one static folder
//   startGame    open the page and wait for the title
//   touch        tap a named control, then let the screen settle
//   readSave     the page's IndexedDB records, copied into a folder
//   checkSave    that copy opened with SQLite: integrity and chosen keys
//   bagPixels    the bag row of a screenshot (what the player sees of the bag)
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { refPoint, tap } from './browser.mjs';

export const HERE = path.dirname(fileURLToPath(import.meta.url));
export const REPO = path.resolve(HERE, '../../..');

// Centres of the controls on a 390 × 844 phone, in reference coordinates (720 × 1280, origin
// at the centre, y up), read off the screens as drawn there.
export const TAPS = {
  ButtonStart: [0, -164], // title: New Game
  ButtonContinue: [0, -318], // title: Continue
  SoundSwitch: [286, 568], // title: the speaker, top right
  TutorialButton: [0, 0], // covers the whole tutorial popup
  Shine: [-231, -329], // room 2: the sparkling shell on the sand
  ButtonClose: [262, 372], // item popup: the red cross
  Box: [9, -209], // room 2: the chest, which opens its close-up
};

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// A temporary folder serving build/web/ and, under scenarios/, tests/scenarios/: the driver
// takes scripts from the game's own site only.
export function makeSite(tmp) {
  const web = path.join(REPO, 'build/web');
  if (!fs.existsSync(path.join(web, 'index.html')))
    throw new Error('no build/web/index.html: run tools/web.sh build first');
  const site = fs.mkdtempSync(path.join(tmp, 'site-'));
  for (const f of fs.readdirSync(web)) fs.symlinkSync(path.join(web, f), path.join(site, f));
  fs.symlinkSync(path.join(REPO, 'tests/scenarios'), path.join(site, 'scenarios'));
  return site;
}

export async function startGame({ page, log }, url, { ms = 60000, settleMs = 1200 } = {}) {
  const from = log.lines.length;
  await page.goto(url, { waitUntil: 'load' });
  await log.waitFor(/screen loaded: TitleScene/, { ms, from, what: 'the title screen' });
  // The title fades in; taps count once it has.
  await sleep(settleMs);
}

// Taps a control and waits for the screen to settle (fades, popups).
export async function touch({ cdp }, name, settleMs = 900) {
  const at = TAPS[name];
  if (!at) throw new Error(`no tap point for "${name}" in tests/web/lib/game.mjs TAPS`);
  await tap(cdp, refPoint(at));
  await sleep(settleMs);
}

// Taps a control until the page logs `pattern` (the title's buttons take taps only once they
// have slid in); fails after `tries` taps.
export async function touchUntil({ cdp, log }, name, pattern, { tries = 8, everyMs = 1000 } = {}) {
  const from = log.lines.length;
  for (let i = 0; i < tries; i++) {
    await tap(cdp, refPoint(TAPS[name]));
    try {
      return await log.waitFor(pattern, { ms: everyMs, from });
    } catch (e) {
      if (i === tries - 1)
        throw new Error(`${tries} taps on ${name} and no ${pattern}: ${e.message}`);
    }
  }
}

// Every record of the page's IndexedDB (one per file of the game's save folder), as saved.
export async function readSave(page) {
  return page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open('starisle');
    open.onerror = () => reject(new Error('IndexedDB "starisle" cannot be opened'));
    open.onsuccess = () => {
      const db = open.result;
      if (!db.objectStoreNames.contains('files')) {
        db.close();
        return resolve({});
      }
      const out = {};
      const tx = db.transaction('files', 'readonly');
      const req = tx.objectStore('files').openCursor();
      req.onsuccess = () => {
        const c = req.result;
        if (!c) return;
        const bytes = new Uint8Array(c.value.buffer || c.value);
        let s = '';
        for (let i = 0; i < bytes.length; i += 0x8000)
          s += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        out[String(c.key)] = btoa(s);
        c.continue();
      };
      tx.oncomplete = () => {
        db.close();
        resolve(out);
      };
      tx.onerror = () => reject(tx.error);
    };
  }));
}

// Opens a copy of what readSave returned with SQLite; keys' values and the integrity check.
export function checkSave(files, keys, tmp) {
  const dir = fs.mkdtempSync(path.join(tmp, 'save-'));
  try {
    for (const [name, b64] of Object.entries(files)) {
      if (!/^[A-Za-z0-9._-]+$/.test(name)) throw new Error(`a save record named "${name}"`);
      fs.writeFileSync(path.join(dir, name), Buffer.from(b64, 'base64'));
    }
    const out = execFileSync('/usr/bin/python3', [path.join(HERE, '../store_check.py'), dir,
      ...keys], { encoding: 'utf8' });
    return JSON.parse(out);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Waits until the saved store shows `key` = `want`, at most `ms`; the last report otherwise.
export async function waitForSaved(page, key, want, tmp, ms = 3000) {
  const until = Date.now() + ms;
  let report;
  for (;;) {
    report = checkSave(await readSave(page), [key], tmp);
    if (report.values[key] === want || Date.now() > until) return report;
    await sleep(100);
  }
}

// The screenshot's rows holding the bag's five slots (device pixels of a 1170 × 2532 shot).
export const BAG_ROWS = [2050, 2240];

// Share of pixels (0..1) that differ clearly between two PNG screenshots of one size, worked
// out by the browser's own decoder.
export async function pixelChange(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const load = async (b64) => {
      const blob = await (await fetch('data:image/png;base64,' + b64)).blob();
      const img = await createImageBitmap(blob);
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height);
    };
    const [x, y] = [await load(a), await load(b)];
    if (x.width !== y.width || x.height !== y.height) return 1;
    let differ = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      if (Math.abs(x.data[i] - y.data[i]) > 24 || Math.abs(x.data[i + 1] - y.data[i + 1]) > 24 ||
          Math.abs(x.data[i + 2] - y.data[i + 2]) > 24)
        differ++;
    }
    return differ / (x.width * x.height);
  }, pngA, pngB);
}

// The bag row as a base64 PNG.
export async function bagShot(page) {
  return page.screenshot({
    encoding: 'base64',
    clip: { x: 0, y: BAG_ROWS[0] / 3, width: 390, height: (BAG_ROWS[1] - BAG_ROWS[0]) / 3 },
  });
}

// A screenshot (or `take`'s) once the picture stops changing: fades and slides are over. The
// ambient animations move little; up to `ms` is waited.
export async function settled(page, take = () => page.screenshot({ encoding: 'base64' }),
  { ms = 8000 } = {}) {
  const until = Date.now() + ms;
  let last = await take();
  for (;;) {
    await sleep(300);
    const next = await take();
    const change = await pixelChange(page, last, next);
    if (change < 0.003 || Date.now() > until) return next;
    last = next;
  }
}
