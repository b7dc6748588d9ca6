// bench_web.mjs — what a phone's first and second visit cost: the game beside a minimal SDL2
// page built the same way. Run through tools/bench_web.sh.
//
//   node bench_web.mjs --game DIR --minimal DIR [--runs N] [--json FILE]
//
// For each page, network profile and visit (median of N runs, each in a fresh profile):
//   bytes       what the server sent (gzip as tools/web/serve.py sends it), service worker
//               included
//   first frame from navigation to the first frame that draws (a WebGL draw call, then the
//               browser's next animation frame)
//   taps        from navigation to the first tap the page acts on, found by tapping every
//               100 ms: the game's Continue (the tap after the taken one meets the fade's
//               guard, which logs), the minimal page's "minimal: tap"
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launch, openPhone, refPoint, tap } from '../lib/browser.mjs';
import { TAPS, sleep } from '../lib/game.mjs';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? args[i + 1] : fallback;
};
const runs = Number(option('--runs', '3'));
const jsonOut = option('--json', null);

// Chromium DevTools' "Fast 4G" preset (9 Mbit/s down, 1.5 Mbit/s up, 60 ms), CPU slowed ×4.
const PROFILES = {
  unthrottled: { cpu: 1, net: null },
  'CPU ×4 + 4G': {
    cpu: 4,
    net: { offline: false, latency: 60, downloadThroughput: 9e6 / 8, uploadThroughput: 1.5e6 / 8 },
  },
};
const PAGES = {
  game: { dir: option('--game'), point: refPoint(TAPS.ButtonContinue), taken: /ブラックアウト中のタップ防止/, after: true },
  'minimal SDL2': { dir: option('--minimal'), point: { x: 195, y: 422 }, taken: /^minimal: tap/, after: false },
};
for (const [name, p] of Object.entries(PAGES))
  if (!p.dir || !fs.existsSync(path.join(p.dir, 'index.html')))
    throw new Error(`no index.html for the ${name} page in ${p.dir} (pass --game and --minimal)`);

// The time of the first frame that draws, in the page's clock (epoch ms).
const FIRST_FRAME = `(() => {
  const mark = () => {
    if (window.__firstDraw) return;
    window.__firstDraw = performance.timeOrigin + performance.now();
    requestAnimationFrame(() => { window.__firstFrame = performance.timeOrigin + performance.now(); });
  };
  for (const proto of [window.WebGLRenderingContext, window.WebGL2RenderingContext]) {
    if (!proto) continue;
    for (const name of ['drawArrays', 'drawElements']) {
      const real = proto.prototype[name];
      proto.prototype[name] = function (...a) { mark(); return real.apply(this, a); };
    }
  }
})();`;

function countingServer(dir) {
  return new Promise((resolve, reject) => {
    const proc = spawn('/usr/bin/python3', [path.join(HERE, 'counting_server.py'), '--directory', dir],
      { stdio: ['ignore', 'pipe', 'inherit'] });
    const server = { sent: 0, last: Date.now(), stop: () => proc.kill('SIGTERM') };
    let buf = '';
    proc.stdout.on('data', (d) => {
      buf += d;
      let nl;
      while ((nl = buf.indexOf('\n')) >= 0) {
        const line = buf.slice(0, nl);
        buf = buf.slice(nl + 1);
        const served = /on (http:\/\/127\.0\.0\.1:\d+\/)$/.exec(line);
        if (served) resolve(Object.assign(server, { url: served[1] }));
        const sent = /^sent (\d+) /.exec(line);
        if (sent) {
          server.sent += Number(sent[1]);
          server.last = Date.now();
        }
      }
    });
    proc.once('exit', (code) => reject(new Error(`the counting server stopped (${code})`)));
  });
}

