#!/usr/bin/env python3
"""Start-up of the headless game, from process start to the first frame with the whole board on
screen, with its breakdown, against the bare SDL2 program in bench/bare that does the same
initialisation and decodes the same images and sounds one after another.

    bench/startup.py [BUILD_DIR] [--runs N]      (default: build/release, 15 runs)

Each run gets a fresh data directory, as on a first start. Medians are printed."""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

GAME_LINE = re.compile(r"start-up ([\d.]+) ms to the first frame: before SDL ([\d.]+), "
                       r"init ([\d.]+), fonts ([\d.]+), launch ([\d.]+), first frame ([\d.]+)")
LOAD_LINE = re.compile(r"sounds ([\d.]+) ms, database ([\d.]+) ms, images ([\d.]+) ms")
BARE_LINE = re.compile(r"bare start-up ([\d.]+) ms: init ([\d.]+), fonts ([\d.]+), "
                       r"sounds ([\d.]+), images ([\d.]+), first frame ([\d.]+)")


def timed_run(command, wanted):
    """Runs the command; the wall time from spawning it to the line matching `wanted`, and the
    text of every line up to it."""
    env = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, env=env)
    lines = []
    elapsed = None
    for line in process.stdout:
        lines.append(line)
        if elapsed is None and wanted.search(line):
            elapsed = (time.perf_counter() - start) * 1000
    process.wait()
    if elapsed is None:
        sys.exit("no start-up line from %s:\n%s" % (command[0], "".join(lines)))
    return elapsed, "".join(lines)


def median_of(rows, key):
    return statistics.median(row[key] for row in rows)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    game = os.path.join(args.build, "hue-chain")
    bare = os.path.join(args.build, "bench", "bare", "bare_startup")
    resources = os.path.join(args.build, "Resources")

    games, bares = [], []
    for _ in range(args.runs):
        with tempfile.TemporaryDirectory() as data:
            wall, text = timed_run([game, "--headless", "--data-dir", data], GAME_LINE)
        g = GAME_LINE.search(text).groups()
        s = LOAD_LINE.search(text).groups()
        launch = float(g[4])
        sounds, database, images = map(float, s)
        games.append({"wall": wall, "init": float(g[2]), "fonts": float(g[3]),
                      "sounds": sounds, "database": database, "images": images,
                      "board": launch - sounds - database - images, "frame": float(g[5]),
                      "before main": wall - float(g[0])})
        wall, text = timed_run([bare, resources], BARE_LINE)
        b = list(map(float, BARE_LINE.search(text).groups()))
        bares.append({"wall": wall, "init": b[1], "fonts": b[2], "sounds": b[3],
                      "images": b[4], "frame": b[5], "before main": wall - b[0]})

    print("median of %d runs, milliseconds" % args.runs)
    print("%-34s %8s %8s" % ("", "game", "bare"))
    for key, label in [("before main", "process start to main()"),
                       ("init", "initialisation (SDL, renderer, sound)"),
                       ("fonts", "fonts"), ("sounds", "sounds (12 MP3 decoded)"),
                       ("database", "database (starter copied)"),
                       ("images", "images (77 decoded, uploaded)"),
                       ("board", "board built"), ("frame", "first frame drawn"),
                       ("wall", "process start to first frame")]:
        game_value = "%8.1f" % median_of(games, key)
        bare_value = "%8.1f" % median_of(bares, key) if key in bares[0] else "%8s" % "-"
        print("%-34s %s %s" % (label, game_value, bare_value))
    print("ratio game / bare: %.2f" % (median_of(games, "wall") / median_of(bares, "wall")))


if __name__ == "__main__":
    main()
