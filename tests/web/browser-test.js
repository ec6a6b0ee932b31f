// The web build in Debian's chromium, as on a phone held sideways: the first
// screen draws, a new player registers a nickname typed through the page's
// keyboard path, the page asks for its saves to be kept, the profile is still
// there after a reload, a run of the arena moves and fires with the touch
// sticks and pauses when the phone is turned upright or the page hidden (the
// sound suspended meanwhile), the page starts again with the network gone,
// and the lobby offers no Exit that would leave a dead page. The sound plays
// from a worklet fed through shared memory, without gaps, and by posted
// blocks or a script processor where the browser lacks shared memory or
// worklets. In a browser that lets sound start only after a tap, one tap
// starts it.
//   usage: NODE_PATH=MODULES node browser-test.js BUILD_DIR   (CHROMIUM overrides /usr/bin/chromium)
'use strict';
const { readFileSync } = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const { serveWeb } = require('./serve-web');
const { inflateSync } = require('node:zlib');
// From the folder NODE_PATH names, where npm installed it from the lockfile.
const { chromium } = require('playwright-core');

const buildDir = path.resolve(process.argv[2] ?? 'build-web');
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

// Taps the nickname field until the page's text box has the focus: a tap
// that lands while the page is still settling (just after the phone was
// turned) is lost, and a player taps again.
async function focusNickname(page) {
  const focused = () => page.evaluate(() => document.activeElement && document.activeElement.id === 'gelbound-text');
  for (let tries = 0; tries < 10; tries++) {
    await tap(page, await waitForUi(page, 'input', /nickname/i));
    await page.waitForTimeout(200);
    if (await focused()) return;
  }
  throw new Error('the nickname field never took the focus');
}

// The lobby, once the notices over it (as after signing in) are closed; on a
// loaded machine the sign-in and the lobby's first build may take a while.
async function lobbyButton(page, pattern) {
  const deadline = Date.now() + 45000;
  while (Date.now() < deadline) {
    const buttons = (await shownUi(page)).filter((item) => item.kind === 'button');
    const wanted = buttons.find((item) => pattern.test(item.name));
    if (wanted) return wanted;
    const notice = buttons.find((item) => item.name === 'ButtonCloseAccess');
    if (notice) await tap(page, notice);
    await page.waitForTimeout(300);
  }
  return waitForUi(page, 'button', pattern, 0);
}

