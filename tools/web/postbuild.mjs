// Finishes a browser build after emcc has linked it (Web.cmake runs it):
//
//   node tools/web/postbuild.mjs DIR [--app NAME SPRITES_DIR]
//
// In DIR (index.html, index.js, index.wasm, index.data):
// - writes the build's facts into index.html (the sizes the loading bar counts
//   against, and the build's content hash);
// - with --app, makes the page installable: manifest.webmanifest, the icons
//   (drawn from the game's own sprites: the brain in its tank), and sw.js, the
//   service worker that keeps the build for offline play, its cache named by
//   the content hash;
// - writes a gzip (.gz) and a brotli (.br) twin of every file that compresses,
//   for a host that serves precompressed files (server.mjs does).
import fs from 'node:fs';
import path from 'node:path';
import crypto from 'node:crypto';
import zlib from 'node:zlib';
import { execFileSync } from 'node:child_process';
import { promisify } from 'node:util';
import { fileURLToPath } from 'node:url';

const HERE = path.dirname(fileURLToPath(import.meta.url));
const gzip = promisify(zlib.gzip);
const brotli = promisify(zlib.brotliCompress);

// From the game's palette: the room's night navy.
export const THEME = '#141a2e';
export const GROUND = '#222b45';

// What the service worker keeps, besides the page itself ('./').
const PROGRAM = ['index.js', 'index.wasm', 'index.data'];
const ICONS = [
  { file: 'icon-192.png', size: 192, purpose: 'any' },
  { file: 'icon-512.png', size: 512, purpose: 'any' },
  { file: 'icon-maskable-192.png', size: 192, purpose: 'maskable' },
  { file: 'icon-maskable-512.png', size: 512, purpose: 'maskable' },
  { file: 'apple-touch-icon.png', size: 180, purpose: 'touch' },
];
// PNG is compressed already.
const COMPRESS = new Set(['.html', '.js', '.wasm', '.data', '.webmanifest', '.json', '.svg']);

/** The inside of an SVG file: what is between its <svg ...> and </svg>. */
function svgBody(file) {
  const text = fs.readFileSync(file, 'utf8');
  const open = text.indexOf('>', text.indexOf('<svg')) + 1;
  return text.slice(open, text.lastIndexOf('</svg>'));
}

function viewBox(file) {
  const m = fs.readFileSync(file, 'utf8').match(/viewBox="([^"]+)"/);
  if (!m) throw new Error(`${file} has no viewBox`);
  return m[1];
}

/**
 * The icon as SVG (512 units square): the tank with her brain and a few
 * bubbles, in the game's own sprites, on the room's navy with the tank's cyan
 * glow. KIND 'any' is a rounded tile; 'maskable' and 'touch' fill the square
 * (the phone cuts the shape), with the tank inside the central safe circle.
 */
export function iconSvg(sprites, kind) {
  const tank = path.join(sprites, 'Tank.svg');
  const brain = path.join(sprites, 'Brain.svg');
  const front = path.join(sprites, 'Tank_Front.svg');
  // A maskable icon may be cut to a circle of 40 % of its size: the tank's
  // corners stay inside it.
  const h = kind === 'any' ? 404 : 300;
  const w = h * 100 / 116;
  const x = (512 - w) / 2, y = (512 - h) / 2;
  const ground = kind === 'any'
    ? `<rect x="8" y="8" width="496" height="496" rx="104" fill="url(#room)"/>` +
      `<rect x="8" y="8" width="496" height="496" rx="104" fill="none" stroke="#39e0d0" stroke-opacity="0.55" stroke-width="6"/>`
    : `<rect width="512" height="512" fill="url(#room)"/>`;
  const bubbles = [[30, 78, 3.2], [70, 70, 2.4], [64, 34, 2], [36, 30, 1.6], [74, 90, 1.8]]
    .map(([cx, cy, r]) => `<circle cx="${cx}" cy="${cy}" r="${r}" fill="#c8fff8" fill-opacity="0.35" stroke="#e8fffb" stroke-opacity="0.8" stroke-width="0.6"/>`)
    .join('');
  return `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">
<defs>
<radialGradient id="room" cx="50%" cy="48%" r="62%"><stop offset="0" stop-color="${GROUND}"/><stop offset="1" stop-color="${THEME}"/></radialGradient>
<radialGradient id="glow" cx="50%" cy="50%" r="50%"><stop offset="0" stop-color="#39e0d0" stop-opacity="0.45"/><stop offset="1" stop-color="#39e0d0" stop-opacity="0"/></radialGradient>
</defs>
${ground}
<circle cx="256" cy="256" r="${h * 0.72}" fill="url(#glow)"/>
<svg x="${x}" y="${y}" width="${w}" height="${h}" viewBox="${viewBox(tank)}">
${svgBody(tank)}
<svg x="17" y="36" width="66" height="52" viewBox="${viewBox(brain)}">${svgBody(brain)}</svg>
${bubbles}
${svgBody(front)}
</svg>
</svg>`;
}

