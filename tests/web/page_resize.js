// The page re-fits the game to each new size of the viewport (a rotation, a resized window):
// the board's dots stay where the stretched board puts them, and stay round. (On a page much
// wider than tall the round dots are taller than the squeezed rows and overlap; that layout is
// the game's, so the sizes here leave the rows room.)
//
// Usage: node page_resize.js PAGE_DIR SCREENSHOT_DIR
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { cellX, cellY, fail, serve, openBrowser, openGame, pause, patchSize, shoot } =
  require("./page_driver");

const [pageDir, shotDir] = process.argv.slice(2);
const SIZES = [
  { width: 600, height: 800, name: "wide" },
  { width: 412, height: 915, name: "tall" },
  { width: 360, height: 640, name: "phone" },
];

async function main() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hue-chain-web-profile-"));
  const { server, port } = await serve(pageDir);
  const { browser, page } = await openBrowser(profile);
  try {
    await openGame(page, `http://127.0.0.1:${port}/index.html?mode=classic`);
    for (const size of SIZES) {
      await page.setViewport({ width: size.width, height: size.height, hasTouch: true, isMobile: true });
      await pause(1000);
      await shoot(page, shotDir, "resized_" + size.name);
      // The cell in the third row and column, where the design area stretched over the page
      // puts it.
      const dot = await patchSize(page, (cellX(2) * size.width) / 640,
        ((960 - cellY(2)) * size.height) / 960);
      const expected = 44 * Math.min(size.width / 640, size.height / 960);
      if (Math.abs(dot.width - dot.height) > 3)
        fail(`at ${size.width} x ${size.height} a dot is ${dot.width} x ${dot.height} pixels`);
      if (dot.width < expected * 0.8)
        fail(`at ${size.width} x ${size.height} no dot at its cell (${dot.width} pixels)`);
    }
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
