// The web build in Debian's chromium, as on a phone held sideways: the first
// screen draws, a new player registers a nickname typed through the page's
// keyboard path, the profile is still there after a reload, a run of the
// arena moves and fires with the touch sticks, the page starts again with the
// network gone, and Exit ends the game keeping the profile.
//   usage: NODE_PATH=MODULES node browser-test.js BUILD_DIR   (CHROMIUM overrides /usr/bin/chromium)
'use strict';
const { spawn } = require('node:child_process');
const { readFileSync } = require('node:fs');
const path = require('node:path');
const { gzipSync, inflateSync } = require('node:zlib');
// From the folder NODE_PATH names, where npm installed it from the lockfile.
const { chromium } = require('playwright-core');

const buildDir = path.resolve(process.argv[2] ?? 'build-web');
const serveScript = path.resolve(__dirname, '../../scripts/serve-web');
const nickname = 'WebSlime7';

let passed = 0;
let failed = 0;
function check(ok, what, detail = '') {
  if (ok) {
    passed++;
    console.log(`ok: ${what}`);
  } else {
    failed++;
    console.log(`FAILED: ${what}${detail ? `: ${detail}` : ''}`);
  }
  return ok;
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn('python3', [serveScript, buildDir, '0', '127.0.0.1', '-q'], { stdio: ['ignore', 'pipe', 'inherit'] });
    server.on('error', reject);
    server.stdout.on('data', (chunk) => {
      const url = /http:\/\/\S+/.exec(chunk.toString());
      if (url) resolve({ server, url: url[0] });
    });
    server.on('exit', (code) => reject(new Error(`serve-web ended (${code})`)));
  });
}

// The distinct colours of a PNG screenshot (8-bit RGB or RGBA, as the
// browser writes them), to tell a drawn screen from a blank one.
function pngColours(png) {
  let at = 8;
  let width = 0;
  let height = 0;
  let channels = 0;
  const data = [];
  while (at < png.length) {
    const length = png.readUInt32BE(at);
    const type = png.toString('ascii', at + 4, at + 8);
    const body = png.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      channels = { 2: 3, 6: 4 }[body[9]];
      if (body[8] !== 8 || !channels || body[12] !== 0) throw new Error('unexpected PNG form');
    } else if (type === 'IDAT') {
      data.push(body);
    }
    at += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const row = Buffer.from(raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? row[x - channels] : 0;
      const b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      const p = a + b - c;
      const paeth = Math.abs(p - a) <= Math.abs(p - b) && Math.abs(p - a) <= Math.abs(p - c) ? a
        : Math.abs(p - b) <= Math.abs(p - c) ? b : c;
      row[x] = (row[x] + [0, a, b, (a + b) >> 1, paeth][filter]) & 255;
    }
    rows.push(row);
    previous = row;
  }
  const colours = new Set();
  for (const row of rows) {
    for (let x = 0; x < stride; x += channels) colours.add((row[x] << 16) | (row[x + 1] << 8) | row[x + 2]);
  }
  return colours.size;
}

// What the game shows: [{kind, name, x, y}] in page coordinates.
async function shownUi(page) {
  return page.evaluate(() => {
    const rect = Module.canvas.getBoundingClientRect();
    const onScreen = ['button', 'input', 'text', 'stick'];
    return Module.ccall('GelboundShownUi', 'string', [], []).split('\n').filter(Boolean).map((line) => {
      const [kind, name, x, y] = line.split('\t');
      const offset = onScreen.includes(kind) ? rect : { left: 0, top: 0 };
      return { kind, name, x: offset.left + Number(x), y: offset.top + Number(y) };
    });
  });
}

async function waitForUi(page, kind, pattern, seconds = 20) {
  const deadline = Date.now() + seconds * 1000;
  let last = [];
  while (Date.now() < deadline) {
    last = await shownUi(page);
    const found = last.find((item) => item.kind === kind && pattern.test(item.name));
    if (found) return found;
    await page.waitForTimeout(100);
  }
  throw new Error(`no ${kind} ${pattern} is shown; shown: ${last.map((i) => `${i.kind} ${i.name}`).join(', ')}`);
}

async function tap(page, item) {
  await page.touchscreen.tap(item.x, item.y);
}

// The class screen shows the profile's nickname.
async function shownNickname(page) {
  await tap(page, await waitForUi(page, 'button', /^ButtonClassScreen$/));
  return waitForUi(page, 'text', new RegExp(`^${nickname}$`)).then(() => '', (error) => error.message);
}

