// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/formulas.h"

#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <optional>
#include <QCoreApplication>

namespace geometry {

// The texts of the worked lines, for translation.
class Working {
    Q_DECLARE_TR_FUNCTIONS(geometry::Working)
};

namespace {

using numtext::operand;
using numtext::Place;

// The whole numbers in the formulas, named so that a worked line shows the very constants its
// formula computes with.
constexpr double two = 2;   // the midpoint's halving; the circumference's (2 × pi)
constexpr double three = 3; // the sphere volume's four thirds
constexpr double four = 4;  // the sphere's (4 ÷ 3) and (4 × pi)

double squared(double x) {
    return x * x;
}

double sumOfSquares(double a, double b) {
    return squared(a) + squared(b);
}

double sumOfSquares(double a, double b, double c) {
    return (squared(a) + squared(b)) + squared(c);
}

// One coordinate of the midpoint of a segment whose endpoints have the coordinates p and q.
double midpoint(double p, double q) {
    return (p + q) / two;
}

double fourThirds() {
    return four / three;
}

// A step's result in a worked line, as a box would show it.
QString shown(double step) {
    return numtext::toText(step).value_or(QString());
}

QString first(double value) {
    return operand(value, Place::First);
}
QString after(double value) {
    return operand(value, Place::AfterOperator);
}
QString raised(double value) {
    return operand(value, Place::Raised);
}

// The root of the sum of the squares in the formula's order, the numbers first scaled by the
// power of two that brings the largest of them near 1, and the root scaled back: for squares
// beyond the range of a double, or too small for it to keep their digits. A power of two scales
// a double exactly, so the root has the digits the formula's order gives where its squares fit.
double scaledRoot(std::initializer_list<double> numbers) {
    double largest = 0;
    for (const double number : numbers)
        largest = std::max(largest, std::abs(number));
    if (largest == 0)
        return 0;
    const int exponent = std::ilogb(largest);
    double sum = 0;
    for (const double number : numbers)
        sum += squared(std::ldexp(number, -exponent));
    return std::ldexp(std::sqrt(sum), exponent);
}

// A square, or a sum of squares, that a double holds with all its digits: the formula's order
// computes it as it stands; otherwise the root is taken by scaledRoot.
bool fits(double square, double base) {
    return numtext::magnitudeOf(square) == numtext::Magnitude::Shown &&
           !numtext::lostDigits(square, base != 0);
}

// A difference of two coordinates that a double holds with its digits; one beyond the range
// makes the distance too large, one below the smallest normal double too small to show.
std::optional<Worked> unfit(double difference) {
    switch (numtext::magnitudeOf(difference)) {
    case numtext::Magnitude::TooLarge:
        return Worked{difference};
    case numtext::Magnitude::TooSmall:
        return numtext::underflowed(difference);
    case numtext::Magnitude::Shown:
        break;
    }
    return std::nullopt;
}

} // namespace

Worked hypotenuse(double a, double b) {
    const double sum = sumOfSquares(a, b);
    if (fits(squared(a), a) && fits(squared(b), b) && fits(sum, a))
        return numtext::worked(std::sqrt(sum), [&](const QString& result) {
            //: The hypotenuse c from the legs a and b: %1 and %2 the legs, %3 the sum of their
            //: squares.
            return Working::tr("c = √(a² + b²) = √(%1² + %2²) = √%3 = %4")
                .arg(raised(a), raised(b), shown(sum), result);
        });
    // The sum of the squares does not fit in a double: the line leaves it out.
    return numtext::worked(scaledRoot({a, b}), [&](const QString& result) {
        //: The hypotenuse c from legs whose squares a double cannot hold: %1 and %2 the legs.
        return Working::tr("c = √(a² + b²) = √(%1² + %2²) = %3").arg(raised(a), raised(b), result);
    });
}

Worked leg(Leg computed, double other, double c) {
    if (!(std::abs(c) > std::abs(other)))
        //: %1 is the hypotenuse, %2 the leg, as their boxes show them.
        return numtext::refused(
            Working::tr("The hypotenuse must be longer than the leg: %1 is not longer than %2.")
                .arg(shown(c), shown(other)),
            1);
    const bool a = computed == Leg::A;
    const double difference = squared(c) - squared(other);
    if (fits(squared(c), c) && fits(squared(other), other) && fits(difference, c))
        return numtext::worked(std::sqrt(difference), [&](const QString& result) {
            //: A leg from the hypotenuse c and the other leg: %1 the hypotenuse, %2 the other
            //: leg, %3 the difference of their squares.
            return (a ? Working::tr("a = √(c² − b²) = √(%1² − %2²) = √%3 = %4")
                      : Working::tr("b = √(c² − a²) = √(%1² − %2²) = √%3 = %4"))
                .arg(raised(c), raised(other), shown(difference), result);
        });
    // The squares do not fit in a double: both sides are scaled by one power of two, which changes
    // no digit, and the line leaves the difference out.
    const int exponent = std::ilogb(c);
    const double root = std::ldexp(
        std::sqrt(squared(std::ldexp(c, -exponent)) - squared(std::ldexp(other, -exponent))),
        exponent);
    return numtext::worked(root, [&](const QString& result) {
        //: A leg from a hypotenuse and a leg whose squares a double cannot hold: %1 the
        //: hypotenuse, %2 the other leg.
        return (a ? Working::tr("a = √(c² − b²) = √(%1² − %2²) = %3")
                  : Working::tr("b = √(c² − a²) = √(%1² − %2²) = %3"))
            .arg(raised(c), raised(other), result);
    });
}

std::vector<Worked> RightTriangleRest::all() const {
    std::vector<Worked> there;
    for (const auto* found : {&area, &perimeter, &alpha, &beta})
        if (*found)
            there.push_back(**found);
    return there;
}

RightTriangleRest rightTriangleRest(double a, double b, double c) {
    a = std::abs(a);
    b = std::abs(b);
    c = std::abs(c);
    RightTriangleRest rest;
    const auto keep = [](std::optional<Worked>& into, Worked worked) {
        if (!worked.underflowed && numtext::magnitudeOf(worked.value) == numtext::Magnitude::Shown)
            into = std::move(worked);
    };
    const double product = a * b;
    if (!numtext::lostDigits(product, a != 0 && b != 0))
        keep(rest.area,
             numtext::measuring(
                 numtext::worked(product / two,
                                 [&](const QString& result) {
                                     //: The area A of a right triangle with legs a and b: %1 and %2
                                     //: the legs, %3 2.
                                     return Working::tr("A = a·b ÷ %3 = %1 × %2 ÷ %3 = %4")
                                         .arg(first(a), after(b), after(two), result);
                                 }),
                 2));
    keep(rest.perimeter, numtext::worked((a + b) + c, [&](const QString& result) {
             //: The perimeter P of a triangle with sides a, b and c: %1 to %3 the sides.
             return Working::tr("P = a + b + c = %1 + %2 + %3 = %4")
                 .arg(first(a), after(b), after(c), result);
         }));
    if (a == 0 || b == 0)
        return rest;
    // An acute angle in degrees, from the legs opposite and beside it, with its line.
    const auto angle = [](double opposite, double adjacent, const QString& line) {
        return numtext::measuring(
            numtext::worked(std::atan2(opposite, adjacent) * 180 / std::numbers::pi,
                            [&](const QString& result) {
                                return QString(line).arg(first(opposite), after(adjacent), result);
                            }),
            0);
    };
    //: The angle α opposite the leg a, in degrees: %1 a, %2 b.
    keep(rest.alpha, angle(a, b, Working::tr("α = tan⁻¹(a ÷ b) = tan⁻¹(%1 ÷ %2) = %3°")));
    //: The angle β opposite the leg b, in degrees: %1 b, %2 a.
    keep(rest.beta, angle(b, a, Working::tr("β = tan⁻¹(b ÷ a) = tan⁻¹(%1 ÷ %2) = %3°")));
    return rest;
}

Worked planeDistance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    for (const double difference : {dx, dy})
        if (const auto refused = unfit(difference))
            return *refused;
    const double sum = sumOfSquares(dx, dy);
    const bool ordered = fits(squared(dx), dx) && fits(squared(dy), dy) && fits(sum, dx);
    return numtext::worked(
        ordered ? std::sqrt(sum) : scaledRoot({dx, dy}), [&](const QString& result) {
            if (ordered)
                //: The distance d between (x1, y1) and (x2, y2): %1 x2, %2 x1,
                //: %3 y2, %4 y1, then the two differences, the sum of their
                //: squares and the distance.
                return Working::tr("d = √((x2 − x1)² + (y2 − y1)²) = √((%1 − "
                                   "%2)² + (%3 − %4)²) = √(%5² + %6²) = √%7 = %8")
                    .arg(first(x2), after(x1), first(y2), after(y1), raised(dx), raised(dy),
                         shown(sum), result);
            //: The distance d between (x1, y1) and (x2, y2) whose squared
            //: differences a double cannot hold: %1 x2, %2 x1, %3 y2, %4 y1,
            //: then the two differences and the distance.
            return Working::tr("d = √((x2 − x1)² + (y2 − y1)²) = √((%1 − %2)² "
                               "+ (%3 − %4)²) = √(%5² + %6²) = %7")
                .arg(first(x2), after(x1), first(y2), after(y1), raised(dx), raised(dy), result);
        });
}

