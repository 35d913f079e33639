// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, once, in one row, and the windows' ids. It includes nothing, so
// that every layer can name a window: a window's file its own id and the ids it opens, the
// worksheet the calculator. app/windowlist.h makes the program's list of these rows.
//
// A row gives the window's id, which is also its name (the object name of its top-level widget),
// what it shows (said in test reports), whether it opens when the program starts, its page in
// the help (nullptr: the contents, which do not give the hidden windows away), its place and
// title in the help's contents list (0 and nullptr: not listed; a page is listed once), and its
// maker, defined in the window's file. The titles are marked for translation where the row
// is expanded (QT_TRANSLATE_NOOP is Qt's, defined there).

// clang-format off
#define MENSURATRIX_WINDOWS(WINDOW) \
    /*     id          shows                        at start help page            contents: place, title                                                      maker */ \
    WINDOW(Form1,      "main menu",                 true,    "mainmenu.html",     1,  QT_TRANSLATE_NOOP("help::HelpWindow", "The main menu"),                 makeMainMenuWindow) \
    WINDOW(Form2,      "Pythagorean theorem",       false,   "pythagorean.html",  2,  QT_TRANSLATE_NOOP("help::HelpWindow", "Pythagorean Theorem"),           makePythagoreanWindow) \
    WINDOW(Calculator, "calculator",                false,   "calculator.html",   3,  QT_TRANSLATE_NOOP("help::HelpWindow", "Calculator"),                    makeCalculatorWindow) \
    WINDOW(Form4,      "distance",                  false,   "distance.html",     4,  QT_TRANSLATE_NOOP("help::HelpWindow", "Distance"),                      makeDistanceWindow) \
    WINDOW(Form6,      "conversions menu",          false,   "conversions.html",  8,  QT_TRANSLATE_NOOP("help::HelpWindow", "Conversions"),                   makeConversionsMenuWindow) \
    WINDOW(Form7,      "temperature",               false,   "temperature.html",  9,  QT_TRANSLATE_NOOP("help::HelpWindow", "Temperature"),                   makeTemperatureWindow) \
    WINDOW(Form8,      "length",                    false,   "length.html",       10, QT_TRANSLATE_NOOP("help::HelpWindow", "Length"),                        makeLengthWindow) \
    WINDOW(frmNumber,  "number system",             false,   "numbersystem.html", 11, QT_TRANSLATE_NOOP("help::HelpWindow", "Number System"),                 makeNumberSystemWindow) \
    WINDOW(Form9,      "midpoint",                  false,   "midpoint.html",     5,  QT_TRANSLATE_NOOP("help::HelpWindow", "Midpoint Formulas"),             makeMidpointWindow) \
    WINDOW(Form10,     "shareware notice",          false,   "about.html",        0,  nullptr,                                                                makeSharewareWindow) \
    WINDOW(Form11,     "About",                     false,   "about.html",        12, QT_TRANSLATE_NOOP("help::HelpWindow", "About and Register Info"),       makeAboutWindow) \
    WINDOW(Form12,     "password prompt",           false,   nullptr,             0,  nullptr,                                                                makePasswordWindow) \
    WINDOW(Form13,     "welcome",                   false,   nullptr,             0,  nullptr,                                                                makeWelcomeWindow) \
    WINDOW(Form14,     "wrong password",            false,   nullptr,             0,  nullptr,                                                                makeWrongPasswordWindow) \
    WINDOW(Form15,     "mocking answer",            false,   "about.html",        0,  nullptr,                                                                makeMockingWindow) \
    WINDOW(Form16,     "secret message",            false,   nullptr,             0,  nullptr,                                                                makeSecretWindow) \
    WINDOW(Form17,     "three-dimensional figures", false,   "figures3d.html",    7,  QT_TRANSLATE_NOOP("help::HelpWindow", "Three-Dimensional Figures"),     makeThreeDimensionalWindow) \
    WINDOW(Form18,     "two-dimensional figures",   false,   "figures2d.html",    6,  QT_TRANSLATE_NOOP("help::HelpWindow", "Two-Dimensional Figures"),       makeTwoDimensionalWindow)
// clang-format on

// The ids, in the order of the rows.
namespace ui {
enum class FormId : int {
#define MENSURATRIX_ID(id, shows, atStart, helpPage, contents, title, maker) id,
    MENSURATRIX_WINDOWS(MENSURATRIX_ID)
#undef MENSURATRIX_ID
};
} // namespace ui
