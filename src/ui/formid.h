// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window's id. The runtime knows only that there is one per window: the program's own list
// (core/windowids.h) names them, as a test names the windows it makes for itself.

namespace ui {

enum class FormId : int;

} // namespace ui
