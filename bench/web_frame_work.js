// The main loop's own work per frame (update and draw, the drawing handed to WebGL included)
// while the 36 dots of a reshuffled board fall, timed inside the page by the web shell, against
// the same measure of the desktop build in its software renderer (bench/refresh_fall_bench, the
// same rounds): RUNS classic rounds, each in a fresh profile with the starter database, each
// using its two reshuffles at the 360 x 640 frame of the page tests.
//
//     node bench/web_frame_work.js [PAGE_DIR] [DESKTOP_BENCH] [RUNS]
//         (default: build/web/page, build/release/bench/refresh_fall_bench, 7)
"use strict";

const { execFileSync } = require("child_process");
const fs = require("fs");
const os = require("os");
const path = require("path");
const {
  serve, openBrowser, openGame, waitForBoard, boardColours, alike, pause,
} = require("../tests/web/page_driver.js");

const pageDir = path.resolve(process.argv[2] || "build/web/page");
const desktopBench = path.resolve(process.argv[3] || "build/release/bench/refresh_fall_bench");
const runs = Number(process.argv[4] || 7);

// The reshuffle button on the page; a fall lasts 0.4 s.
const RESHUFFLE = { x: 95, y: 610 };
const FALL_MS = 400;
const RESHUFFLES = 2;

const at = (sorted, share) => sorted[Math.floor(share * (sorted.length - 1))];

async function main() {
  const { server, port } = await serve(pageDir);
  const frames = [];
  try {
    for (let run = 0; run < runs; ++run) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hue-frame-work-"));
      const { browser, page } = await openBrowser(profile);
      try {
        await openGame(page, `http://127.0.0.1:${port}/index.html?mode=classic`);
        await waitForBoard(page);
        // The player's first act opens the page's sound, and its effects decode over the frames
        // after it; a key the game ignores does it before the falls are timed.
        await page.keyboard.press("Shift");
        await pause(1000);
        for (let reshuffle = 0; reshuffle < RESHUFFLES; ++reshuffle) {
          const before = await boardColours(page);
          const tapped = await page.evaluate(() => {
            window.gameState.frameWork = [];
            return performance.now();
          });
          await page.touchscreen.tap(RESHUFFLE.x, RESHUFFLE.y);
          await pause(FALL_MS + 600);
          const work = await page.evaluate(() => window.gameState.frameWork);
          // The fall starts with the first frame after the tap reached the game.
          const first = work.findIndex(([start]) => start > tapped);
          const fall = work.slice(first).filter(([start]) => start - work[first][0] < FALL_MS);
          if (fall.length < 10) throw new Error(`only ${fall.length} frames of a fall were timed`);
          const after = await boardColours(page);
          if (after.every((colour, i) => alike(colour, before[i])))
            throw new Error("the reshuffle left the board as it was");
          frames.push(...fall.map(([, ms]) => ms));
          await pause(500);
        }
      } finally {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
      }
    }
  } finally {
    server.kill();
  }
  const sorted = frames.sort((a, b) => a - b);
  const web = at(sorted, 0.5);
  console.log(`web frame work: median ${web.toFixed(3)} ms, p10 ${at(sorted, 0.1).toFixed(3)} ms, ` +
    `p90 ${at(sorted, 0.9).toFixed(3)} ms over ${sorted.length} frames`);
  const desktop = execFileSync(desktopBench, [String(runs)], {
    env: { ...process.env, SDL_AUDIODRIVER: "dummy", SDL_VIDEODRIVER: "dummy" },
    stdio: ["ignore", "pipe", "ignore"],
  }).toString();
  const line = /frame work: median ([\d.]+) ms.*/.exec(desktop);
  if (!line) throw new Error("the desktop bench printed no frame work");
  console.log(`desktop ${line[0]}`);
  console.log(`ratio (web / desktop, medians): ${(web / Number(line[1])).toFixed(2)}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
