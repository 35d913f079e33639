// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A picture as a list of filled shapes, painted in order. The same list is rendered to a PNG by
// QPainter and written out as SVG, so the scalable icon and the large bitmaps cannot drift apart.
#pragma once

#include <QColor>
#include <QGradientStops>
#include <QImage>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <vector>

namespace icons {

// A solid color, or a linear gradient when `stops` is not empty.
struct Fill {
    QColor color;
    QPointF from;
    QPointF to;
    QGradientStops stops;
};

Fill solid(QColor color);
Fill gradient(QPointF from, QPointF to, QGradientStops stops);

struct Shape {
    QPainterPath path;
    Fill fill;
};

using Scene = std::vector<Shape>;

// Paints the scene, smoothed, onto a transparent square of `size` pixels.
QImage render(const Scene& scene, int size);

// The scene as an SVG document whose view box is `size` units square.
QString svg(const Scene& scene, int size);

} // namespace icons
