// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "scene.h"

#include <QLinearGradient>
#include <QPainter>
#include <QStringList>

namespace icons {

// Turns a list of filled paths into either a bitmap or SVG text. Both routes walk the scene from
// first to last, so later shapes cover earlier ones, and both take an empty stop list to mean a
// solid color. The bitmap route hands each path to QPainter, while the SVG route spells out path
// elements and collects gradient definitions apart from the shapes that refer to them.
Fill solid(QColor color) {
    return {color, {}, {}, {}};
}

// Leaves the color unset, so `stops` must not be empty: without stops the fill would count as
// solid and that unset color would be used.
Fill gradient(QPointF from, QPointF to, QGradientStops stops) {
    return {{}, from, to, std::move(stops)};
}

QImage render(const Scene& scene, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialized pixels, so it must be cleared before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    for (const Shape& shape : scene) {
        if (shape.fill.stops.isEmpty()) {
            painter.setBrush(shape.fill.color);
        } else {
            QLinearGradient brush(shape.fill.from, shape.fill.to);
            brush.setStops(shape.fill.stops);
            painter.setBrush(brush);
        }
        painter.drawPath(shape.path);
    }
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

namespace {

QString number(qreal value) {
    // Six significant digits with a decimal point in any locale: 12.5 stays "12.5" and 1/3 becomes
    // "0.333333".
    return QString::number(value, 'g', 6);
}

QString point(QPointF p) {
    return number(p.x()) + ' ' + number(p.y());
}

QString pathData(const QPainterPath& path) {
    QStringList parts;
    for (int i = 0; i < path.elementCount(); i++) {
        const QPainterPath::Element element = path.elementAt(i);
        switch (element.type) {
        case QPainterPath::MoveToElement:
            parts << "M" + point(element);
            break;
        case QPainterPath::LineToElement:
            parts << "L" + point(element);
            break;
        case QPainterPath::CurveToElement:
            // A cubic curve is this element and the two data elements after it.
            parts << "C" + point(element) + ' ' + point(path.elementAt(i + 1)) + ' ' +
                         point(path.elementAt(i + 2));
            // With the loop's own increment this passes all three elements: a curve at 4 uses 4, 5
            // and 6, and the loop goes on at 7.
            i += 2;
            break;
        case QPainterPath::CurveToDataElement:
            break;
        }
    }
    return parts.join(' ');
}

QString colorAttributes(const QString& name, QColor color) {
    QString text = QStringLiteral(" %1=\"%2\"").arg(name, color.name(QColor::HexRgb));
    if (color.alpha() != 255)
        text += QStringLiteral(" %1-opacity=\"%2\"").arg(name, number(color.alphaF()));
    return text;
}

} // namespace

QString svg(const Scene& scene, int size) {
    QString defs;
    QString body;
    int gradients = 0;
    for (const Shape& shape : scene) {
        // SVG fills by the nonzero rule unless told otherwise, so only the odd-even rule has to be
        // written.
        const QString fillRule = shape.path.fillRule() == Qt::OddEvenFill
                                     ? QStringLiteral(" fill-rule=\"evenodd\"")
                                     : "";
        QString fill;
        if (shape.fill.stops.isEmpty()) {
            fill = colorAttributes("fill", shape.fill.color);
        } else {
            const QString id = QStringLiteral("g%1").arg(gradients++);
            // User space keeps the end points in scene coordinates, as QLinearGradient takes them;
            // the SVG default would read them as fractions of the shape's bounding box.
            defs += QStringLiteral("    <linearGradient id=\"%1\" gradientUnits=\"userSpaceOnUse\" "
                                   "x1=\"%2\" y1=\"%3\" x2=\"%4\" y2=\"%5\">\n")
                        .arg(id, number(shape.fill.from.x()), number(shape.fill.from.y()),
                             number(shape.fill.to.x()), number(shape.fill.to.y()));
            for (const QGradientStop& stop : shape.fill.stops)
                defs += QStringLiteral("      <stop offset=\"%1\"%2/>\n")
                            .arg(number(stop.first), colorAttributes("stop-color", stop.second));
            defs += QStringLiteral("    </linearGradient>\n");
            fill = QStringLiteral(" fill=\"url(#%1)\"").arg(id);
        }
        body +=
            QStringLiteral("  <path%1%2 d=\"%3\"/>\n").arg(fill, fillRule, pathData(shape.path));
    }
    // One arg() call fills all the places in a single pass, so text inside `defs` or `body` is not
    // searched for place markers.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%1\" height=\"%1\" "
                          "viewBox=\"0 0 %1 %1\">\n"
                          "  <defs>\n%2  </defs>\n%3</svg>\n")
        .arg(QString::number(size), defs, body);
}

} // namespace icons
