// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/figurepainter.h"

#include "figure/svgwriter.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <vector>

namespace figure {
namespace {

constexpr double gap = 4; // between a point and its label
constexpr double pointRadius = 3.5;
constexpr double padding = 10; // around the whole picture

// Where a label of this size lies relative to its anchor, in the painter's units (y down): on
// the side its direction points to, just clear of the anchor; a diagonal direction puts a
// corner of the label at the anchor.
QRectF placeOf(const Label& label, QSizeF size) {
    const QPointF towards(label.towards.x(), -label.towards.y());
    const double halfW = size.width() / 2, halfH = size.height() / 2;
    QPointF centre;
    if (const double most = std::max(std::abs(towards.x()), std::abs(towards.y())); most > 0)
        centre = QPointF(towards.x() / most * (halfW + gap), towards.y() / most * (halfH + gap));
    return QRectF(centre - QPointF(halfW, halfH), size);
}

struct Placed {
    const Label* label;
    QRectF box; // relative to the anchor
};

// The largest scale (painter units per drawing unit) at which the view and every label fit in
// the area, and where the view's left and top edges then lie.
struct Fit {
    double scale = 0;
    QPointF origin; // the painter point of the view's top-left corner (largest y)
};

// Along one axis: the view's extent from 0 to `length`, each label at `at` (drawing units from
// the view's start) with its box from `before` to `after` painter units around it. Returns the
// feasible range of the view's start for the scale, or an empty range.
struct Span {
    double low, high;
};
Span startRange(double scale, double length, double areaLow, double areaHigh,
                const std::vector<std::array<double, 3>>& labels) {
    double low = areaLow, high = areaHigh - scale * length;
    for (const auto& [at, before, after] : labels) {
        low = std::max(low, areaLow - scale * at - before);
        high = std::min(high, areaHigh - scale * at - after);
    }
    return {low, high};
}

Fit fitOf(const Figure& figure, const std::vector<Placed>& placed, const QRectF& area) {
    const QRectF& view = figure.view;
    std::vector<std::array<double, 3>> xs, ys;
    for (const Placed& p : placed) {
        xs.push_back({p.label->anchor.x() - view.left(), p.box.left(), p.box.right()});
        // Painter y grows downward from the view's top, its largest y.
        ys.push_back({view.bottom() - p.label->anchor.y(), p.box.top(), p.box.bottom()});
    }
    const auto fits = [&](double scale) {
        const Span x = startRange(scale, view.width(), area.left(), area.right(), xs);
        const Span y = startRange(scale, view.height(), area.top(), area.bottom(), ys);
        return x.low <= x.high && y.low <= y.high;
    };
    double low = 0;
    double high = std::min(area.width() / view.width(), area.height() / view.height());
    if (!(high > 0))
        return {};
    for (int i = 0; i < 40 && fits(high) == false; i++) {
        const double middle = (low + high) / 2;
        if (fits(middle))
            low = middle;
        else
            high = middle;
    }
    const double scale = fits(high) ? high : low;
    const Span x = startRange(scale, view.width(), area.left(), area.right(), xs);
    const Span y = startRange(scale, view.height(), area.top(), area.bottom(), ys);
    return {scale, QPointF((x.low + x.high) / 2, (y.low + y.high) / 2)};
}

QPen penFor(Pen pen, const Colours& colours) {
    QPen drawn(colours.ink, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (pen) {
    case Pen::Edge:
        break;
    case Pen::Result:
        drawn.setColor(colours.result);
        drawn.setWidthF(3);
        break;
    case Pen::Dashed:
        drawn.setWidthF(1.5);
        drawn.setStyle(Qt::DashLine);
        drawn.setCapStyle(Qt::FlatCap);
        break;
    case Pen::Grid:
        drawn.setColor(colours.grid);
        drawn.setWidthF(1);
        break;
    case Pen::Axis:
        drawn.setWidthF(1.2);
        break;
    case Pen::Mark:
        drawn.setWidthF(1.5);
        break;
    }
    return drawn;
}

// The sentences under the drawing, wrapped to the width: the rectangle they take.
QRectF notesBox(const QStringList& notes, const QFont& font, const QRectF& area) {
    const QFontMetricsF metrics(font);
    const QRectF box =
        metrics.boundingRect(area, Qt::AlignHCenter | Qt::TextWordWrap, notes.join(u'\n'));
    return QRectF(area.left(), area.bottom() - box.height(), area.width(), box.height());
}

// The font at that many times its size, whether it is sized in points or in pixels.
QFont scaled(QFont font, double factor) {
    if (font.pixelSize() > 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pixelSize() * factor))));
    else
        font.setPointSizeF(font.pointSizeF() * factor);
    return font;
}

