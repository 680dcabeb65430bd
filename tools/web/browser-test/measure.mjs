// Measures a browser build: what a phone downloads (raw, gzip, brotli), the
// time from navigation to the first frame, and the frame rate. For the game
// (a page that logs its main scene) the frame rate is taken in the main scene
// after the tap to start, while she talks. A benchmark that reports; it checks
// nothing.
//
//   node measure.mjs [DIR] [LOADS]   DIR holds index.html (default: build-web/app,
//                                    the game); LOADS page loads (default 5)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, serve, withPage, firstFrame, PHONE } from './browser.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const dir = process.argv[2] || path.resolve(here, '../../../build-web/app');
const loads = Number(process.argv[3] || 5);
const BUDGET = 8e6;  // bytes a phone may download, compressed
const SAMPLE_MS = 5000;

const mb = (n) => (n / 1e6).toFixed(2).padStart(7) + ' MB';
let raw = 0, gz = 0, br = 0;
console.log(`${dir}\nfile          raw        gzip -9    brotli`);
for (const name of fs.readdirSync(dir).filter((f) => /^index\.(html|js|wasm|data)$/.test(f)).sort()) {
  const bytes = fs.readFileSync(path.join(dir, name));
  const g = zlib.gzipSync(bytes, { level: 9 }).length;
  const b = zlib.brotliCompressSync(bytes, {
    params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: bytes.length },
  }).length;
  raw += bytes.length; gz += g; br += b;
  console.log(`${name.padEnd(11)} ${mb(bytes.length)} ${mb(g)} ${mb(b)}`);
}
console.log(`${'total'.padEnd(11)} ${mb(raw)} ${mb(gz)} ${mb(br)}`);
console.log(`download budget ${mb(BUDGET).trim()} compressed: gzip ${gz <= BUDGET ? 'within' : 'OVER'}, ` +
  `brotli ${br <= BUDGET ? 'within' : 'OVER'}`);

const sample = async (page) => {
  const [f0, b0, t0] = await page.evaluate(() => [brainlabPage.frames, brainlabPage.busyMs, performance.now()]);
  await page.waitForTimeout(SAMPLE_MS);
  const [f1, b1, t1] = await page.evaluate(() => [brainlabPage.frames, brainlabPage.busyMs, performance.now()]);
  return { fps: ((f1 - f0) * 1000) / (t1 - t0), busy: (b1 - b0) / Math.max(1, f1 - f0) };
};

// The game's log reaches the console as "I text"; the probe logs no scene.
const waitLine = (lines, prefix, ms) => new Promise((resolve) => {
  const end = Date.now() + ms;
  const poll = () => {
    if (lines.some((l) => l.startsWith(prefix))) resolve(true);
    else if (Date.now() > end) resolve(false);
    else setTimeout(poll, 50);
  };
  poll();
});

const site = await serve(dir);
const browser = await launch();
try {
  const firsts = [];
  let started = null, scene = null, talk = null;
  for (let i = 0; i < loads; i++) {
    await withPage(browser, PHONE, async (page) => {
      const lines = [];
      page.on('console', (m) => lines.push(m.text()));
      await page.goto(site.url);
      firsts.push(await firstFrame(page));
      if (i !== loads - 1) return;
      await page.waitForTimeout(1500);  // the start-up's sprite rasterising and uploads settle
      started = await sample(page);
      if (!(await waitLine(lines, 'I Scene loaded: MainScene', 10000))) return;
      scene = started;
      // Tap to start; then her talk runs (letters, sounds, the bubble) in the main scene.
      for (let tries = 0; tries < 15 && !lines.some((l) => l.startsWith('I Fukidashi page: ')); tries++) {
        await page.touchscreen.tap(PHONE.viewport.width / 2, PHONE.viewport.height / 2);
        await waitLine(lines, 'I Fukidashi page: ', 3000);
      }
      await page.waitForTimeout(1500);
      talk = await sample(page);
    });
  }
  firsts.sort((a, b) => a - b);
  const median = firsts[Math.floor(firsts.length / 2)];
  console.log(`first frame after navigation: median ${median.toFixed(0)} ms, ` +
    `min ${firsts[0].toFixed(0)} ms, max ${firsts[firsts.length - 1].toFixed(0)} ms (${loads} loads, phone viewport)`);
  const show = (what, s) => console.log(`${what}: ${s.fps.toFixed(1)} frames/s, ` +
    `${s.busy.toFixed(2)} ms of program time per frame (over ${SAMPLE_MS / 1000} s)`);
  if (scene) {
    show('main scene, cover before the tap', scene);
    if (talk) show('main scene, her talk after the tap', talk);
  } else {
    show('frame rate after start', started);
  }
} finally {
  await browser.close();
  site.server.close();
}
