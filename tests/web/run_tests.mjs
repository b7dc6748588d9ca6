// run_tests.mjs — Star Isle's web build in Debian's chromium, headless, as a phone.
// Run through tests/web/run.sh (it installs the runner's one npm package); the last line is
// "N passed, N failed".
//
//   node run_tests.mjs [--only WORD] [--kills N] [--shots DIR]
//     --only   run the tests whose name contains WORD
//     --kills  browser kills in the kill test (default 50)
//     --shots  where the screenshots go (default build/web-tests/)
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { killHard, launch, openPhone, serve } from './lib/browser.mjs';
import {
  REPO, bagShot, checkSave, makeSite, pixelChange, readSave, settled, sleep, startGame, touch, touchUntil,
  waitForSaved,
} from './lib/game.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const only = option('--only', '');
const kills = Number(option('--kills', '50'));
if (!Number.isInteger(kills) || kills < 1) throw new Error('--kills needs a whole number ≥ 1');
const shots = path.resolve(option('--shots', path.join(REPO, 'build/web-tests')));
fs.mkdirSync(shots, { recursive: true });
const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'starisle-web-tests-'));

class Failure extends Error {}
function check(ok, message) {
  if (!ok) throw new Failure(message);
}
function noErrors(log, when) {
  const errors = log.errors();
  check(errors.length === 0, `console errors ${when}:\n    ` +
    errors.map((l) => l.text).join('\n    '));
}
// The store opened as the game found it: no line of the game's about a damaged or unusable save.
function storeHealthy(log, when) {
  const bad = log.lines.filter((l) => /^\[(warn|error)\] prefs:/.test(l.text));
  check(bad.length === 0, `the game reported its store ${when}:\n    ` +
    bad.map((l) => l.text).join('\n    '));
}
const profile = () => fs.mkdtempSync(path.join(tmp, 'profile-'));
const shot = (page, name) => page.screenshot({ path: path.join(shots, name) });

const tests = [];
const test = (name, fn) => tests.push({ name, fn });
const shared = {}; // what one test leaves for a later one (the English title's picture)

// A fresh profile, the page opened and its title shown; the browser is closed afterwards.
async function withGame(url, fn, { lang, dir = profile() } = {}) {
  const browser = await launch({ profile: dir, lang });
  try {
    const tab = await openPhone(browser);
    await startGame(tab, url);
    return await fn(tab, browser);
  } finally {
    await browser.close().catch(() => {});
  }
}

// A picture, not a blank canvas: many colours among pixels sampled over the screen.
async function colours(page) {
  const png = await page.screenshot({ encoding: 'base64' });
  return page.evaluate(async (b64) => {
    const img = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
    const c = new OffscreenCanvas(img.width, img.height);
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const d = g.getImageData(0, 0, img.width, img.height).data;
    const seen = new Set();
    for (let i = 0; i < d.length; i += 4 * 997) seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
    return seen.size;
  }, png);
}

test('title: the page loads without a console error and shows the title, sharp', async (ctx) => {
  await withGame(ctx.url, async ({ page, log }) => {
    noErrors(log, 'while the page loaded');
    const canvas = await page.evaluate(() => {
      const c = document.getElementById('canvas');
      return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
    });
    check(canvas.w === 1170 && canvas.h === 2532,
      `the canvas draws ${canvas.w}x${canvas.h} pixels for ${canvas.cssW}x${canvas.cssH} CSS ` +
      'pixels at device scale 3: it would look soft (want 1170x2532)');
    const n = await colours(page);
    check(n >= 20, `the title shows ${n} colours: the canvas is blank or one flat colour`);
    shared.titlePng = await page.screenshot({ encoding: 'base64' });
    await shot(page, 'title.png');
  });
});