// The smallest drawing worth drawing, in the painter's units across its longer side.
constexpr double smallestDrawing = 40;

class PainterText {
    Q_DECLARE_TR_FUNCTIONS(figure::Painter)
};

bool segmentCrosses(QPointF from, QPointF to, const QRectF& box) {
    if (box.contains(from) || box.contains(to))
        return true;
    const QLineF segment(from, to);
    const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(), box.bottomLeft()};
    for (int i = 0; i < 4; i++)
        if (segment.intersects(QLineF(corners[i], corners[(i + 1) % 4]), nullptr) ==
            QLineF::BoundedIntersection)
            return true;
    return false;
}

bool lineCrosses(const QPolygonF& line, const QRectF& box) {
    if (!line.boundingRect().adjusted(-1, -1, 1, 1).intersects(box))
        return false;
    for (qsizetype i = 1; i < line.size(); i++)
        if (segmentCrosses(line[i - 1], line[i], box))
            return true;
    return false;
}

// The places to try for a label of `size` at `anchor` (painter units, y down): its own side
// first (centred on the anchor when it has none), then the sides next to it, round and round a
// little farther out each time.
std::vector<QRectF> placesFor(QPointF anchor, QPointF towards, QSizeF size) {
    std::vector<QRectF> places;
    const double halfW = size.width() / 2, halfH = size.height() / 2;
    const bool centred = towards.isNull();
    if (centred)
        places.emplace_back(anchor - QPointF(halfW, halfH), size);
    const double own = centred ? std::numbers::pi / 2 : std::atan2(towards.y(), towards.x());
    constexpr int turns[] = {0, 1, -1, 2, -2, 3, -3, 4};
    for (const double further : {0.0, 6.0, 14.0, 26.0, 42.0, 64.0, 96.0, 140.0})
        for (const int turn : turns) {
            const double angle = own + turn * std::numbers::pi / 4;
            const QPointF direction(std::cos(angle), std::sin(angle));
            const double most = std::max(std::abs(direction.x()), std::abs(direction.y()));
            const QPointF centre = anchor + QPointF(direction.x() / most * (halfW + gap + further),
                                                    direction.y() / most * (halfH + gap + further));
            places.emplace_back(centre - QPointF(halfW, halfH), size);
        }
    return places;
}

} // namespace

Colours coloursOf(const QPalette& palette) {
    Colours colours;
    colours.paper = palette.color(QPalette::Base);
    colours.ink = palette.color(QPalette::Text);
    colours.result = palette.color(QPalette::Highlight);
    // The grid half way between paper and ink, so that it shows on a dark paper as on a light.
    const QColor& p = colours.paper;
    const QColor& i = colours.ink;
    colours.grid = QColor((p.red() * 3 + i.red()) / 4, (p.green() * 3 + i.green()) / 4,
                          (p.blue() * 3 + i.blue()) / 4);
    colours.shade = colours.result;
    colours.shade.setAlpha(48);
    return colours;
}

