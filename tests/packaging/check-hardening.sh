#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# check-hardening.sh <program> <its build type> <work folder>
#
# The program as this tree built it passes hardening-check (fortified calls only where the build
# type optimises). Then a probe with the same settings
# (hardening/) is built in every build type, and with a packager's flags: each protection is in
# place by default, and a flag the packager gives, for or against a protection, is what the probe
# gets. Prints what it finds; fails on the first surprise.
set -euo pipefail
# hardening-check, readelf and the compiler speak English here, whatever the builder's language:
# their messages and headings are what this script reads.
export LC_ALL=C.UTF-8
unset LANGUAGE
program=$1
program_type=$2
work=$3
here=$(cd "$(dirname "$0")" && pwd)
failed=0

check() { # description, then a command that must succeed
    local what=$1
    shift
    if "$@"; then
        echo "ok: $what"
    else
        echo "FAILED: $what"
        failed=1
    fi
}

# Each of these reads the probe's ELF headers, dynamic section and imported symbols.
bind_now() { readelf -d "$1" | grep -Eq '\(FLAGS\).*BIND_NOW|\(FLAGS_1\).*NOW'; }
relro() { readelf -lW "$1" | grep -q GNU_RELRO; }
pie() { readelf -d "$1" | grep -Eq '\(FLAGS_1\).*PIE'; }
imports() { readelf --dyn-syms -W "$1" | grep -q " $2"; }
lacks() { ! "$@"; }

# probe <name> <build type> [VAR=value...]: configures and builds the probe in work/<name>.
probe() {
    local name=$1 type=$2
    shift 2
    rm -rf "${work:?}/$name"
    env "$@" cmake -S "$here/hardening" -B "$work/$name" -G Ninja -DCMAKE_BUILD_TYPE="$type" \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$work/$name.log" 2>&1 &&
        cmake --build "$work/$name" >>"$work/$name.log" 2>&1 ||
        { cat "$work/$name.log"; return 1; }
    echo "$work/$name/probe"
}

mkdir -p "$work"

if command -v hardening-check >/dev/null; then
    # Debian 12's own start files (Scrt1.o, crti.o) carry no IBT/SHSTK note, so no program linked
    # there gets one, and hardening-check cannot see -fcf-protection; the code has it (endbr64).
    unoptimised=()
    [ "$program_type" = Debug ] && unoptimised=(--nofortify)
    check "hardening-check on $(basename "$program") ($program_type)" \
        hardening-check --nocfprotection "${unoptimised[@]}" --quiet "$program"
    check "control-flow protection in the code of $(basename "$program")" \
        bash -c "objdump -d '$program' | grep -q endbr64"
else
    echo "hardening-check is not installed (./dev.sh installs devscripts); skipped for the program"
fi

for type in Debug RelWithDebInfo Release MinSizeRel; do
    p=$(probe "$type" "$type")
    check "$type: immediate binding" bind_now "$p"
    check "$type: read-only relocations" relro "$p"
    check "$type: position-independent executable" pie "$p"
    check "$type: stack protector" imports "$p" __stack_chk_fail
    # glibc fortifies only optimised code: Debug, at -O0, goes without.
    if [ "$type" != Debug ]; then
        check "$type: fortified copy" imports "$p" __strcpy_chk
    fi
done

# Debian's build flags, FORTIFY level 2 among them: kept as they are, and no warning that a
# second level redefines it (warnings are errors here).
if command -v dpkg-buildflags >/dev/null; then
    p=$(probe debian None CXXFLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
        LDFLAGS="$(dpkg-buildflags --get LDFLAGS)")
    check "Debian's flags: immediate binding" bind_now "$p"
    check "Debian's flags: fortified copy" imports "$p" __strcpy_chk
    check "Debian's flags: no second FORTIFY level" \
        bash -c "! grep -q 'FORTIFY_SOURCE=3' '$work/debian/build.ninja'"
fi

# A packager's -z now stays (a -z lazy of ours used to undo it in Release).
p=$(probe now Release LDFLAGS=-Wl,-z,now)
check "LDFLAGS=-Wl,-z,now: immediate binding" bind_now "$p"

# And a packager's choice against a protection wins over ours.
p=$(probe against Release LDFLAGS=-Wl,-z,lazy CXXFLAGS="-fno-stack-protector -D_FORTIFY_SOURCE=0")
check "LDFLAGS=-Wl,-z,lazy: lazy binding" lacks bind_now "$p"
check "CXXFLAGS=-fno-stack-protector: no stack protector" lacks imports "$p" __stack_chk_fail
check "CXXFLAGS=-D_FORTIFY_SOURCE=0: no fortified copy" lacks imports "$p" __strcpy_chk

exit $failed
