#!/bin/sh

# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# usage: check-format.sh SOURCE_DIR CLANG_FORMAT VERSION
# Fails naming every C++ file (.cpp, .h) that git tracks in SOURCE_DIR and that CLANG_FORMAT, of
# the major VERSION, would change, with the change it would make; exits 77 (skipped) where that
# clang-format is missing or SOURCE_DIR is no git checkout of its own (a source package, which
# holds no developer's edits). The templates (*.in) are left alone: their @PLACEHOLDERS@ are no
# C++.
set -eu
source_dir=$1 clang_format=$2 version=$3

skip() {
    echo "SKIPPED: $*"
    exit 77
}
[ -n "$clang_format" ] && [ -x "$clang_format" ] ||
    skip "clang-format-$version is not installed (./dev.sh test installs it)"
found=$("$clang_format" --version)
case $found in
*" version $version."*) ;;
*) skip "$found is not clang-format $version, which the tree is formatted with" ;;
esac
command -v git >/dev/null || skip "git is not installed"
top=$(git -C "$source_dir" rev-parse --show-toplevel 2>/dev/null) ||
    skip "$source_dir is no git checkout"
[ "$(cd "$top" && pwd -P)" = "$(cd "$source_dir" && pwd -P)" ] ||
    skip "$source_dir is no git checkout of its own"

cd "$source_dir"
# Files deleted but not yet committed are gone from the disk; they are not checked.
files() {
    git ls-files -z -- '*.cpp' '*.h' |
        xargs -0 -r sh -c 'for f; do [ ! -e "$f" ] || printf "%s\0" "$f"; done' list
}
# One run over all of them answers quickly; only when it finds a drift is each file looked at.
files | xargs -0 -r "$clang_format" --style=file --dry-run --Werror 2>/dev/null && exit 0
echo "Not formatted as .clang-format says (fix with: $clang_format -i FILE):"
files | xargs -0 -r sh -c '
    clang_format=$1
    shift
    for file; do
        "$clang_format" --style=file "$file" |
            diff -u --label "$file" --label "$file, formatted" "$file" - || true
    done' check "$clang_format"
exit 1
