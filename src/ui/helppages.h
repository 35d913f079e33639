// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Help for the window the user is in: its page, as the program's list gives it.

class QWidget;

namespace ui {

// Opens the help window at the page of the window (a top-level window of the program), or brings
// it forward there.
void showHelpFor(const QWidget* window);

} // namespace ui
