// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/colours.h"

#include <algorithm>

namespace ui {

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

QColor readableOn(const QColor& background, const QColor& wanted, const QColor& towards,
                  double ratio) {
    const auto mix = [](const QColor& from, const QColor& to, double share) {
        return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * share),
                                float(from.greenF() + (to.greenF() - from.greenF()) * share),
                                float(from.blueF() + (to.blueF() - from.blueF()) * share));
    };
    // A translucent colour (Qt's placeholder text is the text at half strength) as it shows.
    const QColor shown = mix(background, wanted, wanted.alphaF());
    constexpr int steps = 20;
    for (int step = 0; step < steps; step++) {
        const QColor mixed = mix(shown, towards, double(step) / steps);
        if (contrastRatio(mixed, background) >= ratio)
            return mixed;
    }
    return towards;
}

} // namespace ui
