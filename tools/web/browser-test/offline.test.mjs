// The game as an app on a phone's home screen: its manifest is valid and
// linked, its icons are there at their sizes, the service worker takes the
// build on the first visit, a reload with the server gone still starts the
// game and reaches her first page with the store kept, and a second build
// served later is installed in a cache of its own, the store untouched.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import { launch, firstFrame, PHONE } from './browser.mjs';
import { startServer } from '../server.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const gameDir = process.env.BRAINLAB_WEB_GAME_DIR || path.resolve(here, '../../../build-web/app');
const LONG = 60000;
const PREFS = '/home/web_user/.local/share/brainlab/prefs.json';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

/** Serves DIR on PORT (0: a free one); stop() also cuts open connections. */
async function serveOn(dir, port) {
  const { server, url } = await startServer(dir, port);
  return {
    url,
    port: server.address().port,
    stop: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }),
  };
}

/** A second build of the same game: one byte more in its program, finished again. */
function secondBuild() {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'brainlab-web-b-'));
  for (const f of fs.readdirSync(gameDir)) {
    const from = path.join(gameDir, f);
    if (fs.statSync(from).isFile()) fs.copyFileSync(from, path.join(dir, f));
  }
  fs.appendFileSync(path.join(dir, 'index.js'), '\n// the next build\n');
  const sprites = path.resolve(here, '../../../assets/sprites/main');
  execFileSync(process.execPath, [path.resolve(here, '../postbuild.mjs'), dir, '--app', 'ブレインラボ', sprites]);
  return dir;
}

const gameLines = (page) => {
  const lines = [];
  page.on('console', (m) => { if (/^[IWE] /.test(m.text())) lines.push(m.text()); });
  return lines;
};

