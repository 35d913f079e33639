// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Key preview: a window sees the keys typed into any of its controls before the control does,
// as a keypad window does that takes digits and operators whatever key has the focus.

#include <functional>

class QKeyEvent;
class QWidget;

namespace ui {

// From now on every key pressed or released in the window or in one of the controls it holds now
// is offered to the handler first (a press and a release are two offers); when the handler
// returns true it has taken the event, and no control sees it. Keys typed into other windows,
// message boxes included, are never offered. The preview lasts as long as the window's widgets.
void previewKeys(QWidget& window, std::function<bool(const QKeyEvent&)> handler);

} // namespace ui
