// browser.mjs — Debian's chromium, headless, as a phone: launching, the console, touches.
//
// Index
//   launch      chromium with a profile folder (kept across launches when the caller says so)
//   openPhone   a tab at 390 × 844, device scale 3, touch, its console recorded
//   Console     the page's console lines, and waiting for one
//   tap         a finger down and up through Input.dispatchTouchEvent, in CSS pixels
//   refPoint    the game's reference coordinates (720 × 1280, y up) to CSS pixels
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import puppeteer from 'puppeteer-core';

export const CHROMIUM = process.env.STARISLE_CHROMIUM || '/usr/bin/chromium';
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

const FLAGS = [
  '--headless=new', '--use-gl=swiftshader', '--enable-unsafe-swiftshader',
  '--disable-background-networking', '--disable-component-update', '--disable-sync',
  '--no-first-run', '--no-default-browser-check', '--disable-quic',
  // A killed browser must not come back asking to restore its tabs.
  '--disable-session-crashed-bubble', '--hide-crash-restore-bubble',
];

// lang: the browser's language ("en-US", "ja"): navigator.languages follows it.
export async function launch({ profile, lang = 'en-US', args = [] } = {}) {
  if (!fs.existsSync(CHROMIUM))
    throw new Error(`no ${CHROMIUM}: apt-get install chromium (or set STARISLE_CHROMIUM)`);
  const flags = [...FLAGS, `--lang=${lang}`, `--accept-lang=${lang}`, ...args];
  // The sandbox cannot start as root; everyone else keeps it.
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: CHROMIUM,
    headless: true,
    userDataDir: profile,
    args: flags,
    env: { ...process.env, LANGUAGE: lang.replace('-', '_'), LANG: 'C.UTF-8' },
    defaultViewport: PHONE,
    protocolTimeout: 120000,
  });
  return browser;
}

// The browser process ends at once, as when a phone kills it: nothing is written on the way out.
export async function killHard(browser) {
  const proc = browser.process();
  const gone = new Promise((resolve) => proc.once('exit', resolve));
  proc.kill('SIGKILL');
  await gone;
  browser.disconnect().catch(() => {});
}

export class Console {
  constructor(page) {
    this.lines = []; // { type, text, t } with t in ms since the recorder started
    this.start = Date.now();
    this.waiters = [];
    page.on('console', (m) => this.add(m.type(), m.text()));
    page.on('pageerror', (e) => this.add('pageerror', String(e && e.message ? e.message : e)));
  }
  add(type, text) {
    const line = { type, text, t: Date.now() - this.start };
    this.lines.push(line);
    for (const w of [...this.waiters]) if (w.test(line)) w.done(line);
  }
  // Errors as a player's browser would count them: console.error, uncaught exceptions, and the
  // game's own "[error]" lines.
  errors() {
    return this.lines.filter((l) => l.type === 'error' || l.type === 'pageerror' ||
      /^\[error\]/.test(l.text));
  }
  has(pattern) {
    return this.lines.some((l) => pattern.test(l.text));
  }
  since(index) {
    return this.lines.slice(index);
  }
  // Resolves with the first line (from `from` on) that matches; rejects after `ms` with the
  // last lines seen, so a failure says where the page stood.
  waitFor(pattern, { ms = 30000, from = 0, what = String(pattern) } = {}) {
    const seen = this.lines.slice(from).find((l) => pattern.test(l.text));
    if (seen) return Promise.resolve(seen);
    return new Promise((resolve, reject) => {
      const w = {
        test: (l) => pattern.test(l.text),
        done: (l) => {
          clearTimeout(timer);
          this.waiters.splice(this.waiters.indexOf(w), 1);
          resolve(l);
        },
      };
      const timer = setTimeout(() => {
        this.waiters.splice(this.waiters.indexOf(w), 1);
        reject(new Error(`waited ${ms} ms for ${what}; the page's last lines:\n    ` +
          this.lines.slice(-8).map((l) => `${l.type}: ${l.text}`).join('\n    ')));
      }, ms);
      this.waiters.push(w);
    });
  }
}

export async function openPhone(browser) {
  const pages = await browser.pages();
  const page = pages.length ? pages[0] : await browser.newPage();
  await page.setViewport(PHONE);
  const cdp = await page.createCDPSession();
  await cdp.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
  const log = new Console(page);
  return { page, cdp, log };
}

// One finger, down and up, as a phone sends it.
export async function tap(cdp, { x, y }, holdMs = 60) {
  const point = [{ x, y, radiusX: 4, radiusY: 4, force: 1, id: 0 }];
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: point });
  await new Promise((r) => setTimeout(r, holdMs));
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
}

// The game lays its screens out on a 720 × 1280 frame (origin at the centre, y up) and fits it
// to the width on tall displays (width / height ≤ 0.55), to the height otherwise.
export function refPoint([rx, ry], view = PHONE) {
  const byWidth = view.width / 720, byHeight = view.height / 1280;
  const scale = view.width / view.height <= 0.55 ? byWidth : byHeight;
  const left = (view.width - 720 * scale) / 2, top = (view.height - 1280 * scale) / 2;
  return { x: left + (rx + 360) * scale, y: top + (640 - ry) * scale };
}

// The page's own static server (tools/web/serve.py, as `tools/web.sh serve` runs it) on a free
// port of 127.0.0.1; resolves with its address and a stop function.
export function serve(dir, repo) {
  return new Promise((resolve, reject) => {
    const proc = spawn('/usr/bin/python3', [`${repo}/tools/web/serve.py`, '--port', '0',
      '--directory', dir], { stdio: ['ignore', 'pipe', 'pipe'] });
    let out = '';
    const onData = (d) => {
      out += d;
      const m = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(out);
      if (m) {
        proc.stdout.off('data', onData);
        resolve({
          url: `http://127.0.0.1:${m[1]}/`,
          port: Number(m[1]),
          stop: () => new Promise((r) => {
            if (proc.exitCode !== null) return r();
            proc.once('exit', r);
            proc.kill('SIGTERM');
          }),
        });
      }
    };
    proc.stdout.on('data', onData);
    proc.stderr.on('data', (d) => { out += d; });
    proc.once('exit', (code) => reject(new Error(`the web server stopped (${code}): ${out}`)));
  });
}
