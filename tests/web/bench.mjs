// The browser figures of scripts/bench, printed as "name: value unit" like the native ones:
//   web_first_frame_ms           page load to the first drawn frame of the main menu, served from
//                                this machine (median of five loads, each in a fresh browser context)
//   web_frame_ms_p99_40balls_x3  99th percentile of a frame of play with 40 balls at time scale 3
//                                (the native benchmark's heaviest real case, build/web-bench/)
//   web_download_kb              the page, script, WebAssembly and packed resources, gzip-compressed
import { readdirSync, readFileSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { serve, launch, consoleOf } from './browser.mjs';

const root = join(dirname(fileURLToPath(import.meta.url)), '..', '..');
const web = join(root, 'build', 'web');
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const bytes = readdirSync(web).reduce((sum, f) => sum + gzipSync(readFileSync(join(web, f)), { level: 9 }).length, 0);

const chromium = await launch();
const game = await serve(web);
const bench = await serve(join(root, 'build', 'web-bench'));
try {
  const firstFrames = [];
  for (let i = 0; i < 5; i++) {
    const context = await chromium.browser.createBrowserContext();
    const page = await context.newPage();
    await page.goto(game.url);
    await page.waitForFunction(() => window.Module && Module.firstFrameMs, { timeout: 30000 });
    firstFrames.push(await page.evaluate(() => Module.firstFrameMs));
    await context.close();
  }
  const page = await chromium.browser.newPage();
  const log = consoleOf(page);
  await page.goto(bench.url);
  const line = await log.waitFor(/^web_frame_ms_p99_40balls_x3:/, 120000);
  console.log(`web_first_frame_ms: ${median(firstFrames).toFixed(0)} ms`);
  console.log(line);
  console.log(`web_download_kb: ${(bytes / 1024).toFixed(0)} KB`);
} finally {
  await chromium.close();
  await game.close();
  await bench.close();
}
