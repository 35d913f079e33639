// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's one worksheet and its one window. The worksheet is made, and its file read, when
// it is first needed: the first computation, or the first F3; never at start-up. The window is a
// companion of the program's windows: made on first use, shown without taking the focus, and it
// never keeps the program running.

#include "worksheet/entry.h"

#include <functional>
#include <QString>
#include <QtCore/qnamespace.h>

class QWidget;

namespace worksheet {

// The key that shows the worksheet in every window.
inline constexpr Qt::Key key = Qt::Key_F3;

class Worksheet;
class WorksheetWindow;

// What the program lends the worksheet: how to tell the user of a problem with its file, and how
// to put a number on the calculator's display. Set before the worksheet is first needed.
void setTeller(std::function<void(const QString& message)> tell);
void setUseResult(std::function<void(double number)> use);

// The worksheet, kept in the user's data folder; made and read on the first call.
Worksheet& current();
// Adds an entry to the worksheet (see Worksheet::add); a computation of a geometry window made
// in `from` (its top-level widget) takes the window's figure along.
void record(Entry entry, const QWidget* from = nullptr);
// How to read the figure's numbers of a window, if it has a figure.
void setFigureSource(std::function<std::optional<figure::Numbers>(const QWidget* window)> source);

// Opens the worksheet window beside the window the user is in, scrolled to the newest entry,
// without taking the focus from it. When the window is open already and in front, it takes the
// focus instead, so that the keyboard reaches it.
void showWorksheet(const QWidget* from);
// The window while it is open, else nullptr.
WorksheetWindow* worksheetWindow();
// Closes the window, if open.
void closeWorksheet();
// Closes the window and lets the worksheet go, written; the next need reads its file again.
void release();

// Puts the number on the calculator's display (Use Result).
void useResult(double number);

} // namespace worksheet
