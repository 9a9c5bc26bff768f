// What the page tests share: serving the page on 127.0.0.1, the system's headless Chromium in a
// 360 x 640 touch viewport, the home menu's buttons and the board's cells on the page, touches,
// screenshots and the database the page saved to IndexedDB.
"use strict";

const { execFileSync, spawn } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const puppeteer = require("puppeteer-core");

const WIDTH = 360;
const HEIGHT = 640;
const STARTER_DOTS = 1000;

// The board's cells in design units (640 x 960, y up) and where they land on the page.
const cellX = (column) => 57 + 96 * column + 22;
const cellY = (row) => 230 + 96 * row + 22;
const onPage = (x, y) => ({ x: (x * WIDTH) / 640, y: ((960 - y) * HEIGHT) / 960 });

function fail(message) {
  throw new Error(message);
}

function serve(dir) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", ["-u", "-m", "http.server", "0", "--bind", "127.0.0.1"], {
      cwd: dir,
      stdio: ["ignore", "pipe", "ignore"],
    });
    server.stdout.on("data", (data) => {
      const found = /port (\d+)/.exec(String(data));
      if (found) resolve({ server, port: Number(found[1]) });
    });
    server.on("exit", () => reject(new Error("the page server ended")));
  });
}

async function openBrowser(profile) {
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: "/usr/bin/chromium", headless: true, userDataDir: profile, args,
  });
  const page = await preparePage(await browser.newPage());
  return { browser, page };
}

// A page in the phone's touch viewport, its console shown when asked for.
async function preparePage(page) {
  page.on("console", (message) => {
    if (process.env.HUE_WEB_TEST_VERBOSE) console.log("page: " + message.text());
  });
  await page.setViewport({ width: WIDTH, height: HEIGHT, hasTouch: true, isMobile: true });
  return page;
}

async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction("window.gameState && window.gameState.ready", { timeout: 30000 });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The home menu's buttons, in design units, and a point on each clear of its label.
const HOME_BUTTONS = { classic: 487, arcade: 383, leaderboard: 280, settings: 180 };
const BUTTON_X = 320;
const BUTTON_EDGE_X = 460;

async function tapDesign(page, x, y) {
  const point = onPage(x, y);
  await page.touchscreen.tap(point.x, point.y);
}

// The page's colour at each of `points`, read from one screenshot.
async function coloursAt(page, points) {
  const png = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (data, points) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const scale = image.width / window.innerWidth;
    return points.map(({ x, y }) =>
      Array.from(context.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data.slice(0, 3)));
  }, png, points);
}

// Waits until the home menu's four buttons have flown in and come to rest: each is a bright
// patch in its place, the same in two looks apart; a second later the last bounce is over and
// they take taps.
async function waitForHome(page) {
  const points = Object.values(HOME_BUTTONS).map((y) => onPage(BUTTON_EDGE_X, y));
  let before = null;
  for (let look = 0; look < 60; ++look) {
    const colours = await coloursAt(page, points);
    const still = before && colours.every((colour, i) => alike(colour, before[i]));
    if (still && colours.every(isDot)) {
      await pause(1000);
      return;
    }
    before = colours;
    await pause(250);
  }
  fail("the home menu's buttons never came to rest");
}

// Waits until the round's board is all dots.
async function waitForBoard(page) {
  for (let look = 0; look < 40; ++look) {
    if ((await boardColours(page)).filter(isDot).length === 36) return;
    await pause(250);
  }
  fail("no round's board appeared");
}

// The colour at the centre of each cell, row 0 at the bottom, read from a screenshot.
async function boardColours(page) {
  return coloursAt(page, cellCentres());
}

