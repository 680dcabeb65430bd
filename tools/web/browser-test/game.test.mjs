// The game itself in headless chromium: on a phone it starts on a tap (touch
// as touch), she says her first page, going to the background saves, and the
// preference store is still in the browser's storage after a reload. On a
// desktop a mouse click starts it the same way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import path from 'node:path';
import { siteAndBrowser, withPage, firstFrame, shotPath, PHONE, DESKTOP } from './browser.mjs';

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
    const lines = gameLog(page);
    await page.goto(web.site.url);
    const ms = await firstFrame(page, LONG);
    console.log(`first frame ${ms.toFixed(0)} ms after navigation`);
    // The window fills the viewport and draws at the device pixel ratio.
    assert.deepEqual(await page.evaluate(() => [Module.canvas.width, Module.canvas.height]), [780, 1688]);
    assert.equal(await storedPrefs(page), null, 'a fresh browser profile has no store');

    const first = await startByTapping(page, lines, () => page.touchscreen.tap(195, 422));
    console.log(`her first page: ${first.slice(PAGE_LINE.length)}`);
    assert.ok(first.length > PAGE_LINE.length, 'the page has words');
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running', 'audio runs after the tap');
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

    // Turning the phone: the canvas, and the game's window with it, follow; a
    // portrait game stands upright in the middle.
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForFunction(() => Module.canvas.height === 780 && Math.abs(Module.canvas.width - 780 * 9 / 16) < 2,
      null, { timeout: LONG });
    await page.waitForTimeout(500);
    await page.screenshot({ path: shotPath('game-phone-landscape.png') });
    assert.deepEqual(errors(lines), [], 'the game logged no error');
  }));

test('on a desktop: a mouse click starts her talk', () =>
  withPage(web.browser, DESKTOP, async (page) => {
    const lines = gameLog(page);
    await page.goto(web.site.url);
    await firstFrame(page, LONG);
    await startByTapping(page, lines, () => page.mouse.click(512, 384));
    assert.deepEqual(errors(lines), [], 'the game logged no error');
  }));