// A run of the arena played with two fingers: the left stick pushed right
// moves the player, the right stick held fires the Mage's shots.
async function playArena(page, touch) {
  await tap(page, await waitForUi(page, 'button', /^Play$/));
  const move = await waitForUi(page, 'stick', /^move$/, 30);
  const aim = await waitForUi(page, 'stick', /^aim$/);
  const player = async () => (await shownUi(page)).find((item) => item.kind === 'player');
  const shots = async () => {
    const found = (await shownUi(page)).find((item) => item.kind === 'tagged' && item.name === 'Magic');
    return found ? found.x : 0;
  };
  const fingers = (...points) => points.map(([x, y], id) => ({ x, y, id }));
  const start = await player();
  const pushed = [move.x + 50, move.y];
  await touch('touchStart', fingers([move.x, move.y]));
  for (let i = 0; i < 15; i++) {
    await touch('touchMove', fingers(pushed));
    await page.waitForTimeout(100);
  }
  const moved = await player();
  check(start && moved && moved.x > start.x + 0.5, 'the left stick moves the player',
    `from ${start && start.x} to ${moved && moved.x}`);

  const shotsBefore = await shots();
  let mostShots = shotsBefore;
  await touch('touchStart', fingers(pushed, [aim.x, aim.y]));
  for (let i = 0; i < 15; i++) {
    await touch('touchMove', fingers(pushed, [aim.x, aim.y - 50]));
    await page.waitForTimeout(100);
    mostShots = Math.max(mostShots, await shots());
  }
  check(mostShots > shotsBefore, 'holding the right stick fires', `${shotsBefore} shots before, ${mostShots} at most`);
  // The game draws in the page's animation frames: their rate is the game's.
  const perSecond = await page.evaluate(() => new Promise((done) => {
    const from = performance.now();
    let frames = 0;
    const count = () => {
      frames++;
      if (performance.now() - from < 2000) requestAnimationFrame(count);
      else done(frames / ((performance.now() - from) / 1000));
    };
    requestAnimationFrame(count);
  }));
  await touch('touchEnd', []);
  return perSecond;
}

async function startPage(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.gelbound && Module.gelbound.firstFrameMs !== null, null,
    { timeout: 60000 });
  return page.evaluate(() => Module.gelbound.firstFrameMs);
}

async function main() {
  const { server, url } = await serve();
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));

    const firstFrameMs = await startPage(page, url);
    const shot = await page.screenshot({ path: path.join(buildDir, 'browser-test', 'first-screen.png') });
    check(pngColours(shot) > 8, 'the first screen draws', `${pngColours(shot)} colours`);

    await tap(page, await waitForUi(page, 'button', /Close/));
    const field = await waitForUi(page, 'input', /nickname/i);
    await tap(page, field);
    check(await page.evaluate(() => document.activeElement && document.activeElement.id === 'gelbound-text'),
      'a tap on the nickname field focuses the page\'s text box');
    // What a phone keyboard sends: input events on the focused box, no key presses.
    await page.keyboard.insertText(`${nickname}x`);
    await page.keyboard.press('Backspace');
    await page.waitForTimeout(200);
    await tap(page, await waitForUi(page, 'button', /Confirm/));
    const registered = await shownNickname(page);
    check(!registered, 'Confirm registers the typed nickname', registered);
    check(await page.evaluate(() => document.activeElement === null || document.activeElement.id !== 'gelbound-text'),
      'the text box lets go when the field stops editing');
    await page.evaluate(() => Module.gelbound.savesStored());

    await page.reload();
    await page.waitForFunction(() => Module.gelbound && Module.gelbound.firstFrameMs !== null, null, { timeout: 60000 });
    await page.waitForTimeout(1000);
    const registration = (await shownUi(page)).some((item) => item.kind === 'input' && /nickname/i.test(item.name));
    check(!registration, 'after a reload no nickname is asked for');
    const kept = await shownNickname(page);
    check(!kept, 'after a reload the menu opens with the profile', kept);
    await tap(page, await waitForUi(page, 'button', /^ButtonCloseClasses$/));
    const cdp = await context.newCDPSession(page);
    const arenaFps = await playArena(page, (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints }));

    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 })
      .catch(() => {});
    await context.setOffline(true);
    await page.reload();
    const offline = await page.waitForFunction(() => window.Module && Module.gelbound && Module.gelbound.firstFrameMs !== null,
      null, { timeout: 60000 }).then(() => true, () => false);
    check(offline, 'the page starts again offline');
    await context.setOffline(false);

    // Quitting: the lobby's Exit, once confirmed, ends the game; the page
    // says so, and the profile is there at the next start.
    await page.reload();
    await page.waitForFunction(() => Module.gelbound && Module.gelbound.firstFrameMs !== null, null, { timeout: 60000 });
    await tap(page, await waitForUi(page, 'button', /^Exit$/));
    await tap(page, await waitForUi(page, 'button', /^ButtonQuitYes$/));
    const ended = await page.waitForFunction(() => !document.getElementById('ended').hidden, null, { timeout: 20000 })
      .then(() => true, () => false);
    check(ended, 'Exit ends the game and the page says it can be closed',
      ended ? '' : (await shownUi(page)).filter((item) => item.kind === 'button').map((item) => item.name).join(', '));
    await page.evaluate(() => Module.gelbound.savesStored());
    await page.reload();
    await page.waitForFunction(() => Module.gelbound && Module.gelbound.firstFrameMs !== null, null, { timeout: 60000 });
    const afterExit = await shownNickname(page);
    check(!afterExit, 'after Exit the next start has the profile', afterExit);

    check(errors.length === 0, 'no script errors', errors.join('; '));

    const gzipped = (name) => gzipSync(readFileSync(path.join(buildDir, name)), { level: 9 }).length;
    const files = ['index.html', 'gelbound.js', 'gelbound.wasm', 'gelbound.data'];
    const total = files.reduce((sum, name) => sum + gzipped(name), 0);
    console.log(`download: ${files.map((name) => `${name} ${(gzipped(name) / 1e6).toFixed(2)} MB`).join(', ')}` +
      ` gzipped; ${(total / 1e6).toFixed(2)} MB in all`);
    console.log(`first frame: ${Math.round(firstFrameMs)} ms after the page was asked for`);
    console.log(`arena: ${arenaFps.toFixed(1)} frames per second while moving and firing`);
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack || error}`);
  console.log(`browser: ${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