// The width and height, in screenshot pixels, of the patch of the colour found at (x, y) on the
// page: a dot's size when (x, y) is its centre.
async function patchSize(page, x, y) {
  const png = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (data, x, y) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const pixels = context.getImageData(0, 0, image.width, image.height).data;
    const scale = image.width / window.innerWidth;
    const cx = Math.round(x * scale);
    const cy = Math.round(y * scale);
    const at = (px, py) => Array.from(pixels.slice((py * image.width + px) * 4, (py * image.width + px) * 4 + 3));
    const centre = at(cx, cy);
    const same = (px, py) => px >= 0 && py >= 0 && px < image.width && py < image.height &&
      at(px, py).every((value, i) => Math.abs(value - centre[i]) < 60);
    const reach = (dx, dy) => {
      let step = 0;
      while (same(cx + dx * (step + 1), cy + dy * (step + 1))) ++step;
      return step;
    };
    return { width: reach(-1, 0) + reach(1, 0) + 1, height: reach(0, -1) + reach(0, 1) + 1 };
  }, png, x, y);
}

function cellCentres() {
  const cells = [];
  for (let row = 0; row < 6; ++row)
    for (let column = 0; column < 6; ++column) cells.push(onPage(cellX(column), cellY(row)));
  return cells;
}

const alike = (a, b) => a.every((value, i) => Math.abs(value - b[i]) < 24);
// A dot, not the background: dots are bright and saturated.
const isDot = (c) => Math.max(...c) - Math.min(...c) > 60;

// Two neighbouring cells of one colour, or nothing.
function findPair(colours) {
  for (let row = 0; row < 6; ++row)
    for (let column = 0; column < 6; ++column) {
      const here = colours[row * 6 + column];
      if (!isDot(here)) continue;
      if (column < 5 && alike(here, colours[row * 6 + column + 1]))
        return [[row, column], [row, column + 1]];
      if (row < 5 && alike(here, colours[(row + 1) * 6 + column]))
        return [[row, column], [row + 1, column]];
    }
  return null;
}

// What a chain of `dots` earns, and the bonus for closing a loop.
const CHAIN_POINTS = [0, 1, 2, 3, 6, 9, 13, 15, 17, 19];
const LOOP_BONUS = 10;

// Every run of neighbouring cells of one colour (at most `longest` of them) with what it earns,
// ending back on its first cell when it closes a loop. A cell of no colour (null) matches none.
function chainsOn(colours, longest = 8) {
  const chains = [];
  const same = (a, b) => a !== null && b !== null && alike(a, b);
  const extend = (path) => {
    const [row, column] = path[path.length - 1];
    const colour = colours[row * 6 + column];
    const [firstRow, firstColumn] = path[0];
    const closed = path.length >= 4 && Math.abs(row - firstRow) + Math.abs(column - firstColumn) === 1;
    if (path.length >= 2) {
      const points = CHAIN_POINTS[Math.min(path.length, CHAIN_POINTS.length - 1)] + (closed ? LOOP_BONUS : 0);
      chains.push({ cells: closed ? [...path, path[0]] : path.slice(), dots: path.slice(), points });
    }
    if (path.length === longest) return;
    for (const [r, c] of [[row, column + 1], [row + 1, column], [row, column - 1], [row - 1, column]]) {
      if (r < 0 || c < 0 || r > 5 || c > 5) continue;
      if (path.some(([pr, pc]) => pr === r && pc === c)) continue;
      if (!same(colour, colours[r * 6 + c])) continue;
      path.push([r, c]);
      extend(path);
      path.pop();
    }
  };
  for (let row = 0; row < 6; ++row)
    for (let column = 0; column < 6; ++column)
      if (colours[row * 6 + column] !== null && isDot(colours[row * 6 + column])) extend([[row, column]]);
  return chains;
}

// The board once `cells` are gone and the dots above have fallen; the new dots are unknown.
function afterChain(colours, cells) {
  const gone = new Set(cells.map(([row, column]) => row * 6 + column));
  const board = colours.slice();
  for (let column = 0; column < 6; ++column) {
    const left = [];
    for (let row = 0; row < 6; ++row) if (!gone.has(row * 6 + column)) left.push(colours[row * 6 + column]);
    for (let row = 0; row < 6; ++row) board[row * 6 + column] = row < left.length ? left[row] : null;
  }
  return board;
}

