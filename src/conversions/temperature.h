// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Celsius and Fahrenheit, with the arithmetic in a fixed order so that every result is the same
// double on every run: multiply by 9, divide by 5, add 32, and the way back.

namespace conversions {

// ((celsius × 9) ÷ 5) + 32
double celsiusToFahrenheit(double celsius);
// ((fahrenheit − 32) × 5) ÷ 9
double fahrenheitToCelsius(double fahrenheit);

} // namespace conversions
