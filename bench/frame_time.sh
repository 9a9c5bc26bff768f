#!/usr/bin/env bash
# The board's frame while all 36 dots fall (software renderer) at each measured frame size against
# the floor at that size (a bare SDL2 loop drawing the same textures at the same places, stretched
# as the game stretches them), and their ratio.
#
#     bench/frame_time.sh [BUILD_DIR]        (default: build/release)
set -euo pipefail
build="${1:-build/release}"
export SDL_AUDIODRIVER="${SDL_AUDIODRIVER:-dummy}" SDL_VIDEODRIVER="${SDL_VIDEODRIVER:-dummy}"
"$build/bench/board_frame_bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
    --benchmark_format=csv 2>/dev/null | awk -F, '
    /_median"?,/ {
        gsub(/"/, "", $1); split($1, part, "/"); sub(/_median$/, "", part[3])
        size = part[2] "x" part[3]
        if (!(size in seen)) { seen[size] = 1; order[++count] = size }
        t[part[1], size] = $3
    }
    END {
        printf "%-10s %12s %12s %7s\n", "frame", "board us", "floor us", "ratio"
        for (i = 1; i <= count; ++i) {
            size = order[i]
            board = t["BM_BoardWhileDotsFall", size]; floor = t["BM_BareSdlLoop", size]
            printf "%-10s %12.1f %12.1f %7.2f\n", size, board, floor, board / floor
        }
    }'
