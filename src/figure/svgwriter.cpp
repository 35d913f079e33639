// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/svgwriter.h"

#include <climits>
#include <cmath>
#include <QPaintEngine>
#include <QPainterPath>
#include <QPen>
#include <QTextItem>
#include <QTransform>

namespace figure {
namespace {

// Fixed notation with two decimals, then shortened: 12.50 becomes "12.5" and 3.00 becomes "3". The
// text has a decimal point at first, so the loop stops there at the latest and the zeros of 100
// survive. A small negative such as -0.001 rounds to "-0.00", is trimmed to "-0" and comes out as
// "0".
QString number(double value) {
    QString text = QString::number(value, 'f', 2);
    while (text.endsWith(u'0'))
        text.chop(1);
    if (text.endsWith(u'.'))
        text.chop(1);
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

// ` name="#rrggbb"`, with its opacity beside it when the colour is not opaque.
QString colour(const char* name, const QColor& c) {
    QString attributes = QStringLiteral(" %1=\"%2\"").arg(QLatin1String(name), c.name());
    // QColor::name() leaves the alpha out, so a translucent colour needs the second attribute: an
    // alpha of 40 gives 40/255, written as 0.16.
    if (c.alpha() < 255)
        attributes +=
            QStringLiteral(" %1-opacity=\"%2\"").arg(QLatin1String(name), number(c.alphaF()));
    return attributes;
}

} // namespace

// Turns the calls of a QPainter into SVG elements, appended to `body` in painting order, so later
// elements lie on top. QPainter reports state changes through updateState(), and the draw
// functions read the copies kept here. Because the engine claims all features, QPainter hands over
// coordinates untransformed, and each draw function must map them through `transform_` itself.
class SvgEngine : public QPaintEngine {
public:
    SvgEngine()
        : QPaintEngine(QPaintEngine::AllFeatures) {}

    QString body;

    // `body` is not cleared here, so a second painter on the same device adds to the drawing.
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    Type type() const override { return QPaintEngine::User; }

    // Only the parts flagged dirty are taken over; the others keep their values from earlier
    // calls.
    void updateState(const QPaintEngineState& state) override {
        const QPaintEngine::DirtyFlags dirty = state.state();
        if (dirty & DirtyPen)
            pen_ = state.pen();
        if (dirty & DirtyBrush)
            brush_ = state.brush();
        if (dirty & DirtyFont)
            font_ = state.font();
        if (dirty & DirtyTransform)
            transform_ = state.transform();
    }

    void drawLines(const QLineF* lines, int count) override {
        for (int i = 0; i < count; i++) {
            const QLineF line = transform_.map(lines[i]);
            body += QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\"%5/>\n")
                        .arg(number(line.x1()), number(line.y1()), number(line.x2()),
                             number(line.y2()), stroke());
        }
    }

    void drawRects(const QRectF* rects, int count) override {
        for (int i = 0; i < count; i++) {
            const QRectF rect = transform_.mapRect(rects[i]);
            body += QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5%6/>\n")
                        .arg(number(rect.x()), number(rect.y()), number(rect.width()),
                             number(rect.height()), fill(), stroke());
        }
    }

    void drawPolygon(const QPointF* points, int count, PolygonDrawMode mode) override {
        QString list;
        for (int i = 0; i < count; i++) {
            const QPointF point = transform_.map(points[i]);
            list += number(point.x()) + u',' + number(point.y()) + u' ';
        }
        // A polyline stays open and gets an explicit "none", since SVG would otherwise fill it
        // black. The other modes become a closed polygon with the current brush.
        const bool open = mode == PolylineMode;
        body +=
            QStringLiteral("<%1 points=\"%2\"%3%4/>\n")
                .arg(open ? QStringLiteral("polyline") : QStringLiteral("polygon"), list.trimmed(),
                     open ? QStringLiteral(" fill=\"none\"") : fill(), stroke());
    }

    void drawEllipse(const QRectF& box) override {
        const QRectF rect = transform_.mapRect(box);
        // SVG wants centre and radii instead of a box: a mapped box at 10,20 of 40 by 30 gives cx
        // 30, cy 35, rx 20, ry 15.
        body += QStringLiteral("<ellipse cx=\"%1\" cy=\"%2\" rx=\"%3\" ry=\"%4\"%5%6/>\n")
                    .arg(number(rect.center().x()), number(rect.center().y()),
                         number(rect.width() / 2), number(rect.height() / 2), fill(), stroke());
    }

    void drawPath(const QPainterPath& shape) override {
        const QPainterPath path = transform_.map(shape);
        QString d;
        for (int i = 0; i < path.elementCount(); i++) {
            const QPainterPath::Element e = path.elementAt(i);
            switch (e.type) {
            case QPainterPath::MoveToElement:
                d += QStringLiteral("M%1 %2 ").arg(number(e.x), number(e.y));
                break;
            case QPainterPath::LineToElement:
                d += QStringLiteral("L%1 %2 ").arg(number(e.x), number(e.y));
                break;
            // Qt stores a cubic curve as three elements: this one holds the first control point,
            // and two data elements follow with the second control point and the end. The letter
            // is therefore written once, and the data elements add bare pairs: "C1 2 3 4 5 6".
            case QPainterPath::CurveToElement:
                d += QStringLiteral("C%1 %2 ").arg(number(e.x), number(e.y));
                break;
            case QPainterPath::CurveToDataElement:
                d += QStringLiteral("%1 %2 ").arg(number(e.x), number(e.y));
                break;
            }
        }
        body += QStringLiteral("<path d=\"%1\"%2%3/>\n").arg(d.trimmed(), fill(), stroke());
    }

