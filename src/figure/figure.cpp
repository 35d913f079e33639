// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/figure.h"

#include "conversions/length.h"
#include "geometry/formulas.h"
#include "numtext/numtext.h"
#include "numtext/rounding.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <QRegularExpression>
#include <utility>
#include <vector>

namespace figure {

// The figures' texts, for translation.
class FigureText {
    Q_DECLARE_TR_FUNCTIONS(figure::Figure)

public:
    // The name of an input's box, as the window's label reads, for the sentences that ask for a
    // number; its letter where the numbers name no box.
    static QString boxName(const Numbers& numbers, qsizetype input) {
        const QString named = numbers.names.value(input);
        return named.isEmpty() ? letter(numbers.shape, input) : named;
    }

    // The letter of an input in the worked lines and on the figure.
    static QString letter(Shape shape, qsizetype input) {
        static constexpr std::array<const char*, 4> plane{"x1", "y1", "x2", "y2"};
        static constexpr std::array<const char*, 6> space{"x1", "y1", "z1", "x2", "y2", "z2"};
        static constexpr std::array<const char*, 4> endpoints{"a", "b", "c", "d"};
        const auto i = std::size_t(input);
        switch (shape) {
        case Shape::RightTriangle:
            return QString::fromLatin1(endpoints.at(i));
        case Shape::PlaneDistance:
            return QString::fromLatin1(plane.at(i));
        case Shape::SpaceDistance:
            return QString::fromLatin1(space.at(i));
        case Shape::Midpoint:
            return QString::fromLatin1(endpoints.at(i));
        case Shape::Circle:
        case Shape::Sphere:
            break;
        }
        return QStringLiteral("r");
    }

    // The letter of a result on the figure, as the language's worked lines write it: c, d, x
    // and y, A and C of a circle, V and S of a sphere.
    static QString resultLetter(Shape shape, qsizetype result) {
        switch (shape) {
        case Shape::RightTriangle:
            return QStringLiteral("c");
        case Shape::PlaneDistance:
        case Shape::SpaceDistance:
            return QStringLiteral("d");
        case Shape::Midpoint:
            return result == 0 ? QStringLiteral("x") : QStringLiteral("y");
        case Shape::Circle:
            return result == 0 ? tr("A", "the letter of a circle's area in A = π·r²")
                               : tr("C", "the letter of a circle's circumference in C = 2·π·r");
        case Shape::Sphere:
            return result == 0 ? tr("V", "the letter of a sphere's volume in V = (4 ÷ 3)·π·r³")
                               : tr("S", "the letter of a sphere's surface area in S = 4·π·r²");
        }
        return {};
    }

    // A point's coordinates in parentheses, joined as the language's schools write them.
    static QString point(const QStringList& coordinates) {
        //: Between the coordinates of a point on a figure: "(1.5, 2)". Beside a decimal comma
        //: write what your schools write, "(1,5 | 2)" or "(1,5 ; 2)".
        return u'(' + coordinates.join(tr(", ", "between the coordinates of a point")) + u')';
    }

    // The names of the points on a figure, written before their coordinates: "A(1, 2)".
    static QString firstPoint() {
        return tr("A", "the name of the first point on a figure: A(1, 2)");
    }
    static QString secondPoint() {
        return tr("B", "the name of the second point on a figure: B(4, 6)");
    }
    static QString midpoint() { return tr("M", "the name of the midpoint on a figure: M(3, 5)"); }

