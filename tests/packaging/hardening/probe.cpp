// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Code each protection shows itself in, built and inspected by check-hardening.sh, never run: a
// local array (the stack protector) and a copy into it of a length known only at run time, which
// the fortified build turns into __strcpy_chk, the check that stops an overflow.

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    char name[64];
    std::strcpy(name, argc > 0 ? argv[0] : "");
    std::printf("%s %d\n", name, argc);
    return 0;
}
