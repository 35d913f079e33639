// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/formulas.h"

#include <cmath>

namespace geometry {

namespace {

double squared(double x) {
    return x * x;
}

} // namespace

double hypotenuse(double a, double b) {
    return std::sqrt(squared(a) + squared(b));
}

double planeDistance(double x1, double y1, double x2, double y2) {
    return std::sqrt(squared(x2 - x1) + squared(y2 - y1));
}

double spaceDistance(double x1, double y1, double z1, double x2, double y2, double z2) {
    return std::sqrt((squared(x2 - x1) + squared(y2 - y1)) + squared(z2 - z1));
}

double midpoint(double p, double q) {
    return (p + q) / 2;
}

double circleArea(double r) {
    return pi * squared(r);
}

double circleCircumference(double r) {
    return (2 * pi) * r;
}

double sphereVolume(double r) {
    return ((4.0 / 3.0) * pi) * std::pow(r, 3);
}

double sphereSurfaceArea(double r) {
    return (4 * pi) * squared(r);
}

} // namespace geometry
