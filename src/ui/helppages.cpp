// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/helppages.h"

#include "help/helpwindow.h"

#include <QWidget>

namespace ui {
namespace {

struct Page {
    const char* window;
    const char* page;
};

// The About window and the shareware notice with its answer share a page.
// clang-format off
constexpr Page pages[] = {
    {"Form1",      "mainmenu.html"},
    {"Form2",      "pythagorean.html"},
    {"Calculator", "calculator.html"},
    {"Form4",      "distance.html"},
    {"Form9",      "midpoint.html"},
    {"Form18",     "figures2d.html"},
    {"Form17",     "figures3d.html"},
    {"Form6",      "conversions.html"},
    {"Form7",      "temperature.html"},
    {"Form8",      "length.html"},
    {"frmNumber",  "numbersystem.html"},
    {"Form11",     "about.html"},
    {"Form10",     "about.html"},
    {"Form15",     "about.html"},
};
// clang-format on

} // namespace

QString helpPageOf(const QString& windowName) {
    for (const Page& entry : pages)
        if (windowName == QLatin1String(entry.window))
            return QString::fromLatin1(entry.page);
    return QString::fromLatin1(help::contentsPage);
}

void showHelpFor(const QWidget* window) {
    help::showHelp(helpPageOf(window ? window->objectName() : QString()));
}

} // namespace ui
