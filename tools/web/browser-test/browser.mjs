// What every browser test of the web build shares: Debian's chromium found on
// PATH (playwright-core never downloads a browser of its own), the flags it
// needs headless, phone and desktop contexts, and the page's own numbers.
import { chromium } from 'playwright-core';
import { before, after } from 'node:test';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { startServer } from '../server.mjs';

export function findChromium() {
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      const found = execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
      if (found) return found;
    } catch { /* not this name */ }
  }
  throw new Error('no chromium on PATH (apt-get install chromium)');
}

export function chromiumArgs() {
  const args = [
    '--enable-unsafe-swiftshader',               // WebGL on the CPU: no GPU here
    // A phone's rule for audio (this headless chromium does not apply it to
    // Web Audio; phoneAudioRule below does).
    '--autoplay-policy=user-gesture-required',
    '--disable-background-timer-throttling',
  ];
  // Chromium's sandbox cannot start as root; anyone else keeps it.
  if (typeof process.getuid === 'function' && process.getuid() === 0) args.push('--no-sandbox');
  return args;
}

export async function launch() {
  return chromium.launch({ executablePath: findChromium(), headless: true, args: chromiumArgs() });
}

// A phone held upright: touch, no mouse, a device pixel ratio of 2.
export const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
export const DESKTOP = { viewport: { width: 1024, height: 768 }, deviceScaleFactor: 1, isMobile: false, hasTouch: false };

/** Serves the build folder DIR (which holds index.html) for the length of a test. */
export async function serve(dir) {
  if (!dir || !fs.existsSync(path.join(dir, 'index.html'))) {
    throw new Error(`no index.html in ${dir}: build with tools/web/serve.sh --build-only first`);
  }
  return startServer(dir, 0);
}

/**
 * For a test file: serves DIR and launches the browser before its tests, and
 * closes both after them. The returned object's `site` and `browser` are set
 * once the tests run.
 */
export function siteAndBrowser(dir) {
  const ctx = { site: null, browser: null };
  before(async () => {
    ctx.site = await serve(dir);
    ctx.browser = await launch();
  });
  after(async () => {
    await ctx.browser?.close();
    ctx.site?.server.close();
  });
  return ctx;
}

/** Collects the page's console and errors, for messages when a check fails. */
export function watchConsole(page) {
  const lines = [];
  page.on('console', (m) => lines.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => lines.push(`pageerror: ${e.message}`));
  return lines;
}

/** Waits for the page's first rendered frame; returns its time since navigation (ms). */
export async function firstFrame(page, timeout = 30000) {
  await page.waitForFunction(() => window.brainlabPage && window.brainlabPage.firstFrameMs !== null,
    null, { timeout });
  return page.evaluate(() => window.brainlabPage.firstFrameMs);
}

/**
 * A phone's rule for starting audio, in every page of CONTEXT: an audio
 * context starts suspended, and resume() starts it only inside a user
 * activation, as chromium itself tracks it (a touchend, pointerup, click or
 * keydown is one; a touchstart is not). Outside one it stays suspended, as on
 * a phone; once started so, the context is unlocked and later resumes need no
 * activation. Headless chromium lets Web Audio start freely, whatever its flags.
 * Pages of such a context are read with quietly() before the first tap:
 * playwright's own evaluate counts as a user activation.
 */
export async function phoneAudioRule(context) {
  await context.addInitScript(() => {
    const Native = window.AudioContext || window.webkitAudioContext;
    if (!Native) return;
    class PhoneAudioContext extends Native {
      constructor(...args) {
        super(...args);
        this.unlocked = navigator.userActivation.isActive;
        if (!this.unlocked) super.suspend();
      }
      resume() {
        if (this.unlocked || navigator.userActivation.isActive) {
          this.unlocked = true;
          return super.resume();
        }
        console.warn('phone rule: an audio context may start only in a user activation');
        return new Promise(() => {});  // as on a phone: it waits, the context stays suspended
      }
    }
    window.AudioContext = PhoneAudioContext;
    if (window.webkitAudioContext) window.webkitAudioContext = PhoneAudioContext;
  });
}

/**
 * Reads a page without lending it a user activation (playwright's evaluate
 * and waitForFunction do): `value(expr)` and `until(expr, timeout)`.
 */
export async function quietly(page) {
  const cdp = await page.context().newCDPSession(page);
  const value = async (expression) => {
    const r = await cdp.send('Runtime.evaluate',
      { expression, returnByValue: true, awaitPromise: true, userGesture: false });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  };
  const until = async (expression, timeout = 30000) => {
    const end = Date.now() + timeout;
    for (;;) {
      let v;
      try { v = await value(expression); } catch { v = false; }  // the page may be loading
      if (v) return v;
      if (Date.now() > end) throw new Error(`not within ${timeout} ms: ${expression}`);
      await new Promise((r) => setTimeout(r, 50));
    }
  };
  return { value, until };
}

/** Where screenshots go: $BRAINLAB_WEB_SHOTS or build-web/browser-test. */
export function shotPath(name) {
  const here = path.dirname(new URL(import.meta.url).pathname);
  const dir = process.env.BRAINLAB_WEB_SHOTS || path.resolve(here, '../../../build-web/browser-test');
  fs.mkdirSync(dir, { recursive: true });
  return path.join(dir, name);
}

/**
 * Runs FN(page) in a fresh browser context of OPTIONS (PHONE, DESKTOP...) and
 * closes it after; a failure carries the page's console with it.
 */
export async function withPage(browser, options, fn) {
  const context = await browser.newContext(options);
  const page = await context.newPage();
  const log = watchConsole(page);
  try {
    return await fn(page);
  } catch (e) {
    e.message += `\npage console:\n${log.join('\n')}`;
    throw e;
  } finally {
    await context.close();
  }
}
