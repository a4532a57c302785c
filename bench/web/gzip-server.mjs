// Folders served over HTTP on 127.0.0.1 as a static host would send them: each file gzipped when
// the browser accepts it, and asked for again by the browser at each load, which nothing here answers
// with Not Modified: every load is a first visit's.
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { gzipSync } from 'node:zlib';
import { ContentTypes as Types, fileWithin } from '../../tests/web/lib/browser.mjs';

// folders: { '/prefix/': folder }; pages: { '/address': text } served as HTML beside them.
export async function serveGzipped(folders, pages = {}) {
  const zipped = new Map();
  const find = (name) => {
    if (name in pages) return { body: Buffer.from(pages[name]), type: Types['.html'] };
    for (const [prefix, folder] of Object.entries(folders)) {
      if (!name.startsWith(prefix)) continue;
      const file = fileWithin(folder, name.slice(prefix.length));
      try {
        if (file && statSync(file).isFile()) return { body: readFileSync(file), type: Types[path.extname(file)] || 'application/octet-stream' };
      } catch {
        // Not there: the next folder may hold it.
      }
    }
    return null;
  };
  const server = createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    const found = find(name);
    if (!found) {
      response.writeHead(404);
      response.end();
      return;
    }
    let body = found.body;
    const headers = { 'Content-Type': found.type, 'Cache-Control': 'no-cache' };
    if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
      if (!zipped.has(name)) zipped.set(name, gzipSync(body, { level: 9 }));
      body = zipped.get(name);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    response.writeHead(200, headers);
    response.end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  return {
    origin: `http://127.0.0.1:${server.address().port}`,
    close: () => new Promise((resolve) => {
      server.close(resolve);
      server.closeAllConnections();
    }),
  };
}
