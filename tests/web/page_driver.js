// What the page tests share: serving the page on 127.0.0.1, the system's headless Chromium in a
// 360 x 640 touch viewport, the board's cells on the page, touches, screenshots and the
// database the page saved to IndexedDB.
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
  const page = await browser.newPage();
  page.on("console", (message) => {
    if (process.env.HUE_WEB_TEST_VERBOSE) console.log("page: " + message.text());
  });
  await page.setViewport({ width: WIDTH, height: HEIGHT, hasTouch: true, isMobile: true });
  return { browser, page };
}

async function openGame(page, url) {
  await page.goto(url);
  await page.waitForFunction("window.gameState && window.gameState.ready", { timeout: 30000 });
}

const pause = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// The colour at the centre of each cell, row 0 at the bottom, read from a screenshot.
async function boardColours(page) {
  const png = await page.screenshot({ encoding: "base64" });
  return page.evaluate(async (data, cells) => {
    const image = new Image();
    image.src = "data:image/png;base64," + data;
    await image.decode();
    const canvas = document.createElement("canvas");
    canvas.width = image.width;
    canvas.height = image.height;
    const context = canvas.getContext("2d");
    context.drawImage(image, 0, 0);
    const scale = image.width / window.innerWidth;
    return cells.map(({ x, y }) =>
      Array.from(context.getImageData(Math.round(x * scale), Math.round(y * scale), 1, 1).data.slice(0, 3)));
  }, png, cellCentres());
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

async function drag(page, from, to) {
  const session = await page.target().createCDPSession();
  const a = onPage(cellX(from[1]), cellY(from[0]));
  const b = onPage(cellX(to[1]), cellY(to[0]));
  const touch = (type, point) =>
    session.send("Input.dispatchTouchEvent", {
      type, touchPoints: type === "touchEnd" ? [] : [{ x: point.x, y: point.y, id: 1 }],
    });
  await touch("touchStart", a);
  for (let step = 1; step <= 6; ++step) {
    await touch("touchMove", { x: a.x + ((b.x - a.x) * step) / 6, y: a.y + ((b.y - a.y) * step) / 6 });
    await pause(20);
  }
  await touch("touchEnd", b);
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

async function shoot(page, dir, name) {
  fs.mkdirSync(dir, { recursive: true });
  await page.screenshot({ path: path.join(dir, `web_${name}.png`) });
}

module.exports = {
  STARTER_DOTS, cellX, cellY, onPage, fail, serve, openBrowser, openGame, pause, boardColours,
  alike, isDot, patchSize, findPair, drag, savedDatabase, savedAfterChange, shoot,
};
