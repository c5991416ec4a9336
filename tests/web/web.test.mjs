// The browser build in headless Chromium, as a player meets it: the page shows the main menu and a
// finger's taps (touch events) accept the first visit's terms, the bot plays Normal episode 1
// level 1 to its complete screen, and after a reload the browser's storage still holds that level.
// Run by scripts/test-web.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { mkdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, consoleOf } from './browser.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const shots = join(root, 'build', 'web-test');
const LEVEL_MS = 300000; // a level is about two minutes of real time
let server;
let chromium;
let page;
let log;

before(async () => {
  mkdirSync(shots, { recursive: true });
  server = await serve(join(root, 'build', 'web'));
  chromium = await launch();
  page = await chromium.browser.newPage();
  log = consoleOf(page);
});

after(async () => {
  await chromium?.close();
  await server?.close();
});

const wait = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** A finger's tap at a point of the viewport. */
async function tap(x, y) {
  await page.touchscreen.touchStart(x, y);
  await wait(80);
  await page.touchscreen.touchEnd();
}

async function open(query) {
  await page.goto(server.url + query);
  await page.waitForFunction(() => window.Module && Module.firstFrameMs, { timeout: 30000 });
}

/** The player's save as the page's storage holds it. */
function readSave() {
  return page.evaluate(() => {
    const path = '/data/save_data.json';
    return Module.FS.analyzePath(path).exists ? JSON.parse(new TextDecoder().decode(Module.FS.readFile(path))) : null;
  });
}

test('the page shows the main menu full size, with its title, and takes taps by touch', async () => {
  await open('?seed=7');
  // The menu fades in, and a first visit asks for the terms first: accept them with taps.
  await wait(2500);
  await page.screenshot({ path: join(shots, 'welcome.png') });
  await tap(100, 550);
  await wait(500);
  await tap(270, 670);
  await wait(2000);
  await page.screenshot({ path: join(shots, 'main-menu.png') });
  // The taps were a finger's touch events: the accepted terms are in the browser's preferences.
  const prefs = await page.evaluate(() => {
    const path = '/data/prefs.json';
    return Module.FS.analyzePath(path).exists ? JSON.parse(new TextDecoder().decode(Module.FS.readFile(path))) : {};
  });
  assert.equal(prefs.TERM_USES_CHECK, 1, JSON.stringify(prefs));
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { width: c.clientWidth, height: c.clientHeight };
  });
  assert.deepEqual(canvas, { width: 540, height: 960 }, 'the canvas fills the viewport');
  assert.ok(await page.evaluate(() => Module.firstFrameMs > 0), 'the game drew its first frame');
  assert.ok(!log.lines.some((l) => /^pageerror|Aborted/.test(l)), log.lines.join('\n'));
  assert.equal(await readSave(), null, 'a first visit has no save');
});

test('the bot plays Normal episode 1 level 1 to its complete screen', { timeout: LEVEL_MS + 60000 }, async () => {
  await open('?seed=7&mode=normal&episode=1&level=1&autoplay');
  const line = await log.waitFor(/"result":/, LEVEL_MS);
  const result = JSON.parse(line);
  assert.equal(result.result, 'complete', line);
  assert.equal(result.mode, 'normal');
  assert.ok(result.stars >= 1, line);
  await page.waitForFunction(() => Module.storageIdle(), { timeout: 20000 });
  await page.screenshot({ path: join(shots, 'level-complete.png') });
  assert.equal(await page.evaluate(() => Module.storage.failed), 0, 'the save reached the browser storage');
});

test('after a reload the save holds that level', async () => {
  await open('');
  const save = await readSave();
  assert.ok(save, 'the save is kept across reloads');
  const levels = save.episodesData.flatMap((e) => e.lvlComplete);
  const first = levels.find((l) => l.lvlNum === 1);
  assert.ok(first, JSON.stringify(save));
  assert.ok(first.stars >= 1, JSON.stringify(save));
});