Worked spaceDistance(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    for (const double difference : {dx, dy, dz})
        if (const auto refused = unfit(difference))
            return *refused;
    const double sum = sumOfSquares(dx, dy, dz);
    const bool ordered = fits(squared(dx), dx) && fits(squared(dy), dy) && fits(squared(dz), dz) &&
                         fits(squared(dx) + squared(dy), dx) && fits(sum, dx);
    return numtext::worked(ordered ? std::sqrt(sum) : scaledRoot({dx, dy, dz}),
                           [&](const QString& result) {
                               if (ordered)
                                   //: The distance d between (x1, y1, z1) and (x2, y2, z2): %1 to
                                   //: %6 x2, x1, y2, y1, z2, z1, then the three differences, the
                                   //: sum of their squares and the distance.
                                   return Working::tr("d = √((x2 − x1)² + (y2 − y1)² + (z2 − "
                                                      "z1)²) = √((%1 − %2)² + (%3 − %4)² + (%5 − "
                                                      "%6)²) = √(%7² + %8² + %9²) = √%10 = %11")
                                       .arg(first(x2), after(x1), first(y2), after(y1), first(z2),
                                            after(z1), raised(dx), raised(dy), raised(dz))
                                       .arg(shown(sum), result);
                               //: The distance d between (x1, y1, z1) and (x2, y2, z2) whose
                               //: squared differences a double cannot hold: %1 to %6 x2, x1, y2,
                               //: y1, z2, z1, then the three differences and the distance.
                               return Working::tr("d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = "
                                                  "√((%1 − %2)² + (%3 − %4)² + (%5 − %6)²) = "
                                                  "√(%7² + %8² + %9²) = %10")
                                   .arg(first(x2), after(x1), first(y2), after(y1), first(z2),
                                        after(z1), raised(dx), raised(dy), raised(dz))
                                   .arg(result);
                           });
}

