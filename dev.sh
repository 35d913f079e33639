#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Mensuratrix developer commands. Each one first installs whatever this Debian machine lacks
# (through apt-get, with sudo when not root), then configures and builds into build/.
#
#   ./dev.sh run          build and start the program
#   ./dev.sh test         build and run the whole test suite headless; with CI=true also the
#                         sanitized suite, the fuzzers (one minute each), the package and the
#                         check that it builds reproducibly (see below)
#   ./dev.sh test-sanitized  the whole suite built with AddressSanitizer and UBSan, in build-asan/
#   ./dev.sh fuzz [S]     the libFuzzer targets of fuzz/ (clang, in build-fuzz/), S seconds each
#   ./dev.sh screenshots [LANG]  write a PNG of every window into docs/screenshots/, or in the
#                         language LANG (de, fr, es) into docs/screenshots/LANG/
#   ./dev.sh bench [N]    start-up and memory benchmark under Xvfb, N runs (see bench/run.sh)
#   ./dev.sh package      a Release build in build-package/, its .deb, checked by lintian
#   ./dev.sh reproducible the package built twice from HEAD in two other folders, compared
#   ./dev.sh annotate     an SPDX header for every file of ours that has none, then reuse lint
set -euo pipefail
cd "$(dirname "$0")"

# qt6-base-dev brings Qt Print Support too (libqt6printsupport6), which the worksheet prints with.
# Qt's translation tools (lupdate, lrelease and their CMake package) build the translations;
# Qt's own translations give the standard dialogs' buttons in the user's language. Qt SVG saves a
# figure as a drawing.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-svg-dev qt6-wayland libgl-dev fonts-liberation
                desktop-file-utils appstream dpkg-dev file help2man git
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The display servers of the on-screen tests (tests/screen): X11 with a window manager, and a
# Wayland compositor with XWayland.
screen_packages=(xvfb openbox x11-utils weston xwayland)
# The tests' checkers: licences (reuse), the manual page (man), hardening-check (devscripts),
# the stacks of a program stuck on screen (gdb), the text of the PDFs the worksheet writes
# (pdftotext, poppler-utils).
test_packages=(reuse man-db devscripts gdb poppler-utils)
package_packages=(lintian)
bench_packages=(xvfb xdotool x11-utils libxcb1-dev)
fuzz_packages=(clang libclang-rt-14-dev)

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# Every tree dev.sh builds is configured by a preset of CMakePresets.json, in which warnings are
# errors (someone else's build only warns); a tree configured before takes the preset's settings.
configure() { # preset
    cmake --preset "$1" >/dev/null
}

build() {
    install_missing "${build_packages[@]}"
    configure normal
    cmake --build --preset normal
}

# The whole suite again, every target built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer (cmake/Sanitizers.cmake); any report fails its test.
test_sanitized() {
    install_missing "${build_packages[@]}" "${screen_packages[@]}"
    configure sanitized
    cmake --build --preset sanitized
    ctest --preset sanitized --parallel "$(nproc)"
}

