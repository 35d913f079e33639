// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked lines of every formula and conversion, without a window: the exact line each gives
// for a few inputs (negative numbers, zero, exponent forms, a comma as decimal separator), and
// that the line ends with the result as its box shows it.

#include "conversions/length.h"
#include "conversions/temperature.h"
#include "core/units.h"
#include "geometry/formulas.h"
#include "numtext/numtext.h"

#include <functional>
#include <map>
#include <QLocale>
#include <QTest>

using conversions::LengthUnit;

// Test columns are stored through Qt's meta-type system, which these declarations make the two
// types known to. The macro specialises a Qt template, so it stands at global scope, ahead of the
// unnamed namespace and of the first addColumn that names the type.
Q_DECLARE_METATYPE(conversions::LengthUnit)
Q_DECLARE_METATYPE(std::vector<core::Measured>)

namespace {

// A formula with its worked line, taking the numbers in the order of the formula's parameters.
using Formula = std::function<numtext::Worked(const QList<double>&)>;

// The key is the text a data row gives in its "formula" column. The lambdas index the list without
// checking its length, so a row must supply as many numbers as its formula takes: six for "space
// distance", one for "circle area".
const std::map<QString, Formula>& formulas() {
    using namespace geometry;
    using namespace conversions;
    using N = const QList<double>&;
    // Built on the first call and kept until the program ends, so the reference handed back stays
    // valid. Both leg entries take the known leg first and the hypotenuse second: "other leg" with
    // {1.4, 5} works out b from a = 1.4 and c = 5.
    static const std::map<QString, Formula> all{
        {"hypotenuse", [](N n) { return hypotenuse(n[0], n[1]); }},
        {"one leg", [](N n) { return leg(Leg::A, n[0], n[1]); }},
        {"other leg", [](N n) { return leg(Leg::B, n[0], n[1]); }},
        {"plane distance", [](N n) { return planeDistance(n[0], n[1], n[2], n[3]); }},
        {"space distance", [](N n) { return spaceDistance(n[0], n[1], n[2], n[3], n[4], n[5]); }},
        {"midpoint x", [](N n) { return midpointX(n[0], n[1]); }},
        {"midpoint y", [](N n) { return midpointY(n[0], n[1]); }},
        {"circle area", [](N n) { return circleArea(n[0]); }},
        {"circumference", [](N n) { return circleCircumference(n[0]); }},
        {"sphere volume", [](N n) { return sphereVolume(n[0]); }},
        {"sphere surface", [](N n) { return sphereSurfaceArea(n[0]); }},
        {"Celsius to Fahrenheit", [](N n) { return celsiusToFahrenheit(n[0]); }},
        {"Fahrenheit to Celsius", [](N n) { return fahrenheitToCelsius(n[0]); }},
    };
    return all;
}

// The last number of a worked line: what follows its last " = ".
QString lastNumberOf(const QString& line) {
    // The 3 is the length of " = ", so "c = √(a² + b²) = √(3² + 4²) = √25 = 5" gives "5". The line
    // must contain that separator: without it lastIndexOf returns -1 and the slice would start at
    // 2, which is past the end of an empty line.
    return line.sliced(line.lastIndexOf(QStringLiteral(" = ")) + 3);
}

// Sets the user's locale for one test function and puts the test's own back afterwards.
class LocaleForTest {
public:
    // The member initialiser runs before the body, so saved_ holds the default locale as it was
    // before setDefault replaces it.
    explicit LocaleForTest(const QString& name)
        : saved_(QLocale()) {
        // The formulas and conversions take no locale argument; the default locale is how a row's
        // choice of decimal separator reaches them.
        QLocale::setDefault(QLocale(name));
    }
    // Restoring in the destructor also covers a failed QCOMPARE, which leaves the test function
    // early; otherwise a comma row that fails would leave its locale to the rows after it.
    ~LocaleForTest() { QLocale::setDefault(saved_); }
    // A copy would put the saved locale back a second time, at the end of its own life, and could
    // undo a locale set in between.
    LocaleForTest(const LocaleForTest&) = delete;
    LocaleForTest& operator=(const LocaleForTest&) = delete;

private:
    QLocale saved_;
};

// Named for the decimal separator the locale gives: 2.5 is written "2.5" under the first and "2,5"
// under the second.
const QString point = QStringLiteral("en_US");
const QString comma = QStringLiteral("de_DE");

} // namespace

