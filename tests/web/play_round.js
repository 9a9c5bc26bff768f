// Plays the game's page as a phone player would: serves it on 127.0.0.1, opens it in the
// system's headless Chromium in a 360 x 640 touch viewport, waits through the splash for the
// home menu, taps Arcade and plays its 30 chains by touch, checks the new balance and top-ten
// row in the database the page saved to IndexedDB, reloads and finds them again, taps the
// home menu's Leaderboard for the page's best scores, then stops the server and reloads: the
// game still starts, from the service worker's cache.
//
// Usage: node play_round.js PAGE_DIR SCREENSHOT_DIR
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const {
  STARTER_DOTS, HOME_BUTTONS, BUTTON_X, cellX, cellY, onPage, fail, serve, openBrowser, openGame,
  pause, tapDesign, waitForHome, waitForBoard, boardColours, isDot, findChain, drag, savedDatabase,
  savedAfterChange, shoot: shootInto,
} = require("./page_driver");

const [pageDir, shotDir] = process.argv.slice(2);
const MOVES = 30;
const DAILY_DOTS = 100;
const shoot = (page, name) => shootInto(page, shotDir, name);

// The prop buttons along the bottom, on the page; a board with no pair left is changed with
// them: two reshuffles, then the single-dot tool three times, then the colour tool twice.
const BUY = { x: 40, y: 610 };
const REFRESH = { x: 95, y: 610 };
const ONE_DOT = { x: 235, y: 610 };
const ONE_COLOUR = { x: 305, y: 610 };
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
    await openGame(page, url);
    await shoot(page, "splash");
    await waitForHome(page);
    await shoot(page, "home_menu");
    await page.waitForFunction("window.gameState.worker === true", { timeout: 10000 });
    // The first visit places the starter database and saves it.
    await page.waitForFunction("window.gameState.saves >= 1", { timeout: 10000 });
    const first = await savedDatabase(page);
    if (first.balance !== STARTER_DOTS) fail(`the first visit saved a balance of ${first.balance}`);
    await openArcade(page);
    await playRound(page);
    await pause(2500);
    await shoot(page, "end_panel");
    if ((await boardColours(page)).filter(isDot).length > 24) fail("no end panel over the board");
    const saved = await savedAfterChange(page, STARTER_DOTS);
    const score = saved.balance - STARTER_DOTS;
    if (score <= 0) fail(`the balance ${saved.balance} holds no points of the round`);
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
    // The end panel hands a score to the leaderboard only when it tops the table it shows.
    const arcadeBest = score > Math.max(...first.arcade) ? score : 0;
    if (best.arcade !== arcadeBest || best.classic !== 0)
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
