#!/usr/bin/env bash
# Mensuratrix developer commands. Each one first installs whatever this Debian machine lacks
# (through apt-get, with sudo when not root), then configures and builds into build/.
#
#   ./dev.sh run          build and start the program
#   ./dev.sh test         build and run the whole test suite headless
#   ./dev.sh screenshots  write a PNG of every window into docs/screenshots/
#   ./dev.sh bench [N]    start-up and memory benchmark under Xvfb, N runs (see bench/run.sh)
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake ninja-build g++ qt6-base-dev libgl-dev fonts-liberation
                desktop-file-utils appstream dpkg-dev file)
bench_packages=(xvfb xdotool x11-utils libxcb1-dev)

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

build() {
    install_missing "${build_packages[@]}"
    [ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build
}

case "${1:-}" in
run)
    build
    exec ./build/src/app/mensuratrix
    ;;
test)
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    ;;
screenshots)
    build
    rm -rf docs/screenshots
    QT_QPA_PLATFORM=offscreen ./build/src/app/mensuratrix-screenshots docs/screenshots
    ;;
bench)
    install_missing "${build_packages[@]}" "${bench_packages[@]}"
    exec bench/run.sh "${2:-10}"
    ;;
*)
    echo "usage: $0 run | test | screenshots | bench [N]" >&2
    exit 2
    ;;
esac