// Qt Test pairs a test function with the function of the same name ending in _data and runs it
// once per row. QFETCH finds a column by its name and type, and the values streamed into a row
// must follow the order of the addColumn calls, so a column is changed in both functions together.
class TestWorkingLines : public QObject {
    Q_OBJECT

private slots:
    void formula_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QList<double>>("numbers");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("working");
        // The expected lines hold characters outside Latin-1, such as √, so they are decoded as
        // UTF-8. Two different signs occur in them: subtraction is the long "−" with spaces around
        // it, a negative number starts with the plain hyphen "-". A new row must keep them apart
        // or the comparison fails.
        const auto row = [](const char* tag, const char* formula, QList<double> numbers,
                            const QString& locale, const char* working) {
            QTest::newRow(tag) << QString::fromUtf8(formula) << numbers << locale
                               << QString::fromUtf8(working);
        };
        row("hypotenuse of 3 and 4", "hypotenuse", {3, 4}, point,
            "c = √(a² + b²) = √(3² + 4²) = √25 = 5");
        // A negative base stands in parentheses, since -3² would read as -9. The square drops the
        // sign: 9 + 16 = 25.
        row("hypotenuse with a negative leg", "hypotenuse", {-3, 4}, point,
            "c = √(a² + b²) = √((-3)² + 4²) = √25 = 5");
        row("hypotenuse of two zero legs", "hypotenuse", {0, 0}, point,
            "c = √(a² + b²) = √(0² + 0²) = √0 = 0");
        // A number in exponent form is parenthesised before it is squared, like a negative one.
        // The 1 vanishes in the sum: 1E+40 + 1 rounds to 1E+40 in a double, so the result is
        // exactly 1E+20.
        row("hypotenuse of a leg in exponent form", "hypotenuse", {1e20, 1}, point,
            "c = √(a² + b²) = √((1E+20)² + 1²) = √1E+40 = 1E+20");
        row("hypotenuse with a comma", "hypotenuse", {1.5, 2}, comma,
            "c = √(a² + b²) = √(1,5² + 2²) = √6,25 = 2,5");
        // The text has at most fifteen significant digits, without trailing zeros:
        // 1.41421356237310 loses its last 0.
        row("hypotenuse of unit legs", "hypotenuse", {1, 1}, point,
            "c = √(a² + b²) = √(1² + 1²) = √2 = 1.4142135623731");
        // A leg from the hypotenuse and the other leg, the hypotenuse given second.
        row("the ladder: other leg from 1.4 and 5", "other leg", {1.4, 5}, point,
            "b = √(c² − a²) = √(5² − 1.4²) = √23.04 = 4.8");
        // The counterpart of the ladder row: here a is sought, so the known leg appears as b. 25 −
        // 16 = 9, whose root is 3.
        row("one leg from 4 and 5", "one leg", {4, 5}, point,
            "a = √(c² − b²) = √(5² − 4²) = √9 = 3");
        // A known leg of zero is accepted, and the other leg is then as long as the hypotenuse.
        row("one leg of a zero other leg", "one leg", {0, 5}, point,
            "a = √(c² − b²) = √(5² − 0²) = √25 = 5");
        row("other leg from a negative leg", "other leg", {-3, 5}, point,
            "b = √(c² − a²) = √(5² − (-3)²) = √16 = 4");
        row("other leg with a comma", "other leg", {1.4, 5}, comma,
            "b = √(c² − a²) = √(5² − 1,4²) = √23,04 = 4,8");
        // (5E+200)² would be 2.5E+401, while a double ends near 1.8E+308. The step that shows the
        // difference under the root is left out, yet the result, 4E+200, fits and must still come
        // out exactly.
        row("other leg of squares beyond the range", "other leg", {3e200, 5e200}, point,
            "b = √(c² − a²) = √((5E+200)² − (3E+200)²) = 4E+200");
        // The same at the small end: the squares, near 1E-399, would become zero in a double,
        // which would make the leg zero instead of 3E-200.
        row("one leg of squares below the normal range", "one leg", {4e-200, 5e-200}, point,
            "a = √(c² − b²) = √((5E-200)² − (4E-200)²) = 3E-200");
        // Where the sum of the squares does not fit in a double, the line leaves it out.
        row("hypotenuse of a square beyond the range", "hypotenuse", {1e200, 1}, point,
            "c = √(a² + b²) = √((1E+200)² + 1²) = 1E+200");
        // 1E-160 squared is 1E-320. A double can still hold that, but below about 2.2E-308 it has
        // fewer digits, so the sum is not shown, while the result keeps its full precision.
        row("hypotenuse of squares below the normal range", "hypotenuse", {1e-160, 1e-160}, point,
            "c = √(a² + b²) = √((1E-160)² + (1E-160)²) = 1.4142135623731E-160");
        // The differences fit and keep their step; what is left out is the sum of their squares.
        // The root comes from 3² + 4² = 5², scaled by 1E+200.
        row("plane distance of squares beyond the range", "plane distance", {0, 0, 3e200, -4e200},
            point,
            "d = √((x2 − x1)² + (y2 − y1)²) = √((3E+200 − 0)² + (-4E+200 − 0)²) = "
            "√((3E+200)² + (-4E+200)²) = 5E+200");
        // The same with three differences: 2² + 3² + 6² = 49, so the distance is 7E+200.
        row("space distance of squares beyond the range", "space distance",
            {0, 0, 0, 2e200, 3e200, 6e200}, point,
            "d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((2E+200 − 0)² + (3E+200 − 0)² + "
            "(6E+200 − 0)²) = √((2E+200)² + (3E+200)² + (6E+200)²) = 7E+200");
        // 1E+308 + 1E+308 is more than a double holds, so the line halves the endpoints before
        // adding them: 5E+307 + 5E+307. Where the sum fits, as in "midpoint x of 1 and 5", it is
        // added first and then halved.
        row("midpoint x of a sum beyond the range, halved first", "midpoint x", {1e308, 1e308},
            point,
            "x = (a + c) ÷ 2 = (1E+308 + 1E+308) ÷ 2 = 1E+308 ÷ 2 + 1E+308 ÷ 2 = 5E+307 + 5E+307 "
            "= 1E+308");
        // The sum would be -2.5E+308. As elsewhere in these lines, a negative number that opens an
        // expression stands bare and one after an operator is parenthesised.
        row("midpoint y of a sum beyond the range, halved first", "midpoint y", {-1.5e308, -1e308},
            point,
            "y = (b + d) ÷ 2 = (-1.5E+308 + (-1E+308)) ÷ 2 = -1.5E+308 ÷ 2 + (-1E+308) ÷ 2 = "
            "-7.5E+307 + (-5E+307) = -1.25E+308");
        // Nine times the temperature beyond the range of a double, the answer within it.
        row("Celsius 2E+307", "Celsius to Fahrenheit", {2e307}, point,
            "°F = °C × 9 ÷ 5 + 32 = 2E+307 × 9 ÷ 5 + 32 = 3.6E+307");
        // Five times 1E+308 is beyond the range although the answer is not, so multiplying before
        // dividing would fail here. The 32 is far below the last digit of 1E+308 and leaves no
        // trace in the result.
        row("Fahrenheit 1E+308", "Fahrenheit to Celsius", {1e308}, point,
            "°C = (°F − 32) × 5 ÷ 9 = (1E+308 − 32) × 5 ÷ 9 = 5.55555555555556E+307");