async function untilLine(lines, prefix, from = 0, timeout = LONG) {
  const end = Date.now() + timeout;
  while (!lines.slice(from).some((l) => l.startsWith(prefix))) {
    if (Date.now() > end) throw new Error(`no log line "${prefix}..." within ${timeout} ms`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/** Taps until her first page of talk is logged. */
async function toHerFirstPage(page, lines) {
  await untilLine(lines, 'I Scene loaded: MainScene');
  const from = lines.length;
  for (let i = 0; i < 20; i++) {
    await page.touchscreen.tap(195, 422);
    try { return await untilLine(lines, 'I Fukidashi page: ', from, 3000); } catch { /* again */ }
  }
  throw new Error('her first page never came');
}

const stored = (page) => page.evaluate((file) => new Promise((resolve, reject) => {
  const open = indexedDB.open('/home/web_user');
  open.onerror = () => reject(new Error('cannot open IndexedDB'));
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
    get.onsuccess = () => resolve(get.result && get.result.contents ? new TextDecoder().decode(get.result.contents) : null);
    get.onerror = () => reject(new Error('cannot read the store'));
  };
}), PREFS);

const ourCaches = (page) => page.evaluate(async () => (await caches.keys()).filter((k) => k.startsWith('brainlab-')));

test('installable and offline: manifest, icons, service worker, a reload without the server, the next build', async () => {
  const context = await browser.newContext(PHONE);
  let site = await serveOn(gameDir, 0);
  const port = site.port;
  let buildB = null;
  try {
    // --- the first visit -------------------------------------------------------
    const page = await context.newPage();
    const lines = gameLines(page);
    await page.goto(site.url);
    await firstFrame(page, LONG);
    const buildA = await page.evaluate(() => window.brainlabPage.build);
    assert.match(buildA, /^[0-9a-f]{16}$/, 'the page knows its build');

    // The manifest, linked from the page and valid for installing.
    const href = await page.getAttribute('link[rel="manifest"]', 'href');
    assert.equal(href, 'manifest.webmanifest');
    const manifest = await page.evaluate(async (h) => {
      const r = await fetch(h);
      return { type: r.headers.get('Content-Type'), body: await r.json() };
    }, href);
    assert.match(manifest.type, /^application\/manifest\+json/);
    const m = manifest.body;
    assert.equal(m.name, 'ブレインラボ');
    assert.ok(m.short_name && [...m.short_name].length <= 12, 'a short name that fits under an icon');
    assert.equal(m.lang, 'ja');
    assert.equal(m.display, 'standalone');
    assert.equal(m.orientation, 'portrait');
    assert.equal(m.start_url, './');
    assert.equal(m.theme_color, '#141a2e');
    assert.equal(m.background_color, '#141a2e');
    // Each icon is a PNG of the size it claims; one of 192 and one of 512, and a maskable one.
    const icons = await page.evaluate(async (list) => Promise.all(list.map(async (i) => {
      const r = await fetch(i.src);
      const bitmap = await createImageBitmap(await r.blob());
      return { ...i, status: r.status, type: r.headers.get('Content-Type'), w: bitmap.width, h: bitmap.height };
    })), m.icons);
    for (const i of icons) {
      assert.equal(i.status, 200, i.src);
      assert.equal(i.type, 'image/png', i.src);
      assert.equal(`${i.w}x${i.h}`, i.sizes, `${i.src} is the size it claims`);
    }
    for (const size of ['192x192', '512x512']) {
      assert.ok(icons.some((i) => i.sizes === size && i.purpose === 'any'), `an icon of ${size}`);
      assert.ok(icons.some((i) => i.sizes === size && i.purpose === 'maskable'), `a maskable icon of ${size}`);
    }
    assert.ok(await page.getAttribute('link[rel="apple-touch-icon"]', 'href'));

    // The service worker takes the build.
    await page.waitForFunction(() => window.brainlabPage.serviceWorker === 'active', null, { timeout: LONG });
    await page.waitForFunction(() => !!navigator.serviceWorker.controller, null, { timeout: LONG });
    assert.deepEqual(await ourCaches(page), [`brainlab-${buildA}`], 'one cache, named by the build');

    // She speaks, and going to the background writes the store.
    await toHerFirstPage(page, lines);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await untilLine(lines, 'I Saved FixedInfo = ');
    await page.waitForFunction(() => window.brainlabPage.syncs >= 1 && !window.brainlabPage.syncBusy, null, { timeout: LONG });
    const store = await stored(page);
    assert.ok(store && JSON.parse(store).GameInfo, 'the store is in IndexedDB');

    // --- no network: the server is gone --------------------------------------------
    await site.stop();
    lines.length = 0;
    await page.reload();
    await firstFrame(page, LONG);
    assert.equal(await page.evaluate(() => window.brainlabPage.build), buildA);
    await untilLine(lines, 'I Load GameInfo = ');
    await toHerFirstPage(page, lines);
    assert.equal(await stored(page), store, 'the store is kept');
    assert.deepEqual(lines.filter((l) => l.startsWith('E ')), [], 'no error offline');
    // The player leaves (a page closed by the test would stay counted as open).
    await page.goto('about:blank');

    // --- the next build, served at the same address -----------------------------------
    buildB = secondBuild();
    site = await serveOn(buildB, port);
    const hashB = JSON.parse(fs.readFileSync(path.join(buildB, 'build-info.json'), 'utf8')).hash;
    assert.notEqual(hashB, buildA);
    // This visit still plays the build it has (whole) while the next one is fetched...
    await page.goto(site.url);
    await firstFrame(page, LONG);
    assert.equal(await page.evaluate(() => window.brainlabPage.build), buildA, 'never half of each');
    await page.waitForFunction(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.waiting);
    }, null, { timeout: LONG, polling: 200 });
    // The next build is installed beside it in a cache of its own; the one in
    // play stays whole; the store is untouched.
    await page.waitForFunction(async (want) => {
      const keys = (await caches.keys()).filter((k) => k.startsWith('brainlab-'));
      return keys.includes(want);
    }, `brainlab-${hashB}`, { timeout: LONG, polling: 200 });
    // (Counted once the new worker has finished installing.)
    await page.waitForFunction(async () => {
      const reg = await navigator.serviceWorker.getRegistration();
      return !!(reg && reg.waiting && !reg.installing);
    }, null, { timeout: LONG, polling: 200 });
    const whole = await page.evaluate(async ([a, b]) => {
      const count = async (name) => (await (await caches.open(name)).keys()).map((r) => new URL(r.url).pathname).sort();
      return [await count(a), await count(b), await caches.keys()];
    }, [`brainlab-${buildA}`, `brainlab-${hashB}`]);
    assert.ok(whole[0].length >= 10, `the build in play is still whole: ${whole[0]}`);
    assert.ok(whole[2].includes(`brainlab-${hashB}`), 'the next build has a cache of its own');
    assert.equal(await stored(page), store, 'the update left the store alone');
  } finally {
    await site.stop().catch(() => {});
    await context.close();
    if (buildB) fs.rmSync(buildB, { recursive: true, force: true });
  }
});
