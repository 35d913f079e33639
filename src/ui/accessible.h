// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive tools (screen readers, automation tools) see of the program's buttons: the same
// role, name, state and actions as the toolkit gives any button, but an action aimed at a window
// that a message box blocks is refused, as a mouse click on that window is. Top-level windows
// are frames or dialogs, as their descriptions say.

#include "ui/description.h"

class QWidget;

namespace ui {

// Makes the buttons and option buttons of the windows answer assistive tools this way. Call it
// before the first window loads; calling it again changes nothing.
void installAccessibleControls();

// Makes assistive tools see the top-level window, of a class of the program's own, with this
// role. Without, a window of a class made straight from QWidget is a frame (Qt would make it a
// "filler"). Call it before the window shows.
void setAccessibleRole(QWidget& window, WindowRole role);

// A label whose text its window's accessible description repeats, for screen readers to read
// when the window opens: it is related to the window, so that they do not read it a second
// time among the window's other labels.
void markAsMessage(QWidget& label);

} // namespace ui
