// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The geometry formulas, in double precision. Each one computes in the order its comment writes,
// brackets included: another order can round differently and change the last digit shown. A
// result beyond the range of a double comes back as infinity; the windows refuse to show it.
//
// Beside each formula, its worked line: the formula, then the same formula with the numbers it
// computed with, its steps, and the result as its box shows it ("c = √(a² + b²) = √(3² + 4²) =
// √25 = 5"). A line is built from the very numbers its formula computes, so the two never
// disagree; it is empty when the result has no text (beyond the range of a double).

#include <QString>

namespace geometry {

// The value of pi the windows use: the double nearest to 3.1415927, not full-precision pi.
inline constexpr double pi = 3.1415927;

// Hypotenuse of a right triangle: sqrt(a² + b²).
double hypotenuse(double a, double b);
QString hypotenuseWorking(double a, double b);

// Distance between (x1, y1) and (x2, y2): sqrt((x2 - x1)² + (y2 - y1)²).
double planeDistance(double x1, double y1, double x2, double y2);
QString planeDistanceWorking(double x1, double y1, double x2, double y2);

// Distance between (x1, y1, z1) and (x2, y2, z2): sqrt(((x2 - x1)² + (y2 - y1)²) + (z2 - z1)²).
double spaceDistance(double x1, double y1, double z1, double x2, double y2, double z2);
QString spaceDistanceWorking(double x1, double y1, double z1, double x2, double y2, double z2);

// One coordinate of the midpoint of a segment whose endpoints have the coordinates p and q.
double midpoint(double p, double q);
// The worked lines of the midpoint's x coordinate from a and c, and of its y from b and d.
QString midpointXWorking(double a, double c);
QString midpointYWorking(double b, double d);

// Circle of radius r: area pi × r², circumference (2 × pi) × r.
double circleArea(double r);
double circleCircumference(double r);
QString circleAreaWorking(double r);
QString circleCircumferenceWorking(double r);

// Sphere of radius r: volume ((4 ÷ 3) × pi) × r³, surface area (4 × pi) × r². Four thirds is
// kept in double precision.
double sphereVolume(double r);
double sphereSurfaceArea(double r);
QString sphereVolumeWorking(double r);
QString sphereSurfaceAreaWorking(double r);

} // namespace geometry