        // The numbers are x1, y1, x2, y2, and the differences are taken second point minus first:
        // 4 − 1 = 3 and 6 − 2 = 4.
        row("plane distance from (1, 2) to (4, 6)", "plane distance", {1, 2, 4, 6}, point,
            "d = √((x2 − x1)² + (y2 − y1)²) = √((4 − 1)² + (6 − 2)²) = √(3² + 4²) = √25 = 5");
        // Subtracting a negative coordinate needs parentheres around it: 2 − (-1) = 3 and 3 − (-1)
        // = 4.
        row("plane distance across the origin", "plane distance", {-1, -1, 2, 3}, point,
            "d = √((x2 − x1)² + (y2 − y1)²) = √((2 − (-1))² + (3 − (-1))²) = √(3² + 4²) = "
            "√25 = 5");
        // The points of the first plane row swapped. The differences keep their signs in the line,
        // and the distance is the same.
        row("plane distance with negative differences", "plane distance", {4, 6, 1, 2}, point,
            "d = √((x2 − x1)² + (y2 − y1)²) = √((1 − 4)² + (2 − 6)²) = √((-3)² + (-4)²) = "
            "√25 = 5");
        row("plane distance between negative points", "plane distance", {-4, -6, -1, -2}, point,
            "d = √((x2 − x1)² + (y2 − y1)²) = √((-1 − (-4))² + (-2 − (-6))²) = √(3² + 4²) = "
            "√25 = 5");

        // The order is x1, y1, z1, x2, y2, z2, with the first point complete before the second: 3²
        // + 4² + 12² = 169 = 13².
        row("space distance from (1, 2, 0) to (4, 6, 12)", "space distance", {1, 2, 0, 4, 6, 12},
            point,
            "d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((4 − 1)² + (6 − 2)² + (12 − 0)²) = "
            "√(3² + 4² + 12²) = √169 = 13");
        // 0.25 + 0 + 4 = 4.25. A difference of zero keeps its place in the line, and the root is
        // cut to fifteen significant digits.
        row("space distance with a comma", "space distance", {0.5, 0, -1, 1, 0, 1}, comma,
            "d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((1 − 0,5)² + (0 − 0)² + (1 − (-1))²) "
            "= √(0,5² + 0² + 2²) = √4,25 = 2,06155281280883");

        row("midpoint x of 1 and 5", "midpoint x", {1, 5}, point,
            "x = (a + c) ÷ 2 = (1 + 5) ÷ 2 = 6 ÷ 2 = 3");
        row("midpoint y of 2 and 8", "midpoint y", {2, 8}, point,
            "y = (b + d) ÷ 2 = (2 + 8) ÷ 2 = 10 ÷ 2 = 5");
        // Opposite endpoints give a plain 0, without a sign.
        row("midpoint x of -4 and 4", "midpoint x", {-4, 4}, point,
            "x = (a + c) ÷ 2 = (-4 + 4) ÷ 2 = 0 ÷ 2 = 0");
        row("midpoint y of two negatives", "midpoint y", {-3, -4}, point,
            "y = (b + d) ÷ 2 = (-3 + (-4)) ÷ 2 = -7 ÷ 2 = -3.5");
        row("midpoint x with a comma", "midpoint x", {0, 3}, comma,
            "x = (a + c) ÷ 2 = (0 + 3) ÷ 2 = 3 ÷ 2 = 1,5");

