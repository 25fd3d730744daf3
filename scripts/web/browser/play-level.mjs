// The page in headless Chromium, served as a portal's frame would serve it (no isolation
// headers): taps through the tutorial and plays the win script's taps at its times, reloads, and
// checks that the stored preferences came back from the browser's storage as the session left
// them. The native program reads the data folder the page kept, so that "kept" means what the
// game itself would load.
//   node play-level.mjs PAGE_FOLDER NATIVE_ZELVORN SCREENSHOT_FOLDER DRIVER_FOLDER
// DRIVER_FOLDER is where scripts/web/deps.sh installed playwright-core.
import { execFileSync } from 'node:child_process';
import { createServer } from 'node:http';
import { createRequire } from 'node:module';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

const [pageFolder, nativeZelvorn, shots, driver] = process.argv.slice(2).map((p) => path.resolve(p));
const { chromium } = createRequire(path.join(driver, 'package.json'))('playwright-core');
fs.mkdirSync(shots, { recursive: true });
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm' };
const server = createServer((request, response) => {
  const file = path.join(pageFolder, new URL(request.url, 'http://x').pathname.replace(/\/$/, '/index.html'));
  if (!file.startsWith(pageFolder) || !fs.existsSync(file)) {
    response.writeHead(404).end();
    return;
  }
  response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream' });
  fs.createReadStream(file).pipe(response);
});
await new Promise((done) => server.listen(0, '127.0.0.1', done));
const address = `http://127.0.0.1:${server.address().port}/`;

const browser = await chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--autoplay-policy=no-user-gesture-required'],
});
let failed = false;
let page;
// The files of the page's data folder, as the game's own memory holds them now.
const dataFiles = () =>
  page.evaluate(() =>
    Module.FS.readdir('/data')
      .filter((name) => !name.startsWith('.'))
      .map((name) => [name, Array.from(Module.FS.readFile('/data/' + name))]));
// What the native program reads from those files: the stored preferences of its dump.
function storedPreferences(files) {
  const kept = fs.mkdtempSync(path.join(os.tmpdir(), 'zelvorn-page-data-'));
  for (const [name, bytes] of files) fs.writeFileSync(path.join(kept, name), Buffer.from(bytes));
  const dump = path.join(kept, 'dump.json');
  execFileSync(nativeZelvorn, ['run', '--data-dir', kept, '--seconds', '0', '--dump', dump]);
  const preferences = JSON.parse(fs.readFileSync(dump, 'utf8')).preferences;
  fs.rmSync(kept, { recursive: true });
  return preferences;
}
function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`);
  if (!ok) failed = true;
}
try {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 }, deviceScaleFactor: 1 });
  page = await context.newPage();
  page.on('console', (message) => console.log(`  page: ${message.text()}`));
  page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));

  // Frames counted by the browser's own animation callback, beside the game's.
  async function open() {
    const started = Date.now();
    await page.goto(address);
    await page.waitForFunction(() => !document.getElementById('loading'), null, { timeout: 120000 });
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    return (Date.now() - started) / 1000;
  }
  const firstFrame = await open();
  // The game's clock starts with its first frame: the script's times count from here.
  const begin = Date.now();
  check(!(await page.evaluate(() => self.crossOriginIsolated)), 'the page runs without cross-origin isolation');
  console.log(`time to first frame: ${firstFrame.toFixed(2)} s`);
  await page.screenshot({ path: path.join(shots, 'tutorial.png') });

  // The win script's taps, at its times after the first frame: the tutorial panel, four pastes
  // along the bottom row, then the end panel's "Next".
  const box = await page.locator('#canvas').boundingBox();
  const tap = (x, y) => page.mouse.click(box.x + box.width * x, box.y + box.height * y);
  const at = (seconds) => page.waitForTimeout(Math.max(0, seconds * 1000 - (Date.now() - begin)));
  await at(2.05);
  await tap(0.5, 0.3);
  for (const seconds of [3.6, 3.8, 4.3, 4.5]) {
    await at(seconds);
    await tap(0.5, 0.5);
  }
  await at(5.2);
  await page.screenshot({ path: path.join(shots, 'play.png') });
  await at(8);
  await page.screenshot({ path: path.join(shots, 'win.png') });
  await tap(0.5, 0.6);
  await page.waitForTimeout(1500);
  const before = storedPreferences(await dataFiles());

  await open();
  const rate = await page.evaluate(
    () => new Promise((done) => {
      let frames = 0;
      const start = performance.now();
      (function count() {
        if (++frames === 120) done((frames * 1000) / (performance.now() - start));
        else requestAnimationFrame(count);
      })();
    }));
  console.log(`frames per second at 540x960: ${rate.toFixed(1)}`);

  const after = storedPreferences(await dataFiles());
  console.log(`kept after the reload: ${JSON.stringify(after)}`);
  check(JSON.stringify(after) === JSON.stringify(before), 'the reloaded page has the stored preferences of the session before it');
  check(after.state?.int === 1, 'the tutorial stays passed after the reload');
  await page.screenshot({ path: path.join(shots, 'reload.png') });
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
