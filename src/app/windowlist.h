// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's list of windows, made from the rows of core/windowids.h: the program, the
// screenshots, the benchmark and the tests all go through it. A new window is one row there and
// one file that defines the maker the row names. Below it, the companion windows, which are not
// among them.

#include "core/windowids.h"
#include "figure/figurewindow.h"
#include "help/helpwindow.h"
#include "ui/program.h"
#include "worksheet/companion.h"

#include <memory>
#include <QtCore/qnamespace.h>

// The makers, each defined in the file of its window.
#define MENSURATRIX_MAKER(id, shows, atStart, helpPage, contents, title, maker)                    \
    std::unique_ptr<ui::Form> maker(ui::FormHost& program);
MENSURATRIX_WINDOWS(MENSURATRIX_MAKER)
#undef MENSURATRIX_MAKER

inline constexpr ui::WindowEntry windowList[] = {
#define MENSURATRIX_ENTRY(id, shows, atStart, helpPage, contents, title, maker)                    \
    {ui::FormId::id, #id, shows, atStart, helpPage, &maker},
    MENSURATRIX_WINDOWS(MENSURATRIX_ENTRY)
#undef MENSURATRIX_ENTRY
};

// The figure's results on its labels are rounded as the student chose on the worksheet.
inline void showFigure(const QWidget* window) {
    figure::showFigureFor(window, worksheet::rounding(window));
}
inline void figureComputed(const QWidget* window, const core::Computed& value) {
    figure::computed(window, value, worksheet::rounding(window));
}

// The companion windows: beside the program's windows, never counted among them, each shown by
// its key from any of them and by its line in the right-click menus of the windows that offer
// it, in this order.
inline constexpr ui::Companion companionList[] = {
    {.name = "figure",
     .key = Qt::Key_F2,
     .menuContext = "figure::FigureWindow",
     .menuText = QT_TRANSLATE_NOOP("figure::FigureWindow", "Show Figure"),
     .offeredBy = &figure::hasFigure,
     .showFor = &showFigure,
     .close = &figure::closeFigure,
     .loaded = &figure::attach,
     .computed = &figureComputed},
    {.name = "worksheet",
     .key = worksheet::key,
     .menuContext = "ui::TextBox",
     .menuText = QT_TRANSLATE_NOOP("ui::TextBox", "Show Worksheet"),
     .offeredBy = nullptr,
     .showFor = &worksheet::showWorksheet,
     .close = &worksheet::release,
     .loaded = nullptr,
     .computed = &worksheet::computed},
    {.name = "help",
     .key = Qt::Key_F1,
     .menuContext = "ui::TextBox",
     .menuText = QT_TRANSLATE_NOOP("ui::TextBox", "Help"),
     .offeredBy = nullptr,
     .showFor = &help::showHelpFor,
     .close = &help::closeHelp,
     .loaded = nullptr,
     .computed = nullptr},
};
