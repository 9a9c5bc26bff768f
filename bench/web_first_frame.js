// From navigation to the home menu's first frame in the page, in headless Chromium on this
// machine: cold (a fresh browser and profile, everything from the server), from the service
// worker's cache (the same profile's next visit), and cold in a browser already running (a fresh
// private browser context, its caches empty, in a browser whose GPU process has already drawn
// another page with a WebGL context and shaders of its own), each RUNS times, with the median
// and the spread, and the median time of each step of the start the page marks on its timeline
// (the last, "home-menu-shown", when the frame with the home menu has been drawn).
//
//     node bench/web_first_frame.js [PAGE_DIR] [RUNS]     (default: build/web/page, 7)
"use strict";

const fs = require("fs");
const os = require("os");
const path = require("path");
const { serve, openBrowser, preparePage } = require("../tests/web/page_driver.js");

const pageDir = path.resolve(process.argv[2] || "build/web/page");
const runs = Number(process.argv[3] || 7);

// The steps of the start the page marks on its timeline, in their order.
const STEPS = ["game-started", "saves-read", "pictures-decoded",
  "starter-looked-at", "canvas-opened", "game-launched",
  "splash-shown", "home-menu-shown"];

// Milliseconds from the navigation's start to the home menu's mark, and to each step's.
async function toHomeMenu(page, url) {
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName("home-menu-shown").length > 0,
    { timeout: 30000, polling: 20 });
  const steps = await page.evaluate((names) => names.map((name) => {
    const mark = performance.getEntriesByName(name)[0];
    return mark ? mark.startTime : null;
  }), STEPS);
  return { total: steps[steps.length - 1], steps };
}

// Another page's WebGL drawing, with a shader of its own, finished before the game's visit.
const OTHER_WEBGL_PAGE = `<canvas id="c" width="64" height="64"></canvas><script>
  const gl = document.getElementById("c").getContext("webgl");
  const shader = (type, text) => {
    const made = gl.createShader(type);
    gl.shaderSource(made, text);
    gl.compileShader(made);
    return made;
  };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER,
    "attribute vec2 p; void main() { gl_Position = vec4(p, 0.0, 1.0); }"));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER,
    "precision mediump float; void main() { gl_FragColor = vec4(0.2, 0.6, 0.9, 1.0); }"));
  gl.linkProgram(program);
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 3, -1, -1, 3]), gl.STATIC_DRAW);
  gl.enableVertexAttribArray(0);
  gl.vertexAttribPointer(0, 2, gl.FLOAT, false, 0, 0);
  gl.drawArrays(gl.TRIANGLES, 0, 3);
  const pixel = new Uint8Array(4);
  gl.readPixels(32, 32, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
  window.drawn = pixel[2] > 200;
</script>`;

// A fresh browser with a fresh profile for `use`, closed and its profile removed afterwards.
async function inFreshBrowser(use) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "hue-first-frame-"));
  const { browser, page } = await openBrowser(profile);
  try {
    return await use(browser, page);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// The first visit and the next one, from the service worker's cache, in a fresh browser.
function coldAndCached(url) {
  return inFreshBrowser(async (browser, page) => {
    const cold = await toHomeMenu(page, url);
    // The worker has cached the whole build before it takes over.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cached = await toHomeMenu(page, url);
    const fromWorker = await page.evaluate(() => Boolean(navigator.serviceWorker.controller));
    if (!fromWorker) throw new Error("the second visit did not come from the service worker");
    return { cold, cached };
  });
}

// The game's first visit in a fresh private context of a browser that has just drawn another
// page with WebGL.
function inRunningBrowser(url) {
  return inFreshBrowser(async (browser, other) => {
    await other.setContent(OTHER_WEBGL_PAGE);
    await other.waitForFunction("window.drawn === true", { timeout: 30000 });
    const context = await browser.createBrowserContext();
    const page = await preparePage(await context.newPage());
    return toHomeMenu(page, url);
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// Each step's median time since navigation, over the runs; a step an older page does not mark
// is left out.
function breakdown(runs) {
  return STEPS.map((name, i) => [name, runs.map((run) => run.steps[i])])
    .filter(([, times]) => times.every((time) => time !== null))
    .map(([name, times]) => `${name} ${median(times).toFixed(0)}`)
    .join(", ");
}

function summary(runs) {
  const sorted = runs.map((run) => run.total).sort((a, b) => a - b);
  return `median ${median(sorted).toFixed(0)} ms, spread ${sorted[0].toFixed(0)} to ` +
    `${sorted[sorted.length - 1].toFixed(0)} ms over ${sorted.length} runs\n  ` +
    `medians since navigation (ms): ${breakdown(runs)}`;
}

async function main() {
  const { server, port } = await serve(pageDir);
  const url = `http://127.0.0.1:${port}/index.html`;
  const cold = [];
  const cached = [];
  const running = [];
  try {
    for (let run = 0; run < runs; ++run) {
      const first = await coldAndCached(url);
      cold.push(first.cold);
      cached.push(first.cached);
      running.push(await inRunningBrowser(url));
      console.log(`run ${run + 1}: cold ${cold[run].total.toFixed(0)} ms, ` +
        `cached ${cached[run].total.toFixed(0)} ms, ` +
        `cold in a running browser ${running[run].total.toFixed(0)} ms`);
    }
  } finally {
    server.kill();
  }
  console.log(`cold:   ${summary(cold)}`);
  console.log(`cached: ${summary(cached)}`);
  console.log(`cold in a running browser: ${summary(running)}`);
}

main().catch((error) => {
  console.error(error);
  process.exit(1);
});
