// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The figures' content without a window: from the boxes' texts to the labels, the sentences, the
// proportions of what is drawn and whether it is drawn to scale.

#include "figure/figure.h"

#include <algorithm>
#include <cmath>
#include <QLocale>
#include <QTest>

using figure::Figure;
using figure::Numbers;
using figure::Shape;

// Runs texts as a user would type them through figure::typedNumbers and figure::figureOf and
// compares the resulting Figure, as plain data, with expected labels, sentences, points and
// scales. A slot whose name ends in _data fills a table, and Qt Test then runs the slot of the
// same name without that ending once per row, which takes its columns with QFETCH. The decimal
// separator is process-wide state held in QLocale's default, so a test that depends on it creates
// a Separator before the texts are read. The metatype declarations let Shape and Numbers travel
// through the tables' columns.
Q_DECLARE_METATYPE(figure::Shape)
Q_DECLARE_METATYPE(figure::Numbers)

namespace {

// The labels of the values (the numbers along a grid left out), in the figure's order.
QStringList valueLabels(const Figure& figure) {
    // The rows compare whole lists, so a label that changes its place in figure.labels fails a
    // test even when its text is still right.
    QStringList texts;
    for (const figure::Label& label : figure.labels)
        if (!label.tick)
            texts << label.text;
    return texts;
}

// The numbers along one axis of a grid: along the bottom (x) or the left edge (y).
QStringList ticksAlong(const Figure& figure, bool xAxis) {
    // The direction in which a number is set off from its grid line tells the axis: a negative y
    // in towards puts it below the grid, a negative x to the left of it.
    QStringList texts;
    for (const figure::Label& label : figure.labels)
        if (label.tick && (xAxis ? label.towards.y() < 0 : label.towards.x() < 0))
            texts << label.text;
    return texts;
}

// The extent of the figure's points: width and height in drawing units.
QSizeF extentOfPoints(const Figure& figure) {
    // Starting from the infinities lets the first point set all four bounds. Without any points
    // the extent would come out as minus infinity, so a caller checks first that the figure is
    // drawn.
    double left = INFINITY, right = -INFINITY, bottom = INFINITY, top = -INFINITY;
    for (const QPointF& point : figure.points) {
        left = std::min(left, point.x());
        right = std::max(right, point.x());
        bottom = std::min(bottom, point.y());
        top = std::max(top, point.y());
    }
    return {right - left, top - bottom};
}

// Sets the decimal separator for one test and puts the usual one back after it.
class Separator {
public:
    // A comma selects German, any other text US English with its point. setDefault affects the
    // QLocale objects made by default construction from then on, so this has to run before the
    // numbers are read and formatted.
    explicit Separator(const QString& separator) {
        QLocale::setDefault(separator == u',' ? QLocale(QLocale::German, QLocale::Germany)
                                              : QLocale(QLocale::English, QLocale::UnitedStates));
    }
    // Runs on every way out of a test, also when a failed QCOMPARE returns early, so one failing
    // row can't pass its comma on to the next. It sets US English outright instead of remembering
    // what was set before, so these objects are not meant to be nested.
    ~Separator() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    // A copy would reset the locale at the end of its own life while the first object still counts
    // on it.
    Separator(const Separator&) = delete;
    Separator& operator=(const Separator&) = delete;
};

// The names the windows' labels give their input boxes, which the figure window hands the
// figure with the numbers.
QStringList boxNamesOf(Shape shape) {
    // The names stand in the same order as the inputs of a row, because a missing input is
    // reported by the name at its index: an empty second leg gives "Type Other Leg". Circle and
    // sphere have a single box and share the return after the switch.
    switch (shape) {
    case Shape::RightTriangle:
        return {"One Leg", "Other Leg"};
    case Shape::PlaneDistance:
        return {"x1", "y1", "x2", "y2"};
    case Shape::SpaceDistance:
        return {"x1", "y1", "z1", "x2", "y2", "z2"};
    case Shape::Midpoint:
        return {"Endpoint (a)", "Endpoint (b)", "Endpoint (c)", "Endpoint (d)"};
    case Shape::Circle:
    case Shape::Sphere:
        break;
    }
    return {"Radius"};
}

} // namespace

