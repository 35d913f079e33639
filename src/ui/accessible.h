// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What assistive tools (screen readers, automation tools) see of the program's buttons: the same
// role, name, state and actions as the toolkit gives any button, but an action aimed at a window
// that a message box blocks is refused, as a mouse click on that window is.

namespace ui {

// Makes the buttons and option buttons of the windows answer assistive tools this way. Call it
// before the first window loads; calling it again changes nothing.
void installAccessibleControls();

} // namespace ui