        // The formulas use π as the line prints it, 3.1415927: times 6.25 that is exactly
        // 19.634954375. A longer π would give 19.63495408… and break the rows for circles and
        // spheres.
        row("circle area of radius 2.5", "circle area", {2.5}, point,
            "A = π·r² = 3.1415927 × 2.5² = 19.634954375");
        // A negative radius is not refused here; squaring removes its sign, so the area is
        // positive.
        row("circle area of a negative radius", "circle area", {-1}, point,
            "A = π·r² = 3.1415927 × (-1)² = 3.1415927");
        row("circle area with a comma", "circle area", {2}, comma,
            "A = π·r² = 3,1415927 × 2² = 12,5663708");
        // Exponents are written with a sign and at least two digits, 1E-05 and not 1E-5.
        row("circle area of a radius in exponent form", "circle area", {1e-5}, point,
            "A = π·r² = 3.1415927 × (1E-05)² = 3.1415927E-10");
        row("circumference of radius 2.5", "circumference", {2.5}, point,
            "C = 2·π·r = 2 × 3.1415927 × 2.5 = 15.7079635");
        // Unlike the area, the circumference is linear in the radius and keeps its sign, so the
        // result is negative.
        row("circumference of a negative radius", "circumference", {-1}, point,
            "C = 2·π·r = 2 × 3.1415927 × (-1) = -6.2831854");
        row("circumference of radius zero", "circumference", {0}, point,
            "C = 2·π·r = 2 × 3.1415927 × 0 = 0");

        row("sphere volume of radius 1", "sphere volume", {1}, point,
            "V = (4 ÷ 3)·π·r³ = (4 ÷ 3) × 3.1415927 × 1³ = 4.18879026666667");
        // The cube keeps the sign as well: (-1)³ = -1, and the volume is negative.
        row("sphere volume of a negative radius", "sphere volume", {-1}, point,
            "V = (4 ÷ 3)·π·r³ = (4 ÷ 3) × 3.1415927 × (-1)³ = -4.18879026666667");
        row("sphere volume of radius zero", "sphere volume", {0}, point,
            "V = (4 ÷ 3)·π·r³ = (4 ÷ 3) × 3.1415927 × 0³ = 0");
        row("sphere surface of radius 2", "sphere surface", {2}, point,
            "S = 4·π·r² = 4 × 3.1415927 × 2² = 50.2654832");
        row("sphere surface with a comma", "sphere surface", {0.5}, comma,
            "S = 4·π·r² = 4 × 3,1415927 × 0,5² = 3,1415927");