Worked midpointX(double a, double c) {
    if (!std::isfinite(a + c))
        // The sum is beyond the range of a double: each endpoint is halved first.
        return numtext::worked(a / two + c / two, [&](const QString& result) {
            //: The midpoint's x from endpoints whose sum a double cannot hold: %1 a, %2 c, %3 2,
            //: %4 a ÷ 2, %5 c ÷ 2, %6 the result.
            return Working::tr("x = (a + c) ÷ %3 = (%1 + %2) ÷ %3 = %1 ÷ %3 + %2 ÷ %3 = %4 + %5 = "
                               "%6")
                .arg(first(a), after(c), after(two), first(a / two), after(c / two), result);
        });
    return numtext::worked(midpoint(a, c), [&](const QString& result) {
        //: The midpoint's x from the endpoints' a and c: %1 a, %2 c, %3 2, %4 a + c, %5 the result.
        return Working::tr("x = (a + c) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5")
            .arg(first(a), after(c), after(two), first(a + c), result);
    });
}

Worked midpointY(double b, double d) {
    if (!std::isfinite(b + d))
        // The sum is beyond the range of a double: each endpoint is halved first.
        return numtext::worked(b / two + d / two, [&](const QString& result) {
            //: The midpoint's y from endpoints whose sum a double cannot hold: %1 b, %2 d, %3 2,
            //: %4 b ÷ 2, %5 d ÷ 2, %6 the result.
            return Working::tr("y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %1 ÷ %3 + %2 ÷ %3 = %4 + %5 = "
                               "%6")
                .arg(first(b), after(d), after(two), first(b / two), after(d / two), result);
        });
    return numtext::worked(midpoint(b, d), [&](const QString& result) {
        //: The midpoint's y from the endpoints' b and d: %1 b, %2 d, %3 2, %4 b + d, %5 the result.
        return Working::tr("y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5")
            .arg(first(b), after(d), after(two), first(b + d), result);
    });
}

Worked circleArea(double r) {
    if (numtext::lostDigits(squared(r), r != 0))
        return numtext::underflowed(pi * squared(r));
    return numtext::measuring(
        numtext::worked(
            pi * squared(r),
            [&](const QString& result) {
                //: The area A of a circle of radius r: %1 the program's value of pi, %2 the radius.
                return Working::tr("A = π·r² = %1 × %2² = %3").arg(first(pi), raised(r), result);
            }),
        2);
}

Worked circleCircumference(double r) {
    return numtext::worked((two * pi) * r, [&](const QString& result) {
        //: The circumference C of a circle of radius r: %1 2, %2 the program's value of pi, %3 the
        //: radius.
        return Working::tr("C = %1·π·r = %1 × %2 × %3 = %4")
            .arg(first(two), after(pi), after(r), result);
    });
}

Worked sphereVolume(double r) {
    if (numtext::lostDigits(std::pow(r, 3), r != 0))
        return numtext::underflowed(std::pow(r, 3));
    return numtext::measuring(
        numtext::worked((fourThirds() * pi) * std::pow(r, 3),
                        [&](const QString& result) {
                            //: The volume V of a sphere of radius r: %1 4, %2 3, %3 the program's
                            //: value of pi, %4 the radius.
                            return Working::tr("V = (%1 ÷ %2)·π·r³ = (%1 ÷ %2) × %3 × %4³ = %5")
                                .arg(first(four), after(three), after(pi), raised(r), result);
                        }),
        3);
}

Worked sphereSurfaceArea(double r) {
    if (numtext::lostDigits(squared(r), r != 0))
        return numtext::underflowed(squared(r));
    return numtext::measuring(
        numtext::worked((four * pi) * squared(r),
                        [&](const QString& result) {
                            //: The surface area S of a sphere of radius r: %1 4, %2 the program's
                            //: value of pi, %3 the radius.
                            return Working::tr("S = %1·π·r² = %1 × %2 × %3² = %4")
                                .arg(first(four), after(pi), raised(r), result);
                        }),
        2);
}

} // namespace geometry
