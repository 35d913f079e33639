# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Release build settings that help start-up. Included from the top-level CMakeLists.txt, and by
# bench/ before it adds the program, so that the benchmark's bare window is built exactly like
# the program. Everything here is a directory property or a variable, which subdirectories
# inherit; the guard keeps a second inclusion from adding the flags twice.
#
# The release build (the benchmark's; see CMakePresets.json) is of CMake's MinSizeRel type:
# optimised for size (-Os) rather than speed. The program's own code computes
# little (the work is Qt's), and smaller code is fewer pages of the executable to read and keep
# resident when the program starts and when a window first opens.
include_guard(GLOBAL)

set(release_configs "$<CONFIG:Release,MinSizeRel>")

# No debug assertions: Qt's own CMake package defines QT_NO_DEBUG in every configuration but
# Debug, which compiles Q_ASSERT and Q_ASSERT_X to nothing, and CMake's Release flags carry
# -DNDEBUG, which does the same for assert(). Nothing to add; this says where they come from.

# Only the Qt modules the program calls into are linked: Core, Gui and Widgets (see the
# find_package in the top-level CMakeLists.txt). Qt6::Gui's link interface also names libGL and
# libOpenGL, which the program never calls. With --as-needed a library is recorded in the
# executable only when the executable uses a symbol of it, so the dynamic loader opens and
# relocates nothing on the program's behalf that it does not use. In every build type: the
# Debian package (type None, Debian's flags) depends on no more libraries than the program uses.
add_link_options(LINKER:--as-needed)

# Every function and every variable in a section of its own, and the linker drops the sections
# nothing refers to: the executable keeps only the code the program can reach, and start-up
# maps, relocates and pages in less of it.
add_compile_options("$<${release_configs}:-ffunction-sections;-fdata-sections>")
add_link_options("$<${release_configs}:LINKER:--gc-sections>")

# The linker optimises the executable's symbol hash table, which shortens each symbol lookup the
# dynamic loader makes while binding.
add_link_options("$<${release_configs}:LINKER:-O1>")
