// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Celsius and Fahrenheit, with the arithmetic in a fixed order so that every result is the same
// double on every run: multiply by 9, divide by 5, add 32, and the way back.
//
// Beside each conversion, its worked line ("°F = °C × 9 ÷ 5 + 32 = 37 × 9 ÷ 5 + 32 = 98.6"),
// built from the same numbers the conversion computes with; empty when the result has no text.

#include <QString>

namespace conversions {

// ((celsius × 9) ÷ 5) + 32
double celsiusToFahrenheit(double celsius);
QString celsiusToFahrenheitWorking(double celsius);
// ((fahrenheit − 32) × 5) ÷ 9
double fahrenheitToCelsius(double fahrenheit);
QString fahrenheitToCelsiusWorking(double fahrenheit);

} // namespace conversions
