// The browser build in headless Chromium on phone shapes, as a player meets it, by touch only: every
// button is tapped at the centre of its rectangle (`dump ui`), a whole level is played by drags aimed
// at its blocks (`dump board`, `dump camera`), the page installs as an app and plays offline, the back
// gesture is the game's back key, a phone held sideways shows the turn card, a second tab keeps its
// hands off the progress. Run by scripts/test-web; screenshots in build/web-test/.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync, readdirSync } from 'node:fs';
import { request } from 'node:http';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, consoleOf, SHAPES, PHONE_AGENT } from './browser.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const shots = join(root, 'build', 'web-test');
const LEVEL_MS = 240000;
const LEVEL = '?seed=7&mode=normal&episode=1&level=1';
let server;
let chromium;
let context; // the player's browser profile (a fresh one): storage, service worker, installed state
let page;
let log;

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(join(root, 'build', 'web'));
  chromium = await launch();
  context = chromium.browser.defaultBrowserContext();
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

/** A page of the player's browser in the given shape. */
async function newPage(shape) {
  const p = await context.newPage();
  await p.emulate({ viewport: SHAPES[shape], userAgent: SHAPES[shape].isMobile ? PHONE_AGENT : '' });
  return p;
}

async function open(p, query) {
  await p.goto(server.url + query);
  await p.waitForFunction(() => window.Module && Module.firstFrameMs, { timeout: 60000 });
}

/** One driver line run by the game; resolves to what it printed, parsed. */
async function driver(p, line) {
  const out = await p.evaluate((l) => window.starvolley.driver(l), line);
  return out.split('\n').filter(Boolean).map((l) => JSON.parse(l));
}
const dump = async (p, what) => (await driver(p, `dump ${what}`))[0];

/** A finger's tap, by the browser's touch events. */
async function tap(p, x, y) {
  const cdp = await p.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y }] });
  await wait(70);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/** A finger pressed at `from`, moved to `to` over a few frames and lifted there. */
async function drag(p, from, to) {
  const cdp = await p.createCDPSession();
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: from[0], y: from[1] }] });
  for (let i = 1; i <= 8; i++) {
    await wait(30);
    const t = i / 8;
    const point = { x: from[0] + (to[0] - from[0]) * t, y: from[1] + (to[1] - from[1]) * t };
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: [point] });
  }
  await wait(60);
  await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await cdp.detach();
}

/** Waits until `dump ui` shows the button or switch `name` taking presses; resolves to its entry. */
async function control(p, name, ms = 15000) {
  const end = Date.now() + ms;
  for (;;) {
    const { ui } = await dump(p, 'ui');
    const found = [...ui.buttons, ...ui.toggles].find((c) => c.name === name);
    if (found && found.interactable) return found;
    if (Date.now() > end) assert.fail(`no pressable ${name} within ${ms} ms: ${JSON.stringify(ui)}`);
    await wait(200);
  }
}

/** Taps the centre of a button's rectangle as the page shows it. */
async function tapControl(p, name) {
  const { rect } = await control(p, name);
  await tap(p, rect[0] + rect[2] / 2, rect[1] + rect[3] / 2);
}

function readFile(p, path) {
  return p.evaluate((file) => (Module.FS.analyzePath(file).exists ? JSON.parse(new TextDecoder().decode(Module.FS.readFile(file))) : null), path);
}

/** The status and headers of a GET with the given Accept-Encoding. */
function headersOf(path, encoding) {
  return new Promise((resolve, reject) => {
    const req = request(server.url + path, { headers: encoding ? { 'Accept-Encoding': encoding } : {} }, (res) => {
      res.resume();
      resolve({ status: res.statusCode, ...res.headers });
    });
    req.on('error', reject);
    req.end();
  });
}

