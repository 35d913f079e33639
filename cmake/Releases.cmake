# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# The release record, NEWS.md, read before project(): each "## <version> (<YYYY-MM-DD>)"
# heading opens a release, each "- " line below it opens one of its notes, and lines indented
# by two spaces continue the note. Sets
#   MENSURATRIX_VERSION            the newest release's version, the project's version
#   MENSURATRIX_RELEASE_DATE       its date, YYYY-MM-DD
#   MENSURATRIX_METAINFO_RELEASES  every release as AppStream <release> elements with their notes
# Nothing here reads the clock or git: the same file gives the same build, wherever and whenever.
include_guard(GLOBAL)

set(news_file ${CMAKE_CURRENT_LIST_DIR}/../NEWS.md)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${news_file})
# One list item per line; a semicolon, CMake's list separator, is held as a control character.
string(ASCII 31 unit_separator)
file(READ ${news_file} news_text)
string(REPLACE ";" "${unit_separator}" news_text "${news_text}")
string(REPLACE "\n" ";" news_lines "${news_text}")

# A note as AppStream text: XML's special characters escaped, Markdown's code quotes dropped.
function(release_note_xml text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "`" "" text "${text}")
    string(REPLACE "${unit_separator}" ";" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

set(MENSURATRIX_VERSION "")
set(MENSURATRIX_RELEASE_DATE "")
set(releases_xml "")
set(release_open FALSE)
set(note "")
# The file's end is an empty line, which closes the last note.
list(APPEND news_lines "")
foreach(line IN LISTS news_lines)
    if(line MATCHES "^  +(.*)$" AND NOT note STREQUAL "")
        string(APPEND note " ${CMAKE_MATCH_1}")
        continue()
    endif()
    if(NOT note STREQUAL "")
        release_note_xml("${note}" note)
        string(APPEND releases_xml "          <li>${note}</li>\n")
        set(note "")
    endif()
    if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) \\(([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])\\)$")
        if(release_open)
            string(APPEND releases_xml "        </ul>\n      </description>\n    </release>\n")
        endif()
        if(MENSURATRIX_VERSION STREQUAL "")
            set(MENSURATRIX_VERSION ${CMAKE_MATCH_1})
            set(MENSURATRIX_RELEASE_DATE ${CMAKE_MATCH_2})
        endif()
        string(APPEND releases_xml
            "    <release version=\"${CMAKE_MATCH_1}\" date=\"${CMAKE_MATCH_2}\">\n"
            "      <description>\n        <ul>\n")
        set(release_open TRUE)
    elseif(line MATCHES "^## ")
        message(FATAL_ERROR "NEWS.md: a release heading is \"## <version> (<YYYY-MM-DD>)\", "
                            "not \"${line}\"")
    elseif(release_open AND line MATCHES "^- (.+)$")
        set(note "${CMAKE_MATCH_1}")
    endif()
endforeach()
if(release_open)
    string(APPEND releases_xml "        </ul>\n      </description>\n    </release>")
endif()
if(MENSURATRIX_VERSION STREQUAL "")
    message(FATAL_ERROR "NEWS.md names no release")
endif()
set(MENSURATRIX_METAINFO_RELEASES "${releases_xml}")
