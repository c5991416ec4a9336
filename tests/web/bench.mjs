// The browser figures of scripts/bench, printed as "name: value unit" like the native ones, on an
// emulated phone (390x844 CSS px at device pixel ratio 3, touch), served by web/serve.py:
//   web_download_kb                  what a first visit transfers, compressed as served: the page and
//                                    the program, and what the service worker keeps for offline play
//   web_first_frame_ms               page load to the first drawn frame of the main menu (median of
//                                    five loads, each in a fresh browser context)
//   web_first_frame_ms_cpu4x         the same with the CPU slowed four times
//   web_longest_task_ms              the longest main-thread task from the page's start until the
//                                    menu answers the driver (median of five; _cpu4x: CPU slowed
//                                    four times)
//   web_frame_ms_p99_40balls_x3      99th percentile of a frame of play with 40 balls at time scale 3
//                                    (the native benchmark's heaviest real case, build/web-bench/)
//   web_frame_work_ms_p99_44balls_cpu4x  99th percentile of the work of a frame of a 44-ball volley,
//                                    CPU slowed four times (device pixel ratio 1)
import { readdirSync, statSync, existsSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { serve, launch, consoleOf, SHAPES, PHONE_AGENT } from './browser.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const web = join(root, 'build', 'web');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];
const RUNS = 5;

/** Every file of the build as a browser that takes brotli receives it. */
function servedBytes(dir) {
  let sum = 0;
  for (const name of readdirSync(dir)) {
    const file = join(dir, name);
    if (statSync(file).isDirectory()) sum += servedBytes(file);
    else if (!/\.(br|gz)$/.test(name)) sum += statSync(existsSync(`${file}.br`) ? `${file}.br` : file).size;
  }
  return sum;
}

/** One first visit in a fresh context: first frame, and the longest task until the menu answers. */
async function firstVisit(browser, url, cpuRate) {
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.emulate({ viewport: SHAPES.phone390, userAgent: PHONE_AGENT });
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
    await page.evaluateOnNewDocument(() => {
      window.longestTaskMs = 0;
      new PerformanceObserver((list) => {
        for (const entry of list.getEntries()) window.longestTaskMs = Math.max(window.longestTaskMs, entry.duration);
      }).observe({ type: 'longtask', buffered: true });
    });
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.firstFrameMs, { timeout: 120000, polling: 50 });
    const firstFrameMs = await page.evaluate(() => Module.firstFrameMs);
    await page.evaluate(() => window.starvolley.driver('dump ui'));
    return { firstFrameMs, longestTaskMs: await page.evaluate(() => window.longestTaskMs) };
  } finally {
    await context.close();
  }
}

const chromium = await launch();
const game = await serve(web);
const bench = await serve(join(root, 'build', 'web-bench'));
try {
  const plain = [];
  const slow = [];
  for (let i = 0; i < RUNS; i++) plain.push(await firstVisit(chromium.browser, game.url, 1));
  for (let i = 0; i < RUNS; i++) slow.push(await firstVisit(chromium.browser, game.url, 4));

  const frames = async (cpuRate, pattern) => {
    const page = await chromium.browser.newPage();
    try {
      await page.setViewport({ width: 540, height: 960, deviceScaleFactor: 1 });
      const cdp = await page.createCDPSession();
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuRate });
      const log = consoleOf(page);
      await page.goto(bench.url);
      return await log.waitFor(pattern, 300000);
    } finally {
      await page.close();
    }
  };
  const realCase = await frames(1, /^web_frame_ms_p99_40balls_x3:/);
  const work = await frames(4, /^web_frame_work_ms_p99_44balls:/);

  console.log(`web_download_kb: ${(servedBytes(web) / 1024).toFixed(0)} KB`);
  console.log(`web_first_frame_ms: ${median(plain.map((r) => r.firstFrameMs)).toFixed(0)} ms`);
  console.log(`web_first_frame_ms_cpu4x: ${median(slow.map((r) => r.firstFrameMs)).toFixed(0)} ms`);
  console.log(`web_longest_task_ms: ${median(plain.map((r) => r.longestTaskMs)).toFixed(0)} ms`);
  console.log(`web_longest_task_ms_cpu4x: ${median(slow.map((r) => r.longestTaskMs)).toFixed(0)} ms`);
  console.log(realCase);
  console.log(work.replace('web_frame_work_ms_p99_44balls:', 'web_frame_work_ms_p99_44balls_cpu4x:'));
} finally {
  await chromium.close();
  await game.close();
  await bench.close();
}
