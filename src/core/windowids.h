// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, once, in one row, and the windows' ids. It includes nothing, so
// that every layer can name a window: a window's file its own id and the ids it opens, the
// worksheet the calculator. app/windowlist.h makes the program's list of these rows.
//
// A row gives the window's id, which is also its name (the object name of its top-level widget),
// what it shows (said in test reports), whether it opens when the program starts, its page in
// the help (nullptr: the contents, which do not give the hidden windows away), and its maker,
// defined in the window's file.

// clang-format off
#define MENSURATRIX_WINDOWS(WINDOW)                                                                  \
    /*     id          shows                        at start  help page             maker        */ \
    WINDOW(Form1,      "main menu",                 true,     "mainmenu.html",      makeMainMenuWindow)        \
    WINDOW(Form2,      "Pythagorean theorem",       false,    "pythagorean.html",   makePythagoreanWindow)     \
    WINDOW(Calculator, "calculator",                false,    "calculator.html",    makeCalculatorWindow)      \
    WINDOW(Form4,      "distance",                  false,    "distance.html",      makeDistanceWindow)        \
    WINDOW(Form6,      "conversions menu",          false,    "conversions.html",   makeConversionsMenuWindow) \
    WINDOW(Form7,      "temperature",               false,    "temperature.html",   makeTemperatureWindow)     \
    WINDOW(Form8,      "length",                    false,    "length.html",        makeLengthWindow)          \
    WINDOW(frmNumber,  "number system",             false,    "numbersystem.html",  makeNumberSystemWindow)    \
    WINDOW(Form9,      "midpoint",                  false,    "midpoint.html",      makeMidpointWindow)        \
    WINDOW(Form10,     "shareware notice",          false,    "about.html",         makeSharewareWindow)       \
    WINDOW(Form11,     "About",                     false,    "about.html",         makeAboutWindow)           \
    WINDOW(Form12,     "password prompt",           false,    nullptr,              makePasswordWindow)        \
    WINDOW(Form13,     "welcome",                   false,    nullptr,              makeWelcomeWindow)         \
    WINDOW(Form14,     "wrong password",            false,    nullptr,              makeWrongPasswordWindow)   \
    WINDOW(Form15,     "mocking answer",            false,    "about.html",         makeMockingWindow)         \
    WINDOW(Form16,     "secret message",            false,    nullptr,              makeSecretWindow)          \
    WINDOW(Form17,     "three-dimensional figures", false,    "figures3d.html",     makeThreeDimensionalWindow) \
    WINDOW(Form18,     "two-dimensional figures",   false,    "figures2d.html",     makeTwoDimensionalWindow)
// clang-format on

// The ids, in the order of the rows.
namespace ui {
enum class FormId : int {
#define MENSURATRIX_ID(id, shows, atStart, helpPage, maker) id,
    MENSURATRIX_WINDOWS(MENSURATRIX_ID)
#undef MENSURATRIX_ID
};
} // namespace ui
