#!/usr/bin/env bash
# What a first visit to the game's page downloads: each file the page and its service worker
# fetch, raw and gzip-compressed (as a server that compresses would send it), and the total.
#
#     bench/web_download_size.sh [PAGE_DIR]      (default: build/web/page)
set -euo pipefail
cd "$(dirname "$0")/.."
page="${1:-build/web/page}"
files=(index.html index.js index.wasm index.data manifest.webmanifest service-worker.js icon-256.png)
raw_total=0
gzip_total=0
printf "%-22s %10s %10s\n" file bytes gzip
for file in "${files[@]}"; do
    raw=$(stat -c %s "$page/$file")
    packed=$(gzip -9c "$page/$file" | wc -c)
    raw_total=$((raw_total + raw))
    gzip_total=$((gzip_total + packed))
    printf "%-22s %10d %10d\n" "$file" "$raw" "$packed"
done
printf "%-22s %10d %10d\n" total "$raw_total" "$gzip_total"
