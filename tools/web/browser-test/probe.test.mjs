// The toolchain probe (tools/web/probe) in headless chromium: every library of
// the browser build does its job in a real browser, touch is touch, audio
// starts on the first tap, and browser storage survives a reload.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import crypto from 'node:crypto';
import path from 'node:path';
import { launch, serve, withPage, firstFrame, shotPath, PHONE, DESKTOP } from './browser.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const probeDir = process.env.BRAINLAB_WEB_PROBE_DIR || path.resolve(here, '../../../build-web/probe');

let browser;
let site;
before(async () => {
  site = await serve(probeDir);
  browser = await launch();
});
after(async () => {
  await browser?.close();
  site?.server.close();
});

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
  withPage(browser, PHONE, async (page) => {
    await page.goto(site.url);
    const ms = await firstFrame(page);
    console.log(`first frame ${ms.toFixed(0)} ms after navigation`);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabProbe.steps > 10);
    let p = await probe(page);
    assert.ok(p.svg, 'the SVG was rasterised');
    assert.ok(p.text, 'the Japanese line was rendered with the packaged font');
    assert.ok(p.audioOpen, 'the audio device opened');
    assert.equal(p.cipher, expectedCipher(), 'libcrypto agrees with node on PBKDF2 + AES-256-CBC + Base64');
    assert.equal(p.loaded, -1, 'a fresh browser profile has no stored count');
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
    assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'running');
    assert.equal(p.saved, 1);
    await page.waitForFunction(() => window.brainlabPage.syncs >= 1, null, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.brainlabPage.lastSyncError), null);
    await page.waitForTimeout(300);  // let the kicked box move for the picture
    await page.screenshot({ path: shotPath('probe-phone.png') });

    await page.reload();
    await firstFrame(page);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabProbe.steps > 0);
    assert.equal((await probe(page)).loaded, 1, 'the count written before the reload is read back');

    // Turning the phone: the canvas follows and SDL's window with it.
    await page.setViewportSize({ width: 844, height: 390 });
    await untilProbe(page, () => window.brainlabProbe.windowW === 844 && window.brainlabProbe.windowH === 390);
    await page.screenshot({ path: shotPath('probe-phone-landscape.png') });
  }));

test('going to the background hands the store to IndexedDB', () =>
  withPage(browser, PHONE, async (page) => {
    await page.goto(site.url);
    await firstFrame(page);
    await page.waitForFunction(() => window.brainlabPage.storageReady);
    const before = await page.evaluate(() => window.brainlabPage.syncs);
    await page.evaluate(() => {
      Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
    });
    await page.waitForFunction((n) => window.brainlabPage.syncs > n, before, { timeout: 10000 });
    assert.equal(await page.evaluate(() => window.brainlabPage.hiddenCount), 1);
  }));

test('on a desktop: a mouse click is a mouse tap', () =>
  withPage(browser, DESKTOP, async (page) => {
    await page.goto(site.url);
    await firstFrame(page);
    await untilProbe(page, () => window.brainlabProbe && window.brainlabProbe.steps > 0);
    await page.mouse.click(512, 384);
    await untilProbe(page, () => window.brainlabProbe.taps === 1);
    assert.equal((await probe(page)).tapKind, 'mouse');
  }));
