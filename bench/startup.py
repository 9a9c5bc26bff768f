#!/usr/bin/env python3
"""Start-up of the headless game, from process start to the home menu's first frame (the first
frame drawn once the splash screen has given way), with its breakdown, against the bare SDL2
program in bench/bare that does the same work the same way: the same initialisation, the splash
picture, the sounds decoded on a thread of their own beside the pictures, the starter database
copied into a fresh data folder and forced to the disk, the 77 pictures on as
many threads as the game's decoder has, the 62 the splash waits for, the home menu's pictures
loaded by name, one frame.

    bench/startup.py [BUILD_DIR] [--runs N]      (default: build/release, 15 runs)

Each run is one round: the game on the real clock (what a player gets), the game with
--fixed-step (every frame first waits for the pictures asked for before it, so the home menu is
the first frame), and the bare program, in an order that turns from round to round. Each game run
gets a fresh data directory, as on a first start. Medians are printed with their spread, and the
ratios game / bare with the spread of the rounds' own ratios."""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

FIRST_LINE = re.compile(r"start-up ([\d.]+) ms to the first frame: before SDL ([\d.]+), "
                        r"init ([\d.]+), fonts ([\d.]+), launch ([\d.]+), first frame ([\d.]+)")
HOME_LINE = re.compile(r"start-up ([\d.]+) ms to the second scene's first frame: "
                       r"frames before it ([\d.]+), its frame ([\d.]+)")
BARE_LINE = re.compile(r"bare start-up ([\d.]+) ms to the home frame: init ([\d.]+), "
                       r"fonts ([\d.]+), splash ([\d.]+), loads ([\d.]+), "
                       r"home pictures ([\d.]+), home frame ([\d.]+)")
ENVIRONMENT = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))

ROWS = [("before main", "process start to main()"),
        ("init", "initialisation (SDL, renderer, sound)"),
        ("fonts", "fonts"),
        ("splash", "splash built and its frame drawn"),
        ("loads", "to the 62nd picture (frames meanwhile)"),
        ("home", "home frame (its pictures, drawing)"),
        ("wall", "process start to the home frame")]


def timed_run(command, wanted, stop):
    """Runs the command; the wall time from spawning it to the line matching `wanted`, and the
    text of every line up to it. With `stop`, the program is asked to quit once the line is in."""
    start = time.perf_counter()
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, env=ENVIRONMENT)
    lines = []
    elapsed = None
    for line in process.stdout:
        lines.append(line)
        if elapsed is None and wanted.search(line):
            elapsed = (time.perf_counter() - start) * 1000
            if stop:
                process.terminate()
    process.wait()
    if elapsed is None:
        sys.exit("no start-up line from %s:\n%s" % (command[0], "".join(lines)))
    return elapsed, "".join(lines)


def game_run(game, fixed_step):
    with tempfile.TemporaryDirectory() as data:
        # Headless, the program ends after its first frame once it has nothing left to do: a
        # screenshot far ahead keeps it going; it is stopped at the home menu's line.
        command = [game, "--headless", "--data-dir", os.path.join(data, "game"),
                   "--screenshot", os.path.join(data, "unused.png"), "--at", "60"]
        if fixed_step:
            command.append("--fixed-step")
        wall, text = timed_run(command, HOME_LINE, stop=True)
    first = list(map(float, FIRST_LINE.search(text).groups()))
    home = list(map(float, HOME_LINE.search(text).groups()))
    launch, first_frame = first[4], first[5]
    frames_before = home[1]
    # With a fixed step the home menu is the first frame: nothing is drawn before it.
    shown_first = frames_before > 0
    return {"wall": wall, "before main": wall - home[0], "init": first[2], "fonts": first[3],
            "splash": launch + (first_frame if shown_first else 0),
            "loads": frames_before - first_frame if shown_first else 0.0, "home": home[2]}


def bare_run(bare, resources, starter):
    with tempfile.TemporaryDirectory() as data:
        wall, text = timed_run([bare, resources, starter, data], BARE_LINE, stop=False)
    b = list(map(float, BARE_LINE.search(text).groups()))
    return {"wall": wall, "before main": wall - b[0], "init": b[1], "fonts": b[2],
            "splash": b[3], "loads": b[4], "home": b[5] + b[6]}


def spread(values, places=1):
    quartiles = statistics.quantiles(values, n=4)
    return "IQR {0:.{4}f}–{1:.{4}f}, range {2:.{4}f}–{3:.{4}f}".format(
        quartiles[0], quartiles[2], min(values), max(values), places)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--runs", type=int, default=15)
    args = parser.parse_args()
    game = os.path.join(args.build, "hue-chain")
    bare = os.path.join(args.build, "bench", "bare", "bare_startup")
    resources = os.path.join(args.build, "Resources")
    starter = os.path.join(args.build, "starter", "_info.bin")

    programs = [("game", lambda: game_run(game, False)),
                ("fixed", lambda: game_run(game, True)),
                ("bare", lambda: bare_run(bare, resources, starter))]
    results = {name: [] for name, _ in programs}
    for round_number in range(args.runs):
        shift = round_number % len(programs)
        for name, run in programs[shift:] + programs[:shift]:
            results[name].append(run())
        print("round %d of %d done" % (round_number + 1, args.runs), file=sys.stderr)

    print("median of %d interleaved rounds, milliseconds" % args.runs)
    print("%-40s %8s %8s %8s" % ("", "game", "fixed", "bare"))
    for key, label in ROWS:
        print("%-40s %s" % (label, " ".join("%8.1f" % statistics.median(r[key] for r in
                                                                       results[name])
                                            for name, _ in programs)))
    walls = {name: [r["wall"] for r in rows] for name, rows in results.items()}
    for name in walls:
        print("%-5s wall %8.1f ms (%s)" % (name, statistics.median(walls[name]),
                                           spread(walls[name])))
    for name, label in [("game", "real clock"), ("fixed", "--fixed-step")]:
        ratios = [g / b for g, b in zip(walls[name], walls["bare"])]
        print("ratio game (%s) / bare: %.2f of the medians; per round median %.2f, %s" %
              (label, statistics.median(walls[name]) / statistics.median(walls["bare"]),
               statistics.median(ratios), spread(ratios, 2)))


if __name__ == "__main__":
    main()
