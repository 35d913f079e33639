// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message box: a prompt, a style number and a title, modal to the whole program.

#include <QString>

class QWidget;

namespace ui {

// Styles in use: a stop icon or an exclamation icon, each with an OK button.
inline constexpr int stopStyle = 16;
inline constexpr int exclamationStyle = 48;

// Shows the box over `parent` (may be null) and returns when it is dismissed.
void msgBox(QWidget* parent, const QString& prompt, int style, const QString& title);

} // namespace ui
