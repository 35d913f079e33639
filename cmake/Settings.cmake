# SPDX-FileCopyrightText: 2026 The Mensuratrix authors
# SPDX-License-Identifier: GPL-3.0-or-later

# Texts chosen when the program is built. Change them with -D<NAME>=<value> at configure time.
# They are what the program shows; none of them is a licence statement: the copyright holder,
# The Mensuratrix authors (AUTHORS), is fixed in every file's header, in the copyright file and
# in --version, whatever the settings say. The application id and the e-mail address are
# placeholders that a distributor replaces: README.md, "Placeholders", says how.
set(MENSURATRIX_APP_ID "org.example.mensuratrix" CACHE STRING
    "Application id, a reverse domain name in lower case: names the desktop entry, the metainfo and the icon")
set(MENSURATRIX_AUTHOR_EMAIL "author@example.org" CACHE STRING
    "E-mail address for bug reports, shown on the main menu and in About")
set(MENSURATRIX_HOMEPAGE "https://mensuratrix.example.org/" CACHE STRING
    "The program's homepage, which the AppStream metadata names")
set(MENSURATRIX_AUTHOR_NAME "The Mensuratrix authors" CACHE STRING
    "Who made the program, as the About window's credit line and the shareware notice name them")
set(MENSURATRIX_TOOL_NAME "C++ and Qt" CACHE STRING "What the program was made with (About)")
set(MENSURATRIX_STREET "12 Example Street" CACHE STRING "Street line of the shareware notice")
set(MENSURATRIX_CITY "Springfield, ST 00000" CACHE STRING "City, state and postal code line of the shareware notice")
set(MENSURATRIX_CONTRIBUTION_REQUEST
    "If you find this program useful, please send a shareware contribution of $5 to:" CACHE STRING
    "Request for a contribution on the shareware notice")
# The installed user's guide is docs/README.md as README.md; a packager that compresses the
# documentation (Debian's dh_compress) gives the name it ships, which --help and the manual page
# then say.
set(MENSURATRIX_USER_GUIDE "README.md" CACHE STRING
    "File name of the installed user's guide as the package ships it, under the documentation folder")
# For distributors of school software: the build leaves out the shareware notice and the hidden
# windows, that is the main menu's "Registering Info" button with its arrow and the Pythagorean
# window's "SECRET" button, the only ways into them.
option(MENSURATRIX_FOR_SCHOOLS "Leave out the shareware notice and the ways into the hidden windows" OFF)
# The password of the hidden prompt. It is only compared, never logged or shown.
set(MENSURATRIX_PASSWORD "wuz274" CACHE STRING "Password of the hidden prompt")
mark_as_advanced(MENSURATRIX_PASSWORD)