class TestFigureContent : public QObject {
    Q_OBJECT

private slots:
    // A row holds the separator, the shape, the texts of the boxes, the texts of the results, the
    // expected labels and the whole expected description. An empty result text stands for a result
    // that is not computed, and its label is then the letter alone. An empty list of labels also
    // tells the test that nothing may be drawn.
    void labelsAndSentences_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QString>("description");

        const Shape triangle = Shape::RightTriangle;
        // Area 3 * 4 / 2 = 6 and perimeter 3 + 4 + 5 = 12 are exact and get "=". The angle α lies
        // opposite leg a, atan(3 / 4) = 36.87° rounded, so it gets "≈", and β is the rest to 90°.
        QTest::newRow("legs 3 and 4, hypotenuse computed")
            << "." << triangle << QStringList{"3", "4"} << QStringList{"5"}
            << QStringList{"a = 3", "b = 4", "c = 5", "α ≈ 36.87°", "β ≈ 53.13°"}
            << "Right triangle with legs a = 3 and b = 4 and hypotenuse c = 5, drawn to scale. "
               "Area A = 6, perimeter P = 12. Angles α ≈ 36.87° and β ≈ 53.13°.";
        // The drawing needs the legs alone and stays to scale, but area, perimeter and angles
        // disappear together with the hypotenuse, even though the legs would be enough for area
        // and angles.
        QTest::newRow("hypotenuse not computed since a leg changed: its letter alone")
            << "." << triangle << QStringList{"3", "4"} << QStringList{""}
            << QStringList{"a = 3", "b = 4", "c"}
            << "Right triangle with legs a = 3 and b = 4 and hypotenuse c, drawn to scale.";
        // The sign stays in the label while area, perimeter and angles use the length 3, so they
        // equal those of legs 3 and 4. The blanks around " 4 " don't reach the label.
        QTest::newRow("a negative leg is labelled as typed")
            << "." << triangle << QStringList{"-3", " 4 "} << QStringList{"5"}
            << QStringList{"a = -3", "b = 4", "c = 5", "α ≈ 36.87°", "β ≈ 53.13°"}
            << "Right triangle with legs a = -3 and b = 4 and hypotenuse c = 5, drawn to scale. "
               "Area A = 6, perimeter P = 12. Angles α ≈ 36.87° and β ≈ 53.13°.";
        // 2.5² + 6² = 6.25 + 36 = 42.25 = 6.5², so the perimeter is 15 and the area 7.5. The comma
        // has to appear in the derived numbers too, not just in those copied from the boxes.
        QTest::newRow("a comma as decimal separator")
            << "," << triangle << QStringList{"2,5", "6"} << QStringList{"6,5"}
            << QStringList{"a = 2,5", "b = 6", "c = 6,5", "α ≈ 22,62°", "β ≈ 67,38°"}
            << "Right triangle with legs a = 2,5 and b = 6 and hypotenuse c = 6,5, drawn to "
               "scale. Area A = 7,5, perimeter P = 15. Angles α ≈ 22,62° and β ≈ 67,38°.";
        // In German the point groups thousands and can't stand before a lone digit, so 2.5 is
        // refused. Reading it as 25 would draw a wrong triangle without a word.
        QTest::newRow("a point as separator where the comma is the user's: not a number")
            << "," << triangle << QStringList{"2.5", "6"} << QStringList{""}
            << QStringList{"a", "b = 6", "c"}
            << "Right triangle with legs a and b = 6 and hypotenuse c, drawn not to scale until "
               "every box holds a number. Type One Leg.";
        QTest::newRow("an empty leg is asked for by its box's name")
            << "." << triangle << QStringList{"", "4"} << QStringList{""}
            << QStringList{"a", "b = 4", "c"}
            << "Right triangle with legs a and b = 4 and hypotenuse c, drawn not to scale until "
               "every box holds a number. Type One Leg.";
        // Text that is no number counts the same as an empty box, and the two names are joined
        // with "and".
        QTest::newRow("both legs missing")
            << "." << triangle << QStringList{"x", ""} << QStringList{""}
            << QStringList{"a", "b", "c"}
            << "Right triangle with legs a and b and hypotenuse c, drawn not to scale until "
               "every box holds a number. Type One Leg and Other Leg.";
        // The ratio 100 is over the limit of 50, which costs the scale but no label. The perimeter
        // adds the hypotenuse as 1 + 100 + 100.005 = 201.005, and α is atan(1 / 100) = 0.57°.
        QTest::newRow("one leg 1, the other 100: not to scale")
            << "." << triangle << QStringList{"1", "100"} << QStringList{"100.005"}
            << QStringList{"a = 1", "b = 100", "c = 100.005", "α ≈ 0.57°", "β ≈ 89.43°"}
            << "Right triangle with legs a = 1 and b = 100 and hypotenuse c = 100.005, drawn not "
               "to scale: one leg is more than 50 times the other. Area A = 50, perimeter "
               "P = 201.005. Angles α ≈ 0.57° and β ≈ 89.43°.";
        // A flat triangle loses its angles but keeps its area of 0 and its perimeter 0 + 4 + 4 =
        // 8.
        QTest::newRow("a leg of 0")
            << "." << triangle << QStringList{"0", "4"} << QStringList{"4"}
            << QStringList{"a = 0", "b = 4", "c = 4"}
            << "Right triangle with legs a = 0 and b = 4 and hypotenuse c = 4, drawn not to "
               "scale: with a leg of 0 the triangle is flat. Area A = 0, perimeter P = 8.";
        // With both legs 0 there is no ratio to draw by, so just the label of c is left. That list
        // isn't empty, so the figure still has to count as drawn.
        QTest::newRow("both legs 0")
            << "." << triangle << QStringList{"0", "0"} << QStringList{"0"} << QStringList{"c = 0"}
            << "Right triangle with legs a = 0 and b = 0 and hypotenuse c = 0, no triangle to "
               "draw: both legs are 0.";
        // A double ends near 1.8e308. A number beyond it is treated differently from text that is
        // no number: the whole figure is refused, where a missing leg would be drawn with its
        // letter.
        QTest::newRow("a leg beyond the range of a double: no drawing")
            << "." << triangle << QStringList{"1e999", "4"} << QStringList{""} << QStringList{}
            << "No figure: the number in the One Leg box is too large to draw.";

