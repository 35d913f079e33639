// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The session's one worksheet and its one window. The worksheet is made, and its file read, when
// it is first needed: the first computation, or the first F3; never at start-up. The window is a
// companion of the program's windows: made on first use, shown without taking the focus, and it
// never keeps the program running.

#include "core/computed.h"
#include "worksheet/entry.h"

#include <QString>
#include <QtCore/qnamespace.h>

class QWidget;

namespace ui {
class FormHost;
}

namespace worksheet {

// The key that shows the worksheet in every window.
inline constexpr Qt::Key key = Qt::Key_F3;

class Worksheet;
class WorksheetWindow;

// The worksheet, kept in the user's data folder; made and read on the first call, for the program
// of the window `from` (a top-level widget of it), whose windows give the entries read their
// words in the language in use. A problem with its file is told in a message once the event
// that needed it is over.
Worksheet& current(const QWidget* from);
// How the student chose to round answers, kept with the worksheet.
numtext::Rounding rounding(const QWidget* from);
// Adds an entry made in the window `from` to the worksheet (see Worksheet::add).
void record(Entry entry, const QWidget* from);
// Adds the computation a window concluded, with its figure.
void computed(const QWidget* window, const core::Computed& value);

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

// Puts the number on the calculator of the program (Use Result): opens the calculator, or brings
// it forward, and enters the number there as typed.
void useResult(ui::FormHost& program, double number);

} // namespace worksheet
