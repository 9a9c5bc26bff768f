// Plays the game's page as a phone player would: serves it on 127.0.0.1, opens it in the
// system's headless Chromium in a 360 x 640 touch viewport, sees the splash and waits through it
// for the home menu, taps Arcade, adds five moves with a move-add prop and hears its click, plays
// the 35 chains by touch, planning each a chain ahead so the round beats the starter table's
// best, reads the end panel's score from the page's text for screen readers, checks the new
// balance and top-ten row in the database the page saved to IndexedDB, reloads and finds them
// again, taps the home menu's Leaderboard and finds that score in the page's best scores, then
// stops the server and reloads: the game still starts, from the service worker's cache.
//
// Usage: node play_round.js PAGE_DIR SCREENSHOT_DIR
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const {
  STARTER_DOTS, HOME_BUTTONS, BUTTON_X, cellX, cellY, onPage, fail, serve, openBrowser, openGame,
  pause, tapDesign, waitForHome, waitForBoard, boardColours, isDot, findChain, drag, savedDatabase,
  savedAfterChange, screenText, shoot: shootInto,
} = require("./page_driver");

const [pageDir, shotDir] = process.argv.slice(2);
// The round's 30 moves and the 5 more of one of the starter database's move-add props (one a
// round).
const MOVES = 30 + 5;
// The best arcade score the starter database holds: a round must beat it to be submitted.
const STARTER_ARCADE_BEST = 150;
const DAILY_DOTS = 100;
const shoot = (page, name) => shootInto(page, shotDir, name);

// The prop buttons along the bottom, on the page; a board with no pair left is changed with
// them: two reshuffles, then the single-dot tool three times, then the colour tool twice.
const BUY = { x: 40, y: 610 };
const REFRESH = { x: 95, y: 610 };
const ONE_DOT = { x: 235, y: 610 };
const ONE_COLOUR = { x: 305, y: 610 };
const MOVE_ADD = { x: 180, y: 610 };
const RESCUES = [[REFRESH], [REFRESH], [ONE_DOT, true], [ONE_DOT, true], [ONE_DOT, true],
  [ONE_COLOUR, true], [ONE_COLOUR, true]];

async function rescue(page) {
  const next = RESCUES.shift();
  if (!next) fail("the board has no pair left and the props are spent");
  await page.touchscreen.tap(next[0].x, next[0].y);
  await pause(400);
  if (next[1]) {
    const dot = onPage(cellX(2), cellY(2));
    await page.touchscreen.tap(dot.x, dot.y);
  }
  await pause(1200);
}

async function playRound(page) {
  // Arcade makes no sound; the move-add prop's click, the first sound after the first touch, is
  // heard.
  await page.touchscreen.tap(MOVE_ADD.x, MOVE_ADD.y);
  await page.waitForFunction("window.soundHeard", { timeout: 5000 })
    .catch(() => fail("no sound was heard after the first touch"));
  await pause(400);
  let chains = 0;
  for (let look = 0; chains < MOVES && look < 200; ++look) {
    const chain = findChain(await boardColours(page));
    if (!chain) {
      await rescue(page);
      continue;
    }
    await drag(page, chain);
    ++chains;
    if (chains === 1) await shoot(page, "round");
    // The chain's dots shrink and the others fall before the next look.
    await pause(900);
  }
  if (chains < MOVES) {
    await shoot(page, "stuck");
    fail(`only ${chains} chains found in the round`);
  }
}

// The end panel as the page's text for screen readers gives it: the balance line, then the
// round's score and the best, then the list.
async function endPanel(page) {
  const lines = await screenText(page);
  const at = lines.findIndex((line) => /^You +have +\d+ +dots$/.test(line));
  if (at < 0 || at + 2 >= lines.length) fail(`the end panel reads ${JSON.stringify(lines)}`);
  return { balance: Number(/\d+/.exec(lines[at])[0]), score: Number(lines[at + 1]), best: Number(lines[at + 2]) };
}

// The page's best-score overlay, once the Leaderboard button has opened it.
async function bestScores(page) {
  await tapDesign(page, BUTTON_X, HOME_BUTTONS.leaderboard);
  await page.waitForFunction(
    () => getComputedStyle(document.getElementById("scores")).display !== "none", { timeout: 5000 });
  const text = await page.$eval("#scores-text", (line) => line.innerText);
  const found = /Classic: (\d+)\s+Arcade: (\d+)/.exec(text);
  if (!found) fail(`the best-score overlay reads "${text}"`);
  return { text, classic: Number(found[1]), arcade: Number(found[2]) };
}

// Listens to what the page's sound device plays: SDL fills a script processor's output each
// time the browser asks for more sound, and a sample that is not silent means a sound was heard.
async function listenToSound(page) {
  await page.evaluate(() => {
    window.soundHeard = false;
    const make = AudioContext.prototype.createScriptProcessor;
    AudioContext.prototype.createScriptProcessor = function (...args) {
      const node = make.apply(this, args);
      let fill = null;
      node.onaudioprocess = (event) => {
        if (fill) fill(event);
        const samples = event.outputBuffer.getChannelData(0);
        if (samples.some((sample) => sample !== 0)) window.soundHeard = true;
      };
      Object.defineProperty(node, "onaudioprocess", { set: (handler) => { fill = handler; } });
      return node;
    };
  });
}

