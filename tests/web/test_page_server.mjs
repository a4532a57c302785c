// The tests' server of static files hands out its folders' files and nothing beside them.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { get } from 'node:http';
import { mkdirSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { serveFolders } from './lib/browser.mjs';

// The status of a request for the path exactly as written: http.get sends it unnormalised.
function statusOf(origin, rawPath) {
  return new Promise((resolve, reject) => {
    get(origin + rawPath, (response) => {
      response.resume();
      resolve(response.statusCode);
    }).on('error', reject);
  });
}

test('a request reaches the served folder and never the files beside it', async (t) => {
  const work = mkdtempSync(path.join(tmpdir(), 'rotamo-server-'));
  t.after(() => rmSync(work, { recursive: true, force: true }));
  const served = path.join(work, 'served');
  mkdirSync(path.join(served, 'inner'), { recursive: true });
  writeFileSync(path.join(served, 'index.html'), '<p>game</p>');
  writeFileSync(path.join(served, 'inner', 'page.css'), 'p {}');
  writeFileSync(path.join(work, 'secret.txt'), 'not for the page');
  writeFileSync(path.join(work, 'served-twin.txt'), 'beside the folder, sharing its name');

  const server = await serveFolders({ '/program/': served });
  t.after(() => server.close());
  const cases = [
    ['/program/index.html', 200],
    ['/program/inner/page.css', 200],
    ['/program/inner/..%2findex.html', 200],
    ['/program/..%2fsecret.txt', 404],
    ['/program/%2e%2e%2fsecret.txt', 404],
    ['/program/inner/..%2f..%2fsecret.txt', 404],
    ['/program/..%2fserved-twin.txt', 404],
    ['/program/%2e%2e', 404],
    ['/program/', 404],
    ['/program/%E0%A4%A', 404],
    ['/secret.txt', 404],
  ];
  for (const [rawPath, expected] of cases) {
    assert.equal(await statusOf(server.origin, rawPath), expected, rawPath);
  }
});
