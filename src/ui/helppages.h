// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which help page tells about which window, and help for the window the user is in.

#include <QString>

class QWidget;

namespace ui {

// The help page of the window of that name ("Form2" has "pythagorean.html"); the contents for a
// window without a page of its own (the hidden windows are not given away).
QString helpPageOf(const QString& windowName);

// Opens the help window at the page of the window (a top-level window of the program), or brings
// it forward there.
void showHelpFor(const QWidget* window);

} // namespace ui
