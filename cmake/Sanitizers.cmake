# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Checked builds, off by default. Included from the top-level CMakeLists.txt before any target.
#
# MENSURATRIX_SANITIZE: every target is built with AddressSanitizer (with leak checking) and
# UndefinedBehaviorSanitizer. Any report ends the program with a failure, so a test that makes
# one fails. `cmake --workflow --preset sanitized` builds this into build-asan and runs the whole
# suite.
#
# MENSURATRIX_FUZZ: the same sanitizers plus libFuzzer's coverage, and the fuzz targets of fuzz/.
# libFuzzer comes with clang only: configure with -DCMAKE_CXX_COMPILER=clang++ (the fuzz preset).
include_guard(GLOBAL)

option(MENSURATRIX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(MENSURATRIX_FUZZ "Build the libFuzzer targets of fuzz/ (clang), with the sanitizers" OFF)

if(MENSURATRIX_SANITIZE OR MENSURATRIX_FUZZ)
    # No recovery: the first report aborts. float-cast-overflow (a double too large for the
    # integer it is converted to) is not part of GCC's "undefined" group, so it is named.
    set(sanitizer_flags -fsanitize=address,undefined,float-cast-overflow
                        -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_compile_options(${sanitizer_flags})
    add_link_options(${sanitizer_flags})

    # ctest reads this file before it starts the tests, and the tests inherit its environment:
    # a plain `ctest` in the build directory runs with the same options as dev.sh.
    set(sanitizer_environment ${CMAKE_BINARY_DIR}/sanitizer-environment.cmake)
    file(WRITE ${sanitizer_environment}
         "set(ENV{ASAN_OPTIONS} \"detect_leaks=1:detect_stack_use_after_return=1:"
         "check_initialization_order=1:strict_init_order=1:abort_on_error=0\")\n"
         "set(ENV{LSAN_OPTIONS} \"suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp:"
         "print_suppressions=0\")\n"
         "set(ENV{UBSAN_OPTIONS} \"print_stacktrace=1:halt_on_error=1\")\n")
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY TEST_INCLUDE_FILES
                 ${sanitizer_environment})
endif()

if(MENSURATRIX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
        message(FATAL_ERROR "MENSURATRIX_FUZZ needs clang: -DCMAKE_CXX_COMPILER=clang++")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()
