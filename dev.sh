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
#   ./dev.sh package      the Debian package (debian/), source and binary, in build-package/,
#                         checked by lintian
#   ./dev.sh reproducible the package built twice from HEAD in two other folders, compared
#   ./dev.sh annotate     an SPDX header for every file of ours that has none, then reuse lint
set -euo pipefail
cd "$(dirname "$0")"

# qt6-base-dev brings Qt Print Support too (libqt6printsupport6), which the worksheet prints with.
# Qt's translation tools (lupdate, lrelease and their CMake package) build the translations;
# Qt's own translations give the standard dialogs' buttons in the user's language.
build_packages=(cmake ninja-build g++ qt6-base-dev qt6-wayland libgl-dev fonts-liberation
                desktop-file-utils appstream dpkg-dev git
                qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
# The display servers of the on-screen tests (tests/screen): X11 with a window manager, and a
# Wayland compositor with XWayland.
screen_packages=(xvfb openbox x11-utils weston xwayland)
# The screen reader's test (tests/screenreader): Orca speaking through speech-dispatcher and
# espeak-ng, on the accessibility bus, driven by typed keys.
screen_reader_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core
                        dbus xdotool python3-pyatspi)
# The tests' checkers: licences (reuse), the manual page (man), hardening-check (devscripts),
# the stacks of a program stuck on screen (gdb), the text of the PDFs the worksheet writes
# (pdftotext, poppler-utils).
test_packages=(reuse man-db devscripts gdb poppler-utils)
# dpkg-buildpackage's own needs and the test checkers that debian/control's Build-Depends name
# (the rest of them are build_packages), and lintian.
package_packages=(build-essential debhelper reuse man-db lintian)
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
    install_missing "${build_packages[@]}" "${screen_packages[@]}" "${screen_reader_packages[@]}"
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

# The Debian package, source and binary, built from debian/ as a Debian developer builds it:
# dpkg-buildpackage on a copy of the tree in build-package/mensuratrix-<upstream version>/ (its
# files as they are now, without build folders or what git ignores), beside the upstream tarball
# that README.md's command makes from HEAD, with Debian's flags and the test suite under
# dh_auto_test; then lintian, pedantic, over both. Outside git (a tree unpacked from an archive)
# the upstream tarball is the one beside the tree, in its parent folder. The results (.dsc, the
# two tarballs, .deb, .changes) land in build-package/; prints the .deb's path. Every date in them
# is the one of debian/changelog, and the build path is mapped out of the program, so the same
# tree built in another folder gives the same bytes. DEB_BUILD_OPTIONS passes through (nocheck
# skips the tests).
package() {
    install_missing "${build_packages[@]}" "${package_packages[@]}"
    local version upstream tree orig
    version=$(dpkg-parsechangelog -S Version)
    upstream=${version%-*}
    orig=mensuratrix_$upstream.orig.tar.xz
    rm -rf build-package
    tree=build-package/mensuratrix-$upstream
    mkdir -p "$tree"
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        # The upstream sources are HEAD's: a change outside debian/ must be committed first.
        if [ -n "$(git status --porcelain -- . ':!debian')" ]; then
            echo "Changes outside debian/ are not committed; the upstream tarball is HEAD's:" >&2
            git status --short -- . ':!debian' >&2
            return 1
        fi
        git archive --prefix="mensuratrix-$upstream/" HEAD -- . ':!debian' | xz >"build-package/$orig"
        git ls-files -z --cached --others --exclude-standard |
            xargs -0 -r sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' copy |
            tar --null -T - -c | tar -x -C "$tree"
    else
        if [ ! -f "../$orig" ]; then
            echo "No upstream tarball ../$orig (README.md, \"Install, start, uninstall\")" >&2
            return 1
        fi
        cp "../$orig" build-package/
        tar -c --exclude='./build*' --exclude='./obj-*' . | tar -x -C "$tree"
    fi
    (cd "$tree" && dpkg-buildpackage -us -uc --build=full) >build-package/build.log 2>&1 || {
        tail -n 100 build-package/build.log
        echo "dpkg-buildpackage failed; the whole log: build-package/build.log" >&2
        return 1
    }
    lintian --pedantic --display-info --fail-on error,warning,info,pedantic \
        "build-package/mensuratrix_${version}_$(dpkg --print-architecture).changes"
    echo "build-package/mensuratrix_${version}_$(dpkg --print-architecture).deb"
}

# The package built from HEAD twice, in two new folders of different names, beside the one
# upstream tarball of HEAD, and compared byte for byte, source and binary; the folders are
# removed when they match. The tests ran in ./dev.sh package already and change no byte of it,
# so these two builds skip them.
reproducible() {
    local work name commit failed=0 upstream
    work=$(mktemp -d)
    commit=$(git rev-parse HEAD)
    upstream=$(dpkg-parsechangelog -S Version)
    upstream=${upstream%-*}
    git archive --prefix="mensuratrix-$upstream/" "$commit" -- . ':!debian' |
        xz >"$work/mensuratrix_$upstream.orig.tar.xz"
    for copy in first second-place; do
        mkdir "$work/$copy"
        git archive "$commit" | tar -x -C "$work/$copy"
        (cd "$work/$copy" && DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" ./dev.sh package >/dev/null)
    done
    for name in $(cd "$work/first/build-package" && ls ./*.deb ./*.dsc ./*.tar.*); do
        if ! cmp "$work/first/build-package/$name" "$work/second-place/build-package/$name"; then
            echo "The two builds differ: $work/first/build-package/$name and $work/second-place/build-package/$name" >&2
            failed=1
        fi
    done
    if [ $failed -eq 0 ]; then
        echo "$(cd "$work/first/build-package" && ls ./*.deb ./*.dsc ./*.tar.* | xargs -n1 basename | tr '\n' ' ')" \
            "the same bytes from two builds of ${commit:0:7}"
        rm -rf "$work"
    fi
    return $failed
}

# An SPDX header (the copyright of The Mensuratrix authors, the licence) for every file in git
# that lacks one, in the two-line form of .reuse/templates/mensuratrix.jinja2; files that have one
# are left alone, so it is safe to run again after a merge. Pictures, seed inputs, AUTHORS and
# debian/ are declared in .reuse/dep5 instead.
annotate() {
    install_missing reuse
    local header gpl=(--license=GPL-3.0-or-later)
    header=(--copyright="The Mensuratrix authors" --year=2026 --template=mensuratrix --skip-existing)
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
            ':!:*.bmp' ':!:*.svg' ':!:fuzz/corpus/*' ':!:AUTHORS' ':!:debian/*' ':!:translations/*' |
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
    install_missing "${screen_packages[@]}" "${screen_reader_packages[@]}" "${test_packages[@]}"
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
    # In the language's own locale too (de_DE, fr_FR, es_ES), so that the pictures show its numbers.
    [ "$language" = en ] && locale=en_US.UTF-8 || locale=${language}_${language^^}.UTF-8
    LANGUAGE=$language QT_QPA_PLATFORM=offscreen env LC_ALL="$locale" ./build/src/app/mensuratrix-screenshots "$folder"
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
