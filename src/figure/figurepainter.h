// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Paints a figure (figure.h) onto any QPainter: a widget, an image, an SVG drawing, a PDF page.
// The drawing is scaled as a whole to fill the area its labels leave, with its sentences under
// it; lines and text keep their sizes in the painter's units, so a painter on a device of twice
// the resolution draws them crisp.

#include "figure/figure.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPolygonF>
#include <QRectF>
#include <QSizeF>
#include <QString>

class QPainter;
class QPalette;

namespace figure {

struct Colours {
    QColor paper{Qt::white};      // the background
    QColor ink{Qt::black};        // edges, points, labels, sentences
    QColor result{0, 84, 166};    // the computed length
    QColor grid{200, 200, 200};   // grid lines and the numbers along them
    QColor shade{0, 84, 166, 40}; // the inside of a circle or sphere
};

// The colours of a palette: the window's background and text, its highlight for the result.
Colours coloursOf(const QPalette& palette);

struct Style {
    QFont font;      // the labels' font; the numbers along the grid are a little smaller
    Colours colours; // paper, ink and the rest
    QString heading; // drawn above the figure when not empty (the window's caption)
};

// Where everything of a figure goes in an area, in the painter's units: the drawing's scale and
// where its view's top-left corner lies, the lines as they are drawn (the grid left out), the
// rectangle of each label (an empty one for a number along the grid left out for want of room),
// and the sentences under it. Labels keep clear of one another, of the lines and of the points:
// each takes the first place around its anchor, starting from its own side, where it is clear.
struct Layout {
    double scale = 0; // 0 when nothing is drawn
    QPointF origin;
    QRectF heading; // the style's heading, when it has one
    QRectF notesBox;
    QList<QPolygonF> lines;
    QList<QRectF> labels;
    QStringList notes;
};
Layout layoutOf(const Figure& figure, const QRectF& area, const Style& style);

// Paints the figure into the area (in the painter's coordinates), paper included.
void paintFigure(QPainter& painter, const Figure& figure, const QRectF& area, const Style& style);

// The figure as a picture of `size` (in points at 96 per inch) at `dotsPerInch`, for the
// clipboard and a PNG file.
QImage figureImage(const Figure& figure, const Style& style, QSizeF size, int dotsPerInch);

// The figure as an SVG drawing of `size` (in points at 96 per inch).
QByteArray figureSvg(const Figure& figure, const Style& style, QSizeF size);

} // namespace figure