        const Shape plane = Shape::PlaneDistance;
        // The legs are differences of coordinates, 4 - 1 = 3 and 6 - 2 = 4, worked out by the
        // figure itself, while d is the text of the result. The legs' labels come before those of
        // the points.
        QTest::newRow("distance in the plane")
            << "." << plane << QStringList{"1", "2", "4", "6"} << QStringList{"5"}
            << QStringList{"3", "4", "A(1, 2)", "B(4, 6)", "d = 5"}
            << "Points (1, 2) and (4, 6) in the plane at distance d = 5, with horizontal leg 3 "
               "and vertical leg 4, drawn to scale.";
        QTest::newRow("distance in the plane, one leg 1000 times the other")
            << "." << plane << QStringList{"0", "0", "1000", "1"} << QStringList{""}
            << QStringList{"1000", "1", "A(0, 0)", "B(1000, 1)", "d"}
            << "Points (0, 0) and (1000, 1) in the plane at distance d, with horizontal leg "
               "1000 and vertical leg 1, drawn not to scale: one leg is more than 50 times the "
               "other, so each axis has a scale of its own.";
        // The leg of 0 gets no label and the drawing stays to scale, whereas a triangle with a leg
        // of 0 gives up its scale.
        QTest::newRow("points on one vertical line")
            << "." << plane << QStringList{"2", "-1", "2", "3"} << QStringList{"4"}
            << QStringList{"4", "A(2, -1)", "B(2, 3)", "d = 4"}
            << "Points (2, -1) and (2, 3) in the plane at distance d = 4, with horizontal leg 0 "
               "and vertical leg 4, drawn to scale. The points lie on one vertical line: the "
               "horizontal leg is 0.";
        // Two labels on the same spot would cover each other, so the points share one, "A=B".
        QTest::newRow("coincident points")
            << "." << plane << QStringList{"3", "4", "3", "4"} << QStringList{"0"}
            << QStringList{"A=B(3, 4)", "d = 0"}
            << "Points (3, 4) and (3, 4) in the plane at distance d = 0, with horizontal leg 0 "
               "and vertical leg 0, drawn to scale. No segment to draw: the two points coincide.";
        // One missing coordinate removes the labels of both legs, even that of the vertical one,
        // which 6 - 2 = 4 would give.
        QTest::newRow("a coordinate missing: its letter in the point")
            << "." << plane << QStringList{"", "2", "4", "6"} << QStringList{""}
            << QStringList{"A(x1, 2)", "B(4, 6)", "d"}
            << "Points (x1, 2) and (4, 6) in the plane at distance d, drawn not to scale until "
               "every box holds a number. Type x1.";
        // Each coordinate fits into a double, but their difference of 2e308 doesn't. The limit
        // therefore has to be checked on the differences as well as on the typed numbers.
        QTest::newRow("points too far apart for a double")
            << "." << plane << QStringList{"-1e308", "0", "1e308", "0"} << QStringList{""}
            << QStringList{} << "No figure: the numbers are too large to draw.";

