#!/usr/bin/env bash
# Mensuratrix developer commands. Each one first installs whatever this Debian machine lacks
# (through apt-get, with sudo when not root), then configures and builds into build/.
#
#   ./dev.sh run          build and start the program
#   ./dev.sh test         build and run the whole test suite headless; with CI=true also the
#                         sanitized suite and the fuzzers, one minute each (see below)
#   ./dev.sh test-sanitized  the whole suite built with AddressSanitizer and UBSan, in build-asan/
#   ./dev.sh fuzz [S]     the libFuzzer targets of fuzz/ (clang, in build-fuzz/), S seconds each
#   ./dev.sh screenshots  write a PNG of every window into docs/screenshots/
#   ./dev.sh bench [N]    start-up and memory benchmark under Xvfb, N runs (see bench/run.sh)
set -euo pipefail
cd "$(dirname "$0")"

build_packages=(cmake ninja-build g++ qt6-base-dev qt6-wayland libgl-dev fonts-liberation
                desktop-file-utils appstream dpkg-dev file)
# The display servers of the on-screen tests (tests/screen): X11 with a window manager, and a
# Wayland compositor with XWayland.
screen_packages=(xvfb openbox x11-utils weston xwayland)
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

build() {
    install_missing "${build_packages[@]}"
    [ -f build/CMakeCache.txt ] || cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
    cmake --build build
}

# The whole suite again, every target built with AddressSanitizer (leaks included) and
# UndefinedBehaviorSanitizer (cmake/Sanitizers.cmake); any report fails its test.
test_sanitized() {
    install_missing "${build_packages[@]}" "${screen_packages[@]}"
    [ -f build-asan/CMakeCache.txt ] ||
        cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DMENSURATRIX_SANITIZE=ON
    cmake --build build-asan
    (cd build-asan && QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)")
}

# Each fuzz target for the given seconds, all at once; new inputs go to build-fuzz/corpus/, a
# failing input to build-fuzz/artifacts/ (run the target with that file to replay it).
fuzz() {
    local seconds=$1 target pids=() failed=0 i
    install_missing "${build_packages[@]}" "${fuzz_packages[@]}"
    [ -f build-fuzz/CMakeCache.txt ] ||
        cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ \
            -DMENSURATRIX_FUZZ=ON -DBUILD_TESTING=OFF
    cmake --build build-fuzz --target fuzzers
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

case "${1:-}" in
run)
    build
    exec ./build/src/app/mensuratrix
    ;;
test)
    install_missing "${screen_packages[@]}"
    build
    cd build
    QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
    cd ..
    if [ "${CI:-}" = true ]; then
        echo "== The suite again, with AddressSanitizer and UndefinedBehaviorSanitizer (build-asan)"
        test_sanitized
        echo "== The fuzz targets, 60 seconds each (build-fuzz)"
        fuzz 60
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
    rm -rf docs/screenshots
    QT_QPA_PLATFORM=offscreen ./build/src/app/mensuratrix-screenshots docs/screenshots
    ;;
bench)
    install_missing "${build_packages[@]}" "${bench_packages[@]}"
    exec bench/run.sh "${2:-10}"
    ;;
*)
    echo "usage: $0 run | test | test-sanitized | fuzz [seconds] | screenshots | bench [N]" >&2
    exit 2
    ;;
esac
