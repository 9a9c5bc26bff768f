#!/usr/bin/env python3
"""The work of start-up, counted: the instructions that the headless game's main thread and
bench/bare's bare_startup's execute from process start to their start-up lines, under valgrind's
callgrind. The wall time in startup.py moves by several per cent from
one batch of rounds to the next on a shared machine; this count hardly moves, so it tells whether
the game does more work than the bare to reach the home menu, apart from what the memory and the
kernel cost them.

    bench/startup_instructions.py [BUILD_DIR]      (default: build/release; needs valgrind)

The game runs with --fixed-step, so that its home menu is its first frame whatever valgrind's
slowness does to the clock. The decode threads are left out: how far they have gone with the 15
pictures decoded behind the home menu when the line is printed changes from run to run. callgrind writes the counts so far each time the program enters the
function that prints a line: the engine's log for the game, whose line for the home menu's frame
is found among its lines; printf for the bare, whose only line is its start-up line. The parts up
to that line are summed."""
import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HOME_LINE = re.compile(r"start-up [\d.]+ ms to the second scene's first frame")
BARE_LINE = re.compile(r"bare start-up [\d.]+ ms to the home frame")
ENVIRONMENT = dict(os.environ, SDL_AUDIODRIVER=os.environ.get("SDL_AUDIODRIVER", "dummy"))


def counted(command, dump_before, prefix, line, out):
    """The main thread's instructions up to the printing of `line`. A part is written to `out`.N
    each time the program prints a line that starts with `prefix`."""
    valgrind = ["valgrind", "--tool=callgrind", "--dump-before=" + dump_before,
                "--separate-threads=yes", "--callgrind-out-file=" + out]
    printed = subprocess.run(valgrind + command, stdout=subprocess.PIPE,
                             stderr=subprocess.STDOUT, text=True, env=ENVIRONMENT).stdout
    written = [text for text in printed.splitlines() if text.startswith(prefix)]
    at = next((i for i, text in enumerate(written) if line.search(text)), None)
    if at is None:
        sys.exit("no start-up line from %s:\n%s" % (command[0], printed))
    total = 0
    for part in range(1, at + 2):
        with open(out + ".%d-01" % part) as dump:
            total += int(re.search(r"^totals: (\d+)", dump.read(), re.M).group(1))
    return total


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("build", nargs="?", default="build/release")
    args = parser.parse_args()
    if not shutil.which("valgrind"):
        sys.exit("startup_instructions.py needs valgrind; tools/install-deps installs it")
    game = os.path.join(args.build, "hue-chain")
    bare = os.path.join(args.build, "bench", "bare", "bare_startup")
    resources = os.path.join(args.build, "Resources")
    starter = os.path.join(args.build, "starter", "_info.bin")

    with tempfile.TemporaryDirectory() as folder:
        # A screenshot at one second ends the headless game soon after its home menu.
        game_count = counted(
            [game, "--headless", "--fixed-step", "--data-dir", os.path.join(folder, "game"),
             "--screenshot", os.path.join(folder, "unused.png"), "--at", "1"],
            "engine::log(*", "engine: ", HOME_LINE, os.path.join(folder, "game.callgrind"))
        bare_count = counted([bare, resources, starter, os.path.join(folder, "bare")], "printf",
                             "bare start-up", BARE_LINE, os.path.join(folder, "bare.callgrind"))

    print("main thread's instructions from process start to the home menu's frame")
    print("game %.1f million, bare %.1f million: ratio game / bare %.3f" %
          (game_count / 1e6, bare_count / 1e6, game_count / bare_count))


if __name__ == "__main__":
    main()
