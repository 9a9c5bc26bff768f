// The page in a browser that refuses IndexedDB: the game still starts and plays, the page says
// once that progress will not be kept, and the browser's back opens the pause panel.
//
// Usage: node storage_refused.js PAGE_DIR SCREENSHOT_DIR
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const {
  fail, serve, openBrowser, openGame, pause, waitForBoard, boardColours, alike, isDot, findPair, drag, shoot,
} = require("./page_driver");

const [pageDir, shotDir] = process.argv.slice(2);

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hue-chain-web-profile-"));
  const { server, port } = await serve(pageDir);
  const { browser, page } = await openBrowser(profile);
  try {
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(window, "indexedDB", {
        get: () => ({ open: () => { throw new Error("refused"); } }),
      });
    });
    await openGame(page, `http://127.0.0.1:${port}/index.html?mode=classic`);
    const notice = () => page.$eval("#notice", (line) => line.textContent);
    const said = await notice();
    if (!/progress cannot be saved/.test(said)) fail(`the page says "${said}"`);

    // The round opens once the splash has handed over.
    await waitForBoard(page);
    const colours = await boardColours(page);
    const pair = findPair(colours);
    if (pair) await drag(page, pair);
    await pause(1500);
    const again = await notice();
    if (again.split("progress cannot be saved").length !== 2) fail(`the notice repeats: "${again}"`);
    await shoot(page, shotDir, "storage_refused");
    const before = await boardColours(page);

    await page.goBack();
    await pause(1500);
    await shoot(page, shotDir, "back_pause");
    const paused = await boardColours(page);
    const unchanged = paused.filter((colour, cell) => alike(colour, before[cell])).length;
    if (unchanged > 12) fail("the browser's back left the board in play");
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error("web test: " + error.message);
  process.exit(1);
});
