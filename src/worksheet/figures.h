// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure of a geometry entry, drawn from the numbers its window's boxes held when it was
// made, for the worksheet's HTML and printed forms.

#include "worksheet/entry.h"

#include <QImage>
#include <QSize>

namespace worksheet {

// The size a figure takes in a document, in pixels at 96 per inch.
inline constexpr QSize figureSize(384, 288);

// The entry's figure as a picture `scale` times figureSize; a null image for an entry without a
// figure.
QImage figureOf(const Entry& entry, double scale = 1.0);

} // namespace worksheet
