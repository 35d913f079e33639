// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/appearance.h"

#include "language/language.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>

namespace ui {
namespace {
// A sans serif face with the letter widths of the common desktop faces, so that the captions
// keep to the room the window descriptions give them; fontconfig falls back to any sans serif
// face when it is not installed.
constexpr char sansSerifFace[] = "Liberation Sans";
// At its nominal size its letters are a little too wide for the narrowest captions' controls;
// at this share of it every caption fits.
constexpr double widthMatch = 0.94;
} // namespace

int pixels(int twips) {
    return int(std::lround(twips / 15.0));
}

QRect pixelRect(Twips place) {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

QFont fontFor(const FontDescription& described) {
    QFont font(sansSerifFace);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(described.points * 96.0 / 72.0 * widthMatch)));
    font.setBold(described.bold);
    return font;
}

namespace {
// x to the power 2.4 for x in [0, 1], as x² times the fifth root of x², the root found by
// Newton's method: plain arithmetic, so that opening a window pages in none of the maths
// library's code and tables (std::pow would, some 200 KiB of them) for a colour decision.
double powerTwoPointFour(double x) {
    const double square = x * x;
    if (square <= 0)
        return 0;
    double root = 1; // the fifth root of a number in (0, 1] lies in (0, 1]
    for (int step = 0; step < 100; step++) {
        const double next = (4 * root + square / (root * root * root * root)) / 5;
        if (next == root)
            break;
        root = next;
    }
    return square * root;
}

// A colour's relative luminance: its sRGB channels made linear, weighted as the eye sees them.
double luminance(const QColor& color) {
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : powerTwoPointFour((channel + 0.055) / 1.055);
    };
    return 0.2126 * linear(color.redF()) + 0.7152 * linear(color.greenF()) +
           0.0722 * linear(color.blueF());
}
} // namespace

double contrastRatio(const QColor& a, const QColor& b) {
    // std::minmax of two values returns references to them: they must outlive its pair.
    const double first = luminance(a);
    const double second = luminance(b);
    const auto [darker, lighter] = std::minmax(first, second);
    return (lighter + 0.05) / (darker + 0.05);
}

QColor textColorOn(const QColor& background, const QColor& systemText) {
    constexpr double readable = 4.5;
    if (contrastRatio(systemText, background) >= readable)
        return systemText;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

int riseAboveAscent(const QFontMetrics& metrics, const QString& text) {
    if (text.isEmpty())
        return 0;
    return std::max(0, -metrics.tightBoundingRect(text).top() - metrics.ascent());
}

QFont defaultFont() {
    return fontFor({"MS Sans Serif", 8.0, false});
}

void prepareApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false);
    // No pixmap cache. The style would keep a picture of each control it draws, keyed by the
    // control's palette; a window's palettes are new at every load, so the cache would fill with
    // pictures never drawn again, and their keys outlive even a clear. Drawing a control afresh
    // costs microseconds.
    QPixmapCache::setCacheLimit(0);
    // The words in the user's language, before any window is described.
    language::install();
}

} // namespace ui
