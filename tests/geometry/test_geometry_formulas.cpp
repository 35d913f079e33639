// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The geometry formulas, checked by the text each result shows in its box: every worked example
// of the windows, the cases where swapping the inputs must not matter, and results beyond the
// range of a double.

#include "geometry/formulas.h"
#include "numtext/numtext.h"

#include <limits>
#include <QTest>

namespace {

// What a result box would show; a result without text (beyond the range of a double) shows as
// "too large".
QString shown(double value) {
    return numtext::toText(value).value_or(QStringLiteral("too large"));
}

constexpr double largest = std::numeric_limits<double>::max();

} // namespace

class TestGeometryFormulas : public QObject {
    Q_OBJECT

private slots:
    void hypotenuse_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("expected");
        QTest::newRow("3 and 4") << 3.0 << 4.0 << "5";
        QTest::newRow("4 and 3") << 4.0 << 3.0 << "5";
        QTest::newRow("5 and 12") << 5.0 << 12.0 << "13";
        QTest::newRow("both legs zero") << 0.0 << 0.0 << "0";
        QTest::newRow("negative leg") << -3.0 << 4.0 << "5";
        QTest::newRow("both legs negative") << -5.0 << -12.0 << "13";
        QTest::newRow("unit legs") << 1.0 << 1.0 << "1.4142135623731";
        QTest::newRow("fractional legs") << 1.5 << 2.0 << "2.5";
        QTest::newRow("square beyond the range") << 1e155 << 1.0 << "too large";
        QTest::newRow("largest double") << largest << 0.0 << "too large";
    }
    void hypotenuse() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, expected);
        QCOMPARE(shown(geometry::hypotenuse(a, b).value), expected);
    }

    void planeDistance_data() {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::addColumn<QString>("expected");
        QTest::newRow("(1,2) to (4,6)") << 1.0 << 2.0 << 4.0 << 6.0 << "5";
        QTest::newRow("(4,6) to (1,2)") << 4.0 << 6.0 << 1.0 << 2.0 << "5";
        QTest::newRow("same point") << 7.0 << -3.0 << 7.0 << -3.0 << "0";
        QTest::newRow("across the origin") << -1.0 << -1.0 << 2.0 << 3.0 << "5";
        QTest::newRow("along one axis") << 0.0 << 0.0 << 0.0 << -8.5 << "8.5";
        QTest::newRow("difference beyond the range")
            << -largest << 0.0 << largest << 0.0 << "too large";
        QTest::newRow("square beyond the range") << 0.0 << 0.0 << 1e155 << 1e155 << "too large";
    }
    void planeDistance() {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        QFETCH(QString, expected);
        QCOMPARE(shown(geometry::planeDistance(x1, y1, x2, y2).value), expected);
    }

    void spaceDistance_data() {
        QTest::addColumn<double>("x1");
        QTest::addColumn<double>("y1");
        QTest::addColumn<double>("z1");
        QTest::addColumn<double>("x2");
        QTest::addColumn<double>("y2");
        QTest::addColumn<double>("z2");
        QTest::addColumn<QString>("expected");
        QTest::newRow("(1,2,0) to (4,6,12)") << 1.0 << 2.0 << 0.0 << 4.0 << 6.0 << 12.0 << "13";
        QTest::newRow("(4,6,12) to (1,2,0)") << 4.0 << 6.0 << 12.0 << 1.0 << 2.0 << 0.0 << "13";
        QTest::newRow("flat in z") << 1.0 << 2.0 << 5.0 << 4.0 << 6.0 << 5.0 << "5";
        QTest::newRow("unit cube diagonal")
            << 0.0 << 0.0 << 0.0 << 1.0 << 1.0 << 1.0 << "1.73205080756888";
        QTest::newRow("same point") << -2.0 << 3.0 << 4.0 << -2.0 << 3.0 << 4.0 << "0";
        QTest::newRow("square beyond the range")
            << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 1e155 << "too large";
    }
    void spaceDistance() {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, z1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        QFETCH(double, z2);
        QFETCH(QString, expected);
        QCOMPARE(shown(geometry::spaceDistance(x1, y1, z1, x2, y2, z2).value), expected);
    }

    // Rows give the segment from (a,b) to (c,d) and the midpoint's coordinates.
    void midpoint_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<double>("c");
        QTest::addColumn<double>("d");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::newRow("(1,2) to (5,8)") << 1.0 << 2.0 << 5.0 << 8.0 << "3"
                                        << "5";
        QTest::newRow("(5,8) to (1,2)") << 5.0 << 8.0 << 1.0 << 2.0 << "3"
                                        << "5";
        QTest::newRow("halves") << 0.0 << 0.0 << 3.0 << 1.0 << "1.5"
                                << "0.5";
        QTest::newRow("opposite x") << -4.0 << 7.0 << 4.0 << 7.0 << "0"
                                    << "7";
        QTest::newRow("opposite x swapped") << 4.0 << 7.0 << -4.0 << 7.0 << "0"
                                            << "7";
        QTest::newRow("sum beyond the range") << largest << 1.0 << largest << 1.0 << "too large"
                                              << "1";
    }
    void midpoint() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, d);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QCOMPARE(shown(geometry::midpointX(a, c).value), x);
        QCOMPARE(shown(geometry::midpointY(b, d).value), y);
    }

    void circle_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("circumference");
        QTest::newRow("radius 1") << 1.0 << "3.1415927"
                                  << "6.2831854";
        QTest::newRow("radius 2") << 2.0 << "12.5663708"
                                  << "12.5663708";
        QTest::newRow("radius 0") << 0.0 << "0"
                                  << "0";
        QTest::newRow("negative radius") << -1.0 << "3.1415927"
                                         << "-6.2831854";
        QTest::newRow("radius one half") << 0.5 << "0.785398175"
                                         << "3.1415927";
        QTest::newRow("square beyond the range") << 1e155 << "too large"
                                                 << "6.2831854E+155";
    }
    void circle() {
        QFETCH(double, r);
        QFETCH(QString, area);
        QFETCH(QString, circumference);
        QCOMPARE(shown(geometry::circleArea(r).value), area);
        QCOMPARE(shown(geometry::circleCircumference(r).value), circumference);
    }

    void sphere_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("surfaceArea");
        // Four thirds in double precision: 4.18879026666667 for radius 1, not 4.18879039150234.
        QTest::newRow("radius 1") << 1.0 << "4.18879026666667"
                                  << "12.5663708";
        QTest::newRow("radius 2") << 2.0 << "33.5103221333333"
                                  << "50.2654832";
        QTest::newRow("radius 0") << 0.0 << "0"
                                  << "0";
        QTest::newRow("negative radius") << -1.0 << "-4.18879026666667"
                                         << "12.5663708";
        QTest::newRow("radius one half") << 0.5 << "0.523598783333333"
                                         << "3.1415927";
        QTest::newRow("cube beyond the range") << 1e103 << "too large"
                                               << "1.25663708E+207";
        QTest::newRow("square beyond the range") << 1e155 << "too large"
                                                 << "too large";
    }
    void sphere() {
        QFETCH(double, r);
        QFETCH(QString, volume);
        QFETCH(QString, surfaceArea);
        QCOMPARE(shown(geometry::sphereVolume(r).value), volume);
        QCOMPARE(shown(geometry::sphereSurfaceArea(r).value), surfaceArea);
    }
};

QTEST_GUILESS_MAIN(TestGeometryFormulas)
#include "test_geometry_formulas.moc"