    // A line of text, its baseline starting at the point.
    void drawTextItem(const QPointF& at, const QTextItem& item) override {
        const QPointF point = transform_.map(at);
        const QFont font = item.font();
        // pixelSize() is -1 for a font set in points, which is then converted at 96 per inch: 12
        // points become 16. This must agree with the resolution metric() reports.
        const double size = font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 96 / 72;
        // Text takes the pen's colour, as in QPainter, but as a fill, because SVG fills its
        // glyphs. The arguments go in with a single arg() call, so a "%1" inside a label is not
        // taken for a placeholder.
        body += QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\"%5%6 "
                               "xml:space=\"preserve\">%7</text>\n")
                    .arg(number(point.x()), number(point.y()), font.family().toHtmlEscaped(),
                         number(size),
                         font.bold() ? QStringLiteral(" font-weight=\"bold\"") : QString(),
                         colour("fill", pen_.color()), item.text().toHtmlEscaped());
    }

    // The figures paint no pictures.
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}

private:
    QString stroke() const {
        if (pen_.style() == Qt::NoPen)
            return QStringLiteral(" stroke=\"none\"");
        // A pen of width 0 is Qt's thinnest line, while SVG would draw nothing at that width, so
        // it becomes 1.
        const double width = pen_.widthF() > 0 ? pen_.widthF() : 1;
        QString attributes = colour("stroke", pen_.color()) +
                             QStringLiteral(" stroke-width=\"%1\"").arg(number(width));
        switch (pen_.capStyle()) {
        case Qt::RoundCap:
            attributes += QStringLiteral(" stroke-linecap=\"round\"");
            break;
        case Qt::SquareCap:
            attributes += QStringLiteral(" stroke-linecap=\"square\"");
            break;
        // A flat cap is SVG's default and needs no attribute.
        default:
            break;
        }
        if (pen_.joinStyle() == Qt::RoundJoin)
            attributes += QStringLiteral(" stroke-linejoin=\"round\"");
        if (pen_.style() != Qt::SolidLine) {
            QStringList dashes;
            // Qt counts dashes in pen widths, SVG in drawing units: a pattern of 4 and 2 with a
            // pen 1.5 wide becomes "6 3".
            for (double dash : pen_.dashPattern())
                dashes << number(dash * width);
            attributes += QStringLiteral(" stroke-dasharray=\"%1\"").arg(dashes.join(u' '));
        }
        return attributes;
    }

    QString fill() const {
        // The "none" must be written out, since SVG fills shapes black by default.
        return brush_.style() == Qt::NoBrush ? QStringLiteral(" fill=\"none\"")
                                             : colour("fill", brush_.color());
    }

    QPen pen_;
    QBrush brush_;
    QFont font_;
    QTransform transform_;
};

SvgWriter::SvgWriter(QSizeF size, QString title, QString description)
    : size_(size)
    , title_(std::move(title))
    , description_(std::move(description))
    , engine_(std::make_unique<SvgEngine>()) {}

// Defined here, where SvgEngine is a complete type, as destroying the owned engine requires.
SvgWriter::~SvgWriter() = default;

QPaintEngine* SvgWriter::paintEngine() const {
    // The writer keeps ownership; the pointer is valid only as long as the writer lives.
    return engine_.get();
}

QByteArray SvgWriter::svg() const {
    const QString width = number(size_.width()), height = number(size_.height());
    // The viewBox repeats the width and height, so one painter unit is one SVG unit. The body is
    // appended afterwards, outside arg(), which keeps percent signs in labels intact.
    QString document =
        QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"%1\" "
                       "height=\"%2\" viewBox=\"0 0 %1 %2\">\n"
                       "<title>%3</title>\n<desc>%4</desc>\n")
            .arg(width, height, title_.toHtmlEscaped(), description_.toHtmlEscaped());
    document += engine_->body;
    document += QStringLiteral("</svg>\n");
    return document.toUtf8();
}

int SvgWriter::metric(PaintDeviceMetric metric) const {
    switch (metric) {
    case PdmWidth:
        // Rounded up, so that the whole-number device size covers a fractional drawing.
        return int(std::ceil(size_.width()));
    case PdmHeight:
        return int(std::ceil(size_.height()));
    case PdmWidthMM:
        // Millimetres at 96 units per inch: a width of 614 gives 162.
        return int(std::lround(size_.width() * 25.4 / 96));
    case PdmHeightMM:
        return int(std::lround(size_.height() * 25.4 / 96));
    case PdmNumColors:
        return INT_MAX;
    case PdmDepth:
        return 32;
    case PdmDpiX:
    case PdmDpiY:
    case PdmPhysicalDpiX:
    case PdmPhysicalDpiY:
        return 96;
    case PdmDevicePixelRatio:
        return 1;
    case PdmDevicePixelRatioScaled:
        return int(devicePixelRatioFScale());
    }
    return 0;
}

} // namespace figure
