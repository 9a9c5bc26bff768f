#!/usr/bin/env python3
"""Start-up, frame time and peak memory of two release builds of the game, measured in
interleaved rounds on the same machine, so that a change to the engine or the game can be judged
by the ratio of the medians (after / before) rather than by two runs taken at different moments.

    bench/compare_builds.py BEFORE_BUILD AFTER_BUILD [--rounds N]     (default 9 rounds)

Each round runs, for each build in turn (the order alternates from round to round):
  start-up  process start to the first frame, the splash screen's (headless, first start);
  frame     the board's frame while all 36 dots fall at 640 x 960 (board_frame_bench);
  memory    peak resident memory over bench/session.replay (headless, fixed steps).
"""
import argparse
import os
import re
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
START_LINE = re.compile(r"start-up ([\d.]+) ms to the first frame")
ENVIRONMENT = dict(os.environ, SDL_AUDIODRIVER="dummy", SDL_VIDEODRIVER="dummy")


def start_up_ms(build):
    """Wall time from spawning the game to its start-up line (on either output stream)."""
    with tempfile.TemporaryDirectory() as data:
        start = time.perf_counter()
        process = subprocess.Popen([os.path.join(build, "hue-chain"), "--headless",
                                    "--data-dir", data], stdout=subprocess.PIPE,
                                   stderr=subprocess.STDOUT, text=True, env=ENVIRONMENT)
        elapsed = None
        for line in process.stdout:
            if elapsed is None and START_LINE.search(line):
                elapsed = (time.perf_counter() - start) * 1000
        process.wait()
    if elapsed is None:
        sys.exit("no start-up line from %s" % build)
    return elapsed


def frame_us(build):
    """Median frame of the falling board over five repetitions, in microseconds."""
    output = subprocess.run([os.path.join(build, "bench", "board_frame_bench"),
                             "--benchmark_filter=BM_BoardWhileDotsFall/640/960$",
                             "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                             "--benchmark_format=csv"], capture_output=True, text=True,
                            env=ENVIRONMENT, check=True).stdout
    for row in output.splitlines():
        if "_median" in row:
            return float(row.split(",")[2])
    sys.exit("no median from board_frame_bench of %s" % build)


def peak_memory_mb(build):
    with tempfile.TemporaryDirectory() as data:
        peak_file = os.path.join(data, "peak")
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak_file,
                        os.path.join(build, "hue-chain"), "--headless", "--fixed-step",
                        "--size", "640x960", "--data-dir", os.path.join(data, "game"),
                        "--replay", os.path.join(HERE, "session.replay")],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=ENVIRONMENT,
                       check=True)
        with open(peak_file) as f:
            return int(f.read().split()[-1]) / 1024


MEASURES = [("start-up", "ms", start_up_ms), ("frame", "us", frame_us),
            ("memory", "MB", peak_memory_mb)]


def spread(values):
    quartiles = statistics.quantiles(values, n=4)
    return "IQR %.1f–%.1f, range %.1f–%.1f" % (quartiles[0], quartiles[2], min(values),
                                                max(values))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("before")
    parser.add_argument("after")
    parser.add_argument("--rounds", type=int, default=9)
    args = parser.parse_args()
    builds = {"before": args.before, "after": args.after}
    results = {name: {measure: [] for measure, _, _ in MEASURES} for name in builds}
    for round_number in range(args.rounds):
        order = ["before", "after"] if round_number % 2 == 0 else ["after", "before"]
        for measure, _, run in MEASURES:
            for name in order:
                results[name][measure].append(run(builds[name]))
        print("round %d of %d done" % (round_number + 1, args.rounds), file=sys.stderr)

    print("%d interleaved rounds; medians with their spread" % args.rounds)
    for measure, unit, _ in MEASURES:
        before = results["before"][measure]
        after = results["after"][measure]
        ratios = [a / b for a, b in zip(after, before)]
        print("%-9s before %8.1f %s (%s)" % (measure, statistics.median(before), unit,
                                            spread(before)))
        print("%-9s after  %8.1f %s (%s)" % ("", statistics.median(after), unit, spread(after)))
        print("%-9s ratio of medians after/before %.3f; per-round ratios %.3f–%.3f" %
              ("", statistics.median(after) / statistics.median(before), min(ratios),
               max(ratios)))


if __name__ == "__main__":
    main()
