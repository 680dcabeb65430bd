// A small static file server for the browser build, on the loopback address
// only. Used by serve.sh and by the browser test.
//
//   node tools/web/server.mjs DIR [PORT]     serve DIR; PORT 0 (default) picks a free one
//
// Files are sent with the types browsers insist on (application/wasm for
// streaming compilation) and without caching, so a reload always gets the
// latest build. Paths are kept inside DIR. As a production host would, a file
// with a precompressed twin (FILE.br, FILE.gz, written by the build) is sent
// as that twin when the browser accepts its encoding, with Content-Encoding
// and Vary: Accept-Encoding.
import http from 'node:http';
import fs from 'node:fs';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.json': 'application/json; charset=utf-8',
  '.png': 'image/png',
  '.svg': 'image/svg+xml',
  '.css': 'text/css; charset=utf-8',
  '.ico': 'image/x-icon',
  '.webmanifest': 'application/manifest+json; charset=utf-8',
};

// The encodings of precompressed twins, best first.
const ENCODINGS = [['br', '.br'], ['gzip', '.gz']];

/** The encodings an Accept-Encoding header allows (a q of 0 refuses one). */
export function acceptedEncodings(header) {
  const ok = new Set();
  for (const part of String(header || '').split(',')) {
    const [name, ...params] = part.trim().toLowerCase().split(';');
    const q = params.map((p) => p.trim()).find((p) => p.startsWith('q='));
    if (name && !(q && Number(q.slice(2)) === 0)) ok.add(name);
  }
  return ok;
}

export const HOST = '127.0.0.1';

/** Starts serving ROOT on 127.0.0.1:PORT; resolves to { server, url }. */
export function startServer(root, port = 0) {
  const base = path.resolve(root);
  const server = http.createServer((req, res) => {
    let rel;
    try {
      rel = decodeURIComponent(new URL(req.url, 'http://x').pathname);
    } catch {
      res.writeHead(400).end();
      return;
    }
    if (rel.endsWith('/')) rel += 'index.html';
    const file = path.resolve(base, '.' + rel);
    if (file !== base && !file.startsWith(base + path.sep)) {
      res.writeHead(403).end();
      return;
    }
    fs.stat(file, (err, st) => {
      if (err || !st.isFile()) {
        res.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found');
        return;
      }
      const accepted = acceptedEncodings(req.headers['accept-encoding']);
      const twins = ENCODINGS.filter(([name]) => accepted.has(name) || accepted.has('*'));
      const send = (i) => {
        if (i === twins.length) {
          stream(file, st.size, null);
          return;
        }
        fs.stat(file + twins[i][1], (e, twin) => {
          if (!e && twin.isFile()) stream(file + twins[i][1], twin.size, twins[i][0]);
          else send(i + 1);
        });
      };
      const stream = (body, size, encoding) => {
        const headers = {
          'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
          'Content-Length': size,
          'Cache-Control': 'no-store',
          'Vary': 'Accept-Encoding',
        };
        if (encoding) headers['Content-Encoding'] = encoding;
        res.writeHead(200, headers);
        if (req.method === 'HEAD') {
          res.end();
          return;
        }
        fs.createReadStream(body).on('error', () => res.destroy()).pipe(res);
      };
      send(0);
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, HOST, () => {
      resolve({ server, url: `http://${HOST}:${server.address().port}/` });
    });
  });
}

if (process.argv[1] && path.resolve(process.argv[1]) === fileURLToPath(import.meta.url)) {
  const [dir, port] = process.argv.slice(2);
  if (!dir || !fs.existsSync(path.join(dir, 'index.html'))) {
    console.error('usage: node server.mjs DIR [PORT]   (DIR must hold index.html)');
    process.exit(2);
  }
  startServer(dir, Number(port || 0)).then(
    ({ url }) => console.log(`Serving ${path.resolve(dir)}\nOpen ${url}  (Ctrl+C stops the server)`),
    (err) => {
      console.error(`cannot serve on ${HOST}:${port || 0}: ${err.message}`);
      process.exit(1);
    });
}
