// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "numtext/rounding.h"

#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>

namespace numtext {

double rounded(double value, Rounding rounding) {
    if (!rounding.rounds() || !std::isfinite(value) || value == 0)
        return value;
    const int digits = std::clamp(rounding.digits, 0, Rounding::mostDigits);
    // Decimal places count from the point; significant figures from the first digit.
    const int places =
        rounding.kind == Rounding::Kind::DecimalPlaces
            ? digits
            : std::max(digits, 1) - 1 - int(std::floor(std::log10(std::fabs(value))));
    const double scale = std::pow(10.0, places);
    if (!std::isfinite(scale) || !std::isfinite(value * scale))
        return value;
    // A hair away from zero, so that 2.675 to two places is 2.68 as it reads, not 2.67 as its
    // nearest double (2.67499...) would give.
    const double result = std::round(value * scale * (1 + 4e-16)) / scale;
    return std::isfinite(result) ? result : value;
}

std::optional<QString> roundedText(double value, Rounding rounding) {
    const double shown = rounded(value, rounding);
    if (!rounding.rounds() || shown == value)
        return std::nullopt;
    return toText(shown);
}

} // namespace numtext