# Each fuzz target for the given seconds, all at once; new inputs go to build-fuzz/corpus/, a
# failing input to build-fuzz/artifacts/ (run the target with that file to replay it).
fuzz() {
    local seconds=$1 target pids=() failed=0 i
    install_missing "${build_packages[@]}" "${fuzz_packages[@]}"
    configure fuzz
    cmake --build --preset fuzz
    local targets=(fuzz/corpus/*/)
    targets=("${targets[@]%/}")
    targets=("${targets[@]#fuzz/corpus/}")
    mkdir -p build-fuzz/artifacts
    for target in "${targets[@]}"; do
        mkdir -p "build-fuzz/corpus/$target"
        "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 \
            -artifact_prefix="build-fuzz/artifacts/$target-" "build-fuzz/corpus/$target" \
            "fuzz/corpus/$target" >"build-fuzz/$target.log" 2>&1 &
        pids+=($!)
    done
    for i in "${!targets[@]}"; do
        target=${targets[$i]}
        if wait "${pids[$i]}"; then
            echo "$target: $(grep '^Done [0-9]* runs' "build-fuzz/$target.log")"
        else
            failed=1
            echo "$target FAILED (log: build-fuzz/$target.log):"
            grep -v '^#[0-9]\|^INFO:' "build-fuzz/$target.log" | head -80
        fi
    done
    return $failed
}

# The time of the commit the tree is at, for SOURCE_DATE_EPOCH, as Debian's reproducible builds
# set it from the changelog: every date and time stamp in the package is this one.
commit_time() {
    git log -1 --format=%ct 2>/dev/null || date +%s
}

# A Release tree of its own, its .deb, and lintian over the .deb; prints the .deb's path. The
# build path is mapped out of the program, so that the same commit built in another folder gives
# the same bytes.
package() {
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(commit_time)}
    cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
        -DBUILD_TESTING=OFF -DCMAKE_COMPILE_WARNING_AS_ERROR=ON \
        -DCMAKE_CXX_FLAGS="${CXXFLAGS:-} -ffile-prefix-map=$PWD=." >/dev/null
    cmake --build build-package
    rm -f build-package/mensuratrix_*.deb
    (cd build-package && cpack -G DEB >/dev/null)
    local deb
    deb=$(echo build-package/mensuratrix_*.deb)
    lintian --pedantic --display-info --fail-on error,warning,info,pedantic "$deb"
    echo "$deb"
}

# The package built from HEAD twice, in two new folders of different names, and compared byte
# for byte; the folders are removed when they match.
reproducible() {
    local work first second
    work=$(mktemp -d)
    export SOURCE_DATE_EPOCH=${SOURCE_DATE_EPOCH:-$(commit_time)}
    for copy in first second-place; do
        mkdir "$work/$copy"
        git archive HEAD | tar -x -C "$work/$copy"
        (cd "$work/$copy" && ./dev.sh package >/dev/null)
    done
    first=$(echo "$work"/first/build-package/mensuratrix_*.deb)
    second=$(echo "$work"/second-place/build-package/mensuratrix_*.deb)
    if cmp "$first" "$second"; then
        echo "$(basename "$first"): the same bytes from two builds of $(git rev-parse --short HEAD)"
        rm -rf "$work"
    else
        echo "The two packages differ: $first $second" >&2
        return 1
    fi
}

# An SPDX header (copyright of the author build setting's name, licence) for every file in git
# that lacks one, in the two-line form of .reuse/templates/mensuratrix.jinja2; files that have one
# are left alone, so it is safe to run again after a merge. Pictures, seed inputs and the Debian
# templates are declared in .reuse/dep5 instead.
annotate() {
    install_missing reuse
    local author header gpl=(--license=GPL-3.0-or-later)
    author=$(sed -n 's/^set(MENSURATRIX_AUTHOR_NAME "\([^"]*\)".*/\1/p' cmake/Settings.cmake)
    header=(--copyright="$author" --year=2026 --template=mensuratrix --skip-existing)
    {
        # The desktop entry and the metainfo are CC0-1.0.
        reuse annotate "${header[@]}" --license=CC0-1.0 --style=python packaging/mensuratrix.desktop.in
        reuse annotate "${header[@]}" --license=CC0-1.0 --style=html packaging/mensuratrix.metainfo.xml.in
        # Files whose names do not tell reuse how they comment.
        git ls-files -z '*.h.in' '*.cpp.in' |
            xargs -0 -r reuse annotate "${header[@]}" "${gpl[@]}" --style=c
        git ls-files -z .ci/run .clang-format '*.supp' |
            xargs -0 -r reuse annotate "${header[@]}" "${gpl[@]}" --style=python
        git ls-files -z -- . ':!:LICENSES/*' ':!:.reuse/*' ':!:packaging/*.in' ':!:*.png' \
            ':!:*.bmp' ':!:*.svg' ':!:fuzz/corpus/*' |
            xargs -0 -r reuse annotate "${header[@]}" "${gpl[@]}" --skip-unrecognised
    } | { grep -v '^Skipped' || true; }
    reuse lint
}

case "${1:-}" in
run)
    build
    exec ./build/src/app/mensuratrix
    ;;
test)
    install_missing "${screen_packages[@]}" "${test_packages[@]}"
    build
    ctest --preset normal --parallel "$(nproc)"
    if [ "${CI:-}" = true ]; then
        echo "== The suite again, with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)"
        test_sanitized
        echo "== The fuzz targets, 60 seconds each (build-fuzz)"
        fuzz 60
        echo "== The Debian package, checked by lintian (build-package)"
        package
        echo "== The package built twice from HEAD in two folders, compared"
        reproducible
    fi
    ;;
test-sanitized)
    test_sanitized
    ;;
fuzz)
    fuzz "${2:-60}"
    ;;
screenshots)
    build
    language=${2:-en}
    folder=docs/screenshots
    [ "$language" = en ] || folder=docs/screenshots/$language
    rm -f "$folder"/*.png
    LANGUAGE=$language QT_QPA_PLATFORM=offscreen ./build/src/app/mensuratrix-screenshots "$folder"
    ;;
bench)
    install_missing "${build_packages[@]}" "${bench_packages[@]}"
    exec bench/run.sh "${2:-10}"
    ;;
package)
    package
    ;;
reproducible)
    reproducible
    ;;
annotate)
    # reuse may add a header to this very script while it runs: leave before bash reads on.
    annotate
    exit
    ;;
*)
    echo "usage: $0 run | test | test-sanitized | fuzz [seconds] | screenshots [de|fr|es] | bench [N] |" \
        "package | reproducible | annotate" >&2
    exit 2
    ;;
esac
