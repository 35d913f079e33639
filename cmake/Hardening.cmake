# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Hardening of every build type, as Debian builds its packages: stack protector, fortified libc
# calls, stack clash protection, control-flow protection, a position-independent executable, and
# relocations bound at start and then made read-only. Included from the top-level CMakeLists.txt,
# and by bench/ before its bare window, so that both are built alike.
#
# Whoever builds the program has the last word: a flag of each kind is added only when the
# flags given to CMake (CXXFLAGS and LDFLAGS, or CMAKE_CXX_FLAGS and CMAKE_EXE_LINKER_FLAGS)
# hold none of that kind. A packager's -D_FORTIFY_SOURCE=2, -fno-stack-protector or -Wl,-z,lazy
# therefore stays as it was given.
include_guard(GLOBAL)
include(CheckCXXCompilerFlag)
include(CheckCXXSourceCompiles)
include(CheckPIESupported)

string(TOUPPER "${CMAKE_BUILD_TYPE}" build_type)
set(given_compile_flags "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${build_type}}")
set(given_link_flags "${CMAKE_EXE_LINKER_FLAGS} ${CMAKE_EXE_LINKER_FLAGS_${build_type}}")

# mensuratrix_harden_compile(<regex of the flags of this kind> <flag>): adds <flag> to every
# compilation unless a given flag matches the regex or the compiler does not know <flag>.
function(mensuratrix_harden_compile kind flag)
    if(given_compile_flags MATCHES "${kind}")
        return()
    endif()
    string(MAKE_C_IDENTIFIER "hardening${flag}" known)
    check_cxx_compiler_flag("${flag}" ${known})
    if(${known})
        add_compile_options("${flag}")
    endif()
endfunction()

mensuratrix_harden_compile("-f(no-)?stack-protector" -fstack-protector-strong)
mensuratrix_harden_compile("-f(no-)?stack-clash-protection" -fstack-clash-protection)
# Intel's CET: compilers for other processors refuse the flag, and the check leaves it out.
mensuratrix_harden_compile("-f(no-)?cf-protection" -fcf-protection)

# Fortified libc calls need the optimiser, which tells the sizes the checks compare: without it
# glibc warns and checks nothing, so Debug builds at -O0 go without. Level 3 checks sizes known
# only at run time too; compilers that lack __builtin_dynamic_object_size get level 2.
string(REGEX MATCHALL "(^| )-O[^ ]*" optimisation_flags "${given_compile_flags}")
list(POP_BACK optimisation_flags last_optimisation_flag)
if(NOT given_compile_flags MATCHES "_FORTIFY_SOURCE" AND last_optimisation_flag
   AND NOT last_optimisation_flag MATCHES "-O0$")
    set(CMAKE_REQUIRED_FLAGS "-O2")
    check_cxx_source_compiles([[
        #if !__has_builtin(__builtin_dynamic_object_size)
        #error "no dynamic object sizes"
        #endif
        int main() {}]] MENSURATRIX_HAS_FORTIFY_3)
    unset(CMAKE_REQUIRED_FLAGS)
    if(MENSURATRIX_HAS_FORTIFY_3)
        add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=3)
    else()
        add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2)
    endif()
endif()

# A position-independent executable, so that the loader places it at a random address.
if(NOT "${given_compile_flags} ${given_link_flags}" MATCHES "-f?no-pie|-fno-PIE")
    check_pie_supported(LANGUAGES CXX)
    set(CMAKE_POSITION_INDEPENDENT_CODE ON)
endif()

# Relocations read-only after start (relro), and every symbol bound before main() runs (now), so
# that no writable table of function addresses is left while the program runs.
if(NOT given_link_flags MATCHES "-z[, ]*(-Wl,)?(no)?relro")
    add_link_options(LINKER:-z,relro)
endif()
if(NOT given_link_flags MATCHES "-z[, ]*(-Wl,)?(now|lazy)")
    add_link_options(LINKER:-z,now)
endif()
