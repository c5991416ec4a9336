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
    '--use-angle=swiftshader',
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

/** The phone shapes the game is played on (CSS pixels), and a desktop window. */
export const SHAPES = {
  phone390: { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
  phone412: { width: 412, height: 915, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: false },
  sideways: { width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  desktop: { width: 960, height: 540, deviceScaleFactor: 1, isMobile: false, hasTouch: false, isLandscape: true },
};
export const PHONE_AGENT =
  'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0 Mobile Safari/537.36';

/**
 * Collects the console lines of the page's current document (a navigation starts a new list); `problems` holds its warnings, errors,
 * uncaught exceptions and failed requests. `waitFor(pattern, ms)` resolves to the first line that
 * matches.
 */
export function consoleOf(page) {
  const lines = [];
  const problems = [];
  const waiters = [];
  // A new document's first lines may come before the navigation's own event: its request, sent
  // before the document runs, starts the new list.
  page.on('request', (request) => {
    if (!request.isNavigationRequest() || request.frame() !== page.mainFrame()) return;
    lines.length = 0;
    problems.length = 0;
  });
  page.on('console', (message) => {
    const text = message.text();
    lines.push(text);
    if (message.type() === 'warn' || message.type() === 'warning' || message.type() === 'error') {
      problems.push(`${message.type()}: ${text}`);
    }
    for (const w of waiters.splice(0)) {
      if (w.pattern.test(text)) w.resolve(text);
      else waiters.push(w);
    }
  });
  page.on('pageerror', (error) => {
    lines.push(`pageerror: ${error.message}`);
    problems.push(`pageerror: ${error.message}`);
  });
  page.on('response', (response) => {
    if (response.status() >= 400) problems.push(`${response.status()}: ${response.url()}`);
  });
  return {
    lines,
    problems,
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
