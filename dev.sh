#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Mensuratrix developer commands: what CMake's workflow presets (CMakePresets.json) and Debian's
# tools do not say by themselves. Each one first installs whatever this Debian machine lacks
# (through apt-get, with sudo when not root).
#
#   ./dev.sh run          build the program (preset normal, in build/) and start it
#   ./dev.sh test         the whole suite headless: cmake --workflow --preset normal; with CI=true
#                         also the sanitized and fuzz workflows, the package and the check that it
#                         builds reproducibly
#   ./dev.sh test-sanitized  the whole suite with AddressSanitizer and UBSan, in build-asan/
#   ./dev.sh fuzz [S]     the libFuzzer targets of fuzz/ (clang, in build-fuzz/), S seconds each
#   ./dev.sh screenshots [LANG]  write a PNG of every window into docs/screenshots/, or in the
#                         language LANG (de, fr, es) into docs/screenshots/LANG/
#   ./dev.sh bench [N]    start-up and memory benchmark under Xvfb, N runs (see bench/run.sh)
#   ./dev.sh package      the Debian package (debian/), source and binary, in build-package/,
#                         checked by lintian
#   ./dev.sh reproducible the package built once more from its source package in another folder,
#                         compared with build-package/
#   ./dev.sh annotate     an SPDX header for every file of ours that has none, then reuse lint
set -euo pipefail
cd "$(dirname "$0")"

# What the program's build and its tests need is one list: the Build-Depends of debian/control,
# the tests' marked <!nocheck>. Here is only what no package build uses, each for one command:
# the screen reader's test (tests/screenreader), Orca speaking through speech-dispatcher and
# espeak-ng on the accessibility bus, driven by typed keys: a desktop session's stack, which a
# package build does without (the test skips there);
screen_reader_packages=(orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng at-spi2-core
                        dbus xdotool python3-pyatspi)
# the formatting test (tests/format), which checks a git checkout, never a source package;
format_packages=(clang-format-14)
# the fuzz targets, built with clang and its libFuzzer runtime;
fuzz_packages=(clang libclang-rt-14-dev)
# lintian, which checks the package once built;
package_packages=(lintian)
# the benchmark: Xvfb and its X tools, xdotool to click, and libxcb for its own measuring tools.
bench_packages=(xvfb xdotool x11-utils libxcb1-dev)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

apt_get() {
    as_root env DEBIAN_FRONTEND=noninteractive apt-get -y -qq --no-install-recommends "$@"
}

# The Build-Depends of debian/control; with the profile nocheck, without those of the tests.
install_build_depends() { # [profile]
    local profile=()
    [ $# -gt 0 ] && profile=(-P "$1")
    command -v dpkg-checkbuilddeps >/dev/null && dpkg-checkbuilddeps "${profile[@]}" 2>/dev/null &&
        return 0
    echo "Installing the Build-Depends of debian/control"
    apt_get update
    apt_get build-dep "${profile[@]}" ./
}

install_missing() {
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    apt_get update
    apt_get install "${missing[@]}"
}

# A workflow preset: configure, build and test one tree, the tests on every core.
workflow() { # preset
    CTEST_PARALLEL_LEVEL=${CTEST_PARALLEL_LEVEL:-$(nproc)} cmake --workflow --preset "$1"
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
    install_build_depends
    install_missing "${package_packages[@]}"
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

# The package built once more, from the source package in build-package/ (made by ./dev.sh
# package first where there is none), unpacked in a new folder of another name and path, and its
# .deb, .dsc and source tarball compared byte for byte with build-package/'s; the folder is
# removed when they match. The tests change no byte of the package, so this build skips them.
reproducible() {
    local work name tree failed=0
    compgen -G 'build-package/*.dsc' >/dev/null ||
        DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" package >/dev/null
    work=$(mktemp -d)
    mkdir "$work/built-elsewhere"
    cp build-package/*.orig.tar.* "$work/built-elsewhere/" 2>/dev/null || true
    tree=$work/built-elsewhere/mensuratrix-$(dpkg-parsechangelog -S Version | sed 's/-[^-]*$//')
    dpkg-source --no-check -x build-package/*.dsc "$tree" >/dev/null
    (cd "$tree" &&
        DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" dpkg-buildpackage -us -uc --build=full) \
        >"$work/build.log" 2>&1 || { tail -n 100 "$work/build.log"; return 1; }
    for name in $(cd build-package && ls ./*.deb ./*.dsc ./*.tar.*); do
        if ! cmp "build-package/$name" "$work/built-elsewhere/$name"; then
            echo "The two builds differ: build-package/$name and $work/built-elsewhere/$name" >&2
            failed=1
        fi
    done
    if [ $failed -eq 0 ]; then
        echo "$(cd build-package && ls ./*.deb ./*.dsc ./*.tar.* | xargs -n1 basename | paste -sd ' ')" \
            "the same bytes from a second build"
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
    install_build_depends
    cmake --preset normal >/dev/null
    cmake --build --preset normal --target mensuratrix
    exec ./build/src/app/mensuratrix
    ;;
test)
    install_build_depends
    install_missing "${screen_reader_packages[@]}" "${format_packages[@]}"
    workflow normal
    if [ "${CI:-}" = true ]; then
        # Each kind of check once: the suites and the fuzzers ran, so the package skips the tests.
        install_missing "${fuzz_packages[@]}" "${package_packages[@]}"
        echo "== The suite again, with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)"
        workflow sanitized
        echo "== The fuzz targets over their corpus, then fuzzing a while (build-fuzz)"
        workflow fuzz
        echo "== The Debian package, checked by lintian (build-package)"
        DEB_BUILD_OPTIONS="nocheck ${DEB_BUILD_OPTIONS:-}" package
        echo "== The package built once more elsewhere, compared"
        reproducible
    fi
    ;;
test-sanitized)
    install_build_depends
    install_missing "${screen_reader_packages[@]}"
    workflow sanitized
    ;;
fuzz)
    install_build_depends nocheck
    install_missing "${fuzz_packages[@]}"
    cmake --preset fuzz -DMENSURATRIX_FUZZ_SECONDS="${2:-300}" >/dev/null
    cmake --build --preset fuzz
    ctest --preset fuzz --parallel "$(nproc)"
    ;;
screenshots)
    install_build_depends
    cmake --preset normal >/dev/null
    cmake --build --preset normal --target mensuratrix-screenshots
    language=${2:-en}
    folder=docs/screenshots
    [ "$language" = en ] || folder=docs/screenshots/$language
    rm -f "$folder"/*.png
    # In the language's own locale too (de_DE, fr_FR, es_ES), so that the pictures show its numbers.
    [ "$language" = en ] && locale=en_US.UTF-8 || locale=${language}_${language^^}.UTF-8
    LANGUAGE=$language QT_QPA_PLATFORM=offscreen env LC_ALL="$locale" ./build/src/app/mensuratrix-screenshots "$folder"
    ;;
bench)
    install_build_depends
    install_missing "${bench_packages[@]}"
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
