// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure of a geometry entry, drawn from the numbers it read.

#include "worksheet/entry.h"

#include <QImage>

namespace worksheet {

// The entry's figure as a picture `scale` times the size it has on screen; a null image for an
// entry without a figure.
QImage figureOf(const Entry& entry, double scale = 1.0);

} // namespace worksheet
