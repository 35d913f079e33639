// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which help page tells about which window.

#include "ui/program.h"

#include <QString>

namespace ui {

// The help page of the window ("pythagorean.html"); the contents for a window without a page of
// its own (the hidden windows are not given away).
QString helpPageOf(FormId id);

} // namespace ui