const bestPoints = (chains) => chains.reduce((best, chain) => Math.max(best, chain.points), 0);

// The chain to drag: of the best-paying ones, the one that leaves the best chain after it among
// the dots already on the board; nothing when no two neighbours match.
function findChain(colours) {
  const chains = chainsOn(colours).sort((a, b) => b.points - a.points).slice(0, 60);
  let best = null;
  let bestValue = -1;
  for (const chain of chains) {
    const value = chain.points + bestPoints(chainsOn(afterChain(colours, chain.dots)));
    if (value > bestValue) {
      bestValue = value;
      best = chain.cells;
    }
  }
  return best;
}

// One finger through `cells` in order, [row, column] each.
async function drag(page, cells) {
  const session = await page.target().createCDPSession();
  const points = cells.map(([row, column]) => onPage(cellX(column), cellY(row)));
  const touch = (type, point) =>
    session.send("Input.dispatchTouchEvent", {
      type, touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1 }],
    });
  await touch("touchStart", points[0]);
  for (let next = 1; next < points.length; ++next) {
    const a = points[next - 1];
    const b = points[next];
    for (let step = 1; step <= 4; ++step) {
      await touch("touchMove", { x: a.x + ((b.x - a.x) * step) / 4, y: a.y + ((b.y - a.y) * step) / 4 });
      await pause(20);
    }
  }
  await touch("touchEnd", points[points.length - 1]);
  await session.detach();
}

// The saved database's bytes, as the page left them in IndexedDB.
async function savedDatabase(page) {
  const bytes = await page.evaluate(() => new Promise((resolve, reject) => {
    const open = indexedDB.open("/data");
    open.onerror = () => reject(new Error("IndexedDB cannot be opened"));
    open.onsuccess = () => {
      const get = open.result.transaction("FILE_DATA").objectStore("FILE_DATA").get("/data/databases/_info.bin");
      get.onsuccess = () => resolve(get.result ? Array.from(get.result.contents) : null);
      get.onerror = () => reject(new Error("no saved database"));
    };
  }));
  if (!bytes) fail("no database saved in IndexedDB");
  const file = path.join(os.tmpdir(), `hue-chain-web-${process.pid}.db`);
  fs.writeFileSync(file, Buffer.from(bytes));
  const query = (sql) => execFileSync("sqlite3", [file, sql]).toString().trim();
  const saved = {
    balance: Number(query("select dot_count from dot_info")),
    arcade: query("select best_score from arcade_best_score order by best_score desc").split("\n").map(Number),
  };
  fs.unlinkSync(file);
  return saved;
}

// The save once a balance other than `before` has reached IndexedDB (the copy follows the
// write).
async function savedAfterChange(page, before) {
  for (let look = 0; look < 50; ++look) {
    const saved = await savedDatabase(page);
    if (saved.balance !== before) return saved;
    await pause(200);
  }
  fail(`the balance of ${before} never changed in IndexedDB`);
}

// The lines of the page's text for screen readers: the words on the screen, in drawing order.
async function screenText(page) {
  return page.$$eval("#screen-text p", (lines) => lines.map((line) => line.textContent));
}

async function shoot(page, dir, name) {
  fs.mkdirSync(dir, { recursive: true });
  await page.screenshot({ path: path.join(dir, `web_${name}.png`) });
}

module.exports = {
  STARTER_DOTS, HOME_BUTTONS, BUTTON_X, cellX, cellY, onPage, fail, serve, openBrowser, preparePage,
  openGame, pause, tapDesign, waitForHome, waitForBoard, boardColours, alike, isDot, patchSize,
  findPair, findChain, drag, savedDatabase, savedAfterChange, screenText, shoot,
};
