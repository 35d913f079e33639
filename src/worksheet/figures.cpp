// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/figures.h"

#include "figure/figurepainter.h"

#include <cmath>
#include <optional>
#include <QFont>

namespace worksheet {
namespace {

std::optional<figure::Figure> drawnFigure(const Entry& entry, numtext::Rounding rounding = {}) {
    if (!entry.figure)
        return std::nullopt;
    figure::Figure drawn = figure::figureOf(*entry.figure, rounding);
    if (!drawn.drawn)
        return std::nullopt;
    return drawn;
}

// On paper, in the paper's colours whatever the desktop's, the labels in the page's typeface at
// the size of its body text; the font in pixels at 96 per inch, the units the figure is drawn in.
figure::Style paperStyle() {
    QFont font(QString::fromLatin1(paperTypeface));
    font.setPixelSize(int(std::lround(bodyPoints * 96 / 72)));
    return {font, figure::Colours{}, QString()};
}

} // namespace

bool hasFigure(const Entry& entry) {
    return drawnFigure(entry).has_value();
}

QByteArray figureSvgOf(const Entry& entry, numtext::Rounding rounding) {
    const auto drawn = drawnFigure(entry, rounding);
    if (!drawn)
        return {};
    return figure::figureSvg(*drawn, paperStyle(), QSizeF(figureSize));
}

bool paintFigureOf(QPainter& painter, const Entry& entry, const QRectF& area,
                   numtext::Rounding rounding) {
    const auto drawn = drawnFigure(entry, rounding);
    if (!drawn)
        return false;
    figure::paintFigure(painter, *drawn, area, paperStyle());
    return true;
}

} // namespace worksheet