// The class screen shows the profile's nickname.
async function shownNickname(page) {
  await tap(page, await lobbyButton(page, /^ButtonClassScreen$/));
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

async function soundState(page) {
  return page.evaluate(() => (Module.gelbound.sound.context ? Module.gelbound.sound.context.state : 'none'));
}

async function waitForSound(page, state) {
  return page.waitForFunction((state) => Module.gelbound && Module.gelbound.sound.context &&
    Module.gelbound.sound.context.state === state, state, { timeout: 5000 }).then(() => true, () => false);
}

// The way the sound is played, and what it played over a few seconds:
// {path, frames, underruns, seconds, rate}.
async function soundOver(page, seconds) {
  const read = () => page.evaluate(() => {
    const sound = Module.gelbound.sound;
    return { path: sound.path, played: sound.played, underruns: sound.underruns, at: performance.now(),
      rate: sound.context ? sound.context.sampleRate : 0 };
  });
  await page.waitForFunction(() => Module.gelbound && Module.gelbound.sound.played > 0, null, { timeout: 10000 })
    .catch(() => {});
  await page.waitForTimeout(1000);  // past the page's first busy second
  const from = await read();
  await page.waitForTimeout(seconds * 1000);
  const to = await read();
  return { path: to.path, frames: to.played - from.played, underruns: to.underruns - from.underruns,
    seconds: (to.at - from.at) / 1000, rate: to.rate };
}

// The samples keep coming: at least nine tenths of the context's rate
// played, and (from a worklet) never a block played short.
function checkSoundFlows(sound, path, where) {
  check(sound.path === path, `${where} the sound plays through the ${path}`, sound.path);
  const wanted = 0.9 * sound.rate * sound.seconds;
  check(sound.frames >= wanted && (path === 'script processor' || sound.underruns === 0),
    `${where} the sound plays without gaps`,
    `${sound.frames} frames in ${sound.seconds.toFixed(1)} s at ${sound.rate} Hz, ${sound.underruns} short`);
}

// A page that may not share memory (from a server that does not isolate it)
// and a browser without worklets still play the sound, by the next way
// they have.
async function soundByAnotherPath(browser, url, what, path, prepare) {
  const context = await browser.newContext({ viewport: { width: 844, height: 390 }, hasTouch: true, isMobile: true });
  try {
    await prepare(context);
    const page = await context.newPage();
    await startPage(page, url);
    checkSoundFlows(await soundOver(page, 2), path, what);
  } finally {
    await context.close();
  }
}

async function soundFallbacks(browser, url) {
  await soundByAnotherPath(browser, url, 'not isolated,', 'worklet, posted blocks', (context) =>
    context.route('**/*', async (route) => {
      const response = await route.fetch();
      const headers = { ...response.headers() };
      // The body comes decoded, whatever the server sent.
      for (const name of ['cross-origin-opener-policy', 'cross-origin-embedder-policy', 'content-encoding',
        'content-length']) delete headers[name];
      await route.fulfill({ response, headers });
    }));
  await soundByAnotherPath(browser, url, 'without AudioWorkletNode', 'script processor', (context) =>
    context.addInitScript(() => { delete window.AudioWorkletNode; }));
}

async function resumeShown(page) {
  return waitForUi(page, 'button', /^Resume$/, 5).then(() => true, () => false);
}

async function resumeGone(page) {
  for (let i = 0; i < 30; i++) {
    if (!(await shownUi(page)).some((item) => item.kind === 'button' && item.name === 'Resume')) return true;
    await page.waitForTimeout(100);
  }
  return false;
}

// What a phone does to a page behind another app (the page's own view of it).
async function setVisibility(page, state) {
  await page.evaluate((state) => {
    Object.defineProperty(document, 'visibilityState', { value: state, configurable: true });
    Object.defineProperty(document, 'hidden', { value: state === 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  }, state);
}

// Turned upright, the cover hides the run: it pauses and stays paused when
// the phone is turned back. Hidden, it pauses too and the sound is
// suspended until the page is shown again.
async function pausesOutOfSight(page, landscape) {
  await page.setViewportSize({ width: landscape.height, height: landscape.width });
  const covered = await page.evaluate(() => getComputedStyle(document.getElementById('rotate')).display !== 'none');
  check(covered && await resumeShown(page), 'turning the phone upright covers the run and pauses it');
  await page.setViewportSize(landscape);
  await page.waitForTimeout(500);
  check(await resumeShown(page), 'turned back sideways, the run stays paused');
  await tap(page, await waitForUi(page, 'button', /^Resume$/));
  check(await resumeGone(page), 'Resume takes the pause panel away');

  check(await waitForSound(page, 'running'), 'the sound runs during the run', await soundState(page));
  await setVisibility(page, 'hidden');
  check(await resumeShown(page), 'a hidden page pauses the run');
  check(await waitForSound(page, 'suspended'), 'a hidden page suspends the sound', await soundState(page));
  await setVisibility(page, 'visible');
  check(await waitForSound(page, 'running'), 'shown again, the sound runs again', await soundState(page));
  check(await resumeShown(page), 'shown again, the run stays paused');
}

// With sound allowed only after a user's gesture (as phones do), a single
// tap on the first screen starts it.
async function soundStartsAfterATap(url) {
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--autoplay-policy=user-gesture-required'],
  });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
    });
    // Headless chromium lets sound start without a gesture whatever it is
    // told, so the page gets a phone's rule: a context starts suspended and
    // resumes only after an event that counts as a user's activation (a
    // touch's end, a mouse press, a key; never a touchstart).
    await context.addInitScript(() => {
      let activated = false;
      for (const type of ['keydown', 'mousedown', 'pointerup', 'touchend']) {
        window.addEventListener(type, (event) => { activated = activated || event.isTrusted; }, true);
      }
      const Native = window.AudioContext;
      window.AudioContext = class extends Native {
        constructor(...options) {
          super(...options);
          super.suspend();
        }

        resume() {
          return activated ? super.resume() : Promise.resolve();
        }
      };
    });
    const page = await context.newPage();
    await startPage(page, url);
    const before = await soundState(page);
    check(before === 'suspended', 'before any tap the sound waits', before);
    await tap(page, await waitForUi(page, 'input', /nickname/i));
    check(await waitForSound(page, 'running'), 'one tap starts the sound', await soundState(page));
  } finally {
    await browser.close();
  }
}

