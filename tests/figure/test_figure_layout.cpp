// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the figures' labels go, measured with the fonts' metrics and no display: clear of one
// another, of the lines and of the points, inside the picture, for short, long and partial
// numbers; and a figure with no room to be drawn says so.

#include "figure/figurepainter.h"

#include <QFont>
#include <QGuiApplication>
#include <QLineF>
#include <QTest>

using figure::Numbers;
using figure::Shape;

// Lays figures out in rectangles of given sizes and checks the geometry that comes back, without
// painting. Typed texts become Numbers, figure::figureOf makes a Figure of them, and
// figure::layoutOf places it for an area and a Style. The layout's labels are boxes that run
// parallel to the figure's labels, so one index finds both a text and its place. One test looks
// for collisions at two usual sizes, the other shrinks the area until the drawing has to give way
// to a message.
Q_DECLARE_METATYPE(figure::Numbers)

namespace {

// Tells whether an open chain of segments touches the box; the last point is not joined to the
// first. The ends are tested because a segment lying wholly inside the box cuts none of its edges,
// and the edges because a segment can pass through with both ends outside.
bool crosses(const QPolygonF& line, const QRectF& box) {
    for (qsizetype i = 1; i < line.size(); i++) {
        if (box.contains(line[i - 1]) || box.contains(line[i]))
            return true;
        const QPointF corners[] = {box.topLeft(), box.topRight(), box.bottomRight(),
                                   box.bottomLeft()};
        // The remainder closes the ring of corners: at k = 3 the bottom left corner is paired with
        // the top left one. Only a bounded intersection counts, since an unbounded one lies on the
        // extension of a segment, outside it.
        for (int k = 0; k < 4; k++)
            if (QLineF(line[i - 1], line[i])
                    .intersects(QLineF(corners[k], corners[(k + 1) % 4]), nullptr) ==
                QLineF::BoundedIntersection)
                return true;
    }
    return false;
}

// The size is given in pixels, like the areas, so the room a text takes doesn't depend on the
// screen's resolution as it would with points. Colours stay at their defaults because nothing is
// painted.
figure::Style styleOf(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    return {font, figure::Colours{}, QString()};
}

// Fifteen digits, far more than a label should show. The test looks for the first nine of them in
// a value's label as the sign that the number was not shortened.
const QString long15 = QStringLiteral("123456789012345");

} // namespace

