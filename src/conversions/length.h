// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lengths among eight units: four customary, four metric. Every pair of units has its own factor,
// written as a decimal literal of its own (none is a reciprocal computed at run time), and its own
// operation: some pairs multiply by their factor, others divide by it.

#include "numtext/numtext.h"

namespace conversions {

// In the order of the length window's boxes, Text1 to Text8.
enum class LengthUnit { Inches, Feet, Yards, Miles, Millimeters, Centimeters, Meters, Kilometers };
inline constexpr int lengthUnitCount = 8;

// The length `value` given in `from`, expressed in `to` (the value itself when both are the
// same), with its worked line, which names the factor the conversion uses ("Feet = Inches ÷ 12 =
// 18 ÷ 12 = 1.5"); the line is empty when both units are the same or the result has no text.
numtext::Worked convertLength(double value, LengthUnit from, LengthUnit to);

} // namespace conversions
