#!/usr/bin/env bash
# The board's frame while all 36 dots fall (software renderer, 640 x 960) against a bare SDL2 loop
# drawing the same textures at the same places, and their ratio.
#
#     bench/frame_time.sh [BUILD_DIR]        (default: build/release)
set -euo pipefail
build="${1:-build/release}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
"$build/bench/board_frame_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '
    /_median"?,/ { gsub(/"/, "", $1); name = $1; sub(/_median$/, "", name); t[name] = $3 }
    END {
        printf "board while dots fall: %8.1f us a frame (median)\n", t["BM_BoardWhileDotsFall"]
        printf "bare SDL2 loop:        %8.1f us a frame (median)\n", t["BM_BareSdlLoop"]
        printf "ratio board / bare:    %8.2f\n", t["BM_BoardWhileDotsFall"] / t["BM_BareSdlLoop"]
    }'