class TestFigureLayout : public QObject {
    Q_OBJECT

private slots:
    void labelsKeepClear_data() {
        QTest::addColumn<Numbers>("numbers");
        // The rows carry finished Numbers, so a new case needs just its shape and texts. Long
        // numbers try the widest labels, and empty boxes the figures whose labels fall back to
        // letters.
        const auto row = [](const char* name, Shape shape, const QStringList& inputs,
                            const QStringList& results) {
            QTest::newRow(name) << figure::typedNumbers(shape, inputs, results);
        };
        row("triangle", Shape::RightTriangle, {"3", "4"}, {"5"});
        row("triangle, long", Shape::RightTriangle, {long15, "4"}, {long15});
        row("triangle, long legs alike", Shape::RightTriangle, {long15, long15},
            {"1.74594265634913E+14"});
        row("triangle, one leg", Shape::RightTriangle, {"3", ""}, {""});
        row("plane", Shape::PlaneDistance, {"1", "2", "4", "6"}, {"5"});
        row("plane, d on the axis", Shape::PlaneDistance, {"0", "0", "6", "8"}, {"10"});
        row("plane, long", Shape::PlaneDistance, {long15, "2", "4", "6"}, {long15});
        row("plane, in metres", Shape::PlaneDistance, {"1 m", "2 m", "4 m", "6 m"}, {"5 m"});
        row("plane, long in centimetres", Shape::PlaneDistance,
            {long15 + " cm", "2 cm", "4 cm", "6 cm"}, {long15 + " cm"});
        row("plane, x1 alone", Shape::PlaneDistance, {"4", "", "", ""}, {""});
        row("plane, the second point alone", Shape::PlaneDistance, {"", "", "4", "2"}, {""});
        row("plane, x1 and y2", Shape::PlaneDistance, {"4", "", "", "2"}, {""});
        // The differences are 3, 4 and 5, so the diagonal is the root of 9 + 16 + 25 = 50, a
        // result with many digits on a box of ordinary size.
        row("space", Shape::SpaceDistance, {"1", "2", "3", "4", "6", "8"}, {"7.07106781186548"});
        row("space, long", Shape::SpaceDistance, {long15, "2", "3", "4", "6", "8"}, {long15});
        row("space, one box", Shape::SpaceDistance, {"1", "", "", "", "", ""}, {""});
        row("midpoint", Shape::Midpoint, {"1", "2", "5", "8"}, {"3", "5"});
        row("midpoint, long", Shape::Midpoint, {long15, "2", "5", "8"}, {"61728394506175", "5"});
        row("midpoint, partial", Shape::Midpoint, {"1", "", "5", ""}, {"", ""});
        row("circle", Shape::Circle, {"3"}, {"28.2743338823081", "18.8495559215388"});
        row("circle, long", Shape::Circle, {long15}, {"4.78830131304817E+28", "775701678437577"});
        row("circle, no radius", Shape::Circle, {""}, {"", ""});
        // With radius 3 the volume and the surface are both 36π, so the two equal texts are right.
        row("sphere", Shape::Sphere, {"3"}, {"113.097335529233", "113.097335529233"});
        row("sphere, long", Shape::Sphere, {long15},
            {"7.88247213114858E+42", "1.91532052521727E+29"});
    }
    void labelsKeepClear() {
        QFETCH(Numbers, numbers);
        const figure::Figure drawn = figure::figureOf(numbers);
        QVERIFY(drawn.drawn);
        // On paper and in a window of the size it opens at.
        for (const auto& [area, pixels] :
             {std::pair{QRectF(0, 0, 384, 288), 15}, std::pair{QRectF(0, 0, 420, 340), 14}}) {
            const figure::Layout layout = figure::layoutOf(drawn, area, styleOf(pixels));
            // Without this check a layout that gave up, with scale 0 and perhaps no boxes, could
            // pass the loops below without testing anything.
            QVERIFY(layout.scale > 0);
            const auto text = [&](qsizetype i) { return drawn.labels[i].text; };
            for (qsizetype i = 0; i < layout.labels.size(); i++) {
                const QRectF& box = layout.labels[i];
                // An empty box means that the label was left out. Numbers along the grid may give
                // way like this, but a value's label has to find a place.
                if (box.isEmpty()) {
                    QVERIFY2(drawn.labels[i].tick, qPrintable(text(i)));
                    continue;
                }
                QVERIFY2(area.contains(box), qPrintable(text(i)));
                // Starting at i + 1 compares each pair once and never a box with itself.
                for (qsizetype j = i + 1; j < layout.labels.size(); j++)
                    QVERIFY2(!box.intersects(layout.labels[j]),
                             qPrintable(text(i) + " over " + text(j)));
                for (const QPolygonF& line : layout.lines)
                    QVERIFY2(!crosses(line, box), qPrintable(text(i) + " over a line"));
                // The value's number not longer than a teacher reads at a glance.
                if (!drawn.labels[i].tick)
                    QVERIFY2(!text(i).contains(long15.left(9)), qPrintable(text(i)));
            }
        }
    }

    // The window made as small as it goes leaves no room for the drawing: it says so, and no
    // longer that it is drawn to scale.
    void tooSmallSaysSo() {
        // The same figure is laid out twice. The usual size comes first to show that the note on
        // the scale is there, so that its absence from the small layout means something.
        const figure::Figure drawn = figure::figureOf(
            figure::typedNumbers(Shape::PlaneDistance, {"1", "2", "4", "6"}, {"5"}));
        QCOMPARE(figure::layoutOf(drawn, QRectF(0, 0, 384, 288), styleOf(15)).notes.first(),
                 "Drawn to scale.");
        const figure::Layout small = figure::layoutOf(drawn, QRectF(0, 0, 160, 60), styleOf(15));
        // A scale of 0 stands for a figure that is not drawn. Comparing the whole list of notes
        // then proves that the message replaces "Drawn to scale." and isn't added to it.
        QCOMPARE(small.scale, 0.0);
        QCOMPARE(small.notes, QStringList{"Too small to draw: make the window larger."});
    }
};

// Measuring text with QFont needs a QGuiApplication, so the main function for tests without a GUI
// would not do here.
QTEST_MAIN(TestFigureLayout)
#include "test_figure_layout.moc"
