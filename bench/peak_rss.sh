#!/usr/bin/env bash
# Peak resident memory of the game (release build, software renderer, headless) over a scripted
# session: bench/session.replay, about 20 s of play with several chains.
#
#     bench/peak_rss.sh [BUILD_DIR]          (default: build/release)
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:-build/release}"
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}"
/usr/bin/time -f "%M" -o "$data/peak" "$build/hue-chain" --headless --fixed-step --size 640x960 \
    --data-dir "$data/game" --replay "$here/session.replay" >/dev/null
echo "peak resident memory: $(( $(cat "$data/peak") / 1024 )) MB ($(cat "$data/peak") kB)"
