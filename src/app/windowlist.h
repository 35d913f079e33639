// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every window of the program, once, in one row: the program, the screenshots, the benchmark and
// the tests all go through this list. A new window is one row here and one file that defines the
// maker the row names. Below it, the companion windows, which are not among them.
//
// A row gives the window's id, which is also its name (the object name of its top-level widget),
// what it shows (said in test reports), whether it opens when the program starts, its page in
// the help (nullptr: the contents, which do not give the hidden windows away), and its maker.

#include "figure/figurewindow.h"
#include "help/helpwindow.h"
#include "numtext/numtext.h"
#include "ui/helppages.h"
#include "ui/msgbox.h"
#include "ui/program.h"
#include "worksheet/companion.h"

#include <memory>
#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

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
enum class ui::FormId : int {
#define MENSURATRIX_ID(id, shows, atStart, helpPage, maker) id,
    MENSURATRIX_WINDOWS(MENSURATRIX_ID)
#undef MENSURATRIX_ID
};

// The makers, each defined in the file of its window.
#define MENSURATRIX_MAKER(id, shows, atStart, helpPage, maker)                                     \
    std::unique_ptr<ui::Form> maker(ui::FormHost& program);
MENSURATRIX_WINDOWS(MENSURATRIX_MAKER)
#undef MENSURATRIX_MAKER

inline constexpr ui::WindowEntry windowList[] = {
#define MENSURATRIX_ENTRY(id, shows, atStart, helpPage, maker)                                     \
    {ui::FormId::id, #id, shows, atStart, helpPage, &maker},
    MENSURATRIX_WINDOWS(MENSURATRIX_ENTRY)
#undef MENSURATRIX_ENTRY
};

// What the worksheet needs of the program: the figures of the geometry windows, for its entries;
// a message for a problem with its file, told once the computation that found it is done; and
// Use Result, which opens the calculator (or brings it
// forward) and enters the number there as typed.
inline void attachWorksheet(ui::Program& program) {
    worksheet::setFigureSource(&figure::numbersOf);
    const QPointer<ui::Program> alive = &program;
    worksheet::setTeller([alive](const QString& message) {
        if (!alive)
            return;
        QTimer::singleShot(0, alive, [alive, message] {
            if (alive && !alive->hasEnded())
                ui::msgBox(nullptr, message, ui::MessageStyle::Exclamation,
                           QCoreApplication::translate("worksheet::WorksheetWindow", "Worksheet"));
        });
    });
    worksheet::setUseResult([alive](double number) {
        const auto text = numtext::toText(number);
        if (!alive || !text)
            return;
        alive->show(ui::FormId::Calculator);
        if (ui::Form* calculator = alive->existing(ui::FormId::Calculator))
            calculator->takeNumber(*text);
    });
}

// The companion windows: beside the program's windows, never counted among them, each shown by
// its key from any of them.
inline constexpr ui::Companion companionList[] = {
    {"help", Qt::Key_F1, &ui::showHelpFor, &help::closeHelp, nullptr},
    {"figure", Qt::Key_F2, &figure::showFigureFor, &figure::closeFigure, nullptr},
    {"worksheet", worksheet::key, &worksheet::showWorksheet, &worksheet::release, &attachWorksheet},
};