test('touch: New Game, both tutorial pages, room 2, the shell; reload; Continue; the shell is in the bag',
  async (ctx) => {
    await withGame(ctx.url, async ({ page, cdp, log }) => {
      await touchUntil({ cdp, log }, 'ButtonStart', /screen loaded: GameScene/);
      const page1 = await settled(page);
      await touch({ cdp }, 'TutorialButton', 0);
      const page2 = await settled(page);
      check(await pixelChange(page, page1, page2) > 0.02,
        'the first tap on the tutorial did not turn it to its second page');
      await touch({ cdp }, 'TutorialButton', 0);
      const room = await settled(page);
      check(await pixelChange(page, page2, room) > 0.2,
        'the second tap on the tutorial did not close it onto room 2');
      const done = await waitForSaved(page, 'TutorialFinish', 1, tmp);
      check(done.values.TutorialFinish === 1,
        `after the tutorial the saved store holds TutorialFinish=${done.values.TutorialFinish}`);
      await shot(page, 'room2.png');

      const emptyBag = await bagShot(page);
      await touch({ cdp }, 'Shine', 0);
      const taken = Date.now();
      const saved = await waitForSaved(page, 'GetItemShell', 1, tmp, 1500);
      check(saved.values.GetItemShell === 1,
        `the shell's take had not reached IndexedDB ${Date.now() - taken} ms after the tap`);
      await settled(page);
      await touch({ cdp }, 'ButtonClose', 0);
      const withShell = await settled(page, () => bagShot(page));
      check(await pixelChange(page, emptyBag, withShell) > 0.01,
        'the bag looks the same after taking the shell');
      await touch({ cdp }, 'Box', 0);
      const closeUp = await settled(page);
      check(await pixelChange(page, room, closeUp) > 0.2, 'a tap on the chest opened no close-up');
      await shot(page, 'closeup.png');
      noErrors(log, 'while playing');

      const from = log.lines.length;
      await page.reload({ waitUntil: 'load' });
      await log.waitFor(/screen loaded: TitleScene/, { from, what: 'the title after a reload' });
      await sleep(1200);
      await touchUntil({ cdp, log }, 'ButtonContinue', /screen loaded: GameScene/);
      await settled(page);
      const again = await bagShot(page);
      const change = await pixelChange(page, withShell, again);
      check(change < 0.01, `after reload and Continue the bag looks different ` +
        `(${(change * 100).toFixed(1)}% of its pixels): the shell is not in it`);
      const report = checkSave(await readSave(page), ['GetItemShell'], tmp);
      check(report.values.GetItemShell === 1, 'after reload the store has lost the shell');
      noErrors(log, 'after the reload');
      storeHealthy(log, 'after the reload');
    });
  });

test(`kill: the browser SIGKILLed right after a take (${kills} kills) keeps a flushed take, the store healthy`,
  async (ctx) => {
    // One profile that stands in room 2 with the tutorial done; each round starts from a copy.
    const base = profile();
    await withGame(ctx.url, async ({ page, cdp, log }) => {
      await touchUntil({ cdp, log }, 'ButtonStart', /screen loaded: GameScene/);
      await settled(page);
      await touch({ cdp }, 'TutorialButton', 0);
      await settled(page);
      await touch({ cdp }, 'TutorialButton', 0);
      const done = await waitForSaved(page, 'TutorialFinish', 1, tmp);
      check(done.values.TutorialFinish === 1, 'the tutorial was not saved');
    }, { dir: base });
    const counts = { flushed: 0, keptAnyway: 0, notYet: 0 };
    // A few browsers at once: each round is mostly waiting for the title's buttons.
    let next = 0;
    const worker = async () => {
      for (let round = next++; round < kills; round = next++) await killRound(ctx, base, round, counts);
    };
    await Promise.all(Array.from({ length: Math.min(KILL_WORKERS, kills) }, worker));
    check(counts.flushed > 0, 'no round saw its take reach IndexedDB before the kill');
    return `${counts.flushed} takes had reached IndexedDB before the kill and were kept; of the ` +
      `others ${counts.keptAnyway} were kept, ${counts.notYet} not yet saved (as the page allows)`;
  });

