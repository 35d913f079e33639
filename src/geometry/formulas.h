// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The geometry formulas, in double precision. Each one computes in the order its comment writes,
// brackets included: another order can round differently and change the last digit shown. A
// result beyond the range of a double comes back as infinity; the windows refuse to show it.
//
// Where a step of that order would not fit in a double though the result does, the result is
// computed in a scaled form that fits: the squares of the distances and the hypotenuse scaled by
// a power of two (which changes no digit), the midpoint's endpoints halved before they are
// added. Its line leaves out the steps a double cannot hold. Where a step is too small for a
// double to keep its digits (the square of a tiny radius), the result is refused as too small
// (Worked::underflowed); so is a distance whose differences are.
//
// Each formula returns its result with its worked line: the formula, then the same formula with
// the numbers it computed with, its steps, and the result as its box shows it ("c = √(a² + b²) =
// √(3² + 4²) = √25 = 5"). Both come from one computation, so they never disagree; the line is
// empty when the result has no text (beyond the range of a double).

#include "numtext/numtext.h"

#include <optional>
#include <vector>

namespace geometry {

using numtext::Worked;

// The value of pi the windows use: the double nearest to 3.1415927, not full-precision pi.
inline constexpr double pi = 3.1415927;

// Hypotenuse of a right triangle: sqrt(a² + b²).
Worked hypotenuse(double a, double b);

// A leg of a right triangle from its hypotenuse c and its other leg: sqrt(c² − other²). The
// hypotenuse must be longer than the other leg (by magnitude: signs are not lengths' business);
// otherwise the result is refused and blames the hypotenuse (number 1 of the two).
enum class Leg { A, B }; // the leg computed: a (one leg) or b (the other leg)
Worked leg(Leg computed, double other, double c);

// The rest of a right triangle with legs a, b and hypotenuse c, each with its working: the area
// a·b ÷ 2, the perimeter a + b + c and the acute angles in degrees, α = tan⁻¹(a ÷ b) opposite a
// and β = tan⁻¹(b ÷ a) opposite b. Lengths are magnitudes. A quantity whose result a double
// cannot hold is left out, so are the angles of a triangle whose legs are not both longer than 0.
struct RightTriangleRest {
    std::optional<Worked> area, perimeter, alpha, beta;
    // Those there, in that order.
    std::vector<Worked> all() const;
};
RightTriangleRest rightTriangleRest(double a, double b, double c);

// Distance between (x1, y1) and (x2, y2): sqrt((x2 - x1)² + (y2 - y1)²).
Worked planeDistance(double x1, double y1, double x2, double y2);

// Distance between (x1, y1, z1) and (x2, y2, z2): sqrt(((x2 - x1)² + (y2 - y1)²) + (z2 - z1)²).
Worked spaceDistance(double x1, double y1, double z1, double x2, double y2, double z2);

// The midpoint of the segment from (a, b) to (c, d): x = (a + c) ÷ 2, y = (b + d) ÷ 2.
Worked midpointX(double a, double c);
Worked midpointY(double b, double d);

// Circle of radius r: area pi × r², circumference (2 × pi) × r.
Worked circleArea(double r);
Worked circleCircumference(double r);

// Sphere of radius r: volume ((4 ÷ 3) × pi) × r³, surface area (4 × pi) × r². Four thirds is
// kept in double precision.
Worked sphereVolume(double r);
Worked sphereSurfaceArea(double r);

} // namespace geometry