test('the server sends each file in the encoding the browser takes, with its cache headers', async () => {
  const version = readdirSync(join(root, 'build', 'web', 'v'))[0];
  const cases = [
    { path: '', encoding: 'gzip, deflate, br', sent: 'br', cache: 'no-cache' },
    { path: 'sw.js', encoding: 'gzip', sent: 'gzip', cache: 'no-cache' },
    { path: `v/${version}/starvolley.wasm`, encoding: 'br', sent: 'br', cache: 'public, max-age=31536000, immutable', type: 'application/wasm' },
    { path: `v/${version}/starvolley.data`, encoding: '', sent: undefined, cache: 'public, max-age=31536000, immutable' },
    { path: 'icons/icon-192.png', encoding: 'br', sent: undefined, cache: 'no-cache', vary: undefined },
  ];
  for (const c of cases) {
    const h = await headersOf(c.path, c.encoding);
    assert.equal(h.status, 200, c.path);
    assert.equal(h['content-encoding'], c.sent, c.path);
    assert.equal(h['cache-control'], c.cache, c.path);
    assert.equal(h.vary, 'vary' in c ? c.vary : 'Accept-Encoding', c.path);
    if (c.type) assert.equal(h['content-type'], c.type, c.path);
  }
  assert.equal((await headersOf('../README.md', 'br')).status, 404, 'nothing outside the build is served');
  assert.equal((await headersOf('index.html.br', 'br')).status, 404, 'the compressed twins are not files of their own');
});

test('a first visit on a 390x844 phone: quiet, installable, the terms accepted by taps', async () => {
  page = await newPage('phone390');
  log = consoleOf(page);
  await open(page, '');
  await tapControl(page, 'TgAccept');
  await tapControl(page, 'BtnTermsPlay');
  // The taps were a finger's: the accepted terms reach the browser's storage.
  await page.waitForFunction(() => {
    const file = '/data/prefs.json';
    return Module.FS.analyzePath(file).exists && JSON.parse(new TextDecoder().decode(Module.FS.readFile(file))).TERM_USES_CHECK === 1;
  }, { timeout: 10000 });
  await page.waitForFunction(() => Module.storageIdle(), { timeout: 20000 });
  await control(page, 'BtnPlay');
  await page.screenshot({ path: join(shots, 'menu-390x844.png') });
  const cdp = await page.createCDPSession();
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepEqual(installabilityErrors, []);
  assert.ok(await page.evaluate(() => navigator.serviceWorker.ready.then((r) => Boolean(r.active))));
  // Chromium's own notice that SDL's sound output uses a ScriptProcessorNode is the one left.
  const problems = log.problems.filter((l) => !/ScriptProcessorNode is deprecated/.test(l));
  assert.deepEqual(problems, [], 'a first visit prints no warning');
});

test('the back gesture is the back key: it pauses a level, and the page stays', async () => {
  await open(page, LEVEL);
  await driver(page, 'wait-until-ready');
  await page.screenshot({ path: join(shots, 'level-390x844.png') });
  await page.goBack();
  await control(page, 'BtnSettingsClose');
  assert.equal(new URL(page.url()).search, LEVEL, 'the page stayed');
  await tapControl(page, 'BtnSettingsClose');
  await page.waitForFunction(async () => !JSON.parse(await window.starvolley.driver('dump launcher')).launcher.paused, { timeout: 10000 });
});

