#!/usr/bin/env python3
"""CPU time a still board costs: the desktop program on an arcade round (no clock runs) left
alone for a while once its first frame is up, headless and in a real window under Xvfb, against
a bare SDL2 window that draws once and waits; beside them a classic round in a window, whose
clock changes once a second. CPU-seconds per second of wall time, user and system together,
read from /proc. The headless program is kept running by a replay whose only line (a touch
cancelled that never went down) comes after the measure.

    bench/idle_cpu.py [BUILD_DIR] [--seconds S] [--runs N]   (default build/release, 10 s, 3 runs)

Xvfb is started once on a free display; the sound driver is SDL's dummy, as on a machine
without a sound card."""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

START_LINE = re.compile(r"start-up ([\d.]+) ms to the first frame")
# The board's opening fall is over well within this.
SETTLE_SECONDS = 2.0


def cpu_seconds(pid):
    with open("/proc/%d/stat" % pid) as f:
        fields = f.read().rsplit(")", 1)[1].split()
    # utime and stime, the 14th and 15th fields of the whole line.
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def idle_rate(command, env, seconds, wanted):
    process = subprocess.Popen(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               text=True, env=env)
    for line in process.stdout:
        if wanted is None or wanted.search(line):
            break
    time.sleep(SETTLE_SECONDS)
    before = cpu_seconds(process.pid)
    time.sleep(seconds)
    after = cpu_seconds(process.pid)
    process.kill()
    process.communicate()
    return (after - before) / seconds


def start_xvfb():
    for display in range(90, 140):
        if os.path.exists("/tmp/.X11-unix/X%d" % display):
            continue
        server = subprocess.Popen(["Xvfb", ":%d" % display, "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        for _ in range(50):
            if os.path.exists("/tmp/.X11-unix/X%d" % display):
                return server, ":%d" % display
            time.sleep(0.1)
        server.kill()
    sys.exit("no display for Xvfb")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--runs", type=int, default=3)
    args = parser.parse_args()
    server, display = start_xvfb()
    try:
        base = dict(os.environ, SDL_AUDIODRIVER="dummy")
        window = dict(base, DISPLAY=display)
        window.pop("SDL_VIDEODRIVER", None)
        game = os.path.join(args.build, "hue-chain")
        bare = os.path.join(args.build, "bench", "bare", "bare_idle")
        results = {"headless": [], "window": [], "bare window": [], "classic window": []}
        for _ in range(args.runs):
            with tempfile.TemporaryDirectory() as data:
                replay = os.path.join(data, "later.replay")
                with open(replay, "w") as f:
                    f.write("time %.0f cancel 9 0 0\n" % (SETTLE_SECONDS + args.seconds + 30))
                results["headless"].append(idle_rate(
                    [game, "--headless", "--mode", "arcade", "--data-dir",
                     os.path.join(data, "game"), "--replay", replay],
                    dict(base, SDL_VIDEODRIVER="dummy"), args.seconds, START_LINE))
            for mode, name in (("arcade", "window"), ("classic", "classic window")):
                with tempfile.TemporaryDirectory() as data:
                    results[name].append(idle_rate(
                        [game, "--mode", mode, "--data-dir", data], window, args.seconds,
                        START_LINE))
            results["bare window"].append(idle_rate([bare], window, args.seconds, None))
        print("still board, %d runs of %.0f s; CPU-s per second, median (range)" %
              (args.runs, args.seconds))
        for name, rates in results.items():
            print("%-15s %.3f (%.3f–%.3f)" % (name, statistics.median(rates), min(rates),
                                              max(rates)))
    finally:
        server.kill()
        server.wait()


if __name__ == "__main__":
    main()