    // "a, b and c": the names in a sentence.
    static QString list(const QStringList& names) {
        if (names.size() < 2)
            return names.value(0);
        //: The last two of a list of box names: "x1 and y2".
        QString listed = tr("%1 and %2").arg(names.at(names.size() - 2), names.last());
        for (qsizetype i = names.size() - 3; i >= 0; i--)
            //: A list of box names that goes on: "x1, y1 and y2".
            listed = tr("%1, %2").arg(names.at(i), listed);
        return listed;
    }
};

namespace {

using Text = FigureText;

using Box = Number;

// The length unit typed after a number's text ("3.5 cm"), if any.
std::optional<conversions::LengthUnit> unitOf(const Number& number) {
    return conversions::readLength(number.text).unit;
}

QString lengthText(double length) {
    return numtext::toText(length).value_or(QString());
}

// "a = 3", or the letter alone where there is no number to show.
QString named(const QString& letter, const QString& number) {
    //: A label on a figure: a letter of the worked line and its number ("a = 3").
    return number.isEmpty() ? letter : FigureText::tr("%1 = %2").arg(letter, number);
}

// An angle in degrees on a figure, to two decimal places: "α = 45°", "α ≈ 36.87°".
QString angleText(const QString& letter, double degrees) {
    const double rounded = std::round(degrees * 100) / 100;
    const QString number = lengthText(rounded) + u'°';
    //: An angle on a figure rounded for it: its letter and its value ("α ≈ 36.87°").
    return rounded == degrees ? named(letter, number)
                              : FigureText::tr("%1 ≈ %2").arg(letter, number);
}

QString pointText(const QStringList& coordinates) {
    return FigureText::point(coordinates);
}

// The significant digits of a number on a label: more than a teacher reads at a glance are cut
// to the first few, rounded; the description keeps every digit.
constexpr int labelDigits = 9;
constexpr int shortDigits = 4;

// A number's text as short as a label shows it: unchanged when it has few digits, else rounded
// to a few significant digits, in the exponent form beyond a million.
QString shortNumber(const QString& shown, bool& shortened) {
    qsizetype digits = 0;
    for (const QChar c : shown) {
        if (c == u'E' || c == u'e')
            break;
        digits += c.isDigit() ? 1 : 0;
    }
    const auto read = numtext::toNumber(shown);
    if (digits <= labelDigits || read.reading != numtext::Reading::Number || read.value == 0)
        return shown;
    const int exponent = int(std::floor(std::log10(std::abs(read.value))));
    const double power = std::pow(10.0, exponent - (shortDigits - 1));
    const double rounded = std::round(read.value / power) * power;
    QString text;
    if (std::abs(exponent) >= 6) {
        const double mantissa = std::round(read.value / std::pow(10.0, exponent) * 1000) / 1000;
        text = lengthText(mantissa) + (exponent < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
               QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else {
        text = lengthText(rounded);
    }
    if (text.isEmpty())
        return shown;
    shortened = true;
    return text;
}

// A label's text with its long numbers shortened; "a = 1.235E+14" then reads "a ≈ 1.235E+14".
QString shortLabel(const QString& text) {
    static const QRegularExpression number(
        QStringLiteral("-?[0-9]+(?:[.,][0-9]+)?(?:E[+-][0-9]+)?"));
    QString shorter;
    qsizetype done = 0;
    bool shortened = false;
    for (auto match = number.globalMatch(text); match.hasNext();) {
        const auto found = match.next();
        shorter += text.mid(done, found.capturedStart() - done);
        shorter += shortNumber(found.captured(), shortened);
        done = found.capturedEnd();
    }
    shorter += text.mid(done);
    if (shortened)
        shorter.replace(QStringLiteral(" = "), QStringLiteral(" ≈ "));
    return shorter;
}

QPointF unit(QPointF direction) {
    const double length = std::hypot(direction.x(), direction.y());
    return length > 0 ? direction / length : QPointF();
}

// Grid lines one unit apart as long as there are no more than this many: the spacing stays
// readable in a figure of a few hundred pixels.
constexpr double mostUnitLines = 20;

// One unit where the range counts a few units, as school exercises do; else a step of 1, 2 or 5
// times a power of ten that parts the range into about five.
double tickStep(double range) {
    if (range >= 2 && range <= mostUnitLines)
        return 1;
    const double raw = range / 5;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    const double mantissa = raw / power;
    return power * (mantissa <= 1 ? 1 : mantissa <= 2 ? 2 : mantissa <= 5 ? 5 : 10);
}

// The first sentence of a description ends with how the figure is drawn: "drawn to scale",
// "drawn not to scale: one leg is more than 50 times the other", or what there is instead of a
// drawing: "no triangle to draw: both legs are 0".
struct Scale {
    QString phrase;
    bool toScale = true;
};

qsizetype inputCount(Shape shape) {
    switch (shape) {
    case Shape::RightTriangle:
        return 2;
    case Shape::PlaneDistance:
    case Shape::Midpoint:
        return 4;
    case Shape::SpaceDistance:
        return 6;
    case Shape::Circle:
    case Shape::Sphere:
        break;
    }
    return 1;
}

class Builder {
public:
    Builder(const Numbers& numbers, numtext::Rounding rounding)
        : numbers_(numbers)
        , rounding_(rounding) {
        figure_.shape = numbers.shape;
        for (qsizetype i = 0; i < inputCount(numbers.shape); i++)
            inputs_.push_back(numbers.inputs.value(i));
        // Lengths typed in different units are drawn in the first one's, as the computation
        // takes them.
        std::optional<conversions::LengthUnit> first;
        for (Box& box : inputs_) {
            const auto unit = unitOf(box);
            if (!first)
                first = unit;
            else if (unit && *unit != *first)
                box.value = conversions::convertLength(box.value, *unit, *first).value;
        }
    }

    Figure build() {
        // A number beyond the range of a double has no place in a drawing.
        for (qsizetype i = 0; i < qsizetype(inputs_.size()); i++)
            if (inputs_[std::size_t(i)].reading == numtext::Reading::TooLarge)
                return nothingDrawn(
                    FigureText::tr("No figure: the number in the %1 box is too large to draw.")
                        .arg(Text::boxName(numbers_, i)));
        switch (numbers_.shape) {
        case Shape::RightTriangle:
            rightTriangle();
            break;
        case Shape::PlaneDistance:
            planeDistance();
            break;
        case Shape::SpaceDistance:
            spaceDistance();
            break;
        case Shape::Midpoint:
            midpoint();
            break;
        case Shape::Circle:
            circle();
            break;
        case Shape::Sphere:
            sphere();
            break;
        }
        if (!finite())
            return nothingDrawn(FigureText::tr("No figure: the numbers are too large to draw."));
        return figure_;
    }

private:
    const Box& input(qsizetype i) const { return inputs_.at(std::size_t(i)); }
    // A length the figure works out (a leg between two points), in the unit of the inputs; an
    // area (power 2) in its square.
    QString lengthLabel(double length, int power = 1) const {
        for (const Box& box : inputs_)
            if (const auto unit = unitOf(box))
                return lengthText(length) + u' ' + conversions::lengthSymbol(*unit, power);
        return lengthText(length);
    }
    // A result as its box shows it, or its number rounded as the student chose for the
    // worksheet, with the unit the box shows after it.
    QString result(qsizetype i) const {
        const Number& shown = numbers_.results.value(i);
        if (shown.isNumber())
            if (const auto rounded = numtext::roundedText(shown.value, rounding_)) {
                const qsizetype space = shown.text.indexOf(u' ');
                return *rounded + (space < 0 ? QString() : shown.text.mid(space));
            }
        return shown.text;
    }
    bool anyMissing() const {
        return std::any_of(inputs_.begin(), inputs_.end(),
                           [](const Box& box) { return !box.isNumber(); });
    }
    // The input's letter with its number, or the letter alone.
    QString inputLabel(qsizetype i) const {
        return named(Text::letter(numbers_.shape, i), input(i).isNumber() ? input(i).text : "");
    }
    // An input as a coordinate: its text, or its letter.
    QString coordinate(qsizetype i) const {
        return input(i).isNumber() ? input(i).text : Text::letter(numbers_.shape, i);
    }

    Figure nothingDrawn(const QString& why) {
        Figure none;
        none.shape = numbers_.shape;
        none.notes = QStringList{why};
        none.description = why;
        return none;
    }

    bool finite() const {
        const auto ok = [](QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); };
        const QRectF& v = figure_.view;
        if (!ok(v.topLeft()) || !ok(v.bottomRight()) || !(v.width() > 0) || !(v.height() > 0))
            return false;
        for (const Path& path : figure_.paths)
            if (!std::all_of(path.points.begin(), path.points.end(), ok))
                return false;
        for (const Label& label : figure_.labels)
            if (!ok(label.anchor))
                return false;
        return std::all_of(figure_.points.begin(), figure_.points.end(), ok);
    }

    // The missing boxes, named as their labels read: "Type One Leg."
    QString missingSentence() const {
        QStringList missing;
        for (qsizetype i = 0; i < qsizetype(inputs_.size()); i++)
            if (!input(i).isNumber())
                missing << Text::boxName(numbers_, i);
        //: What the figure asks for: %1 names the boxes without a number ("One Leg").
        return missing.isEmpty() ? QString() : FigureText::tr("Type %1.").arg(Text::list(missing));
    }

    // Finishes the description and the notes: the subject ("Right triangle with ..."), how it is
    // drawn, and what else the student should know.
    void describe(const QString& subject, const Scale& scale, QStringList more = {}) {
        figure_.toScale = scale.toScale;
        if (const QString missing = missingSentence(); !missing.isEmpty())
            more << missing;
        QString first = subject + QStringLiteral(", ") + scale.phrase + u'.';
        QString note = scale.phrase + u'.';
        note[0] = note[0].toUpper();
        figure_.notes = QStringList{note} + more;
        figure_.description = (QStringList{first} + more).join(u' ');
    }

    Scale missingScale() const {
        return {FigureText::tr("drawn not to scale until every box holds a number"), false};
    }

    void add(QList<QPointF> points, Pen pen, bool closed = false) {
        figure_.paths.push_back({std::move(points), pen, closed});
    }
    void label(QPointF at, const QString& text, QPointF towards, bool tick = false) {
        figure_.labels.push_back({at, shortLabel(text), unit(towards), tick});
    }

    // The two marks of a segment's equal halves: a short stroke across the middle of each.
    void equalHalves(QPointF from, QPointF to, double size) {
        const QPointF across = unit(QPointF(from.y() - to.y(), to.x() - from.x())) * size;
        for (const QPointF middle : {from * 0.75 + to * 0.25, from * 0.25 + to * 0.75})
            add({middle - across, middle + across}, Pen::Mark);
    }

    void rightTriangle();
    // The angles marked, and the sentences of the area, perimeter and angles.
    QStringList rightTriangleRest(const geometry::RightTriangleRest& rest, QPointF endA,
                                  QPointF endB);
    void planeDistance();
    void spaceDistance();
    void midpoint();
    void circle();
    void sphere();

    // One axis of a coordinate grid.
    struct Axis {
        double low = 0;   // the smallest number shown
        double high = 0;  // the largest
        double step = 1;  // between two grid lines
        double scale = 1; // drawing units per unit of the numbers
        double at(double number) const { return (number - low) * scale; }
    };
    static Axis axisThrough(std::initializer_list<double> numbers, double scale);
    // Both axes of a coordinate grid; drawn to scale, they share one step.
    static std::pair<Axis, Axis> axesThrough(std::initializer_list<double> xs,
                                             std::initializer_list<double> ys, QPointF scale);
    void grid(const Axis& x, const Axis& y);

    const Numbers& numbers_;
    numtext::Rounding rounding_;
    std::vector<Box> inputs_;
    Figure figure_;
};

// Lengths drawn so that none collapses: a length of 0, or one more than collapseRatio times
// smaller than the largest, is drawn at a sixth of the largest. The lengths come back in units
// of the largest.
struct Drawn {
    std::vector<double> lengths;
    int zeros = 0;
    bool collapsed = false; // a length is drawn longer than it is
};

Drawn readable(std::vector<double> lengths) {
    Drawn drawn;
    const double largest = *std::max_element(lengths.begin(), lengths.end());
    for (double& length : lengths) {
        if (length == 0)
            drawn.zeros++;
        if (length == 0 || largest / length > collapseRatio) {
            drawn.collapsed = true;
            length = largest / 6;
        }
        length /= largest;
    }
    drawn.lengths = std::move(lengths);
    return drawn;
}

// Where a missing number is drawn: at the other point's coordinate, else at 0.
double placeholder(const Box& box, const Box& other) {
    return box.isNumber() ? box.value : other.isNumber() ? other.value : 0;
}

void Builder::rightTriangle() {
    QString c = result(0);
    const QString subject = FigureText::tr("Right triangle with legs %1 and %2 and hypotenuse %3")
                                .arg(inputLabel(0), inputLabel(1), named(QStringLiteral("c"), c));
    figure_.drawn = true;
    // A missing leg is drawn as long as the other.
    const double a = std::abs(placeholder(input(0), input(1)));
    const double b = std::abs(placeholder(input(1), input(0)));
    if (a == 0 && b == 0 && !anyMissing()) {
        figure_.points = {QPointF(0, 0)};
        figure_.view = QRectF(-0.5, -0.5, 1, 1);
        label(QPointF(0, 0), named(QStringLiteral("c"), c), QPointF(1, 1));
        describe(subject, {FigureText::tr("no triangle to draw: both legs are 0"), false});
        return;
    }
    Scale scale;
    Drawn drawn;
    if (anyMissing()) {
        drawn = readable({a > 0 ? a : 1, b > 0 ? b : 1});
        scale = missingScale();
    } else {
        drawn = readable({a, b});
        if (drawn.zeros > 0)
            scale = {FigureText::tr("drawn not to scale: with a leg of 0 the triangle is flat"),
                     false};
        else if (drawn.collapsed)
            scale = {FigureText::tr("drawn not to scale: one leg is more than %1 times the other")
                         .arg(collapseRatio),
                     false};
        else
            scale = {FigureText::tr("drawn to scale"), true};
    }
    const double da = drawn.lengths[0];
    const double db = drawn.lengths[1];
    const double largest = std::max(a, b);
    figure_.scale = scale.toScale ? QPointF(1 / largest, 1 / largest) : QPointF();
    // The right angle at the origin, leg a along x, leg b along y.
    const QPointF right(0, 0), endA(da, 0), endB(0, db);
    add({right, endA, endB}, Pen::Edge, true);
    add({endA, endB}, Pen::Result);
    const double mark = std::min(0.12, std::min(da, db) * 0.3);
    add({QPointF(mark, 0), QPointF(mark, mark), QPointF(0, mark)}, Pen::Mark);
    figure_.points = {right, endA, endB};
    figure_.view = QRectF(0, 0, da, db);
    label((right + endA) / 2, inputLabel(0), QPointF(0, -1));
    label((right + endB) / 2, inputLabel(1), QPointF(-1, 0));
    label((endA + endB) / 2, named(QStringLiteral("c"), c), QPointF(db, da));
    QStringList more;
    if (!anyMissing() && !c.isEmpty())
        more = rightTriangleRest(geometry::rightTriangleRest(a, b, numbers_.results.value(0).value),
                                 endA, endB);
    describe(subject, scale, more);
}

QStringList Builder::rightTriangleRest(const geometry::RightTriangleRest& rest, QPointF endA,
                                       QPointF endB) {
    QStringList said;
    if (rest.area && rest.perimeter)
        //: Under the right triangle's figure: %1 its area, %2 its perimeter.
        said << FigureText::tr("Area A = %1, perimeter P = %2.")
                    .arg(lengthLabel(rest.area->value, 2), lengthLabel(rest.perimeter->value));
    if (!rest.alpha || !rest.beta)
        return said;
    // Each acute angle marked by an arc inside it, its value beside the vertex, outside the
    // triangle: α at the end of b (opposite a), β at the end of a (opposite b). The arcs follow
    // the drawing, the numbers the triangle's own sides.
    const double radius = std::min(0.12, std::min(endA.x(), endB.y()) * 0.3);
    const double drawnAlpha = std::atan2(endA.x(), endB.y()) * 180 / std::numbers::pi;
    figure_.ellipses.push_back({endB, radius, radius, Pen::Mark, false, 270, drawnAlpha});
    figure_.ellipses.push_back(
        {endA, radius, radius, Pen::Mark, false, 180 - (90 - drawnAlpha), 90 - drawnAlpha});
    const QString alpha = angleText(QStringLiteral("α"), rest.alpha->value);
    const QString beta = angleText(QStringLiteral("β"), rest.beta->value);
    label(endB, alpha, QPointF(1, 1));
    label(endA, beta, QPointF(1, -1));
    //: Under the right triangle's figure: %1 and %2 its acute angles ("α ≈ 36.87°").
    said << FigureText::tr("Angles %1 and %2.").arg(alpha, beta);
    return said;
}

Builder::Axis Builder::axisThrough(std::initializer_list<double> numbers, double scale) {
    Axis axis;
    axis.scale = scale;
    axis.low = std::min(numbers);
    axis.high = std::max(numbers);
    // At least half a drawing unit across, so that a grid shows around a point or a line.
    const double least = 0.5 / scale;
    if (axis.high - axis.low < least) {
        const double middle = axis.low / 2 + axis.high / 2;
        axis.low = middle - least / 2;
        axis.high = middle + least / 2;
    }
    // The origin is taken in when it lies within a drawing unit: the axes then show.
    if (axis.low > 0 && axis.low * scale <= 1)
        axis.low = 0;
    if (axis.high < 0 && -axis.high * scale <= 1)
        axis.high = 0;
    const double margin = 0.12 / scale;
    axis.low -= margin;
    axis.high += margin;
    axis.step = tickStep(axis.high - axis.low);
    axis.low = std::floor(axis.low / axis.step) * axis.step;
    axis.high = std::ceil(axis.high / axis.step) * axis.step;
    return axis;
}

std::pair<Builder::Axis, Builder::Axis> Builder::axesThrough(std::initializer_list<double> xs,
                                                             std::initializer_list<double> ys,
                                                             QPointF scale) {
    Axis x = axisThrough(xs, scale.x());
    Axis y = axisThrough(ys, scale.y());
    if (scale.x() == scale.y() && x.step != y.step) {
        Axis& finer = x.step < y.step ? x : y;
        const double step = std::max(x.step, y.step);
        finer.low = std::floor(finer.low / step) * step;
        finer.high = std::ceil(finer.high / step) * step;
        finer.step = step;
    }
    return {x, y};
}

// The grid lines of both axes with their numbers along the bottom and the left edge, and the
// axes themselves where they are in view.
void Builder::grid(const Axis& x, const Axis& y) {
    const double width = x.at(x.high);
    const double height = y.at(y.high);
    figure_.view = QRectF(0, 0, width, height);
    const auto lines = [](const Axis& axis, auto draw) {
        const double count = std::round((axis.high - axis.low) / axis.step);
        if (!(count <= 40))
            return;
        for (int i = 0; i <= int(count); i++) {
            double number = axis.low + i * axis.step;
            if (std::abs(number) < axis.step * 1e-9)
                number = 0;
            draw(number);
        }
    };
    lines(x, [&](double number) {
        add({QPointF(x.at(number), 0), QPointF(x.at(number), height)}, Pen::Grid);
        label(QPointF(x.at(number), 0), lengthText(number), QPointF(0, -1), true);
    });
    lines(y, [&](double number) {
        add({QPointF(0, y.at(number)), QPointF(width, y.at(number))}, Pen::Grid);
        label(QPointF(0, y.at(number)), lengthText(number), QPointF(-1, 0), true);
    });
    if (x.low <= 0 && x.high >= 0)
        add({QPointF(x.at(0), 0), QPointF(x.at(0), height)}, Pen::Axis);
    if (y.low <= 0 && y.high >= 0)
        add({QPointF(0, y.at(0)), QPointF(width, y.at(0))}, Pen::Axis);
}

void Builder::planeDistance() {
    figure_.drawn = true;
    const double x1 = placeholder(input(0), input(2));
    const double y1 = placeholder(input(1), input(3));
    const double x2 = placeholder(input(2), input(0));
    const double y2 = placeholder(input(3), input(1));
    const double across = std::abs(x2 - x1);
    const double up = std::abs(y2 - y1);
    const QString first = pointText({coordinate(0), coordinate(1)});
    const QString second = pointText({coordinate(2), coordinate(3)});
    const QString d = named(Text::resultLetter(numbers_.shape, 0), result(0));
    QString subject =
        FigureText::tr("Points %1 and %2 in the plane at distance %3").arg(first, second, d);
    if (!anyMissing())
        subject = FigureText::tr("%1, with horizontal leg %2 and vertical leg %3")
                      .arg(subject, lengthLabel(across), lengthLabel(up));

    // One scale for both axes, unless one leg is so much longer than the other that the
    // triangle would be a line: then each axis has its own.
    const double longer = std::max(across, up);
    const double span = longer > 0 ? longer : std::max(1.0, std::max(std::abs(x1), std::abs(y1)));
    Scale scale{FigureText::tr("drawn to scale"), true};
    double sx = 1 / span, sy = 1 / span;
    if (anyMissing()) {
        scale = missingScale();
    } else if (across > 0 && up > 0 && longer / std::min(across, up) > collapseRatio) {
        scale = {
            FigureText::tr("drawn not to scale: one leg is more than %1 times the other, so each "
                           "axis has a scale of its own")
                .arg(collapseRatio),
            false};
        (across < up ? sx : sy) = 0.25 / std::min(across, up);
    }
    figure_.scale = QPointF(sx, sy);
    const auto [x, y] = axesThrough({x1, x2}, {y1, y2}, QPointF(sx, sy));
    grid(x, y);

    const QPointF p1(x.at(x1), y.at(y1)), p2(x.at(x2), y.at(y2)), corner(x.at(x2), y.at(y1));
    QStringList more;
    if (across == 0 && up == 0 && !anyMissing()) {
        figure_.points = {p1};
        label(p1, Text::firstPoint() + u'=' + Text::secondPoint() + first, QPointF(-1, 1));
        label(p1, d, QPointF(1, -1));
        more << FigureText::tr("No segment to draw: the two points coincide.");
        describe(subject, scale, more);
        return;
    }
    // The legs, dashed, with their lengths on their outer sides.
    const double side = y2 >= y1 ? -1 : 1;
    const double outward = x2 >= x1 ? 1 : -1;
    if (across > 0) {
        add({p1, corner}, Pen::Dashed);
        if (!anyMissing())
            label((p1 + corner) / 2, lengthLabel(across), QPointF(0, side));
    }
    if (up > 0) {
        add({corner, p2}, Pen::Dashed);
        if (!anyMissing())
            label((corner + p2) / 2, lengthLabel(up), QPointF(outward, 0));
    }
    if (!anyMissing() && across == 0)
        more << FigureText::tr("The points lie on one vertical line: the horizontal leg is 0.");
    if (!anyMissing() && up == 0)
        more << FigureText::tr("The points lie on one horizontal line: the vertical leg is 0.");
    add({p1, p2}, Pen::Result);
    figure_.points = {p1, p2};
    label(p1, Text::firstPoint() + first, p1 - p2);
    label(p2, Text::secondPoint() + second, p2 - p1);
    // The distance's label on the side away from the legs.
    const QPointF middle = (p1 + p2) / 2;
    QPointF away = middle - corner;
    if (across == 0 || up == 0)
        away = QPointF(p1.y() - p2.y(), p2.x() - p1.x());
    label(middle, d, away);
    describe(subject, scale, more);
}

void Builder::spaceDistance() {
    figure_.drawn = true;
    std::array<double, 3> from{}, to{}, edges{};
    for (int axis = 0; axis < 3; axis++) {
        from[std::size_t(axis)] = placeholder(input(axis), input(axis + 3));
        to[std::size_t(axis)] = placeholder(input(axis + 3), input(axis));
        edges[std::size_t(axis)] = std::abs(to[std::size_t(axis)] - from[std::size_t(axis)]);
    }
    const QString first = pointText({coordinate(0), coordinate(1), coordinate(2)});
    const QString second = pointText({coordinate(3), coordinate(4), coordinate(5)});
    const QString d = named(Text::resultLetter(numbers_.shape, 0), result(0));
    QString subject =
        FigureText::tr("Box with opposite corners %1 and %2 and diagonal %3").arg(first, second, d);
    if (!anyMissing())
        subject =
            FigureText::tr("%1, its edges %2, %3 and %4")
                .arg(subject, lengthLabel(edges[0]), lengthLabel(edges[1]), lengthLabel(edges[2]));
    const double largest = *std::max_element(edges.begin(), edges.end());
    if (largest == 0 && !anyMissing()) {
        figure_.points = {QPointF(0, 0)};
        figure_.view = QRectF(-0.5, -0.5, 1, 1);
        label(QPointF(0, 0), Text::firstPoint() + u'=' + Text::secondPoint() + first,
              QPointF(-1, 1));
        label(QPointF(0, 0), d, QPointF(1, -1));
        describe(subject, {FigureText::tr("no box to draw: the two points coincide"), false});
        return;
    }
    const std::vector<double> sizes(edges.begin(), edges.end());
    Drawn drawn = readable(sizes);
    Scale scale;
    if (anyMissing()) {
        drawn = readable({edges[0] > 0 ? edges[0] : largest, edges[1] > 0 ? edges[1] : largest,
                          edges[2] > 0 ? edges[2] : largest});
        if (largest == 0)
            drawn = readable({1, 1, 1});
        scale = missingScale();
    } else if (drawn.zeros == 2) {
        scale = {
            FigureText::tr("drawn not to scale in an oblique view: with two edges 0 the box is a "
                           "segment"),
            false};
    } else if (drawn.zeros == 1) {
        scale = {
            FigureText::tr("drawn not to scale in an oblique view: with an edge 0 the box is flat"),
            false};
    } else if (drawn.collapsed) {
        scale = {
            FigureText::tr("drawn not to scale in an oblique view: one edge is more than %1 times "
                           "another")
                .arg(collapseRatio),
            false};
    } else {
        scale = {FigureText::tr("drawn to scale in an oblique view"), true};
    }
    figure_.scale = scale.toScale ? QPointF(1 / largest, 1 / largest) : QPointF();
    // A cabinet view: x to the right, y up, z going back at 45 degrees at half its length.
    const double lx = drawn.lengths[0], ly = drawn.lengths[1], lz = drawn.lengths[2];
    const auto at = [](double x, double y, double z) {
        return QPointF(x + z * 0.5 * M_SQRT1_2, y + z * 0.5 * M_SQRT1_2);
    };
    // A corner by the three ends it takes: 0 the lower, 1 the upper end of each edge.
    const auto corner = [&](int i, int j, int k) { return at(i * lx, j * ly, k * lz); };
    // The edges that meet at the far lower left corner are hidden behind the box.
    const std::array<std::array<int, 6>, 12> edgeEnds{{
        {0, 0, 0, 1, 0, 0},
        {0, 1, 0, 1, 1, 0},
        {0, 0, 0, 0, 1, 0},
        {1, 0, 0, 1, 1, 0},
        {0, 1, 1, 1, 1, 1},
        {1, 0, 1, 1, 1, 1},
        {0, 1, 0, 0, 1, 1},
        {1, 1, 0, 1, 1, 1},
        {1, 0, 0, 1, 0, 1},
        {0, 0, 1, 1, 0, 1},
        {0, 0, 1, 0, 1, 1},
        {0, 0, 0, 0, 0, 1},
    }};
    for (const auto& e : edgeEnds) {
        const bool hidden =
            (e[0] == 0 && e[1] == 0 && e[2] == 1) || (e[3] == 0 && e[4] == 0 && e[5] == 1);
        add({corner(e[0], e[1], e[2]), corner(e[3], e[4], e[5])}, hidden ? Pen::Dashed : Pen::Edge);
    }
    // The two points at the corners their coordinates give.
    const auto end = [&](const std::array<double, 3>& point, const std::array<double, 3>& other) {
        return corner(point[0] > other[0] ? 1 : 0, point[1] > other[1] ? 1 : 0,
                      point[2] > other[2] ? 1 : 0);
    };
    const QPointF p1 = end(from, to), p2 = end(to, from);
    add({p1, p2}, Pen::Result);
    figure_.points = {p1, p2};
    // The box spans from its front lower left corner to its back upper right one.
    const QRectF view(corner(0, 0, 0), corner(1, 1, 1));
    figure_.view = view;
    const QPointF centre = view.center();
    label(p1, Text::firstPoint() + first, p1 - centre);
    label(p2, Text::secondPoint() + second, p2 - centre);
    label((p1 + p2) / 2, d, QPointF(p1.y() - p2.y(), p2.x() - p1.x()));
    if (!anyMissing()) {
        label((corner(0, 0, 0) + corner(1, 0, 0)) / 2, lengthLabel(edges[0]), QPointF(0, -1));
        label((corner(0, 0, 0) + corner(0, 1, 0)) / 2, lengthLabel(edges[1]), QPointF(-1, 0));
        label((corner(1, 0, 0) + corner(1, 0, 1)) / 2, lengthLabel(edges[2]), QPointF(1, -1));
    }
    describe(subject, scale);
}

void Builder::midpoint() {
    figure_.drawn = true;
    const double a = placeholder(input(0), input(2));
    const double b = placeholder(input(1), input(3));
    const double c = placeholder(input(2), input(0));
    const double d = placeholder(input(3), input(1));
    const double mx = geometry::midpointX(a, c).value;
    const double my = geometry::midpointY(b, d).value;
    const QString first = pointText({coordinate(0), coordinate(1)});
    const QString second = pointText({coordinate(2), coordinate(3)});
    const QString x = result(0), y = result(1);
    const QString letters = pointText({QStringLiteral("x"), QStringLiteral("y")});
    const QString middle = x.isEmpty() && y.isEmpty()
                               ? letters
                               : named(letters, pointText({x.isEmpty() ? QStringLiteral("x") : x,
                                                           y.isEmpty() ? QStringLiteral("y") : y}));
    const QString subject = FigureText::tr("Segment from %1 to %2 with its midpoint %3 halving it")
                                .arg(first, second, middle);
    const QString midpointLabel =
        Text::midpoint() +
        pointText({x.isEmpty() ? QStringLiteral("x") : x, y.isEmpty() ? QStringLiteral("y") : y});
    const double longer = std::max(std::abs(c - a), std::abs(d - b));
    const double span = longer > 0 ? longer : std::max(1.0, std::max(std::abs(a), std::abs(b)));
    figure_.scale = QPointF(1 / span, 1 / span);
    const auto [ax, ay] = axesThrough({a, c}, {b, d}, figure_.scale);
    grid(ax, ay);
    const QPointF p(ax.at(a), ay.at(b)), q(ax.at(c), ay.at(d)), m(ax.at(mx), ay.at(my));
    const Scale scale =
        anyMissing() ? missingScale() : Scale{FigureText::tr("drawn to scale"), true};
    if (longer == 0 && !anyMissing()) {
        figure_.points = {p};
        label(p, first, QPointF(-1, 1));
        label(p, midpointLabel, QPointF(1, -1));
        describe(subject, scale,
                 {FigureText::tr("No segment to draw: the two endpoints coincide.")});
        return;
    }
    add({p, q}, Pen::Edge);
    equalHalves(p, q, 0.04);
    figure_.points = {p, q, m};
    label(p, first, p - q);
    label(q, second, q - p);
    label(m, midpointLabel, QPointF(p.y() - q.y(), q.x() - p.x()));
    describe(subject, scale);
}

// The round figures: drawn with a radius of one drawing unit, whatever the number.
void Builder::circle() {
    figure_.drawn = true;
    const QString r = inputLabel(0);
    const QString area = named(Text::resultLetter(Shape::Circle, 0), result(0));
    const QString around = named(Text::resultLetter(Shape::Circle, 1), result(1));
    const QString subject =
        FigureText::tr("Circle with radius %1, area %2 and circumference %3").arg(r, area, around);
    const QPointF centre(0, 0);
    if (input(0).isNumber() && input(0).value == 0) {
        figure_.points = {centre};
        figure_.view = QRectF(-0.5, -0.5, 1, 1);
        label(centre, r, QPointF(1, 1));
        describe(subject,
                 {FigureText::tr("no circle to draw: with radius 0 the circle is a single point"),
                  false});
        return;
    }
    figure_.ellipses.push_back({centre, 1, 1, Pen::Edge, true});
    add({centre, QPointF(1, 0)}, Pen::Result);
    figure_.points = {centre};
    figure_.view = QRectF(-1, -1, 2, 2);
    if (input(0).isNumber())
        figure_.scale = QPointF(1, 1) / std::abs(input(0).value);
    label(QPointF(0.5, 0), r, QPointF(0, 1));
    label(QPointF(0, -0.45), area, QPointF());
    label(QPointF(M_SQRT1_2, M_SQRT1_2), around, QPointF(1, 1));
    describe(subject,
             input(0).isNumber() ? Scale{FigureText::tr("drawn to scale"), true} : missingScale());
}

void Builder::sphere() {
    figure_.drawn = true;
    const QString r = inputLabel(0);
    const QString volume = named(Text::resultLetter(Shape::Sphere, 0), result(0));
    const QString surface = named(Text::resultLetter(Shape::Sphere, 1), result(1));
    const QString subject = FigureText::tr("Sphere with radius %1, volume %2 and surface area %3")
                                .arg(r, volume, surface);
    const QPointF centre(0, 0);
    if (input(0).isNumber() && input(0).value == 0) {
        figure_.points = {centre};
        figure_.view = QRectF(-0.5, -0.5, 1, 1);
        label(centre, r, QPointF(1, 1));
        describe(subject,
                 {FigureText::tr("no sphere to draw: with radius 0 the sphere is a single point"),
                  false});
        return;
    }
    // The outline, and the equator seen from a little above: its far half hidden.
    const double tilt = 0.3;
    figure_.ellipses.push_back({centre, 1, 1, Pen::Edge, true});
    figure_.ellipses.push_back({centre, 1, tilt, Pen::Dashed, false, 0, 180});
    figure_.ellipses.push_back({centre, 1, tilt, Pen::Edge, false, 180, 180});
    add({centre, QPointF(1, 0)}, Pen::Result);
    figure_.points = {centre};
    figure_.view = QRectF(-1, -1, 2, 2);
    if (input(0).isNumber())
        figure_.scale = QPointF(1, 1) / std::abs(input(0).value);
    label(QPointF(0.5, 0), r, QPointF(0, 1));
    label(QPointF(0, 0.55), volume, QPointF());
    label(QPointF(M_SQRT1_2, M_SQRT1_2), surface, QPointF(1, 1));
    describe(subject,
             input(0).isNumber() ? Scale{FigureText::tr("drawn to scale"), true} : missingScale());
}

} // namespace

QString inputLetter(Shape shape, qsizetype input) {
    return FigureText::letter(shape, input);
}

Number computedNumber(const QString& text, double value) {
    return {text.trimmed(), numtext::Reading::Number, value};
}

// A number may carry a length unit ("3.5 cm"), which its label shows with it; a word that names
// no unit makes it no number.
Number typedNumber(const QString& text) {
    const auto length = conversions::readLength(text);
    if (!length.unknownUnit.isEmpty())
        return {text.trimmed(), numtext::Reading::NotANumber, 0};
    return {text.trimmed(), length.number.reading, length.number.value};
}

Numbers typedNumbers(Shape shape, const QStringList& inputs, const QStringList& results,
                     const QStringList& names) {
    Numbers numbers{shape, {}, {}, names};
    for (const QString& text : inputs)
        numbers.inputs << typedNumber(text);
    for (const QString& text : results)
        numbers.results << typedNumber(text);
    return numbers;
}

Figure figureOf(const Numbers& numbers, numtext::Rounding rounding) {
    return Builder(numbers, rounding).build();
}

} // namespace figure