test('a whole level played by touch on a 412x915 phone, its progress kept', { timeout: LEVEL_MS + 60000 }, async () => {
  await page.close();
  page = await newPage('phone412');
  log = consoleOf(page);
  await open(page, LEVEL);
  assert.equal(await page.evaluate(() => Module.storage.readOnly), false, 'the only tab keeps the progress');
  const end = Date.now() + LEVEL_MS;
  let shots412 = 0;
  for (;;) {
    const { ui } = await dump(page, 'ui');
    if (ui.panels.includes('LevelComplete')) break;
    assert.ok(Date.now() < end, 'the level is played within its time');
    // A lost level is played again, as a player would: no continue, then Retry.
    const pressable = (name) => [...ui.buttons, ...ui.toggles].some((c) => c.name === name && c.interactable);
    const again = ['btnNoThanks', 'btnRetry'].find(pressable);
    if (again) {
      await tapControl(page, again);
      await wait(500);
      continue;
    }
    const { board } = await dump(page, 'board');
    const { launcher } = await dump(page, 'launcher');
    if (!launcher.validPlay) {
      await wait(250);
      continue;
    }
    const { camera } = await dump(page, 'camera');
    const toWindow = ([x, y]) => [camera.origin[0] + camera.unit[0] * x, camera.origin[1] + camera.unit[1] * y];
    // The star lowest on the board, else the lowest block: aimed at its middle.
    const blocks = board.rows.flatMap((r) => r.blocks);
    if (blocks.length === 0) {
      await wait(200);
      continue;
    }
    const stars = blocks.filter((b) => b.star);
    const target = (stars.length ? stars : blocks).reduce((low, b) => (b.pos[1] < low.pos[1] ? b : low));
    const aim = toWindow(target.pos);
    const from = toWindow([launcher.pos[0], launcher.pos[1] + 1.5]);
    await drag(page, from, aim);
    if (shots412++ === 1) await page.screenshot({ path: join(shots, 'level-412x915.png') });
  }
  await page.screenshot({ path: join(shots, 'complete-412x915.png') });
  await tapControl(page, 'btnHomeComplete');
  await control(page, 'BtnPlay');
  await page.screenshot({ path: join(shots, 'menu-412x915.png') });
  await page.waitForFunction(() => Module.storageIdle(), { timeout: 20000 });
  assert.equal(await page.evaluate(() => Module.storage.failed), 0, 'the save reached the browser storage');
  // What the browser keeps, read back by a new page: the level with its stars.
  await open(page, '');
  const save = await readFile(page, '/data/save_data.json');
  const first = save?.episodesData.flatMap((e) => e.lvlComplete).find((l) => l.lvlNum === 1);
  assert.ok(first && first.stars >= 1, `${JSON.stringify(save)}\n${log.lines.join('\n')}`);
  assert.ok(!log.problems.some((l) => /pageerror|Aborted/.test(l)), log.problems.join('\n'));
});

test('offline, a reload still plays a level', async () => {
  await page.setOfflineMode(true);
  try {
    await open(page, LEVEL);
    await driver(page, 'wait-until-ready');
    const { board } = await dump(page, 'board');
    const { camera } = await dump(page, 'camera');
    const { launcher } = await dump(page, 'launcher');
    const block = board.rows.flatMap((r) => r.blocks)[0];
    const at = ([x, y]) => [camera.origin[0] + camera.unit[0] * x, camera.origin[1] + camera.unit[1] * y];
    await drag(page, at([launcher.pos[0], launcher.pos[1] + 1.5]), at(block.pos));
    await page.waitForFunction(async () => {
      const out = await window.starvolley.driver('dump launcher');
      return JSON.parse(out).launcher.balls.some((b) => b.inFlight);
    }, { timeout: 10000 });
  } finally {
    await page.setOfflineMode(false);
  }
});

test('a second tab says the game is open elsewhere and keeps its hands off the progress', async () => {
  const second = await newPage('phone412');
  const secondLog = consoleOf(second);
  try {
    await open(second, '');
    assert.equal(await second.evaluate(() => Module.storage.readOnly), true);
    await secondLog.waitFor(/read-only/, 5000); // the game runs read-only and says so
    assert.equal(await second.$eval('#notice', (n) => n.hidden), false, 'the notice shows');
    await second.screenshot({ path: join(shots, 'second-tab-412x915.png') });
  } finally {
    await second.close();
  }
});

test('held sideways, a phone shows the turn card; a desktop window keeps the picture', async () => {
  const shown = (p) => p.$eval('#turn', (card) => getComputedStyle(card).display !== 'none');
  await page.close();
  page = await newPage('sideways');
  await open(page, '');
  assert.equal(await shown(page), true);
  await page.screenshot({ path: join(shots, 'sideways-844x390.png') });
  const desktop = await newPage('desktop');
  try {
    await open(desktop, '');
    assert.equal(await shown(desktop), false);
  } finally {
    await desktop.close();
  }
});
