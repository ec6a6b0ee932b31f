// The web build's frame rate on a phone-class page: Debian's chromium as a
// phone held sideways (844 x 390 CSS pixels, device scale 3, touch), its
// CPU slowed 4 times (the DevTools protocol's throttling), playing the
// arena with the autopilot while a script forces a wave a second. Prints
// the median and the 95th percentile of the page's frame intervals over
// waves 5 to 10, and the canvas's size. A figure to read, not a test.
//   usage: NODE_PATH=MODULES node web-frames.js BUILD_DIR [RENDER_SCALE]
//   (RENDER_SCALE: the renderScale setting, e.g. 3 to draw at the full
//   device scale; default: the game's own, automatic)
'use strict';
const path = require('node:path');
const { serveWeb } = require('../tests/web/serve-web');
const { chromium } = require('playwright-core');

const buildDir = path.resolve(process.argv[2] ?? 'build-web');
const renderScale = process.argv[3];
const cpuSlowdown = 4;
const waves = 10;

// The page starts the game in the arena with the autopilot and a script of
// forced waves, one a second from the first.
function arenaPage(html) {
  const script = ['wait 1'];
  for (let i = 0; i < waves; i++) script.push('call GameManager.SpawnNewWave()', 'wait 1');
  const setup = `window.Module = {
      arguments: ['--data-dir', '/saves', '--scene', 'Game', '--bot', '--seed', '1', '--script', '/waves.script'
        ${renderScale ? `, '--setting', 'renderScale=${renderScale}'` : ''}],
      preRun: [function () { FS.writeFile('/waves.script', ${JSON.stringify(script.join('\n'))}); }],`;
  return html.replace('window.Module = {', setup);
}

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor((sorted.length - 1) * p))];
}

async function main() {
  const { server, url } = await serveWeb(buildDir);
  const browser = await chromium.launch({ executablePath: process.env.CHROMIUM || '/usr/bin/chromium', args: ['--no-sandbox'] });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    });
    const page = await context.newPage();
    await page.route(/\/(index\.html)?(\?.*)?$/, async (route) => {
      const response = await route.fetch();
      route.fulfill({ response, body: arenaPage(await response.text()) });
    });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: cpuSlowdown });
    await page.goto(url);
    await page.waitForFunction(() => window.Module && Module.gelbound && Module.gelbound.firstFrameMs !== null, null,
      { timeout: 120000 });
    // Waves 5 to 10 come from 5 s of game time on; the game's clock runs with the page's.
    const intervals = await page.evaluate(() => new Promise((done) => {
      const start = performance.now();
      const times = [];
      const frame = (now) => {
        const seconds = (now - start) / 1000;
        if (seconds >= 5) times.push(now);
        if (seconds < 11) requestAnimationFrame(frame);
        else done(times.slice(1).map((t, i) => t - times[i]));
      };
      requestAnimationFrame(frame);
    }));
    const canvas = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
    const sorted = intervals.sort((a, b) => a - b);
    console.log(`web-frames: canvas ${canvas} for 844x390 CSS pixels at device scale 3, CPU ${cpuSlowdown}x slower` +
      `${renderScale ? `, renderScale ${renderScale}` : ''}`);
    console.log(`web-frames: frame interval median ${percentile(sorted, 0.5).toFixed(1)} ms, ` +
      `p95 ${percentile(sorted, 0.95).toFixed(1)} ms (${sorted.length} frames, waves 5 to 10)`);
  } finally {
    await browser.close();
    server.kill();
  }
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