        const Shape space = Shape::SpaceDistance;
        // The diagonal follows from the edges: 9 + 16 + 144 = 169 = 13². Here the edges' labels
        // come last, after points and diagonal.
        QTest::newRow("distance in space")
            << "." << space << QStringList{"1", "2", "0", "4", "6", "12"} << QStringList{"13"}
            << QStringList{"A(1, 2, 0)", "B(4, 6, 12)", "d = 13", "3", "4", "12"}
            << "Box with opposite corners (1, 2, 0) and (4, 6, 12) and diagonal d = 13, its "
               "edges 3, 4 and 12, drawn to scale in an oblique view.";
        // The edge of 0 keeps its label, unlike the leg of 0 in the plane, and the box is no
        // longer to scale.
        QTest::newRow("distance in space between points of one plane")
            << "." << space << QStringList{"0", "0", "5", "3", "4", "5"} << QStringList{"5"}
            << QStringList{"A(0, 0, 5)", "B(3, 4, 5)", "d = 5", "3", "4", "0"}
            << "Box with opposite corners (0, 0, 5) and (3, 4, 5) and diagonal d = 5, its edges "
               "3, 4 and 0, drawn not to scale in an oblique view: with an edge 0 the box is "
               "flat.";
        QTest::newRow("coincident points in space")
            << "." << space << QStringList{"1", "1", "1", "1", "1", "1"} << QStringList{"0"}
            << QStringList{"A=B(1, 1, 1)", "d = 0"}
            << "Box with opposite corners (1, 1, 1) and (1, 1, 1) and diagonal d = 0, its edges "
               "0, 0 and 0, no box to draw: the two points coincide.";

