// Measures a browser build: what a phone downloads (raw, gzip, brotli), the
// time from navigation to the first frame, and the frame rate after it.
// A benchmark that reports; it checks nothing.
//
//   node measure.mjs DIR [LOADS]     DIR holds index.html (default 5 loads)
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';
import { launch, serve, withPage, firstFrame, PHONE } from './browser.mjs';

const dir = process.argv[2];
const loads = Number(process.argv[3] || 5);
if (!dir) {
  console.error('usage: node measure.mjs DIR [LOADS]');
  process.exit(2);
}

const mb = (n) => (n / 1e6).toFixed(2).padStart(7) + ' MB';
let raw = 0, gz = 0, br = 0;
console.log('file          raw        gzip -9    brotli');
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

const site = await serve(dir);
const browser = await launch();
try {
  const firsts = [];
  let fps = 0;
  for (let i = 0; i < loads; i++) {
    await withPage(browser, PHONE, async (page) => {
      await page.goto(site.url);
      firsts.push(await firstFrame(page));
      if (i === loads - 1) {
        const f0 = await page.evaluate(() => [window.brainlabPage.frames, performance.now()]);
        await page.waitForTimeout(3000);
        const f1 = await page.evaluate(() => [window.brainlabPage.frames, performance.now()]);
        fps = ((f1[0] - f0[0]) * 1000) / (f1[1] - f0[1]);
      }
    });
  }
  firsts.sort((a, b) => a - b);
  const median = firsts[Math.floor(firsts.length / 2)];
  console.log(`first frame after navigation: median ${median.toFixed(0)} ms, ` +
    `min ${firsts[0].toFixed(0)} ms, max ${firsts[firsts.length - 1].toFixed(0)} ms (${loads} loads, phone viewport)`);
  console.log(`frame rate after start: ${fps.toFixed(1)} frames/s`);
} finally {
  await browser.close();
  site.server.close();
}