// Kill delays are spread over 0 to 1.5 s after the tap: before, during and after a flush. By
// 1.2 s every take has reached IndexedDB (it flushes twice a second).
const FLUSHED_BY_MS = 1200;
const KILL_WORKERS = 3;
async function killRound(ctx, base, round, counts) {
  const dir = path.join(tmp, `kill-${round}`);
  fs.cpSync(base, dir, { recursive: true });
  const delay = (round * 331) % 1500;
  const what = `kill ${round + 1} (${delay} ms after the take)`;
  try {
    let before;
    {
      const browser = await launch({ profile: dir });
      try {
        const tab = await openPhone(browser);
        await startGame(tab, ctx.url, { settleMs: 0 });
        await touchUntil(tab, 'ButtonContinue', /screen loaded: GameScene/, { everyMs: 300, tries: 40 });
        await settled(tab.page, () => shineShot(tab.page));
        await touch(tab, 'Shine', 0);
        await sleep(delay);
        // What IndexedDB held at the kill: read before it, so it was surely there.
        before = checkSave(await readSave(tab.page), ['GetItemShell'], tmp).values.GetItemShell;
      } finally {
        await killHard(browser);
      }
    }
    check(before === 1 || delay < FLUSHED_BY_MS,
      `${what}: the take had not reached IndexedDB ${delay} ms after the tap`);
    const browser = await launch({ profile: dir });
    try {
      const tab = await openPhone(browser);
      await startGame(tab, ctx.url, { settleMs: 0 });
      storeHealthy(tab.log, `after ${what}`);
      noErrors(tab.log, `after ${what}`);
      const after = checkSave(await readSave(tab.page), ['GetItemShell'], tmp);
      check(after.integrity === 'ok',
        `${what}: the saved store fails SQLite's integrity check: ${after.integrity}`);
      if (before === 1) {
        check(after.values.GetItemShell === 1,
          `${what}: the take had reached IndexedDB before the kill, and is lost after it`);
        counts.flushed++;
      } else if (after.values.GetItemShell === 1) counts.keptAnyway++;
      else counts.notYet++;
    } finally {
      await browser.close().catch(() => {});
    }
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// The shell's patch of sand in room 2 (its sparkle settles into a loop).
const shineShot = (page) => page.screenshot({
  encoding: 'base64', clip: { x: 20, y: 560, width: 110, height: 80 },
});

test('language: a Japanese browser shows the Japanese title', async (ctx) => {
  await withGame(ctx.url, async ({ page, log }) => {
    check(log.has(/言語:Japanese/), 'the game did not take Japanese from navigator.languages: ' +
      (log.lines.find((l) => /言語:/.test(l.text)) || { text: 'no language line' }).text);
    noErrors(log, 'in Japanese');
    const ja = await page.screenshot({ encoding: 'base64' });
    await shot(page, 'title-ja.png');
    if (shared.titlePng)
      check(await pixelChange(page, shared.titlePng, ja) > 0.005,
        'the Japanese title looks like the English one');
  }, { lang: 'ja' });
});

test('offline: the second visit, with the server stopped, starts the game from the service worker',
  async (ctx) => {
    const server = await serve(ctx.site, REPO);
    const dir = profile();
    const files = [];
    const walk = (d, rel = '') => {
      for (const e of fs.readdirSync(d, { withFileTypes: true })) {
        if (e.isDirectory() || fs.statSync(path.join(d, e.name)).isDirectory())
          walk(path.join(d, e.name), rel + e.name + '/');
        else if (rel + e.name !== 'sw.js') files.push(rel + e.name);
      }
    };
    walk(path.join(REPO, 'build/web'));
    try {
      await withGame(server.url, async ({ page }) => {
        const cached = await page.evaluate(async (want) => {
          await navigator.serviceWorker.ready;
          for (let i = 0; i < 200; i++) {
            const names = (await caches.keys()).filter((k) => k.startsWith('starisle-'));
            if (names.length === 1) {
              const keys = await (await caches.open(names[0])).keys();
              const have = new Set(keys.map((r) => new URL(r.url).pathname.slice(1)));
              const missing = want.filter((f) => !have.has(f));
              if (!missing.length) return [];
              if (i === 199) return missing;
            }
            await new Promise((r) => setTimeout(r, 100));
          }
          return ['(no starisle cache)'];
        }, files);
        check(cached.length === 0, `the service worker did not keep: ${cached.join(', ')}`);
      }, { dir });
      await server.stop();
      await withGame(server.url, async ({ cdp, log }) => {
        await touchUntil({ cdp, log }, 'ButtonStart', /screen loaded: GameScene/);
        noErrors(log, 'offline');
      }, { dir });
    } finally {
      await server.stop();
    }
  });

test('driver: tests/scenarios/island/whole_game.star played in the browser ends with "script ok"',
  async (ctx) => {
    const browser = await launch({ profile: profile() });
    try {
      const { page, log } = await openPhone(browser);
      await page.goto(ctx.url + '?script=scenarios/island/whole_game.star');
      const last = await log.waitFor(/^script (ok|failed)/,
        { ms: 40 * 60 * 1000, what: 'the script\'s last line' });
      check(/^script ok/.test(last.text), last.text);
      return last.text;
    } finally {
      await browser.close().catch(() => {});
    }
  });

const site = makeSite(tmp);
const server = await serve(site, REPO);
let passed = 0, failed = 0;
try {
  for (const t of tests) {
    if (only && !t.name.includes(only)) continue;
    const start = Date.now();
    try {
      const note = await t.fn({ url: server.url, site });
      passed++;
      console.log(`ok   ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)` +
        (note ? `: ${note}` : ''));
    } catch (e) {
      failed++;
      console.log(`FAIL ${t.name} (${((Date.now() - start) / 1000).toFixed(1)} s)\n  ` +
        (e instanceof Failure ? e.message : e.stack));
    }
  }
} finally {
  await server.stop();
  fs.rmSync(tmp, { recursive: true, force: true });
}
console.log(`screenshots in ${shots}`);
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed ? 1 : 0);
