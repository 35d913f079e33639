# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Fails when a file of src/ includes a header of a higher layer than its own, or a library links
# one of a higher layer, naming each. Run as:
#   cmake -DSOURCE_DIR=<src> -DCORE_SOURCES=<list> -DLIBRARY_LINKS=<list> -P check-layers.cmake
#
# The layers, lowest first: 0 the core (numbers, computations, the windows' ids, the language
# lookup; no widgets), 1 the forms runtime, 2 the companion windows, 3 the program's windows,
# 4 the program itself. A folder may hold core files beside its widgets: those are layer 0.
cmake_minimum_required(VERSION 3.25)

set(layer_core 0)
set(layer_numtext 0)
set(layer_files 0)
set(layer_language 0)
set(layer_ui 1)
set(layer_help 2)
set(layer_figure 2)
set(layer_worksheet 2)
set(layer_calculator 3)
set(layer_geometry 3)
set(layer_conversions 3)
set(layer_info 3)
set(layer_app 4)

file(STRINGS ${CORE_SOURCES} core_files)
set(core_relative)
foreach(file IN LISTS core_files)
    if(NOT IS_ABSOLUTE ${file})
        continue()
    endif()
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${file})
    list(APPEND core_relative ${relative})
endforeach()

# The layer of a file given by its path under src/ ("figure/figure.h"); empty when unknown.
function(layer_of path out)
    if(path IN_LIST core_relative)
        set(${out} 0 PARENT_SCOPE)
        return()
    endif()
    string(REGEX MATCH "^[^/]+" folder ${path})
    if(DEFINED layer_${folder})
        set(${out} ${layer_${folder}} PARENT_SCOPE)
    else()
        set(${out} "" PARENT_SCOPE)
    endif()
endfunction()

file(GLOB_RECURSE sources RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/*.h ${SOURCE_DIR}/*.cpp
    ${SOURCE_DIR}/*.h.in)
set(upward)
foreach(source IN LISTS sources)
    layer_of(${source} own)
    if(own STREQUAL "")
        # A file beside the folders (the build settings' template) includes nothing of them; a
        # folder of its own needs its layer above.
        if(source MATCHES "/")
            list(APPEND upward "${source} lies in a folder that has no layer here")
        endif()
        continue()
    endif()
    file(STRINGS ${SOURCE_DIR}/${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
    foreach(line IN LISTS includes)
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" included "${line}")
        if(NOT EXISTS ${SOURCE_DIR}/${included})
            continue() # a generated header or one beside the file
        endif()
        layer_of(${included} theirs)
        if(NOT theirs STREQUAL "" AND theirs GREATER own)
            list(APPEND upward "${source} (layer ${own}) includes ${included} (layer ${theirs})")
        endif()
    endforeach()
endforeach()

# The libraries' layers, as their folders'.
set(library_layer_mensuratrix_core 0)
set(library_layer_mensuratrix_language 0)
set(library_layer_mensuratrix_announce 1)
set(library_layer_mensuratrix_placement 1)
set(library_layer_mensuratrix_colours 1)
set(library_layer_mensuratrix_ui 1)
set(library_layer_mensuratrix_help 2)
set(library_layer_mensuratrix_figure 2)
set(library_layer_mensuratrix_figurewindow 2)
set(library_layer_mensuratrix_worksheet 2)
set(library_layer_mensuratrix_calculator 3)
set(library_layer_mensuratrix_geometry 3)
set(library_layer_mensuratrix_conversions 3)
set(library_layer_mensuratrix_info 3)
set(library_layer_mensuratrix_windows 4)
file(STRINGS ${LIBRARY_LINKS} link_lines)
foreach(line IN LISTS link_lines)
    string(REGEX REPLACE ":.*" "" library "${line}")
    string(REGEX REPLACE "^[^:]*:" "" linked "${line}")
    string(REPLACE "," ";" linked "${linked}")
    foreach(dependency IN LISTS linked)
        if(DEFINED library_layer_${dependency}
           AND library_layer_${dependency} GREATER library_layer_${library})
            set(from "${library} (layer ${library_layer_${library}})")
            list(APPEND upward "${from} links ${dependency} (layer ${library_layer_${dependency}})")
        endif()
    endforeach()
endforeach()

list(LENGTH sources checked)
if(upward)
    list(JOIN upward "\n  " listed)
    message(FATAL_ERROR "Includes and links from a lower layer to a higher one:\n  ${listed}")
endif()
message(STATUS "${checked} files of src/ include no header of a layer above their own")
