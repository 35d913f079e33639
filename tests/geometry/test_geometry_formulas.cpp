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

// What a result box would show; a result refused shows as "too large" (beyond the range of a
// double) or "too small" (a step too small for a double to keep its digits).
QString shown(const numtext::Worked& result) {
    // The flag is needed besides the value, since a lost step need not show in the result. From
    // (3e-308, 0) to (2.5e-308, 1) the x difference is 5e-309, too small to keep its digits, while
    // the distance itself would come out as an ordinary 1. A true zero is no such case and is
    // shown as "0".
    if (result.underflowed || numtext::magnitudeOf(result.value) == numtext::Magnitude::TooSmall)
        return QStringLiteral("too small");
    // toText gives no text for a value beyond the range, and that becomes "too large". The test
    // for too small has to come first, because a value that lost its digits could still have a
    // text.
    return numtext::toText(result.value).value_or(QStringLiteral("too large"));
}

// About 1.8E+308. Adding it to itself, or taking the difference from its negative, gives infinity,
// which makes it the probe for steps that overflow.
constexpr double largest = std::numeric_limits<double>::max();

} // namespace

// Each formula has a table of rows and a test that compares the shown text, not the double.
// Rounding to the digits of a box is thus part of what is checked, and a refused result can be
// expected in words.
class TestGeometryFormulas : public QObject {
    Q_OBJECT

private slots:
    void hypotenuse_data() {
        QTest::addColumn<double>("a");
        QTest::addColumn<double>("b");
        QTest::addColumn<QString>("expected");
        // This row and the next swap the legs; both orders must give the same text.
        QTest::newRow("3 and 4") << 3.0 << 4.0 << "5";
        QTest::newRow("4 and 3") << 4.0 << 3.0 << "5";
        QTest::newRow("5 and 12") << 5.0 << 12.0 << "13";
        QTest::newRow("both legs zero") << 0.0 << 0.0 << "0";
        QTest::newRow("negative leg") << -3.0 << 4.0 << "5";
        QTest::newRow("both legs negative") << -5.0 << -12.0 << "13";
        // The root of 2 to 15 digits is 1.41421356237310, and the box drops the zero at the end,
        // so 14 digits are expected.
        QTest::newRow("unit legs") << 1.0 << 1.0 << "1.4142135623731";
        QTest::newRow("fractional legs") << 1.5 << 2.0 << "2.5";
        // Squares beyond the range of a double, or too small for it, where the hypotenuse fits.
        QTest::newRow("square beyond the range") << 1e155 << 1.0 << "1E+155";
        QTest::newRow("1e200 and 1") << 1e200 << 1.0 << "1E+200";
        QTest::newRow("1 and -1e200") << 1.0 << -1e200 << "1E+200";
        // 3e200 squared is 9e400, far beyond a double, so squaring and adding directly would give
        // infinity. The answer, 5e200, fits easily, so the formula has to avoid the plain squares.
        QTest::newRow("both squares beyond the range") << 3e200 << 4e200 << "5E+200";
        QTest::newRow("largest double") << largest << 0.0 << "1.79769313486231E+308";
        // 1e-160 squared is 1e-320, below the normal range, where a double keeps only a few
        // digits. The full 14 digits expected here show that the result was not worked out from
        // such a square.
        QTest::newRow("squares below the normal range")
            << 1e-160 << 1e-160 << "1.4142135623731E-160";
        QTest::newRow("squares that would be zero") << 1e-300 << 1e-300 << "1.4142135623731E-300";
        QTest::newRow("tiny legs 3 to 4") << 3e-200 << 4e-200 << "5E-200";
        // Here the result itself does not fit: the largest double times the root of 2. This must
        // be refused, unlike the rows where just the squares are out of range.
        QTest::newRow("hypotenuse beyond the range") << largest << largest << "too large";
    }
    void hypotenuse() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(QString, expected);
        QCOMPARE(shown(geometry::hypotenuse(a, b)), expected);
    }

    // A leg from the hypotenuse and the other leg; a hypotenuse not longer than the leg is
    // refused, and the refusal names the hypotenuse (the second number) to change.
    void leg_data() {
        QTest::addColumn<double>("other");
        QTest::addColumn<double>("c");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("3-4-5: a from b = 4") << 4.0 << 5.0 << "3"
                                             << "";
        QTest::newRow("3-4-5: b from a = 3") << 3.0 << 5.0 << "4"
                                             << "";
        // 5² - 1.4² = 25 - 1.96 = 23.04, and its root is 4.8.
        QTest::newRow("the ladder") << 1.4 << 5.0 << "4.8"
                                    << "";
        QTest::newRow("5-12-13") << 5.0 << 13.0 << "12"
                                 << "";
        // A leg of zero is accepted, and the other leg is then as long as the hypotenuse. Only a
        // hypotenuse that is not longer than the leg is refused, so zero with zero falls under the
        // refusal.
        QTest::newRow("a leg of zero") << 0.0 << 5.0 << "5"
                                       << "";
        QTest::newRow("a negative leg") << -3.0 << 5.0 << "4"
                                        << "";
        QTest::newRow("squares beyond the range") << 3e200 << 5e200 << "4E+200"
                                                  << "";
        QTest::newRow("largest hypotenuse") << 0.0 << largest << "1.79769313486231E+308"
                                            << "";
        QTest::newRow("squares below the normal range") << 3e-200 << 5e-200 << "4E-200"
                                                        << "";
        QTest::newRow("c equal to the leg")
            << 5.0 << 5.0 << ""
            << "The hypotenuse must be longer than the leg: 5 is not longer than 5.";
        QTest::newRow("c shorter than the leg")
            << 5.0 << 1.4 << ""
            << "The hypotenuse must be longer than the leg: 1.4 is not longer than 5.";
        // As plain numbers 3 is greater than -5, but the length of the leg counts, and that is 5.
        // The message still shows the -5 as it was given.
        QTest::newRow("c shorter than a negative leg")
            << -5.0 << 3.0 << ""
            << "The hypotenuse must be longer than the leg: 3 is not longer than -5.";
        QTest::newRow("both zero")
            << 0.0 << 0.0 << ""
            << "The hypotenuse must be longer than the leg: 0 is not longer than 0.";
    }
    void leg() {
        QFETCH(double, other);
        QFETCH(double, c);
        QFETCH(QString, expected);
        QFETCH(QString, refusal);
        // The formula is the same for either leg, so each row must give the same text or the same
        // refusal whichever leg is asked for.
        for (const auto computed : {geometry::Leg::A, geometry::Leg::B}) {
            const numtext::Worked result = geometry::leg(computed, other, c);
            // The refusal is compared in every row, so an accepted case must also have an empty
            // one. The value is looked at only then; in refused rows the expected text is left
            // empty and not compared.
            QCOMPARE(result.refusal, refusal);
            if (refusal.isEmpty())
                QCOMPARE(shown(result), expected);
            else
                QCOMPARE(result.blamed, std::size_t{1});
        }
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
        // The difference of the two x values is twice the largest double, so the step overflows
        // before any squaring.
        QTest::newRow("difference beyond the range")
            << -largest << 0.0 << largest << 0.0 << "too large";
        QTest::newRow("squares beyond the range") << 0.0 << 0.0 << 3e200 << -4e200 << "5E+200";
        QTest::newRow("squares below the normal range")
            << 0.0 << 0.0 << 3e-170 << 4e-170 << "5E-170";
        // The x difference is 5e-309, below the smallest normal double of about 2.2E-308. The
        // result is refused for that step, although the y difference of 1 makes the distance as
        // good as exactly 1.
        QTest::newRow("difference below the normal range")
            << 3e-308 << 0.0 << 2.5e-308 << 1.0 << "too small";
    }
    void planeDistance() {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        QFETCH(QString, expected);
        QCOMPARE(shown(geometry::planeDistance(x1, y1, x2, y2)), expected);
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
            << 0.0 << 0.0 << 0.0 << 0.0 << 0.0 << 1e155 << "1E+155";
        // Built on 2² + 3² + 6² = 49, so the distance is 7 times the scale, while each square
        // alone is beyond the range.
        QTest::newRow("squares beyond the range")
            << 0.0 << 0.0 << 0.0 << 2e200 << 3e200 << 6e200 << "7E+200";
        QTest::newRow("squares below the normal range")
            << 0.0 << 0.0 << 0.0 << -2e-170 << 3e-170 << 6e-170 << "7E-170";
        QTest::newRow("distance beyond the range")
            << -largest << 0.0 << 0.0 << largest << 0.0 << 0.0 << "too large";
    }
    void spaceDistance() {
        QFETCH(double, x1);
        QFETCH(double, y1);
        QFETCH(double, z1);
        QFETCH(double, x2);
        QFETCH(double, y2);
        QFETCH(double, z2);
        QFETCH(QString, expected);
        QCOMPARE(shown(geometry::spaceDistance(x1, y1, z1, x2, y2, z2)), expected);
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
        // Adding first would give infinity. Halving each number before the sum gives the largest
        // double back, which is the right midpoint of two equal values.
        QTest::newRow("sum beyond the range, halved first")
            << largest << 1.0 << largest << 1.0 << "1.79769313486231E+308"
            << "1";
        QTest::newRow("1e308 and 1e308") << 1e308 << -1e308 << 1e308 << -1e308 << "1E+308"
                                         << "-1E+308";
        // The half sum of x is 2.5e-309, too small to keep its digits, while y is a true 0 and is
        // shown. One coordinate can be refused without the other.
        QTest::newRow("sum below the normal range")
            << 3e-308 << 0.0 << -2.5e-308 << 0.0 << "too small"
            << "0";
    }
    void midpoint() {
        QFETCH(double, a);
        QFETCH(double, b);
        QFETCH(double, c);
        QFETCH(double, d);
        QFETCH(QString, x);
        QFETCH(QString, y);
        // The rows list whole points, so x is worked out from the first and third number and y
        // from the second and fourth.
        QCOMPARE(shown(geometry::midpointX(a, c)), x);
        QCOMPARE(shown(geometry::midpointY(b, d)), y);
    }

    void circle_data() {
        QTest::addColumn<double>("r");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("circumference");
        // The expected texts follow from 3.1415927 for pi: twice that is 6.2831854, not the
        // 6.28318530717959 that a full double would give. A more exact pi would change what the
        // boxes show and fail these rows.
        QTest::newRow("radius 1") << 1.0 << "3.1415927"
                                  << "6.2831854";
        QTest::newRow("radius 2") << 2.0 << "12.5663708"
                                  << "12.5663708";
        QTest::newRow("radius 0") << 0.0 << "0"
                                  << "0";
        // The radius is squared for the area, so its sign disappears, but the circumference is
        // linear in it and stays negative. A negative radius is computed and not refused.
        QTest::newRow("negative radius") << -1.0 << "3.1415927"
                                         << "-6.2831854";
        QTest::newRow("radius one half") << 0.5 << "0.785398175"
                                         << "3.1415927";
        QTest::newRow("square beyond the range") << 1e155 << "too large"
                                                 << "6.2831854E+155";
        // The area of the smallest radii has fewer digits than a box shows.
        QTest::newRow("square below the normal range") << 1e-160 << "too small"
                                                       << "6.2831854E-160";
        // The square, 1e-400, becomes zero in a double. It must be reported as too small, since
        // "0" would be a wrong area for a radius that is not zero.
        QTest::newRow("square that would be zero") << -1e-200 << "too small"
                                                   << "-6.2831854E-200";
        // 1.5e-154 squared is 2.25e-308, just above the smallest normal double of about
        // 2.225e-308, so the area still has its digits and is shown.
        QTest::newRow("smallest radius whose square keeps its digits")
            << 1.5e-154 << "7.068583575E-308"
            << "9.4247781E-154";
    }
    void circle() {
        QFETCH(double, r);
        QFETCH(QString, area);
        QFETCH(QString, circumference);
        QCOMPARE(shown(geometry::circleArea(r)), area);
        QCOMPARE(shown(geometry::circleCircumference(r)), circumference);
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
        // The cube keeps the sign of the radius and the square loses it, so the volume is negative
        // and the surface area positive.
        QTest::newRow("negative radius") << -1.0 << "-4.18879026666667"
                                         << "12.5663708";
        QTest::newRow("radius one half") << 0.5 << "0.523598783333333"
                                         << "3.1415927";
        // The cube is 1e309 and overflows, while the square, 1e206, does not. The volume is
        // refused and the area still shown, so each formula is judged by its own steps.
        QTest::newRow("cube beyond the range") << 1e103 << "too large"
                                               << "1.25663708E+207";
        QTest::newRow("square beyond the range") << 1e155 << "too large"
                                                 << "too large";
        // The mirror of the overflow row: the cube is 1e-309, below the normal range, while the
        // square of 1e-206 keeps its digits.
        QTest::newRow("cube below the normal range") << 1e-103 << "too small"
                                                     << "1.25663708E-205";
        QTest::newRow("square below the normal range") << 1e-160 << "too small"
                                                       << "too small";
    }
    void sphere() {
        QFETCH(double, r);
        QFETCH(QString, volume);
        QFETCH(QString, surfaceArea);
        QCOMPARE(shown(geometry::sphereVolume(r)), volume);
        QCOMPARE(shown(geometry::sphereSurfaceArea(r)), surfaceArea);
    }
};

// The formulas need no window, so a plain QCoreApplication is enough and the test runs without a
// display.
QTEST_GUILESS_MAIN(TestGeometryFormulas)
#include "test_geometry_formulas.moc"