Layout layoutOf(const Figure& figure, const QRectF& area, const Style& style) {
    Layout layout;
    QRectF inside = area.adjusted(padding, padding, -padding, -padding);
    if (!style.heading.isEmpty()) {
        QFont bold = scaled(style.font, 1.2);
        bold.setBold(true);
        layout.heading = QFontMetricsF(bold).boundingRect(
            inside, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, style.heading);
        inside.setTop(layout.heading.bottom() + padding);
    }
    layout.notes = figure.notes;
    layout.notesBox = inside;
    if (!figure.drawn)
        return layout;
    layout.notesBox = notesBox(figure.notes, style.font, inside);
    const QRectF drawing = inside.adjusted(0, 0, 0, -layout.notesBox.height() - padding);

    const QFont small = scaled(style.font, 0.85);
    const QFontMetricsF valueMetrics(style.font), tickMetrics(small);
    std::vector<Placed> placed;
    placed.reserve(std::size_t(figure.labels.size()) + std::size_t(figure.points.size()));
    for (const Label& label : figure.labels) {
        const QFontMetricsF& metrics = label.tick ? tickMetrics : valueMetrics;
        const QSizeF size(metrics.horizontalAdvance(label.text) + 2, metrics.height());
        placed.push_back({&label, placeOf(label, size)});
    }
    // The points' dots must fit too.
    std::vector<Label> dots;
    dots.reserve(std::size_t(figure.points.size()));
    for (const QPointF& point : figure.points)
        dots.push_back({point, QString(), QPointF(), false});
    for (const Label& dot : dots)
        placed.push_back(
            {&dot, QRectF(-pointRadius, -pointRadius, 2 * pointRadius, 2 * pointRadius)});
    const Fit fit = fitOf(figure, placed, drawing);
    const QRectF& view = figure.view;
    if (!(fit.scale * std::max(view.width(), view.height()) >= smallestDrawing)) {
        //: In place of a figure whose window is too small for it.
        layout.notes = QStringList{PainterText::tr("Too small to draw: make the window larger.")};
        layout.notesBox = inside;
        return layout;
    }
    layout.scale = fit.scale;
    layout.origin = fit.origin;
    const auto at = [&](QPointF p) {
        return QPointF(fit.origin.x() + (p.x() - view.left()) * fit.scale,
                       fit.origin.y() + (view.bottom() - p.y()) * fit.scale);
    };
    for (const Path& path : figure.paths) {
        if (path.pen == Pen::Grid)
            continue;
        QPolygonF line;
        for (const QPointF& point : path.points)
            line << at(point);
        if (path.closed && !line.isEmpty())
            line << line.first();
        layout.lines << line;
    }
    for (const Ellipse& ellipse : figure.ellipses) {
        QPolygonF outline;
        constexpr int steps = 48;
        for (int i = 0; i <= steps; i++) {
            const double degrees = ellipse.startDegrees + ellipse.spanDegrees * i / steps;
            const double radians = degrees * std::numbers::pi / 180;
            outline << at(ellipse.centre +
                          QPointF(ellipse.rx * std::cos(radians), ellipse.ry * std::sin(radians)));
        }
        layout.lines << outline;
    }

    // The values first, each where it is clear; then the numbers along the grid, each left out
    // where it would cover a value or its neighbour.
    std::vector<QRectF> taken;
    for (const QPointF& point : figure.points)
        taken.emplace_back(at(point) - QPointF(pointRadius + 1, pointRadius + 1),
                           QSizeF(2 * pointRadius + 2, 2 * pointRadius + 2));
    const auto clashes = [&](const QRectF& box, bool withLines) {
        int count = 0;
        for (const QRectF& other : taken)
            count += box.intersects(other) ? 1 : 0;
        if (withLines)
            for (const QPolygonF& line : layout.lines)
                count += lineCrosses(line, box) ? 1 : 0;
        return count;
    };
    layout.labels.resize(figure.labels.size());
    for (const bool ticks : {false, true})
        for (qsizetype i = 0; i < figure.labels.size(); i++) {
            const Label& label = figure.labels[i];
            if (label.tick != ticks)
                continue;
            const QRectF preferred = placed[std::size_t(i)].box.translated(at(label.anchor));
            if (ticks) {
                if (clashes(preferred, false) == 0) {
                    layout.labels[i] = preferred;
                    taken.push_back(preferred);
                }
                continue;
            }
            QRectF best;
            int fewest = std::numeric_limits<int>::max();
            for (const QRectF& place :
                 placesFor(at(label.anchor), QPointF(label.towards.x(), -label.towards.y()),
                           preferred.size())) {
                const int count = clashes(place, true) + (drawing.contains(place) ? 0 : 1000);
                if (count < fewest) {
                    fewest = count;
                    best = place;
                }
                if (count == 0)
                    break;
            }
            layout.labels[i] = best;
            taken.push_back(best);
        }
    return layout;
}