async function visit(page, server, profileDir, conditions) {
  const browser = await launch({ profile: profileDir });
  try {
    if (conditions.net) {
      // A service worker fetches on its own: it gets the same network.
      browser.on('targetcreated', async (t) => {
        if (t.type() !== 'service_worker') return;
        try {
          const s = await t.createCDPSession();
          await s.send('Network.enable');
          await s.send('Network.emulateNetworkConditions', conditions.net);
        } catch { /* gone already */ }
      });
    }
    const tab = await openPhone(browser);
    await tab.page.evaluateOnNewDocument(FIRST_FRAME);
    await tab.cdp.send('Emulation.setCPUThrottlingRate', { rate: conditions.cpu });
    if (conditions.net) {
      await tab.cdp.send('Network.enable');
      await tab.cdp.send('Network.emulateNetworkConditions', conditions.net);
    }
    const sentBefore = server.sent;
    const taps = [];
    let taken = null;
    const start = Date.now();
    tab.page.on('console', (m) => {
      if (taken === null && page.taken.test(m.text())) taken = Date.now();
    });
    tab.page.goto(server.url).catch(() => {});
    while (taken === null && Date.now() - start < 60000) {
      taps.push(Date.now());
      await tap(tab.cdp, page.point, 30).catch(() => {});
      await sleep(70);
    }
    if (taken === null) throw new Error(`${server.url}: no tap was taken within 60 s`);
    // The game logs on the tap after the one it took: that one is the answer.
    const before = taps.filter((t) => t < taken);
    const tookAt = page.after ? before[Math.max(0, before.length - 2)] : before[before.length - 1];
    const frame = await tab.page.evaluate(() => window.__firstFrame || null);
    // Everything the visit fetches, the service worker's copy included: until a quiet second.
    while (Date.now() - server.last < 1500) await sleep(200);
    return {
      bytes: server.sent - sentBefore,
      firstFrame: frame === null ? null : Math.round(frame - start),
      taps: Math.round(tookAt - start),
    };
  } finally {
    await browser.close().catch(() => {});
  }
}

const median = (xs) => {
  const s = xs.filter((x) => x !== null).sort((a, b) => a - b);
  return s.length ? s[Math.floor((s.length - 1) / 2)] : null;
};

const tmp = fs.mkdtempSync(path.join(os.tmpdir(), 'starisle-web-bench-'));
const rows = [];
try {
  for (const [pageName, page] of Object.entries(PAGES)) {
    const server = await countingServer(page.dir);
    try {
      for (const [profileName, conditions] of Object.entries(PROFILES)) {
        const results = { first: [], second: [] };
        for (let run = 0; run < runs; run++) {
          const dir = fs.mkdtempSync(path.join(tmp, 'profile-'));
          results.first.push(await visit(page, server, dir, conditions));
          results.second.push(await visit(page, server, dir, conditions));
          fs.rmSync(dir, { recursive: true, force: true });
        }
        for (const which of ['first', 'second']) {
          const r = results[which];
          rows.push({
            page: pageName, profile: profileName, visit: which,
            bytes: median(r.map((x) => x.bytes)),
            firstFrame: median(r.map((x) => x.firstFrame)),
            taps: median(r.map((x) => x.taps)),
            runs: r,
          });
          const last = rows[rows.length - 1];
          console.error(`bench: ${pageName}, ${profileName}, ${which} visit: ${last.bytes} B, ` +
            `first frame ${last.firstFrame} ms, takes taps ${last.taps} ms`);
        }
      }
    } finally {
      server.stop();
    }
  }
} finally {
  fs.rmSync(tmp, { recursive: true, force: true });
}

const mb = (b) => (b / 1e6).toFixed(2) + ' MB';
const s = (ms) => (ms === null ? '—' : (ms / 1000).toFixed(2) + ' s');
console.log(`| page | network and CPU | visit | transferred | first frame | title takes taps |`);
console.log(`|---|---|---|---:|---:|---:|`);
for (const r of rows)
  console.log(`| ${r.page} | ${r.profile} | ${r.visit} | ${mb(r.bytes)} | ${s(r.firstFrame)} | ${s(r.taps)} |`);
const find = (p, prof, v) => rows.find((r) => r.page === p && r.profile === prof && r.visit === v);
const goals = [
  ['first visit ≤ 5 MB', find('game', 'unthrottled', 'first').bytes <= 5e6, mb(find('game', 'unthrottled', 'first').bytes)],
  ['title takes taps ≤ 4 s, CPU ×4 + 4G, first visit', find('game', 'CPU ×4 + 4G', 'first').taps <= 4000, s(find('game', 'CPU ×4 + 4G', 'first').taps)],
  ['title takes taps ≤ 1.5 s, second visit', find('game', 'unthrottled', 'second').taps <= 1500, s(find('game', 'unthrottled', 'second').taps)],
  ['title takes taps ≤ 1.5 s, second visit, CPU ×4', find('game', 'CPU ×4 + 4G', 'second').taps <= 1500, s(find('game', 'CPU ×4 + 4G', 'second').taps)],
];
console.log('');
for (const [what, met, figure] of goals) console.log(`goal ${what}: ${figure}, ${met ? 'met' : 'NOT met'}`);
console.log(`(median of ${runs} runs; ${os.cpus().length} cores, load ${os.loadavg()[0].toFixed(1)})`);
if (jsonOut) fs.writeFileSync(jsonOut, JSON.stringify({ runs, rows }, null, 2));