// What the server sends for a file to a browser that takes brotli and gzip.
function served(address) {
  return new Promise((resolve, reject) => {
    http.get(address, { headers: { 'Accept-Encoding': 'br, gzip' } }, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => resolve({ encoding: response.headers['content-encoding'] || 'none', bytes }));
    }).on('error', reject);
  });
}

// The first start on a phone's processor (4 times slower), with nothing in
// the browser's storage yet.
async function firstFrameOnASlowPhone(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  try {
    const page = await context.newPage();
    const cdp = await context.newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
    return await startPage(page, url);
  } finally {
    await context.close();
  }
}

async function startPage(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.gelbound && Module.gelbound.firstFrameMs !== null, null,
    { timeout: 60000 });
  return page.evaluate(() => Module.gelbound.firstFrameMs);
}

// A browser whose languages are Russian: the page's own lines and the game
// speak Russian from the first screen (the game through its own reader of
// the compiled catalogue), and Settings' Language choice turns both to
// English, the page's loading lines too at the next start.
async function speaksTheBrowsersLanguage(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true, locale: 'ru-RU',
  });
  await context.addInitScript(() => {
    Object.defineProperty(navigator, 'languages', { get: () => ['ru-RU', 'ru', 'en-US'] });
  });
  const pageLine = (page, id) => page.evaluate((id) => document.querySelector(`[data-line="${id}"]`).textContent, id);
  const texts = async (page) => (await shownUi(page)).filter((item) => item.kind === 'text').map((item) => item.name);
  try {
    const page = await context.newPage();
    await page.goto(url);
    const sideways = await pageLine(page, 'sideways');
    check(/Поверните телефон/.test(sideways), 'in a Russian browser the page\'s own lines are Russian', sideways);
    await page.waitForFunction(() => Module.gelbound && Module.gelbound.firstFrameMs !== null, null, { timeout: 60000 });
    await waitForUi(page, 'input', /nickname/i);
    await page.screenshot({ path: path.join(buildDir, 'browser-test', 'russian-first-screen.png') });
    await page.setViewportSize({ width: 390, height: 844 });
    await page.screenshot({ path: path.join(buildDir, 'browser-test', 'russian-upright.png') });
    await page.setViewportSize({ width: 844, height: 390 });
    const first = await texts(page);
    const english = first.filter((text) => /[A-Za-z]{2}/.test(text.replace(/Gelbound/g, '')));
    check(first.some((text) => /[А-Яа-я]{3}/.test(text)) && english.length === 0,
      'in a Russian browser the game speaks Russian', english.join(' | ') || first.join(' | '));

    await focusNickname(page);
    await page.keyboard.insertText(nickname);
    await page.waitForTimeout(200);
    await tap(page, await waitForUi(page, 'button', /Confirm/));
    await tap(page, await lobbyButton(page, /^OpenSettings$/));
    await page.waitForTimeout(500);
    await tap(page, await waitForUi(page, 'choice', /^Language$/));
    await page.waitForTimeout(500);
    await tap(page, await waitForUi(page, 'option', /^English$/));
    const switched = await waitForUi(page, 'text', /^Language$/, 5).then(() => true, () => false);
    check(switched, 'the Language choice in Settings turns the game to English', (await texts(page)).join(' | '));
    const ended = await pageLine(page, 'ended');
    check(ended === 'You can close this page', 'and the page\'s own lines with it', ended);

    await page.evaluate(() => Module.gelbound.savesStored());
    await page.reload();
    const loading = await pageLine(page, 'loading');
    check(loading === 'Loading Gelbound', 'after a reload the page starts in the language chosen', loading);
    await page.waitForFunction(() => Module.gelbound && Module.gelbound.firstFrameMs !== null, null, { timeout: 60000 });
    await tap(page, await lobbyButton(page, /^OpenSettings$/));
    const kept = await waitForUi(page, 'text', /^Language$/, 10).then(() => true, () => false);
    check(kept, 'after a reload the game keeps the language chosen', (await texts(page)).join(' | '));
  } finally {
    await context.close();
  }
}