void paintFigure(QPainter& painter, const Figure& figure, const QRectF& area, const Style& style) {
    const Layout layout = layoutOf(figure, area, style);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.fillRect(area, style.colours.paper);
    painter.setPen(style.colours.ink);
    if (!style.heading.isEmpty()) {
        QFont bold = scaled(style.font, 1.2);
        bold.setBold(true);
        painter.setFont(bold);
        painter.drawText(layout.heading, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                         style.heading);
    }
    painter.setFont(style.font);
    const QString notes = layout.notes.join(u'\n');
    if (!(layout.scale > 0)) {
        painter.drawText(layout.notesBox, Qt::AlignCenter | Qt::TextWordWrap, notes);
        painter.restore();
        return;
    }
    painter.drawText(layout.notesBox, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, notes);

    const QFont small = scaled(style.font, 0.85);
    const QRectF& view = figure.view;
    const auto at = [&](QPointF p) {
        return QPointF(layout.origin.x() + (p.x() - view.left()) * layout.scale,
                       layout.origin.y() + (view.bottom() - p.y()) * layout.scale);
    };

    // Grid first, then shaded insides, then lines, points and labels on top.
    for (Pen layer : {Pen::Grid, Pen::Axis}) {
        painter.setPen(penFor(layer, style.colours));
        for (const Path& path : figure.paths)
            if (path.pen == layer)
                for (qsizetype i = 1; i < path.points.size(); i++)
                    painter.drawLine(at(path.points[i - 1]), at(path.points[i]));
    }
    for (const Ellipse& ellipse : figure.ellipses) {
        const QPointF centre = at(ellipse.centre);
        const QRectF box(centre.x() - ellipse.rx * layout.scale,
                         centre.y() - ellipse.ry * layout.scale, 2 * ellipse.rx * layout.scale,
                         2 * ellipse.ry * layout.scale);
        painter.setPen(penFor(ellipse.pen, style.colours));
        painter.setBrush(ellipse.shaded ? QBrush(style.colours.shade) : QBrush(Qt::NoBrush));
        if (ellipse.spanDegrees >= 360)
            painter.drawEllipse(box);
        else
            painter.drawArc(box, int(ellipse.startDegrees * 16), int(ellipse.spanDegrees * 16));
    }
    painter.setBrush(Qt::NoBrush);
    for (Pen layer : {Pen::Dashed, Pen::Edge, Pen::Mark, Pen::Result}) {
        painter.setPen(penFor(layer, style.colours));
        for (const Path& path : figure.paths) {
            if (path.pen != layer)
                continue;
            QPolygonF polygon;
            for (const QPointF& point : path.points)
                polygon << at(point);
            if (path.closed)
                painter.drawPolygon(polygon);
            else
                painter.drawPolyline(polygon);
        }
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(style.colours.ink);
    for (const QPointF& point : figure.points)
        painter.drawEllipse(at(point), pointRadius, pointRadius);
    painter.setBrush(Qt::NoBrush);
    for (qsizetype i = 0; i < figure.labels.size(); i++) {
        const Label& label = figure.labels[i];
        const QRectF& box = layout.labels[i];
        if (box.isEmpty())
            continue;
        painter.setFont(label.tick ? small : style.font);
        // A value's label keeps clear of the grid beneath it.
        if (!label.tick) {
            QColor under = style.colours.paper;
            under.setAlpha(200);
            painter.fillRect(box, under);
        }
        painter.setPen(style.colours.ink);
        painter.drawText(box, Qt::AlignCenter, label.text);
    }
    painter.restore();
}

QImage figureImage(const Figure& figure, const Style& style, QSizeF size, int dotsPerInch) {
    const double ratio = dotsPerInch / 96.0;
    QImage image((size * ratio).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    const int perMetre = int(std::lround(dotsPerInch / 0.0254));
    image.fill(style.colours.paper);
    QPainter painter(&image);
    paintFigure(painter, figure, QRectF(QPointF(0, 0), size), style);
    painter.end();
    // Set once painted: the fonts are sized at the painter's own resolution times the ratio.
    image.setDotsPerMeterX(perMetre);
    image.setDotsPerMeterY(perMetre);
    return image;
}

QByteArray figureSvg(const Figure& figure, const Style& style, QSizeF size) {
    SvgWriter svg(size, style.heading, figure.description);
    QPainter painter(&svg);
    paintFigure(painter, figure, QRectF(QPointF(0, 0), size), style);
    painter.end();
    return svg.svg();
}

} // namespace figure
