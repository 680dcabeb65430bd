// The game itself in headless chromium, under the phone's rule for audio (it
// starts only in a user activation): on a phone it starts on a tap (touch as
// touch) and the first tap starts the sound, she says her first page, going to
// the background saves, the preference store is still in the browser's
// storage after a reload, and on its side the phone shows the rotate screen
// over the paused game. The loading bar is full only after the last download,
// the files come compressed, and the canvas follows a change of pixel ratio.
// On a desktop a mouse click starts it the same way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import http from 'node:http';
import { siteAndBrowser, withPage, firstFrame, shotPath, phoneAudioRule, quietly, PHONE, DESKTOP } from './browser.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const gameDir = process.env.BRAINLAB_WEB_GAME_DIR || path.resolve(here, '../../../build-web/app');

// Where the game keeps its store: the home folder is the page's IndexedDB.
const STORAGE_DB = '/home/web_user';
const PREFS = '/home/web_user/.local/share/brainlab/prefs.json';
const PAGE_LINE = 'I Fukidashi page: ';

// Generous: a loaded machine (the whole suite runs at once) must not make this flaky.
const LONG = 60000;

const web = siteAndBrowser(gameDir);

/** The game's log lines ("I text", "W text", "E text") as the console gets them. */
function gameLog(page) {
  const lines = [];
  page.on('console', (m) => {
    const text = m.text();
    if (/^[IWE] /.test(text)) lines.push(text);
  });
  return lines;
}

/** Waits until a line after the first FROM lines starts with PREFIX; returns it. */
async function untilLine(lines, prefix, { from = 0, timeout = LONG } = {}) {
  const end = Date.now() + timeout;
  for (;;) {
    const found = lines.slice(from).find((l) => l.startsWith(prefix));
    if (found) return found;
    if (Date.now() > end) throw new Error(`no log line "${prefix}..." within ${timeout} ms`);
    await new Promise((r) => setTimeout(r, 50));
  }
}

/** Taps (or clicks) the middle of the screen until her first page of talk is logged. */
async function startByTapping(page, lines, tap) {
  await untilLine(lines, 'I Scene loaded: MainScene');
  const from = lines.length;
  for (let i = 0; ; i++) {
    await tap();
    try {
      return await untilLine(lines, PAGE_LINE, { from, timeout: 3000 });
    } catch (e) {
      if (i >= 15) throw e;
    }
  }
}

// Headless chromium never hides a page, so the test stands in for it.
const setVisibility = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { value: h, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
}, hidden);

/** The preference store as IndexedDB holds it (null when it has no such file). */
const storedPrefs = (page) => page.evaluate(([db, file]) => new Promise((resolve, reject) => {
  const open = indexedDB.open(db);
  open.onerror = () => reject(new Error(`cannot open IndexedDB ${db}`));
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(file);
    get.onerror = () => reject(new Error(`cannot read ${file}`));
    get.onsuccess = () => {
      const entry = get.result;
      resolve(entry && entry.contents ? new TextDecoder().decode(entry.contents) : null);
    };
  };
}), [STORAGE_DB, PREFS]);

const errors = (lines) => lines.filter((l) => l.startsWith('E '));

