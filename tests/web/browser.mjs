// What the browser test and the browser benchmark share: the build's own server on 127.0.0.1, Debian's
// Chromium, headless, driven by puppeteer-core (no browser download), and phone shapes.
import { spawn } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import puppeteer from 'puppeteer-core';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');

/**
 * Serves `dir` as scripts/web --serve does (web/serve.py: precompressed files, cache headers) on a
 * free port of 127.0.0.1; resolves to { url, close }.
 */
export function serve(dir) {
  const server = spawn('python3', [join(root, 'web', 'serve.py'), dir, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    let said = '';
    server.on('error', reject);
    server.on('exit', (code) => reject(new Error(`web/serve.py ended with ${code}`)));
    server.stdout.on('data', (chunk) => {
      said += chunk;
      const m = /(http:\/\/127\.0\.0\.1:\d+\/)/.exec(said);
      if (!m) return;
      server.removeAllListeners('exit');
      resolve({
        url: m[1],
        close: () => new Promise((done) => {
          server.once('exit', done);
          server.kill();
        }),
      });
    });
  });
}

/** Debian's Chromium, headless, with a profile of its own; resolves to { browser, close }. */
export async function launch() {
  const profile = mkdtempSync(join(tmpdir(), 'starvolley-chromium-'));
  const args = [
    '--headless',
    '--disable-gpu',
    '--disable-background-networking',
    '--disable-component-update',
    '--disable-sync',
    '--no-first-run',
    '--enable-unsafe-swiftshader',
    `--user-data-dir=${profile}`,
    '--window-size=540,960',
  ];
  // Chromium's sandbox refuses to start as root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: false, // --headless is in the arguments above
    args,
    defaultViewport: { width: 540, height: 960 },
    protocolTimeout: 300000,
  });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

/**
 * Collects the console lines of the page's current document (a navigation starts a new list: what
 * the last document printed while it went away stays behind); `waitFor(pattern, ms)` resolves to
 * the first line that matches.
 */
export function consoleOf(page) {
  const lines = [];
  const waiters = [];
  page.on('framenavigated', (frame) => {
    if (frame === page.mainFrame()) lines.length = 0;
  });
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    for (const w of waiters.splice(0)) {
      if (w.pattern.test(text)) w.resolve(text);
      else waiters.push(w);
    }
  });
  page.on('pageerror', (error) => lines.push(`pageerror: ${error.message}`));
  return {
    lines,
    waitFor(pattern, ms) {
      const seen = lines.find((l) => pattern.test(l));
      if (seen) return Promise.resolve(seen);
      return new Promise((resolve, reject) => {
        const timer = setTimeout(() => reject(new Error(`no console line matching ${pattern} within ${ms} ms; last lines:\n${lines.slice(-20).join('\n')}`)), ms);
        waiters.push({ pattern, resolve: (l) => { clearTimeout(timer); resolve(l); } });
      });
    },
  };
}
