// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Celsius and Fahrenheit, with the arithmetic in a fixed order so that every result is the same
// double on every run: multiply by 9, divide by 5, add 32, and the way back.
//
// Each conversion returns its result with its worked line ("°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 +
// 32 = 98.6"), both from one computation; the line is empty when the result has no text.

#include "numtext/numtext.h"

namespace conversions {

// ((celsius × 9) ÷ 5) + 32
numtext::Worked celsiusToFahrenheit(double celsius);
// ((fahrenheit − 32) × 5) ÷ 9
numtext::Worked fahrenheitToCelsius(double fahrenheit);

} // namespace conversions
