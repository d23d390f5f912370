#!/usr/bin/env bash
# Start-up time (from launch to the main window's first paint) and peak memory of the
# program against the yardstick (bench/yardstick.cpp: the barest program,
# one empty window and one hidden chart), run in pairs, one right after the
# other, under the offscreen platform and under a private Xvfb. Each pair
# gives a ratio, so a slow moment of the machine weighs on both sides; the
# report is the median of the paired ratios, with the median times and
# memories.
# Where the shared yardsticks stand beside the project (../shared/yardstick),
# the program is also paired with two of them, from launch to exit, as they
# print no moment of their own: the bare floor (plot_baseline: one labelled
# window and one hidden chart) and the same-text floor (text_baseline: the
# main window's texts painted in the same fonts, no widgets, layouts or
# model). The program should stay within 1.15 times the same-text floor.
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=${1:-build}
runs=${2:-21}
program=$build/bench/bench_first_paint
yardstick=$build/bench/bench_yardstick
[ -x "$program" ] && [ -x "$yardstick" ] || { echo "build first: make bench" >&2; exit 2; }

# One run: "<microseconds from launch to the first paint> <peak RSS in KiB>".
measure() {
    local out start painted
    out=$(mktemp)
    start=$(date +%s%N)
    painted=$(/usr/bin/time -f '%M' -o "$out" "$1" 2>/dev/null)
    echo "$(( (painted - start) / 1000 )) $(cat "$out")"
    rm -f "$out"
}

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

compare() {
    local platform=$1 p y
    p=$(mktemp) y=$(mktemp)
    measure "$program" >/dev/null; measure "$yardstick" >/dev/null   # warm the caches
    for _ in $(seq "$runs"); do
        measure "$program" >>"$p"
        measure "$yardstick" >>"$y"
    done
    local pt yt pm ym rt rm
    pt=$(cut -d' ' -f1 "$p" | median); yt=$(cut -d' ' -f1 "$y" | median)
    pm=$(cut -d' ' -f2 "$p" | median); ym=$(cut -d' ' -f2 "$y" | median)
    rt=$(paste -d' ' "$p" "$y" | awk '{ print $1 / $3 }' | median)
    rm=$(paste -d' ' "$p" "$y" | awk '{ print $2 / $4 }' | median)
    awk -v platform="$platform" -v pt="$pt" -v yt="$yt" -v pm="$pm" -v ym="$ym" -v rt="$rt" -v rm="$rm" 'BEGIN {
        printf "%-9s first paint %6.1f ms vs %6.1f ms  paired ratio %.3f   peak memory %7d KiB vs %7d KiB  paired ratio %.3f\n",
               platform, pt / 1000, yt / 1000, rt, pm, ym, rm }'
    rm -f "$p" "$y"
}

echo "program vs yardstick (one empty window, one hidden chart): medians of $runs pairs"
QT_QPA_PLATFORM=offscreen compare offscreen

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null' EXIT
read -r -t 10 display <&"$displayfd"
DISPLAY=:$display QT_QPA_PLATFORM=xcb compare xvfb

# Launch to exit, in microseconds: both programs end right after their first paint.
measure_to_exit() {
    local start end
    start=$(date +%s%N)
    "$1" >/dev/null 2>&1
    end=$(date +%s%N)
    echo $(( (end - start) / 1000 ))
}

floor_source=$(cd "$(dirname "$0")/../.." && pwd)/shared/yardstick
if [ -f "$floor_source/text_baseline.cpp" ]; then
    cmake -S "$floor_source" -B "$build/yardstick" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build "$build/yardstick" >/dev/null
    echo "program vs the shared yardsticks, launch to exit: medians of $runs pairs"
    for floor in plot_baseline text_baseline; do
        for platform in offscreen xcb; do
            p=$(mktemp) f=$(mktemp)
            export QT_QPA_PLATFORM=$platform DISPLAY=:$display
            measure_to_exit "$program" >/dev/null; measure_to_exit "$build/yardstick/$floor" >/dev/null
            for _ in $(seq "$runs"); do
                measure_to_exit "$program" >>"$p"
                measure_to_exit "$build/yardstick/$floor" >>"$f"
            done
            awk -v platform="$platform" -v floor="$floor" -v pt="$(median <"$p")" -v ft="$(median <"$f")" \
                -v rt="$(paste -d' ' "$p" "$f" | awk '{ print $1 / $2 }' | median)" 'BEGIN {
                printf "%-9s %6.1f ms vs %-13s %6.1f ms  paired ratio %.3f\n", platform, pt / 1000, floor, ft / 1000, rt }'
            rm -f "$p" "$f"
        done
    done
fi
