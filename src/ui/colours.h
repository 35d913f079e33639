// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours that read: the contrast of two colours as the accessibility guidelines measure it, and
// the colours the windows, the help and the companions pick by it.

#include <QColor>

namespace ui {

// The colour to write on a background the description fixes: the system's own text colour when
// it reads there (a contrast of at least 4.5 : 1), else black or white, whichever reads better.
// A dark theme's near-white text would vanish on a light grey key.
QColor textColorOn(const QColor& background, const QColor& systemText);

// A colour like `wanted` that stands out from the background by at least `ratio`: `wanted` itself
// when it does, else `wanted` moved toward `towards` (a text colour) just far enough. A muted
// text, a link or an outline stays readable under every palette.
QColor readableOn(const QColor& background, const QColor& wanted, const QColor& towards,
                  double ratio);

// The contrast of two colours as the accessibility guidelines measure it, from 1 (none) to 21
// (black on white), by their relative luminance.
double contrastRatio(const QColor& a, const QColor& b);

} // namespace ui