async function openArcade(page) {
  await tapDesign(page, BUTTON_X, HOME_BUTTONS.arcade);
  await waitForBoard(page);
}

async function main() {
  fs.mkdirSync(shotDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hue-chain-web-profile-"));
  let { server, port } = await serve(pageDir);
  const url = `http://127.0.0.1:${port}/index.html`;
  const { browser, page } = await openBrowser(profile);
  // Every picture the splash loads in the background arrives, decoded on the page's one thread.
  const complaints = [];
  page.on("console", (message) => {
    if (/TextureCache:/.test(message.text())) complaints.push(message.text());
  });
  try {
    // The pictures the splash waits for are decoded before the canvas opens, so the splash is
    // on the screen for a frame or two: the game's frames are held at its first one while its
    // picture is taken.
    const holdAtSplash = await page.evaluateOnNewDocument(() => {
      const mark = performance.mark.bind(performance);
      performance.mark = (name, options) => {
        const entry = mark(name, options);
        if (name === "splash-shown") window.Module.pauseMainLoop();
        return entry;
      };
    });
    await openGame(page, url);
    await page.waitForFunction(() => performance.getEntriesByName("splash-shown").length > 0,
      { timeout: 30000, polling: 20 });
    await shoot(page, "splash");
    if (await page.evaluate(() => performance.getEntriesByName("home-menu-shown").length > 0))
      fail("the splash had handed over to the home menu before its picture was taken");
    await page.removeScriptToEvaluateOnNewDocument(holdAtSplash.identifier);
    await page.evaluate(() => window.Module.resumeMainLoop());
    await waitForHome(page);
    await shoot(page, "home_menu");
    await page.waitForFunction("window.gameState.worker === true", { timeout: 10000 });
    // The first visit places the starter database and saves it.
    await page.waitForFunction("window.gameState.saves >= 1", { timeout: 10000 });
    const first = await savedDatabase(page);
    if (first.balance !== STARTER_DOTS) fail(`the first visit saved a balance of ${first.balance}`);
    // No sound can start before the first touch, and the start opens none.
    if (await page.evaluate(() => Boolean(window.Module.SDL2 && Module.SDL2.audioContext)))
      fail("the page made a sound context before the first touch");
    await listenToSound(page);
    await openArcade(page);
    await playRound(page);
    await pause(2500);
    await shoot(page, "end_panel");
    if ((await boardColours(page)).filter(isDot).length > 24) fail("no end panel over the board");
    const panel = await endPanel(page);
    const score = panel.score;
    if (score <= STARTER_ARCADE_BEST)
      fail(`the round scored ${score}, not above the starter table's best of ${STARTER_ARCADE_BEST}`);
    if (panel.best !== score) fail(`the end panel's best reads ${panel.best} after a round of ${score}`);
    const saved = await savedAfterChange(page, STARTER_DOTS);
    if (saved.balance !== STARTER_DOTS + score || panel.balance !== saved.balance)
      fail(`after a round of ${score} the panel says ${panel.balance} dots and the save ${saved.balance}`);
    if (!saved.arcade.includes(score)) fail(`no top-ten row of ${score}: ${saved.arcade}`);
    console.log(`round scored ${score}; balance ${saved.balance}`);

    await openGame(page, url);
    const reloaded = await savedDatabase(page);
    if (reloaded.balance !== saved.balance || !reloaded.arcade.includes(score))
      fail(`after a reload the save reads ${JSON.stringify(reloaded)}`);
    await waitForHome(page);
    await shoot(page, "reloaded");
    const best = await bestScores(page);
    await shoot(page, "best_scores");
    if (best.arcade !== score || best.classic !== 0)
      fail(`after a round of ${score} the best scores read "${best.text}"`);
    await page.click("#scores-close");

    // The buy button's panel collects the day's award once.
    await openArcade(page);
    await page.touchscreen.tap(BUY.x, BUY.y);
    const awarded = await savedAfterChange(page, saved.balance);
    await shoot(page, "purchase_panel");
    if (awarded.balance !== saved.balance + DAILY_DOTS)
      fail(`the day's award made the balance ${awarded.balance}`);
    const awardDay = await page.evaluate(() => localStorage.getItem("hue-chain.award-day"));
    if (awardDay !== new Date().toLocaleDateString("sv")) fail(`the award day reads ${awardDay}`);

    server.kill();
    server = null;
    await openGame(page, url);
    await waitForHome(page);
    await shoot(page, "offline");
    const offline = await savedDatabase(page);
    if (offline.balance !== awarded.balance) fail("offline, the save was not found");
    if (complaints.length) fail(`pictures did not load: ${complaints.join("; ")}`);
    console.log("the page started again from the service worker's cache with the save");
  } finally {
    await browser.close();
    if (server) server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error("web test: " + error.message);
  process.exit(1);
});