        const Shape midpoint = Shape::Midpoint;
        QTest::newRow("midpoint")
            << "." << midpoint << QStringList{"1", "2", "5", "8"} << QStringList{"3", "5"}
            << QStringList{"(1, 2)", "(5, 8)", "M(3, 5)"}
            << "Segment from (1, 2) to (5, 8) with its midpoint (x, y) = (3, 5) halving it, "
               "drawn to scale.";
        // Both endpoints are known, yet the label stays M(x, y): the figure shows the midpoint's
        // numbers from the results and doesn't fill them in by itself.
        QTest::newRow("midpoint not computed yet")
            << "." << midpoint << QStringList{"0", "0", "3", "1"} << QStringList{"", ""}
            << QStringList{"(0, 0)", "(3, 1)", "M(x, y)"}
            << "Segment from (0, 0) to (3, 1) with its midpoint (x, y) halving it, drawn to "
               "scale.";
        QTest::newRow("coincident endpoints")
            << "." << midpoint << QStringList{"2", "2", "2", "2"} << QStringList{"2", "2"}
            << QStringList{"(2, 2)", "M(2, 2)"}
            << "Segment from (2, 2) to (2, 2) with its midpoint (x, y) = (2, 2) halving it, drawn "
               "to scale. No segment to draw: the two endpoints coincide.";

