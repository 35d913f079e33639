// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/formulas.h"

#include "numtext/numtext.h"

#include <cmath>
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

} // namespace

Worked hypotenuse(double a, double b) {
    return numtext::worked(std::sqrt(sumOfSquares(a, b)), [&](const QString& result) {
        //: The hypotenuse c from the legs a and b: %1 and %2 the legs, %3 the sum of their squares.
        return Working::tr("c = √(a² + b²) = √(%1² + %2²) = √%3 = %4")
            .arg(raised(a), raised(b), shown(sumOfSquares(a, b)), result);
    });
}

Worked planeDistance(double x1, double y1, double x2, double y2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    return numtext::worked(std::sqrt(sumOfSquares(dx, dy)), [&](const QString& result) {
        //: The distance d between (x1, y1) and (x2, y2): %1 x2, %2 x1, %3 y2, %4 y1, then the two
        //: differences, the sum of their squares and the distance.
        return Working::tr(
                   "d = √((x2 − x1)² + (y2 − y1)²) = √((%1 − %2)² + (%3 − %4)²) = √(%5² + %6²) = "
                   "√%7 = %8")
            .arg(first(x2), after(x1), first(y2), after(y1), raised(dx), raised(dy),
                 shown(sumOfSquares(dx, dy)), result);
    });
}

Worked spaceDistance(double x1, double y1, double z1, double x2, double y2, double z2) {
    const double dx = x2 - x1;
    const double dy = y2 - y1;
    const double dz = z2 - z1;
    return numtext::worked(std::sqrt(sumOfSquares(dx, dy, dz)), [&](const QString& result) {
        //: The distance d between (x1, y1, z1) and (x2, y2, z2): %1 to %6 x2, x1, y2, y1, z2,
        //: z1, then the three differences, the sum of their squares and the distance.
        return Working::tr(
                   "d = √((x2 − x1)² + (y2 − y1)² + (z2 − z1)²) = "
                   "√((%1 − %2)² + (%3 − %4)² + (%5 − %6)²) = √(%7² + %8² + %9²) = √%10 = %11")
            .arg(first(x2), after(x1), first(y2), after(y1), first(z2), after(z1), raised(dx),
                 raised(dy), raised(dz))
            .arg(shown(sumOfSquares(dx, dy, dz)), result);
    });
}

Worked midpointX(double a, double c) {
    return numtext::worked(midpoint(a, c), [&](const QString& result) {
        //: The midpoint's x from the endpoints' a and c: %1 a, %2 c, %3 2, %4 a + c, %5 the result.
        return Working::tr("x = (a + c) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5")
            .arg(first(a), after(c), after(two), first(a + c), result);
    });
}

Worked midpointY(double b, double d) {
    return numtext::worked(midpoint(b, d), [&](const QString& result) {
        //: The midpoint's y from the endpoints' b and d: %1 b, %2 d, %3 2, %4 b + d, %5 the result.
        return Working::tr("y = (b + d) ÷ %3 = (%1 + %2) ÷ %3 = %4 ÷ %3 = %5")
            .arg(first(b), after(d), after(two), first(b + d), result);
    });
}

Worked circleArea(double r) {
    return numtext::worked(pi * squared(r), [&](const QString& result) {
        //: The area A of a circle of radius r: %1 the program's value of pi, %2 the radius.
        return Working::tr("A = π·r² = %1 × %2² = %3").arg(first(pi), raised(r), result);
    });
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
    return numtext::worked((fourThirds() * pi) * std::pow(r, 3), [&](const QString& result) {
        //: The volume V of a sphere of radius r: %1 4, %2 3, %3 the program's value of pi, %4 the
        //: radius.
        return Working::tr("V = (%1 ÷ %2)·π·r³ = (%1 ÷ %2) × %3 × %4³ = %5")
            .arg(first(four), after(three), after(pi), raised(r), result);
    });
}

Worked sphereSurfaceArea(double r) {
    return numtext::worked((four * pi) * squared(r), [&](const QString& result) {
        //: The surface area S of a sphere of radius r: %1 4, %2 the program's value of pi, %3 the
        //: radius.
        return Working::tr("S = %1·π·r² = %1 × %2 × %3² = %4")
            .arg(first(four), after(pi), raised(r), result);
    });
}

} // namespace geometry
