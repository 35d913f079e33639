# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Every target of ours compiles with these warnings. They stop the build only where
# CMAKE_COMPILE_WARNING_AS_ERROR is on, as dev.sh and CI configure it: someone else's build with
# a newer compiler, which may warn of more, still builds.
add_library(mensuratrix_warnings INTERFACE)
target_compile_options(mensuratrix_warnings INTERFACE -Wall -Wextra -Wpedantic)