        QTest::newRow("circle")
            << "." << Shape::Circle << QStringList{"1"} << QStringList{"3.1415927", "6.2831854"}
            << QStringList{"r = 1", "A = 3.1415927", "C = 6.2831854"}
            << "Circle with radius r = 1, area A = 3.1415927 and circumference C = 6.2831854, "
               "drawn to scale.";
        // The radius is squared in the area, which stays positive, but enters the circumference
        // once, which takes its sign. The circle is drawn by the radius's length.
        QTest::newRow("circle of negative radius")
            << "." << Shape::Circle << QStringList{"-1"} << QStringList{"3.1415927", "-6.2831854"}
            << QStringList{"r = -1", "A = 3.1415927", "C = -6.2831854"}
            << "Circle with radius r = -1, area A = 3.1415927 and circumference C = -6.2831854, "
               "drawn to scale.";
        // Labels cut long numbers to four significant digits and mark the loss with "≈":
        // 123456789012345 becomes 1,235E+14. The eight digits of 3.1415927 in the rows above are
        // short enough to stay whole.
        QTest::newRow("15 digits shortened on the labels, whole in the description")
            << "," << Shape::Circle << QStringList{"123456789012345"}
            << QStringList{"4,78830131304817E+28", "775701678437577"}
            << QStringList{"r ≈ 1,235E+14", "A ≈ 4,788E+28", "C ≈ 7,757E+14"}
            << "Circle with radius r = 123456789012345, area A = 4,78830131304817E+28 and "
               "circumference C = 775701678437577, drawn to scale.";
        // Only the label of r is left, since area and circumference have no circle to belong to.
        // Their values still appear in the description.
        QTest::newRow("circle of radius 0")
            << "." << Shape::Circle << QStringList{"0"} << QStringList{"0", "0"}
            << QStringList{"r = 0"}
            << "Circle with radius r = 0, area A = 0 and circumference C = 0, no circle to draw: "
               "with radius 0 the circle is a single point.";
        QTest::newRow("sphere, its results stale")
            << "." << Shape::Sphere << QStringList{"2"} << QStringList{"", ""}
            << QStringList{"r = 2", "V", "S"}
            << "Sphere with radius r = 2, volume V and surface area S, drawn to scale.";
        // A label repeats the text as typed, so "4cm" gets no space. Derived values put one before
        // their unit, and the area squares it: 3 cm * 4 cm / 2 = 6 cm².
        QTest::newRow("lengths with their unit")
            << "." << triangle << QStringList{"3 cm", "4cm"} << QStringList{"5 cm"}
            << QStringList{"a = 3 cm", "b = 4cm", "c = 5 cm", "α ≈ 36.87°", "β ≈ 53.13°"}
            << "Right triangle with legs a = 3 cm and b = 4cm and hypotenuse c = 5 cm, drawn to "
               "scale. Area A = 6 cm², perimeter P = 12 cm. Angles α ≈ 36.87° and β ≈ 53.13°.";
        QTest::newRow("the legs between two points in the points' unit")
            << "." << Shape::PlaneDistance << QStringList{"1 m", "2 m", "4 m", "6 m"}
            << QStringList{"5 m"}
            << QStringList{"3 m", "4 m", "A(1 m, 2 m)", "B(4 m, 6 m)", "d = 5 m"}
            << "Points (1 m, 2 m) and (4 m, 6 m) in the plane at distance d = 5 m, with horizontal "
               "leg 3 m and vertical leg 4 m, drawn to scale.";
        // Both legs are brought to centimetres for the drawing, 50 and 120, a ratio of 2.4 and
        // well within the scale's limit. Taking the bare 50 and 1.2 would give nearly 42.
        QTest::newRow("legs in different units, drawn in the first one's")
            << "." << triangle << QStringList{"50 cm", "1.2 m"} << QStringList{""}
            << QStringList{"a = 50 cm", "b = 1.2 m", "c"}
            << "Right triangle with legs a = 50 cm and b = 1.2 m and hypotenuse c, drawn to "
               "scale.";
        // The 3 must not be used without its unit, so the box counts as holding no number at all.
        QTest::newRow("a unit the program does not know is no number")
            << "." << Shape::Circle << QStringList{"3 parsecs"} << QStringList{"", ""}
            << QStringList{"r", "A", "C"}
            << "Circle with radius r, area A and circumference C, drawn not to scale until every "
               "box holds a number. Type Radius.";
        QTest::newRow("sphere without a radius")
            << "." << Shape::Sphere << QStringList{"two"} << QStringList{"", ""}
            << QStringList{"r", "V", "S"}
            << "Sphere with radius r, volume V and surface area S, drawn not to scale until every "
               "box holds a number. Type Radius.";
    }
    // The last check ignores case because a note begins a sentence, "Drawn to scale.", where the
    // description continues one, ", drawn to scale.". Empty notes would pass that check, as every
    // text ends with the empty one.
    void labelsAndSentences() {
        QFETCH(QString, separator);
        QFETCH(Shape, shape);
        QFETCH(QStringList, inputs);
        QFETCH(QStringList, results);
        QFETCH(QStringList, labels);
        QFETCH(QString, description);
        // Lives until the end of the function, so reading the texts and building the sentences
        // both happen under the row's separator.
        const Separator decimal(separator);
        const Figure figure =
            figure::figureOf(figure::typedNumbers(shape, inputs, results, boxNamesOf(shape)));
        QCOMPARE(valueLabels(figure), labels);
        QCOMPARE(figure.description, description);
        QCOMPARE(figure.drawn, !labels.isEmpty());
        // The sentences under the drawing say the same as the description.
        QVERIFY2(description.toLower().endsWith(figure.notes.join(u' ').toLower()),
                 qPrintable(figure.notes.join(u' ')));
    }

    // Width : height of what is drawn (the figure's points), whether that is to scale, and
    // the scale along x and y.
    void proportions_data() {
        // The first leg runs across and the second up, so legs 3 and 4 give 3 / 4 = 0.75. The
        // ratio is taken from the points alone, without labels or grid.
        QTest::addColumn<Shape>("shape");
        QTest::addColumn<QStringList>("inputs");
        QTest::addColumn<double>("widthToHeight");
        QTest::addColumn<bool>("toScale");

        const Shape triangle = Shape::RightTriangle;
        QTest::newRow("legs 3 and 4") << triangle << QStringList{"3", "4"} << 0.75 << true;
        QTest::newRow("legs 1 and 1") << triangle << QStringList{"1", "1"} << 1.0 << true;
        QTest::newRow("legs 1 and 4") << triangle << QStringList{"1", "4"} << 0.25 << true;
        QTest::newRow("legs 4 and 1") << triangle << QStringList{"4", "1"} << 4.0 << true;
        QTest::newRow("a negative leg drawn by its length")
            << triangle << QStringList{"-3", "4"} << 0.75 << true;
        // This row and the next enclose the limit of 50. At 49 the true ratio is kept, at 51 the
        // short leg is drawn at a sixth of the long one.
        QTest::newRow("legs 1 and 49: still to scale")
            << triangle << QStringList{"1", "49"} << 1.0 / 49 << true;
        QTest::newRow("legs 1 and 51: the short one at a readable length")
            << triangle << QStringList{"1", "51"} << 1.0 / 6 << false;
        // A leg of 0 gets the same sixth, so the flat triangle still shows two legs that can be
        // labelled.
        QTest::newRow("a leg of 0 at a readable length")
            << triangle << QStringList{"0", "4"} << 1.0 / 6 << false;
        QTest::newRow("legs of 50 cm and 1 m drawn in one unit")
            << triangle << QStringList{"50 cm", "1 m"} << 0.5 << true;
        // One foot is 12 inches, so the legs compare as 12 to 6, which is 2.
        QTest::newRow("legs of 1 ft and 6 in drawn in one unit")
            << triangle << QStringList{"1 ft", "6in"} << 2.0 << true;
        QTest::newRow("a missing leg drawn as long as the other")
            << triangle << QStringList{"", "4"} << 1.0 << false;

        const Shape plane = Shape::PlaneDistance;
        QTest::newRow("points 3 across and 4 up")
            << plane << QStringList{"1", "2", "4", "6"} << 0.75 << true;
        QTest::newRow("points 1 across and 4 down")
            << plane << QStringList{"0", "0", "1", "-4"} << 0.25 << true;
        // In the plane the short leg is stretched to a quarter of the long one, not to a sixth as
        // in the triangle, hence 4.0.
        QTest::newRow("points 1000 across and 1 up: the short leg stretched")
            << plane << QStringList{"0", "0", "1000", "1"} << 4.0 << false;

        // The midpoint is among the points too, but it lies between the endpoints and so doesn't
        // change the extent: 5 - 1 = 4 across and 8 - 2 = 6 up.
        QTest::newRow("segment 4 across and 6 up")
            << Shape::Midpoint << QStringList{"1", "2", "5", "8"} << 4.0 / 6 << true;
        QTest::newRow("segment 3 across and 1 up")
            << Shape::Midpoint << QStringList{"0", "0", "3", "1"} << 3.0 << true;
    }
    void proportions() {
        QFETCH(Shape, shape);
        QFETCH(QStringList, inputs);
        QFETCH(double, widthToHeight);
        QFETCH(bool, toScale);
        // No results and no box names are passed, because proportions and scale follow from the
        // inputs alone.
        const Figure figure = figure::figureOf(figure::typedNumbers(shape, inputs, {}));
        QVERIFY(figure.drawn);
        const QSizeF extent = extentOfPoints(figure);
        QVERIFY2(std::abs(extent.width() / extent.height() - widthToHeight) < 1e-9,
                 qPrintable(QString::number(extent.width() / extent.height())));
        QCOMPARE(figure.toScale, toScale);
        // Equal scales along x and y are what "to scale" means here. Stretched figures may have a
        // different one on each axis, so nothing is asked of them.
        if (toScale) {
            QCOMPARE(figure.scale.x(), figure.scale.y());
        }
        // However long the numbers, the figure comes in drawing units of about one.
        QVERIFY(std::max(extent.width(), extent.height()) <= 1.0 + 1e-9);
        // The lower bound catches a figure that shrinks to a speck, which a check of the ratio
        // alone would let through.
        QVERIFY(std::max(extent.width(), extent.height()) >= 0.25);
    }

    void theMidpointLiesHalfWayInTheDrawing() {
        const Figure figure =
            figure::figureOf(figure::typedNumbers(Shape::Midpoint, {"-4", "7", "4", "1"}, {}));
        // Has to come before the points are indexed: the endpoints are 0 and 1, the midpoint is 2.
        // The results are left empty, so its place must come from the endpoints.
        QCOMPARE(figure.points.size(), 3);
        const QPointF halfWay = (figure.points[0] + figure.points[1]) / 2;
        QVERIFY(std::abs(figure.points[2].x() - halfWay.x()) < 1e-12);
        QVERIFY(std::abs(figure.points[2].y() - halfWay.y()) < 1e-12);
    }

    void theGridIsNumberedWithTheUsersSeparator_data() {
        QTest::addColumn<QString>("separator");
        QTest::addColumn<QStringList>("along");
        // The points (0, 0) and (1, 1) span the same range on both axes, so one list serves for
        // both. The step is 0.5, and the grid goes one step beyond the points at either end.
        QTest::newRow("point") << "." << QStringList{"-0.5", "0", "0.5", "1", "1.5"};
        QTest::newRow("comma") << "," << QStringList{"-0,5", "0", "0,5", "1", "1,5"};
    }
    void theGridIsNumberedWithTheUsersSeparator() {
        QFETCH(QString, separator);
        QFETCH(QStringList, along);
        const Separator decimal(separator);
        const Figure figure =
            figure::figureOf(figure::typedNumbers(Shape::PlaneDistance, {"0", "0", "1", "1"}, {}));
        QCOMPARE(ticksAlong(figure, true), along);
        QCOMPARE(ticksAlong(figure, false), along);
    }

    // A task that counts in units gets a grid line at every unit; a wide range a coarser step.
    void theGridHasALineAtEveryUnit_data() {
        QTest::addColumn<Numbers>("numbers");
        QTest::addColumn<QStringList>("alongX");
        // The points span 1 to 4 along x, and the numbers run past them on both sides, beyond the
        // origin to -1 and up to 5.
        QTest::newRow("distance (1, 2) to (4, 6)")
            << figure::typedNumbers(Shape::PlaneDistance, {"1", "2", "4", "6"}, {"5"})
            << QStringList{"-1", "0", "1", "2", "3", "4", "5"};
        QTest::newRow("midpoint of (-4, 7) and (4, 1)")
            << figure::typedNumbers(Shape::Midpoint, {"-4", "7", "4", "1"}, {"0", "4"})
            << QStringList{"-5", "-4", "-3", "-2", "-1", "0", "1", "2", "3", "4", "5"};
        // A line at every unit would crowd a span of 60, so the step grows to 20, with one step
        // more at each end: -20 to 80.
        QTest::newRow("distance (0, 0) to (60, 80)")
            << figure::typedNumbers(Shape::PlaneDistance, {"0", "0", "60", "80"}, {"100"})
            << QStringList{"-20", "0", "20", "40", "60", "80"};
    }
    void theGridHasALineAtEveryUnit() {
        QFETCH(Numbers, numbers);
        QFETCH(QStringList, alongX);
        QCOMPARE(ticksAlong(figure::figureOf(numbers), true), alongX);
    }

    // The volume grows with r³ = 1e600 and the surface with r² = 1e400, both past the range of a
    // double, while the radius itself fits. The results stay letters and must not stop the
    // drawing, as a radius out of range would.
    void aSphereOfAHugeRadiusIsDrawnWithoutItsUncomputableVolume() {
        const Figure figure =
            figure::figureOf(figure::typedNumbers(Shape::Sphere, {"1e200"}, {"", ""}));
        QVERIFY(figure.drawn);
        QCOMPARE(valueLabels(figure), (QStringList{"r = 1e200", "V", "S"}));
    }
};

// Sets up a QCoreApplication without any GUI, which is enough since nothing here measures fonts or
// paints. The .moc file has to be included below because the Q_OBJECT class is defined in a source
// file.
QTEST_GUILESS_MAIN(TestFigureContent)
#include "test_figure_content.moc"
