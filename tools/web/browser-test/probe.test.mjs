// The toolchain probe (tools/web/probe) in headless chromium: every library of
// the browser build does its job in a real browser, touch is touch, audio
// starts on the first tap, and browser storage survives a reload.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import path from 'node:path';
import { siteAndBrowser, withPage, firstFrame, shotPath, PHONE, DESKTOP } from './browser.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const probeDir = process.env.BRAINLAB_WEB_PROBE_DIR || path.resolve(here, '../../../build-web/probe');

const web = siteAndBrowser(probeDir);

const probe = (page) => page.evaluate(() => window.brainlabProbe);
const untilProbe = (page, fn, arg) =>
  page.waitForFunction(fn, arg, { timeout: 10000, polling: 50 });

// The same derivation and cipher the probe runs with libcrypto, by node's OpenSSL.
function expectedCipher() {
  const keyIv = crypto.pbkdf2Sync('probe-password', 'probe-salt-0001', 1000, 48, 'sha1');
  const c = crypto.createCipheriv('aes-256-cbc', keyIv.subarray(0, 32), keyIv.subarray(32));
  return Buffer.concat([c.update('{"Love":12.5,"名前":"脳"}', 'utf8'), c.final()]).toString('base64');
}

test('on a phone: draws, taps as touch, plays the tone, keeps the store over a reload', () =>
  withPage(web.browser, PHONE, async (page) => {
    await page.goto(web.site.url);
    const ms = await firstFrame(page);
    console.log(`first frame ${ms.toFixed(0)} ms after navigation`);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabProbe.steps > 10);
    let p = await probe(page);
    assert.ok(p.svg, 'the SVG was rasterised');
    assert.ok(p.text, 'the Japanese line was rendered with the packaged font');
    assert.ok(p.audioOpen, 'the audio device opened');
    assert.equal(p.cipher, expectedCipher(), 'libcrypto agrees with node on PBKDF2 + AES-256-CBC + Base64');
    assert.equal(p.loadedCount, -1, 'a fresh browser profile has no stored record');
    assert.deepEqual([p.windowW, p.windowH], [390, 844], 'the window fills the viewport');
    assert.deepEqual([p.drawableW, p.drawableH], [780, 1688], 'drawn at the device pixel ratio');
    const fallingFrom = p.boxY;
    await untilProbe(page, (y) => window.brainlabProbe.boxY > y + 0.5, fallingFrom);

    await page.touchscreen.tap(195, 500);
    await untilProbe(page, () => window.brainlabProbe.taps === 1);
    p = await probe(page);
    assert.equal(p.tapKind, 'touch', 'a touch arrives as a finger, not as a mouse');
    assert.ok(p.toneChannel >= 0, 'the tone started on a channel');
    assert.ok(p.tonePlaying, 'the tone is playing');
    // Under the phone's rule the tap's touchend is what starts the audio.
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });
    assert.equal(p.count, 1);
    assert.equal(p.saves, 1);
    await page.waitForFunction(() => window.brainlabPage.syncs >= 1 && !window.brainlabPage.syncBusy);
    assert.equal(await page.evaluate(() => window.brainlabPage.lastSyncError), null);
    await page.waitForTimeout(300);  // let the kicked box move for the picture
    await page.screenshot({ path: shotPath('probe-phone.png') });

    await page.reload();
    await firstFrame(page);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabProbe.steps > 0);
    assert.equal((await probe(page)).loadedCount, 1, 'the count written before the reload is read back');

    // Turning the phone: the canvas follows and SDL's window with it. The page
    // is for a portrait game, so it stands upright in the middle (9:16 at the most).
    await page.setViewportSize({ width: 844, height: 390 });
    await untilProbe(page, () => window.brainlabProbe.windowH === 390 &&
      Math.abs(window.brainlabProbe.windowW - 390 * 9 / 16) < 1);
    await page.screenshot({ path: shotPath('probe-phone-landscape.png') });
  }));

// Browsers run no frames in a hidden page, so the pause must save inside the
// event. Headless chromium never hides a page, so the test stands in for it.
const setVisibility = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, 'hidden', { value: h, configurable: true });
  Object.defineProperty(document, 'visibilityState', { value: h ? 'hidden' : 'visible', configurable: true });
  document.dispatchEvent(new Event('visibilitychange'));
  return window.brainlabProbe.pauses;  // read in the same task: no frame ran in between
}, hidden);

test('going to the background saves at once, silences audio, and the save survives a reload', () =>
  withPage(web.browser, PHONE, async (page) => {
    await page.goto(web.site.url);
    await firstFrame(page);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabPage.storageReady);
    // A key is a user activation too (and no tap for the probe to count).
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 5000 });

    assert.equal(await setVisibility(page, true), 1, 'saved in the hide event itself');
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'suspended');
    assert.equal(await page.evaluate(() => window.brainlabPage.hiddenCount), 1);
    await setVisibility(page, false);
    await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running');

    await page.waitForFunction(() => window.brainlabPage.syncs >= 2 && !window.brainlabPage.syncBusy);
    assert.equal(await page.evaluate(() => window.brainlabPage.lastSyncError), null);
    await page.reload();
    await firstFrame(page);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabProbe.steps > 0);
    const p = await probe(page);
    assert.deepEqual([p.loadedCount, p.loadedPauses], [0, 1], 'the pause count came back, no tap count');
  }));

test('on a desktop: a mouse click is a mouse tap', () =>
  withPage(web.browser, DESKTOP, async (page) => {
    await page.goto(web.site.url);
    await firstFrame(page);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabProbe.steps > 0);
    await page.mouse.click(512, 384);
    await untilProbe(page, () => window.brainlabProbe.taps === 1);
    assert.equal((await probe(page)).tapKind, 'mouse');
  }));