function sha256(data) {
  return crypto.createHash('sha256').update(data).digest('hex');
}

/** Writes FILE.gz and FILE.br beside FILE, unless they are already of its content. */
async function compress(file, known) {
  const data = fs.readFileSync(file);
  const hash = sha256(data);
  const twins = [file + '.gz', file + '.br'];
  if (known[path.basename(file)] === hash && twins.every((t) => fs.existsSync(t))) return hash;
  const [gz, br] = await Promise.all([
    gzip(data, { level: 9 }),
    brotli(data, { params: {
      [zlib.constants.BROTLI_PARAM_QUALITY]: 11,
      [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length,
    } }),
  ]);
  fs.writeFileSync(twins[0], gz);
  fs.writeFileSync(twins[1], br);
  return hash;
}

function manifest(name) {
  return JSON.stringify({
    name,
    short_name: name,
    lang: 'ja',
    dir: 'ltr',
    id: './',
    start_url: './',
    scope: './',
    display: 'standalone',
    orientation: 'portrait',
    theme_color: THEME,
    background_color: THEME,
    icons: ICONS.filter((i) => i.purpose !== 'touch').map((i) => ({
      src: i.file, sizes: `${i.size}x${i.size}`, type: 'image/png', purpose: i.purpose,
    })),
  }, null, 2) + '\n';
}

const APP_LINKS = `<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" type="image/png" sizes="192x192" href="icon-192.png">
<link rel="apple-touch-icon" href="apple-touch-icon.png">
<meta name="theme-color" content="${THEME}">
<script>window.brainlabServiceWorker = 'sw.js'; window.brainlabPortrait = true;</script>`;
// A page that is not the game (the probe): no icon to fetch.
const PLAIN_LINKS = '<link rel="icon" href="data:,">';

async function main() {
  const args = process.argv.slice(2);
  const dir = args[0];
  const app = args[1] === '--app' ? { name: args[2], sprites: args[3] } : null;
  if (!dir || (args[1] && (!app || !app.name || !app.sprites))) {
    console.error('usage: node postbuild.mjs DIR [--app NAME SPRITES_DIR]');
    process.exit(2);
  }
  const infoFile = path.join(dir, 'build-info.json');
  let known = {};
  try { known = JSON.parse(fs.readFileSync(infoFile, 'utf8')).sources || {}; } catch { /* first build */ }
  const sources = {};

  if (app) {
    fs.writeFileSync(path.join(dir, 'manifest.webmanifest'), manifest(app.name));
    for (const icon of ICONS) {
      const kind = icon.purpose;
      const png = execFileSync('rsvg-convert', ['-w', String(icon.size), '-h', String(icon.size), '-f', 'png'],
        { input: iconSvg(app.sprites, kind), maxBuffer: 64 << 20 });
      fs.writeFileSync(path.join(dir, icon.file), png);
    }
  }

  // The content hash covers everything the service worker keeps; the page is
  // taken as emcc wrote it, before the facts below go in.
  const htmlFile = path.join(dir, 'index.html');
  let html = fs.readFileSync(htmlFile, 'utf8');
  const kept = [...PROGRAM, ...(app ? ['manifest.webmanifest', ...ICONS.map((i) => i.file)] : [])];
  const whole = crypto.createHash('sha256');
  // (As emcc wrote it: a second run over the same page hashes the same.)
  whole.update(html.replace(/\/\*build-facts\*\/.*\/\*end\*\//, '').replace(APP_LINKS, '<!--app-links-->').replace(PLAIN_LINKS, '<!--app-links-->'));
  const sizes = {};
  for (const f of kept) {
    const data = fs.readFileSync(path.join(dir, f));
    whole.update(`\0${f}\0${data.length}\0`).update(data);
    sizes[f] = data.length;
  }
  const hash = whole.digest('hex').slice(0, 16);

  const facts = { hash, sizes: { 'index.wasm': sizes['index.wasm'], 'index.data': sizes['index.data'] } };
  html = html.replace(/\/\*build-facts\*\/.*\/\*end\*\//, `/*build-facts*/${JSON.stringify(facts)}/*end*/`);
  html = html.replace('<!--app-links-->', app ? APP_LINKS : PLAIN_LINKS);
  fs.writeFileSync(htmlFile, html);

  if (app) {
    const sw = fs.readFileSync(path.join(HERE, 'sw.js'), 'utf8')
      .replace("'@BUILD@'", JSON.stringify(hash))
      .replace("['@FILES@']", JSON.stringify(['./', ...kept]));
    fs.writeFileSync(path.join(dir, 'sw.js'), sw);
  }

  const files = fs.readdirSync(dir).filter((f) => COMPRESS.has(path.extname(f)) && f !== 'build-info.json');
  await Promise.all(files.map(async (f) => { sources[f] = await compress(path.join(dir, f), known); }));
  fs.writeFileSync(infoFile, JSON.stringify({ hash, sizes, sources }, null, 2) + '\n');
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  main().catch((e) => { console.error(`postbuild: ${e.message}`); process.exit(1); });
}