        // 37 × 9 = 333, ÷ 5 = 66.6, + 32 = 98.6. The text must read 98.6 even if the last bits of
        // the double are slightly off, which fifteen digits hide.
        row("Celsius 37", "Celsius to Fahrenheit", {37}, point,
            "°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6");
        // The temperature at which both scales agree; the row "Fahrenheit -40" checks it in the
        // other direction.
        row("Celsius -40", "Celsius to Fahrenheit", {-40}, point,
            "°F = °C × 9 ÷ 5 + 32 = -40 × 9 ÷ 5 + 32 = -40");
        row("Celsius with a comma", "Celsius to Fahrenheit", {37.5}, comma,
            "°F = °C × 9 ÷ 5 + 32 = 37,5 × 9 ÷ 5 + 32 = 99,5");
        row("Fahrenheit 212", "Fahrenheit to Celsius", {212}, point,
            "°C = (°F − 32) × 5 ÷ 9 = (212 − 32) × 5 ÷ 9 = 100");
        // -32 × 5 ÷ 9 = -17.777…, rounded up in its fifteenth digit to end in 8.
        row("Fahrenheit 0", "Fahrenheit to Celsius", {0}, point,
            "°C = (°F − 32) × 5 ÷ 9 = (0 − 32) × 5 ÷ 9 = -17.7777777777778");
        row("Fahrenheit -40", "Fahrenheit to Celsius", {-40}, point,
            "°C = (°F − 32) × 5 ÷ 9 = (-40 − 32) × 5 ÷ 9 = -40");
    }
    void formula() {
        QFETCH(QString, formula);
        QFETCH(QList<double>, numbers);
        QFETCH(QString, locale);
        QFETCH(QString, working);
        // Must stand before the formula is called and live to the end of the function: the worked
        // line and the toText call in the last check are both to be written with the row's
        // separator.
        const LocaleForTest inLocale(locale);
        // at() throws for a name that is not in the map, so a misspelt row fails instead of
        // calling an empty function.
        const numtext::Worked tested = formulas().at(formula)(numbers);
        const QString line = tested.working;
        QCOMPARE(line, working);
        // The first check compares the line with the row; this one ties the line to the number
        // returned beside it. toText gives nothing for a number beyond the range, so rows with
        // such results belong in resultBeyondTheRange.
        QCOMPARE(lastNumberOf(line), numtext::toText(tested.value).value());
    }

    // The rest of a right triangle: its area, perimeter and acute angles, each with its line.
    void rightTriangleRest_data() {
        // The sides are a, b and the hypotenuse c, already known; none of them is worked out here.
        QTest::addColumn<QList<double>>("sides");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("3, 4 and 5")
            << QList<double>{3, 4, 5} << point
            << QStringList{"A = a·b ÷ 2 = 3 × 4 ÷ 2 = 6", "P = a + b + c = 3 + 4 + 5 = 12",
                           "α = tan⁻¹(a ÷ b) = tan⁻¹(3 ÷ 4) = 36.869897645844°",
                           "β = tan⁻¹(b ÷ a) = tan⁻¹(4 ÷ 3) = 53.130102354156°"};
        // The two angles add up to 90°: 16.260204708312 + 73.739795291688. The comma appears in
        // the degrees too.
        QTest::newRow("the ladder, with a comma")
            << QList<double>{1.4, 4.8, 5} << comma
            << QStringList{"A = a·b ÷ 2 = 1,4 × 4,8 ÷ 2 = 3,36",
                           "P = a + b + c = 1,4 + 4,8 + 5 = 11,2",
                           "α = tan⁻¹(a ÷ b) = tan⁻¹(1,4 ÷ 4,8) = 16,260204708312°",
                           "β = tan⁻¹(b ÷ a) = tan⁻¹(4,8 ÷ 1,4) = 73,739795291688°"};
        // Lengths are magnitudes; a triangle with a leg of zero has no angles to give.
        QTest::newRow("a negative leg")
            << QList<double>{-3, 4, 5} << point
            << QStringList{"A = a·b ÷ 2 = 3 × 4 ÷ 2 = 6", "P = a + b + c = 3 + 4 + 5 = 12",
                           "α = tan⁻¹(a ÷ b) = tan⁻¹(3 ÷ 4) = 36.869897645844°",
                           "β = tan⁻¹(b ÷ a) = tan⁻¹(4 ÷ 3) = 53.130102354156°"};
        QTest::newRow("a leg of zero")
            << QList<double>{0, 5, 5} << point
            << QStringList{"A = a·b ÷ 2 = 0 × 5 ÷ 2 = 0", "P = a + b + c = 0 + 5 + 5 = 10"};
        // What a double cannot hold is left out, the angles stay.
        QTest::newRow("an area beyond the range")
            << QList<double>{1e200, 1e200, 1.4142135623731e200} << point
            << QStringList{"P = a + b + c = 1E+200 + 1E+200 + 1.4142135623731E+200 = "
                           "3.4142135623731E+200",
                           "α = tan⁻¹(a ÷ b) = tan⁻¹(1E+200 ÷ 1E+200) = 45°",
                           "β = tan⁻¹(b ÷ a) = tan⁻¹(1E+200 ÷ 1E+200) = 45°"};
    }
    void rightTriangleRest() {
        QFETCH(QList<double>, sides);
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        const LocaleForTest inLocale(locale);
        QStringList worked;
        for (const numtext::Worked& found :
             geometry::rightTriangleRest(sides[0], sides[1], sides[2]).all())
            worked << found.working;
        // The whole lists are compared, so the order area, perimeter, α, β counts, and so does the
        // absence of a line that cannot be given.
        QCOMPARE(worked, lines);
    }

    // A result beyond the range of a double has no text, and so no working.
    void resultBeyondTheRange_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QList<double>>("numbers");
        // The inputs fit in a double but the result does not: 1.5E+308 × √2 is about 2.1E+308.
        QTest::newRow("hypotenuse") << "hypotenuse" << QList<double>{1.5e308, 1.5e308};
        // Here the difference is already too large: 1E+308 − (-1E+308) = 2E+308. The next row does
        // the same along z.
        QTest::newRow("plane distance") << "plane distance" << QList<double>{-1e308, 0, 1e308, 0};
        QTest::newRow("space distance")
            << "space distance" << QList<double>{0, 0, -1e308, 0, 0, 1e308};
        QTest::newRow("circle area") << "circle area" << QList<double>{1e155};
        QTest::newRow("circumference") << "circumference" << QList<double>{1e308};
        // The cube reaches the limit sooner than the square: 1E+103 cubed is 1E+309, while the
        // area rows need 1E+155.
        QTest::newRow("sphere volume") << "sphere volume" << QList<double>{1e103};
        QTest::newRow("sphere surface") << "sphere surface" << QList<double>{1e155};
        // 1E+308 × 9 ÷ 5 = 1.8E+308 lies just above the largest double, about 1.797E+308. In the
        // other direction the factor 5 ÷ 9 makes the number smaller, so 1E+308 still converts in
        // the formula rows.
        QTest::newRow("Celsius") << "Celsius to Fahrenheit" << QList<double>{1e308};
    }
    void resultBeyondTheRange() {
        QFETCH(QString, formula);
        QFETCH(QList<double>, numbers);
        const numtext::Worked tested = formulas().at(formula)(numbers);
        QVERIFY(!numtext::toText(tested.value));
        QCOMPARE(tested.working, QString());
    }

    // A step, or the result, too small for a double to keep its digits: refused, without working.
    void resultBelowTheRange_data() {
        QTest::addColumn<QString>("formula");
        QTest::addColumn<QList<double>>("numbers");
        // The square, 1E-320, lies below about 2.2E-308, where a double starts to lose digits, and
        // multiplying by π does not lift it out.
        QTest::newRow("circle area") << "circle area" << QList<double>{1e-160};
        QTest::newRow("circle area of a square that would be zero")
            << "circle area" << QList<double>{1e-200};
        // -1E-103 cubed is -1E-309; the sign makes no difference to the limit.
        QTest::newRow("sphere volume") << "sphere volume" << QList<double>{-1e-103};
        QTest::newRow("sphere surface") << "sphere surface" << QList<double>{1e-160};
        // x2 − x1 is -5E-309, too small to keep its digits, while y2 − y1 is 1. The distance would
        // look like an ordinary 1, yet the computation is refused because one of its steps lost
        // precision.
        QTest::newRow("plane distance of a difference below the range")
            << "plane distance" << QList<double>{3e-308, 0, 2.5e-308, 1};
        QTest::newRow("space distance of a difference below the range")
            << "space distance" << QList<double>{0, 0, 3e-308, 1, 0, 2.5e-308};
        // Both endpoints are in the normal range, but their sum, 5E-309, is not.
        QTest::newRow("midpoint of a sum below the range")
            << "midpoint x" << QList<double>{3e-308, -2.5e-308};
    }
    void resultBelowTheRange() {
        QFETCH(QString, formula);
        QFETCH(QList<double>, numbers);
        const numtext::Worked tested = formulas().at(formula)(numbers);
        // Either sign of refusal will do: the flag reports a step that lost its digits, the
        // magnitude a result that is itself too small. The flag is needed because the final number
        // need not show the loss, as with a distance close to 1.
        QVERIFY(tested.underflowed ||
                numtext::magnitudeOf(tested.value) == numtext::Magnitude::TooSmall);
        QCOMPARE(tested.working, QString());
    }

    void length_data() {
        QTest::addColumn<double>("length");
        QTest::addColumn<LengthUnit>("from");
        QTest::addColumn<LengthUnit>("to");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("working");
        // The units are passed as enum values and the line names them in words, so a row also
        // checks which name belongs to which unit.
        const auto row = [](const char* tag, double length, LengthUnit from, LengthUnit to,
                            const QString& locale, const char* working) {
            QTest::newRow(tag) << length << from << to << locale << QString::fromUtf8(working);
        };
        row("inches to feet divide", 12, LengthUnit::Inches, LengthUnit::Feet, point,
            "Feet = Inches ÷ 12 = 12 ÷ 12 = 1");
        // 12 ÷ 36 does not end; the text stops after fifteen digits.
        row("inches to yards repeat", 12, LengthUnit::Inches, LengthUnit::Yards, point,
            "Yards = Inches ÷ 36 = 12 ÷ 36 = 0.333333333333333");
        row("inches to miles", 63360, LengthUnit::Inches, LengthUnit::Miles, point,
            "Miles = Inches ÷ 63360 = 63360 ÷ 63360 = 1");
        row("inches to millimeters multiply", 2, LengthUnit::Inches, LengthUnit::Millimeters, point,
            "Millimeters = Inches × 25.4 = 2 × 25.4 = 50.8");
        row("inches to centimeters", 1, LengthUnit::Inches, LengthUnit::Centimeters, point,
            "Centimeters = Inches × 2.54 = 1 × 2.54 = 2.54");
        row("inches to meters", 100, LengthUnit::Inches, LengthUnit::Meters, point,
            "Meters = Inches × 0.0254 = 100 × 0.0254 = 2.54");
        // The factor follows the same number format as the result: 0.0000254 is written 2.54E-05.
        row("inches to kilometers in exponent form", 1, LengthUnit::Inches, LengthUnit::Kilometers,
            point, "Kilometers = Inches × 2.54E-05 = 1 × 2.54E-05 = 2.54E-05");
        // The factor is 1 ÷ 25.4 cut to ten significant digits, so an inch's worth of millimeters
        // gives 0.999999999996 and not 1. Dividing by 25.4 instead would change this line and its
        // result.
        row("millimeters to inches by the cut reciprocal", 25.4, LengthUnit::Millimeters,
            LengthUnit::Inches, point,
            "Inches = Millimeters × 0.03937007874 = 25.4 × 0.03937007874 = 0.999999999996");
        // Centimeters do divide, so the same length comes out as exactly 1.
        row("centimeters to inches divide by 2.54", 2.54, LengthUnit::Centimeters,
            LengthUnit::Inches, point, "Inches = Centimeters ÷ 2.54 = 2.54 ÷ 2.54 = 1");
        row("millimeters to miles", 1000000, LengthUnit::Millimeters, LengthUnit::Miles, point,
            "Miles = Millimeters × 6.213711922E-07 = 1000000 × 6.213711922E-07 = 0.6213711922");
        // Large numbers carry no group separators: 1609344, not 1,609,344.
        row("negative miles to millimeters", -1, LengthUnit::Miles, LengthUnit::Millimeters, point,
            "Millimeters = Miles × 1609344 = -1 × 1609344 = -1609344");
        row("zero feet to meters", 0, LengthUnit::Feet, LengthUnit::Meters, point,
            "Meters = Feet × 0.3048 = 0 × 0.3048 = 0");
        // The row's separator applies to the factor as well as to the result.
        row("kilometers to miles with a comma", 1, LengthUnit::Kilometers, LengthUnit::Miles, comma,
            "Miles = Kilometers × 0,6213711922 = 1 × 0,6213711922 = 0,6213711922");
        row("meters to yards with a comma", 2.5, LengthUnit::Meters, LengthUnit::Yards, comma,
            "Yards = Meters × 1,093613298 = 2,5 × 1,093613298 = 2,734033245");
    }
    void length() {
        QFETCH(double, length);
        QFETCH(LengthUnit, from);
        QFETCH(LengthUnit, to);
        QFETCH(QString, locale);
        QFETCH(QString, working);
        const LocaleForTest inLocale(locale);
        const numtext::Worked converted = conversions::convertLength(length, from, to);
        QCOMPARE(converted.working, working);
        // As in formula(), the end of the line must be the returned value's own text.
        QCOMPARE(lastNumberOf(converted.working), numtext::toText(converted.value).value());
    }

    // Every pair of different units has a line that ends with its result; a unit to itself has
    // none (its box is the one typed into).
    void lengthEveryPair() {
        // Casting the loop counter relies on the enumerators running from 0 to lengthUnitCount − 1
        // without gaps. No locale is set, since both sides of the comparison are written under the
        // same one.
        for (int from = 0; from < conversions::lengthUnitCount; from++)
            for (int to = 0; to < conversions::lengthUnitCount; to++) {
                const auto a = LengthUnit(from);
                const auto b = LengthUnit(to);
                const numtext::Worked converted = conversions::convertLength(7.5, a, b);
                // A unit to itself must be handled apart: its line is empty, and lastNumberOf
                // needs a line with " = " in it.
                if (from == to)
                    QCOMPARE(converted.working, QString());
                else
                    QCOMPARE(lastNumberOf(converted.working),
                             numtext::toText(converted.value).value());
            }
    }

    // A geometry box's text: a number, with or without a length unit after it.
    void lengthReading_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<bool>("number");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("unit");        // the symbol read, empty for none
        QTest::addColumn<QString>("unknownUnit"); // the word that names no unit
        // Where number is false the value in the row is a filler, which lengthReading() does not
        // compare.
        const auto row = [](const char* tag, const char* text, const QString& locale, bool number,
                            double value, const char* unit, const char* unknown) {
            QTest::newRow(tag) << QString::fromUtf8(text) << locale << number << value
                               << QString::fromLatin1(unit) << QString::fromUtf8(unknown);
        };
        row("a number alone", "12", point, true, 12, "", "");
        row("meters with a space", "1.4 m", point, true, 1.4, "m", "");
        // The comma is a decimal separator here, giving 3.5; under the point locale the same text
        // is refused, in "the other separator", rather than read as 35.
        row("centimeters with a comma", "3,5 cm", comma, true, 3.5, "cm", "");
        row("inches without a space", "12in", point, true, 12, "in", "");
        row("feet", "2 ft", point, true, 2, "ft", "");
        row("yards", "3 yd", point, true, 3, "yd", "");
        row("miles", "0.5 mi", point, true, 0.5, "mi", "");
        row("millimeters", "250 mm", point, true, 250, "mm", "");
        row("kilometers", "7 km", point, true, 7, "km", "");
        // A full name is reported as its symbol, so "meters" and "m" lead to the same unit.
        row("a name in the plural", "5 meters", point, true, 5, "m", "");
        row("a British name", "5 centimetres", point, true, 5, "cm", "");
        row("a singular name", "1 foot", point, true, 1, "ft", "");
        row("capitals", "3 CM", point, true, 3, "cm", "");
        row("blanks around", "  -2 km  ", point, true, -2, "km", "");
        // The "e3" belongs to the number, 1000, and the unit starts after it. An "E" with no
        // digits behind it, as in "2E", is neither an exponent nor a unit, and the text is
        // refused.
        row("an exponent before the unit", "1e3 m", point, true, 1000, "m", "");
        // An unknown word does not spoil the number: it stays readable as 3, no unit is set, and
        // the word is handed back as typed.
        row("an unknown unit", "3 parsecs", point, true, 3, "", "parsecs");
        row("an unknown unit without a space", "3furlongs", point, true, 3, "", "furlongs");
        row("a single letter is no unit", "5x", point, false, 0, "", "");
        row("an exponent without digits", "2E", point, false, 0, "", "");
        row("the other separator", "3,5 cm", point, false, 0, "", "");
        // A known unit is not reported when no number comes before it; unit and unknownUnit both
        // stay empty.
        row("a unit alone", "cm", point, false, 0, "", "");
        row("words only", "three meters", point, false, 0, "", "");
        row("a unit before the number", "m 5", point, false, 0, "", "");
        row("the empty text", "", point, false, 0, "", "");
    }
    void lengthReading() {
        QFETCH(QString, text);
        QFETCH(QString, locale);
        QFETCH(bool, number);
        QFETCH(double, value);
        QFETCH(QString, unit);
        QFETCH(QString, unknownUnit);
        const LocaleForTest inLocale(locale);
        const conversions::Length read = conversions::readLength(text);
        QCOMPARE(read.number.ok(), number);
        if (number)
            QCOMPARE(read.number.value, value);
        // An absent unit is compared as an empty string. QString treats a null and an empty string
        // as equal, so the "" of the rows matches.
        QCOMPARE(read.unit ? conversions::lengthSymbol(*read.unit) : QString(), unit);
        QCOMPARE(read.unknownUnit, unknownUnit);
    }

    // The worked lines of computations whose boxes name units: the conversions to the first
    // box's unit first, each result ending in its unit raised to what it measures.
    void linesInUnits_data() {
        // A row names the window and lists its boxes as read: name, number and unit symbol, the
        // symbol empty where the box gives none.
        QTest::addColumn<QString>("window");
        QTest::addColumn<std::vector<core::Measured>>("read");
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QStringList>("lines");
        const auto row = [](const char* tag, const char* window, std::vector<core::Measured> read,
                            const QString& locale, std::initializer_list<const char*> lines) {
            QStringList expected;
            for (const char* line : lines)
                expected << QString::fromUtf8(line);
            QTest::newRow(tag) << QString::fromLatin1(window) << read << locale << expected;
        };
        // 3.1415927 × 12.25 = 38.484510575. The unit stands after the final result and not in the
        // steps, squared for the area and plain for the circumference.
        row("a circle in centimeters", "Form18", {{"Text1", 3.5, "cm"}}, point,
            {"A = π·r² = 3.1415927 × 3.5² = 38.484510575 cm²",
             "C = 2·π·r = 2 × 3.1415927 × 3.5 = 21.9911489 cm"});
        row("a sphere in meters with a comma", "Form17", {{"Text5", 2, "m"}}, comma,
            {"V = (4 ÷ 3)·π·r³ = (4 ÷ 3) × 3,1415927 × 2³ = 33,5103221333333 m³",
             "S = 4·π·r² = 4 × 3,1415927 × 2² = 50,2654832 m²"});
        // Text2 is not in the list, so the leg b is what gets worked out. The lines after it use
        // that result: 1.4 × 4.8 ÷ 2 = 3.36.
        row("the ladder in meters", "Form2", {{"Text1", 1.4, "m"}, {"Text3", 5, "m"}}, point,
            {"b = √(c² − a²) = √(5² − 1.4²) = √23.04 = 4.8 m",
             "A = a·b ÷ 2 = 1.4 × 4.8 ÷ 2 = 3.36 m²", "P = a + b + c = 1.4 + 4.8 + 5 = 11.2 m",
             "α = tan⁻¹(a ÷ b) = tan⁻¹(1.4 ÷ 4.8) = 16.260204708312°",
             "β = tan⁻¹(b ÷ a) = tan⁻¹(4.8 ÷ 1.4) = 73.739795291688°"});
        // The first box sets the unit, so 1.2 m becomes 120 cm in a line of its own before the
        // formula: 50² + 120² = 16900 = 130². The angles are in degrees whatever the lengths are
        // in.
        row("centimeters then meters: to the first box's unit", "Form2",
            {{"Text1", 50, "cm"}, {"Text2", 1.2, "m"}}, point,
            {"b = 1.2 m = 120 cm", "c = √(a² + b²) = √(50² + 120²) = √16900 = 130 cm",
             "A = a·b ÷ 2 = 50 × 120 ÷ 2 = 3000 cm²", "P = a + b + c = 50 + 120 + 130 = 300 cm",
             "α = tan⁻¹(a ÷ b) = tan⁻¹(50 ÷ 120) = 22.6198649480404°",
             "β = tan⁻¹(b ÷ a) = tan⁻¹(120 ÷ 50) = 67.3801350519596°"});
        // 2 and 3 count as kilometers and get no conversion line; 500 m differs from the first
        // box's unit and does.
        row("a box without a unit takes the first one's", "Form9",
            {{"Text1", 1, "km"}, {"Text2", 2, ""}, {"Text3", 3, ""}, {"Text4", 500, "m"}}, point,
            {"d = 500 m = 0.5 km", "x = (a + c) ÷ 2 = (1 + 3) ÷ 2 = 4 ÷ 2 = 2 km",
             "y = (b + d) ÷ 2 = (2 + 0.5) ÷ 2 = 2.5 ÷ 2 = 1.25 km"});
        // The 5 of Text7 means inches, the unit of the first box, although the last unit given
        // before it is feet: 12² + 5² = 169 = 13².
        row("inches then feet in space", "Form4",
            {{"Text1", 0, "in"},
             {"Text2", 0, ""},
             {"Text3", 0, ""},
             {"Text4", 1, "ft"},
             {"Text6", 0, ""},
             {"Text7", 5, ""}},
            point,
            {"x2 = 1 ft = 12 in",
             "d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = √((12 − 0)² + (0 − 0)² + (5 − 0)²) = "
             "√(12² + 0² + 5²) = √169 = 13 in"});
        row("no unit: the lines as they were", "Form18", {{"Text1", 3.5, ""}}, point,
            {"A = π·r² = 3.1415927 × 3.5² = 38.484510575",
             "C = 2·π·r = 2 × 3.1415927 × 3.5 = 21.9911489"});
    }
    void linesInUnits() {
        QFETCH(QString, window);
        QFETCH(std::vector<core::Measured>, read);
        QFETCH(QString, locale);
        QFETCH(QStringList, lines);
        const LocaleForTest inLocale(locale);
        // If no lines come back, the empty list stands in for them and the comparison reports the
        // difference.
        QCOMPARE(core::workedLines(window, read).value_or(QStringList()), lines);
    }

    // 1E+308 km would be 1E+314 mm, beyond a double, so the conversion gives no line, as the
    // formulas do.
    void lengthBeyondTheRange() {
        QCOMPARE(conversions::convertLength(1e308, LengthUnit::Kilometers, LengthUnit::Millimeters)
                     .working,
                 QString());
    }
};

// The guiless main creates a QCoreApplication, enough for code that opens no window, so the test
// needs no display. The moc file is included after it because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_GUILESS_MAIN(TestWorkingLines)
#include "test_working_lines.moc"
