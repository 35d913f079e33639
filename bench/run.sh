#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The start-up and memory benchmark; `./dev.sh bench [N]` installs what it needs and runs this.
#
#   bench/run.sh [N]     N interleaved start-ups of each program, default 10
#
# The program speaks the language LANGUAGE names, English when it is unset: LANGUAGE=de
# ./dev.sh bench 30 measures it in German (the floor loads no translation in any language).
#
# Builds the program in release mode into build-release/ and the floor (a bare Qt window of the
# main menu's size, compiled and linked with the same settings), the launcher and the window
# benchmark into build-bench/. Then, under one Xvfb server without a window manager:
#   1. starts the floor and the program alternately N times each (after one untimed start of
#      each, which fills the file cache), from spawn until the first window is mapped, and reads
#      VmRSS and VmHWM one second after mapping; prints median, minimum and maximum per program
#      and the ratio of the program's medians to the floor's;
#   2. runs the window benchmark: every other window opened and closed, per-window times from
#      Show to exposed, and the memory after ten rounds against its start-up figure;
#   3. runs the worksheet benchmark: Clear, Undo, Delete, Copy All, the exports and Print of a
#      worksheet of 10,000 entries, the end of the program after its last change, and a flood.
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-10}"
[[ "$runs" =~ ^[1-9][0-9]*$ ]] || { echo "usage: $0 [N]" >&2; exit 2; }

# The program as its release preset builds it (optimised for size, see CMakePresets.json), and
# the floor and the tools in the same build type, even where a tree was configured otherwise.
cmake --preset release >/dev/null
cmake --build --preset release --target mensuratrix >/dev/null
generator=(-G Ninja)
[ -f build-bench/CMakeCache.txt ] && generator=()
cmake -S bench -B build-bench "${generator[@]}" -DCMAKE_BUILD_TYPE=MinSizeRel \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
cmake --build build-bench >/dev/null

program=build-release/src/app/mensuratrix
floor=build-bench/mensuratrix-floor
launch=build-bench/mensuratrix-launch

# One X server for everything; -displayfd picks a free display number and writes it out.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
export DISPLAY=":$(head -n1 "$work/display")"
xdpyinfo >/dev/null
# The same environment for both programs: the X server and the C locale, nothing of the session.
export QT_QPA_PLATFORM=xcb LC_ALL=C.UTF-8
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_STYLE_OVERRIDE QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_DEBUG_PLUGINS

"$launch" "$floor" >/dev/null
"$launch" "$program" >/dev/null
for i in $(seq "$runs"); do
    # Alternate which one goes first, so neither always follows the other.
    if [ $((i % 2)) -eq 1 ]; then order=(floor program); else order=(program floor); fi
    for which in "${order[@]}"; do
        "$launch" "${!which}" >>"$work/$which"
    done
done

# Median, minimum and maximum of column $2 of file $1.
stats() {
    cut -d' ' -f"$2" "$1" | sort -g | awk '{ v[NR] = $1 }
        END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2
              printf "%s %s %s\n", m, v[1], v[NR] }'
}
report() { # label file column scale
    read -r med min max < <(stats "$2" "$3")
    awk -v l="$1" -v a="$med" -v b="$min" -v c="$max" -v s="$4" \
        'BEGIN { printf "  %-26s %9.2f %9.2f %9.2f\n", l, a / s, b / s, c / s }'
}
ratio() { # column
    local f p
    f=$(stats "$work/floor" "$1" | cut -d' ' -f1)
    p=$(stats "$work/program" "$1" | cut -d' ' -f1)
    awk -v f="$f" -v p="$p" 'BEGIN { printf "%.2f", p / f }'
}

echo "Start-up under Xvfb, $runs interleaved runs each, LANGUAGE=${LANGUAGE:-}: spawn to first"
echo "window mapped; memory one second after mapping."
printf "  %-26s %9s %9s %9s\n" "" median min max
for which in floor program; do
    name=$([ "$which" = floor ] && echo "bare Qt window" || echo "Mensuratrix")
    report "$name, ms" "$work/$which" 1 1
    report "$name, VmRSS MiB" "$work/$which" 2 1024
    report "$name, VmHWM MiB" "$work/$which" 3 1024
done
echo "  Mensuratrix / bare window (medians): start-up $(ratio 1), VmRSS $(ratio 2)," \
    "VmHWM $(ratio 3)   (targets: at most 1.10)"
echo
build-bench/mensuratrix-windowbench 10
echo
build-bench/mensuratrix-worksheetbench
