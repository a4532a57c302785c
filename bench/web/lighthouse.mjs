// One Lighthouse run (12.2.3, locked in this folder's package-lock.json) of a page, in Debian's
// Chromium started afresh on a profile of its own, in Lighthouse's default mobile preset: a phone's
// screen, slow 4G and a processor four times slower, simulated. What comes back: the three
// start-up figures in ms, the four categories' scores out of 100, and the audits below full marks.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import * as chromeLauncher from 'chrome-launcher';
import lighthouse from 'lighthouse';

const chromium = execFileSync('sh', ['-c', 'command -v chromium'], { encoding: 'utf8' }).trim();

export async function lighthouseRun(url) {
  const profile = mkdtempSync(path.join(tmpdir(), 'rotamo-lighthouse-'));
  const flags = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking', '--disable-component-update',
                 '--disable-sync'];
  if (process.getuid && process.getuid() === 0) flags.push('--no-sandbox');
  const chrome = await chromeLauncher.launch({ chromePath: chromium, chromeFlags: flags, userDataDir: profile });
  try {
    const { lhr } = await lighthouse(url, { port: chrome.port, output: 'json', logLevel: 'error' });
    const figure = (id) => lhr.audits[id].numericValue;
    const scores = Object.fromEntries(Object.entries(lhr.categories).map(([name, category]) => [name, Math.round(category.score * 100)]));
    const below = Object.values(lhr.categories).flatMap((category) => category.auditRefs)
      .map((ref) => lhr.audits[ref.id])
      .filter((audit) => audit.score !== null && audit.score < 1 && !['informative', 'manual', 'notApplicable'].includes(audit.scoreDisplayMode))
      .map((audit) => audit.id);
    const longTasks = (lhr.audits['long-tasks'].details?.items || []).map((task) => `${task.url.split('/').pop()} ${Math.round(task.startTime)}+${Math.round(task.duration)}`);
    return { fcp: figure('first-contentful-paint'), lcp: figure('largest-contentful-paint'), tti: figure('interactive'), scores, below, longTasks };
  } finally {
    await chrome.kill();
    rmSync(profile, { recursive: true, force: true });
  }
}