test('on a phone: a tap starts her talk, the background saves, the store survives a reload', () =>
  withPage(web.browser, PHONE, async (page) => {
    await phoneAudioRule(page.context());
    const lines = gameLog(page);
    const quiet = await quietly(page);
    await page.goto(web.site.url);
    // Until the first tap nothing may lend the page a user activation.
    const ms = await quiet.until('window.brainlabPage && window.brainlabPage.firstFrameMs', LONG);
    console.log(`first frame ${ms.toFixed(0)} ms after navigation`);
    await untilLine(lines, 'I Scene loaded: MainScene');
    await quiet.until('Module.SDL2 && Module.SDL2.audioContext', LONG);
    assert.equal(await quiet.value('Module.SDL2.audioContext.state'), 'suspended', 'no sound before a tap');
    // The very first tap starts the sound (its touchend is the activation;
    // the game takes the touch, so no click follows).
    await page.touchscreen.tap(195, 422);
    await quiet.until("Module.SDL2.audioContext.state === 'running'", 5000);

    // The window fills the viewport and draws at the device pixel ratio.
    assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [780, 1688]);
    assert.equal(await storedPrefs(page), null, 'a fresh browser profile has no store');

    const first = await startByTapping(page, lines, () => page.touchscreen.tap(195, 422));
    console.log(`her first page: ${first.slice(PAGE_LINE.length)}`);
    assert.ok(first.length > PAGE_LINE.length, 'the page has words');
    await page.waitForTimeout(2500);  // the letters come out one by one
    await page.screenshot({ path: shotPath('game-phone.png') });

    // The pause happens inside the hide event: no frame runs in a hidden page.
    const beforeHide = lines.length;
    await setVisibility(page, true);
    await untilLine(lines, 'I applicationWillResignActive or onPause', { from: beforeHide, timeout: 5000 });
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', null, { timeout: LONG });
    await page.waitForFunction(() => window.brainlabPage.syncs >= 1 && !window.brainlabPage.syncBusy,
      null, { timeout: LONG });
    assert.equal(await page.evaluate(() => window.brainlabPage.lastSyncError), null);
    const saved = await untilLine(lines, 'I Saved GameInfo = ', { from: beforeHide });
    assert.doesNotThrow(() => JSON.parse(saved.slice('I Saved GameInfo = '.length)), 'the record is JSON');
    await setVisibility(page, false);
    await untilLine(lines, 'I applicationDidBecomeActive or onResume', { from: beforeHide });
    assert.deepEqual(errors(lines), [], 'the game logged no error');

    const reloadedFrom = lines.length;
    await page.reload();
    await firstFrame(page, LONG);
    // The game reads both records back from the store.
    await untilLine(lines, 'I Load GameInfo = ', { from: reloadedFrom });
    await untilLine(lines, 'I Load FixedInfo = ', { from: reloadedFrom });
    const text = await storedPrefs(page);
    assert.ok(text, `the store ${PREFS} is in IndexedDB after the reload`);
    const prefs = JSON.parse(text);
    for (const key of ['GameInfo', 'FixedInfo']) {
      assert.equal(typeof prefs[key], 'string', `${key} is kept`);
      assert.ok(prefs[key].length > 0, `${key} is not empty`);
    }
    assert.equal(await page.evaluate((f) => Module.FS.readFile(f, { encoding: 'utf8' }), PREFS), text,
      'the game\'s data folder holds what IndexedDB holds');

    // Turning the phone: the canvas, and the game's window with it, follow; the
    // game pauses (no frames, no sound) under the rotate screen.
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => window.brainlabPage.rotateShown, null, { timeout: 5000 });
    assert.ok(await page.isVisible('#rotate'), 'the rotate screen shows');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended', null, { timeout: 5000 });
    const framesSideways = await page.evaluate(() => window.brainlabPage.frames);
    await page.waitForTimeout(500);
    assert.equal(await page.evaluate(() => window.brainlabPage.frames), framesSideways, 'the game is paused');
    await page.screenshot({ path: shotPath('game-phone-landscape.png') });
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForFunction((n) => window.brainlabPage.frames > n + 5, framesSideways, { timeout: LONG });
    assert.ok(!(await page.isVisible('#rotate')), 'upright again: the rotate screen is gone');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
    assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [780, 1688]);

    // A change of pixel ratio alone (zoom) redraws the canvas at the new ratio.
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setDeviceMetricsOverride', { width: 390, height: 844, deviceScaleFactor: 3, mobile: true });
    await page.waitForFunction(() => Module.canvas.width === 1170 && Module.canvas.height === 2532, null, { timeout: 5000 });
    assert.deepEqual(errors(lines), [], 'the game logged no error');
  }));

/** GETs PATH from the test server with an Accept-Encoding; resolves to the response's headers. */
const headersOf = (url, encoding) => new Promise((resolve, reject) => {
  http.get(url, { headers: { 'Accept-Encoding': encoding } }, (res) => {
    res.resume();
    resolve(res.headers);
  }).on('error', reject);
});

test('the files come precompressed, as the browser accepts them', async () => {
  for (const file of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
    const url = web.site.url + file;
    for (const [accept, expected] of [['gzip, deflate, br', 'br'], ['gzip, deflate', 'gzip'], ['identity', undefined], ['br;q=0, gzip', 'gzip']]) {
      const h = await headersOf(url, accept);
      assert.equal(h['content-encoding'], expected, `${file} for "${accept}"`);
      assert.equal(h.vary, 'Accept-Encoding');
    }
  }
  const wasm = await headersOf(web.site.url + 'index.wasm', 'br');
  assert.equal(wasm['content-type'], 'application/wasm', 'the type of the file, not of its twin');
});

test('on a slow line the loading bar is full only after the last download', () =>
  withPage(web.browser, PHONE, async (page) => {
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Network.enable');
    // 10 Mbit/s, 40 ms: a phone on a fair mobile line.
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 2e6 / 8 });
    const encodings = {};
    page.on('response', (r) => {
      const name = new URL(r.url()).pathname.slice(1);
      if (name.startsWith('index.')) encodings[name] = r.headers()['content-encoding'];
    });
    await page.goto(web.site.url);
    await firstFrame(page, LONG);
    assert.ok(encodings['index.wasm'] && encodings['index.data'], `compressed on the wire: ${JSON.stringify(encodings)}`);
    const { progress, ends } = await page.evaluate(() => ({
      progress: window.brainlabPage.progress,
      ends: performance.getEntriesByType('resource')
        .filter((e) => /index\.(wasm|data)$/.test(e.name)).map((e) => e.responseEnd),
    }));
    assert.equal(ends.length, 2, 'both downloads are timed');
    const full = progress.find(([, percent]) => percent >= 100);
    assert.ok(full, 'the bar reached 100 %');
    const last = Math.max(...ends);
    assert.ok(full[0] >= last, `full at ${full[0].toFixed(0)} ms, the last download ended at ${last.toFixed(0)} ms`);
    // It moved along the way, never backwards.
    assert.ok(progress.filter(([, p]) => p > 0 && p < 100).length >= 5, `the bar moved: ${JSON.stringify(progress)}`);
    for (let i = 1; i < progress.length; i++) assert.ok(progress[i][1] >= progress[i - 1][1]);
  }));

test('on a desktop: a mouse click starts her talk', () =>
  withPage(web.browser, DESKTOP, async (page) => {
    const lines = gameLog(page);
    await page.goto(web.site.url);
    await firstFrame(page, LONG);
    await startByTapping(page, lines, () => page.mouse.click(512, 384));
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
    assert.equal(await page.evaluate(() => window.brainlabPage.rotateShown), false, 'a desktop window keeps the stage');
    assert.deepEqual(errors(lines), [], 'the game logged no error');
  }));
