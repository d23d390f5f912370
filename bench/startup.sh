#!/usr/bin/env bash
# Start-up time (to the main window's first paint) and peak memory of the
# program against the yardstick (bench/yardstick.cpp: the plainest program
# showing the main window's content, with one hidden chart), both run in
# turn under the offscreen platform and under a private Xvfb. The program
# should stay within 1.15 times the yardstick on both. Times are the fastest
# of the runs, since whatever else the machine does only ever adds to them;
# memory is the median.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
program=$build/bench/bench_first_paint
yardstick=$build/bench/bench_yardstick
[ -x "$program" ] && [ -x "$yardstick" ] || { echo "build first: make bench" >&2; exit 2; }

# One run: "<microseconds> <peak RSS in KiB>".
measure() {
    local out start end
    out=$(mktemp)
    start=$(date +%s%N)
    /usr/bin/time -f '%M' -o "$out" "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo "$(( (end - start) / 1000 )) $(cat "$out")"
    rm -f "$out"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
fastest() { sort -n | head -1; }

compare() {
    local platform=$1 p y
    p=$(mktemp) y=$(mktemp)
    measure "$program" >/dev/null; measure "$yardstick" >/dev/null   # warm the caches
    for _ in $(seq "$runs"); do
        measure "$program" >>"$p"
        measure "$yardstick" >>"$y"
    done
    local pt yt pm ym
    pt=$(cut -d' ' -f1 "$p" | fastest); yt=$(cut -d' ' -f1 "$y" | fastest)
    pm=$(cut -d' ' -f2 "$p" | median); ym=$(cut -d' ' -f2 "$y" | median)
    awk -v platform="$platform" -v pt="$pt" -v yt="$yt" -v pm="$pm" -v ym="$ym" 'BEGIN {
        printf "%-9s first paint %6.1f ms vs %6.1f ms  ratio %.3f   peak memory %7d KiB vs %7d KiB  ratio %.3f\n",
               platform, pt / 1000, yt / 1000, pt / yt, pm, ym, pm / ym }'
    rm -f "$p" "$y"
}

echo "program (six windows) vs yardstick (the main window's content in one window, one hidden chart); $runs runs each"
QT_QPA_PLATFORM=offscreen compare offscreen

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
read -r -t 10 display <&"$displayfd"
DISPLAY=:$display QT_QPA_PLATFORM=xcb compare xvfb
