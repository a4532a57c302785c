// Runs one doctest program of the web build in a Chromium page: its output comes through the
// console; passed when doctest's summary says so and the page raised no error.
// Usage: node run-in-page.mjs PROGRAM.js [doctest options]; ROTAMO_* variables reach the program.
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { launchChromium, serveFolders } from './lib/browser.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const program = path.resolve(process.argv[2]);
// Plain text: the log of a test is read in files, not on a terminal.
const options = ['--no-colors', ...process.argv.slice(3)];
const TimeoutMs = 540000;

const environment = Object.fromEntries(Object.entries(process.env).filter(([name]) => name.startsWith('ROTAMO_')));
const server = await serveFolders({
  '/program/': path.dirname(program), '/page/': path.join(here, '../../platform/web/page'), '/tests/': here,
});
const browser = await launchChromium();
let failure = null;
try {
  const page = await browser.newPage();
  page.on('console', (message) => {
    const text = message.text();
    (message.type() === 'error' ? process.stderr : process.stdout).write(text + '\n');
  });
  page.on('pageerror', (error) => {
    failure = failure || `page error: ${error.message}`;
  });
  const query = new URLSearchParams({ program: path.basename(program), args: JSON.stringify(options),
                                      env: JSON.stringify(environment) });
  await page.goto(`${server.origin}/tests/program.html?${query}`);
  const outcome = await page.waitForFunction(() => window.rotamoFinished || window.rotamoAborted,
                                             { timeout: TimeoutMs, polling: 100 });
  const state = await outcome.jsonValue();
  const summary = await page.evaluate(() => window.rotamoOutput.join('\n'));
  if (state === 'aborted' || (await page.evaluate(() => !!window.rotamoAborted)))
    failure = failure || 'the program aborted';
  else if (!/\[doctest\] Status: SUCCESS!/.test(summary))
    failure = failure || 'doctest did not report success';
} catch (error) {
  failure = failure || String(error);
} finally {
  await browser.close();
  await server.close();
}
if (failure) {
  console.error(failure);
  process.exit(1);
}
