// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Lengths among eight units: four customary, four metric. Every pair of units has its own factor,
// written as a decimal literal of its own (none is a reciprocal computed at run time), and its own
// operation: some pairs multiply by their factor, others divide by it.

#include "numtext/numtext.h"

#include <optional>
#include <QString>
#include <QStringView>

namespace conversions {

// In the order of the length window's boxes, Text1 to Text8.
enum class LengthUnit { Inches, Feet, Yards, Miles, Millimeters, Centimeters, Meters, Kilometers };
inline constexpr int lengthUnitCount = 8;

// The length `value` given in `from`, expressed in `to` (the value itself when both are the
// same), with its worked line, which names the factor the conversion uses ("Feet = Inches ÷ 12 =
// 18 ÷ 12 = 1.5"); the line is empty when both units are the same or the result has no text.
numtext::Worked convertLength(double value, LengthUnit from, LengthUnit to);

// A unit's symbol, the same in every language: "in", "ft", "yd", "mi", "mm", "cm", "m", "km".
QString lengthSymbol(LengthUnit unit);
// The symbol of the unit raised to a power of length: "cm" (1), "cm²" (2), "cm³" (3); empty for 0.
QString lengthSymbol(LengthUnit unit, int power);
// The unit a text names: its symbol or its English name, singular or plural, British or American
// spelling ("m", "meter", "metres"), in any case; none for another text.
std::optional<LengthUnit> lengthUnitNamed(QStringView name);

// A number typed with or without a length unit after it ("1.4 m", "3,5cm", "12"), read by the
// number grammar of numtext::toNumber. `unit` is the unit named; `unknownUnit` the word written
// after a number where it names no unit ("parsecs"). A text that is no number, with or without a
// word after it, reads as no number; so does a number with a single letter after it that is no
// unit ("5x": a slip of the keyboard, not a unit).
struct Length {
    numtext::NumberResult number;
    std::optional<LengthUnit> unit;
    QString unknownUnit;
    QString numberText; // the text without the word after the number, for advice on its writing
};
Length readLength(QStringView text);

} // namespace conversions