async function main() {
  const { server, url } = await serveWeb(buildDir);
  const browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  try {
    const context = await browser.newContext({
      viewport: { width: 844, height: 390 }, deviceScaleFactor: 2, hasTouch: true, isMobile: true,
    });
    // Counts the page's requests for its storage to be kept for good.
    await context.addInitScript(() => {
      window.keepAsked = 0;
      if (!navigator.storage || !navigator.storage.persist) return;
      const persist = navigator.storage.persist.bind(navigator.storage);
      navigator.storage.persist = () => {
        window.keepAsked++;
        return persist();
      };
    });
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (error) => errors.push(error.message));

    const firstFrameMs = await startPage(page, url);
    const shot = await page.screenshot({ path: path.join(buildDir, 'browser-test', 'first-screen.png') });
    check(pngColours(shot) > 8, 'the first screen draws', `${pngColours(shot)} colours`);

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
    const keptAsked = await page.waitForFunction(() => window.keepAsked > 0 && Module.gelbound.savesKept !== null, null,
      { timeout: 5000 }).then(() => true, () => false);
    check(keptAsked, 'after the first save the page asks for the saves to be kept for good');

    await page.reload();
    await page.waitForFunction(() => Module.gelbound && Module.gelbound.firstFrameMs !== null, null, { timeout: 60000 });
    await page.waitForTimeout(1000);
    const registration = (await shownUi(page)).some((item) => item.kind === 'input' && /nickname/i.test(item.name));
    check(!registration, 'after a reload no nickname is asked for');
    const kept = await shownNickname(page);
    check(!kept, 'after a reload the menu opens with the profile', kept);
    await tap(page, await waitForUi(page, 'button', /^ButtonCloseClasses$/));
    await page.waitForTimeout(500);  // on a phone, Settings lies under the Back just tapped
    await tap(page, await waitForUi(page, 'button', /^OpenSettings$/));
    const keptLine = await waitForUi(page, 'text', /your saves/).catch(() => null);
    const keptNow = await page.evaluate(() => Module.gelbound.savesKept);
    check(keptLine && /for good/.test(keptLine.name) === keptNow, 'Settings say whether the saves are kept for good',
      `${keptLine && keptLine.name} (kept: ${keptNow})`);
    await page.waitForTimeout(500);  // a tap right after the one that opened the screen, on the same spot, is not taken
    await tap(page, await waitForUi(page, 'button', /^Back$/));
    const cdp = await context.newCDPSession(page);
    const arenaFps = await playArena(page, (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints }));
    checkSoundFlows(await soundOver(page, 3), 'worklet, shared ring', 'during a run');
    await pausesOutOfSight(page, { width: 844, height: 390 });

    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null, { timeout: 20000 })
      .catch(() => {});
    await context.setOffline(true);
    await page.reload();
    const offline = await page.waitForFunction(() => window.Module && Module.gelbound && Module.gelbound.firstFrameMs !== null,
      null, { timeout: 60000 }).then(() => true, () => false);
    check(offline, 'the page starts again offline');
    await context.setOffline(false);

    // A page cannot close itself: the lobby has no Exit leading to a dead end.
    await page.reload();
    await page.waitForFunction(() => Module.gelbound && Module.gelbound.firstFrameMs !== null, null, { timeout: 60000 });
    await lobbyButton(page, /^ButtonClassScreen$/);
    const exits = (await shownUi(page)).filter((item) => item.kind === 'button' && /^(Exit|ButtonQuitYes)$/.test(item.name));
    check(exits.length === 0, 'the lobby offers no Exit', exits.map((item) => item.name).join(', '));

    check(errors.length === 0, 'no script errors', errors.join('; '));

    const icons = JSON.parse(readFileSync(path.join(buildDir, 'manifest.webmanifest'), 'utf8')).icons;
    const pngSides = icons.filter((icon) => icon.type === 'image/png').map((icon) => {
      const png = readFileSync(path.join(buildDir, icon.src));
      return `${png.readUInt32BE(16)}x${png.readUInt32BE(20)} ${icon.purpose}`;
    });
    check(['192x192 any', '512x512 any', '512x512 maskable'].every((wanted) => pngSides.includes(wanted)),
      'the manifest has 192 and 512 px icons and a maskable one', pngSides.join(', '));

    const files = ['index.html', 'gelbound.js', 'gelbound.wasm', 'gelbound.data'];
    const sent = await Promise.all(files.map((name) => served(`${url}${name}`)));
    check(sent.every((answer) => answer.encoding === 'br'), 'the files are sent compressed',
      sent.map((answer, i) => `${files[i]} ${answer.encoding}`).join(', '));
    const total = sent.reduce((sum, answer) => sum + answer.bytes, 0);
    console.log(`download: ${files.map((name, i) => `${name} ${(sent[i].bytes / 1e6).toFixed(2)} MB`).join(', ')}` +
      ` as sent; ${(total / 1e6).toFixed(2)} MB in all`);
    const slowFirstFrameMs = await firstFrameOnASlowPhone(browser, url);
    console.log(`first frame: ${Math.round(firstFrameMs)} ms after the page was asked for;` +
      ` ${Math.round(slowFirstFrameMs)} ms with the processor slowed 4 times`);
    console.log(`arena: ${arenaFps.toFixed(1)} frames per second while moving and firing`);
    await speaksTheBrowsersLanguage(browser, url);
    await soundStartsAfterATap(url);
    await soundFallbacks(browser, url);
    await fingertipsOnAPhone(browser, url);
  } finally {
    await browser.close();
    server.kill();
  }
  console.log(`browser: ${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
}

// Every control a tap reaches on a phone of 844 x 390 CSS pixels, three
// screen pixels to one, takes a fingertip (44 CSS pixels) in both
// directions: the first start's nickname window, the lobby and each screen
// it opens.
async function fingertipsOnAPhone(browser, url) {
  const context = await browser.newContext({
    viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true,
  });
  try {
    const page = await context.newPage();
    await startPage(page, url);
    const tooSmall = async () => page.evaluate(() => Module.ccall('GelboundShownUi', 'string', [], [])
      .split('\n').filter(Boolean).map((line) => line.split('\t'))
      .filter(([kind, , , , width, height]) => ['button', 'input'].includes(kind) &&
        (Number(width) < 44 || Number(height) < 44))
      .map(([, name, , , width, height]) => `${name} ${Math.round(width)}x${Math.round(height)}`));
    await waitForUi(page, 'input', /nickname/i);
    let small = await tooSmall();
    check(small.length === 0, 'on a phone the nickname window takes fingertips', small.join(', '));
    await focusNickname(page);
    await page.keyboard.insertText('Fingertip');
    await tap(page, await waitForUi(page, 'button', /Confirm/));
    await lobbyButton(page, /^ButtonClassScreen$/);
    small = await tooSmall();
    check(small.length === 0, 'on a phone the lobby takes fingertips', small.join(', '));
    const screens = [['ButtonClassScreen', 'ButtonCloseClasses'], ['ButtonInventory', 'ButtonCloseInventory'],
      ['ButtonShop', 'ButtonCloseShop'], ['OpenMarket', 'Back'], ['OpenSettings', 'Back']];
    for (const [opener, back] of screens) {
      await tap(page, await lobbyButton(page, new RegExp(`^${opener}$`)));
      const way = await waitForUi(page, 'button', new RegExp(`^${back}$`));
      small = await tooSmall();
      check(small.length === 0, `on a phone the screen behind ${opener} takes fingertips`, small.join(', '));
      // A tap at once on the spot a screen opened under is not taken.
      await page.waitForTimeout(500);
      await tap(page, way);
      await page.waitForTimeout(500);
    }
  } finally {
    await context.close();
  }
}

main().catch((error) => {
  console.log(`FAILED: ${error.stack || error}`);
  console.log(`browser: ${passed} passed, ${failed + 1} failed`);
  process.exit(1);
});
