#!/usr/bin/env python3
"""The board's frame while all 36 dots fall (software renderer) against the floor at each
measured frame size (a bare SDL2 loop drawing the same textures at the same places, stretched as
the game stretches them), and their ratio. The machine is shared, so the two are run one right
after the other at each size, in rounds, their order swapped every round: a burst of load then
lands on both of a pair. Per size: the median of the round's game and floor times, and the
median ratio with its lowest and highest over the rounds. The busiest frame of a round, which
has no floor, is reported on its own line beneath.

    bench/frame_time.py [BUILD_DIR] [--rounds N] [--min-time S]   (default build/release, 7, 0.3)
"""
import argparse
import csv
import io
import os
import statistics
import subprocess
import sys

SIZES = [(320, 480), (640, 960), (1080, 1920), (1280, 1920), (2160, 3840)]
GAME = "BM_BoardWhileDotsFall"
FLOOR = "BM_BareSdlLoop"
BUSIEST = "BM_BusiestRoundFrame"


def microseconds(bench, name, min_time, env):
    """The real time per frame of the one benchmark named exactly."""
    out = subprocess.run([bench, "--benchmark_filter=^%s$" % name, "--benchmark_format=csv",
                          "--benchmark_min_time=%g" % min_time],
                         stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, env=env,
                         check=True).stdout
    rows = [row for row in csv.reader(io.StringIO(out[out.index("name,"):]))]
    header = rows[0]
    for row in rows[1:]:
        if row and row[0] == name:
            return float(row[header.index("real_time")])
    sys.exit("no result for %s" % name)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/release")
    parser.add_argument("--rounds", type=int, default=7)
    parser.add_argument("--min-time", type=float, default=0.3)
    args = parser.parse_args()
    bench = os.path.join(args.build, "bench", "board_frame_bench")
    env = dict(os.environ)
    env.setdefault("SDL_AUDIODRIVER", "dummy")
    env.setdefault("SDL_VIDEODRIVER", "dummy")

    times = {(name, size): [] for name in (GAME, FLOOR) for size in SIZES}
    ratios = {size: [] for size in SIZES}
    busiest = []
    for round_ in range(args.rounds):
        for size in SIZES:
            pair = (GAME, FLOOR) if round_ % 2 == 0 else (FLOOR, GAME)
            measured = {}
            for name in pair:
                measured[name] = microseconds(bench, "%s/%d/%d" % (name, *size), args.min_time,
                                              env)
                times[(name, size)].append(measured[name])
            ratios[size].append(measured[GAME] / measured[FLOOR])
        busiest.append(microseconds(bench, BUSIEST, args.min_time, env))

    print("%d interleaved rounds; medians, ratio spread lowest-highest" % args.rounds)
    print("%-10s %10s %10s %7s %15s" % ("frame", "board us", "floor us", "ratio", "spread"))
    for size in SIZES:
        print("%-10s %10.1f %10.1f %7.2f %7.2f-%-7.2f" %
              ("%dx%d" % size, statistics.median(times[(GAME, size)]),
               statistics.median(times[(FLOOR, size)]), statistics.median(ratios[size]),
               min(ratios[size]), max(ratios[size])))
    print("busiest round frame (640x960): %.1f us, %.1f-%.1f" %
          (statistics.median(busiest), min(busiest), max(busiest)))


if __name__ == "__main__":
    main()
