// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/figures.h"

#include "figure/figurepainter.h"

#include <cmath>
#include <QGuiApplication>

namespace worksheet {

QImage figureOf(const Entry& entry, double scale) {
    if (!entry.figure)
        return {};
    const figure::Figure drawn = figure::figureOf(*entry.figure);
    if (!drawn.drawn)
        return {};
    // On paper, in the paper's colours whatever the desktop's.
    const figure::Style style{QGuiApplication::font(), figure::Colours{}, QString()};
    return figure::figureImage(drawn, style, QSizeF(figureSize), int(std::lround(96 * scale)));
}

} // namespace worksheet
