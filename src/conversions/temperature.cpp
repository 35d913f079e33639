// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/temperature.h"

namespace conversions {

double celsiusToFahrenheit(double celsius) {
    return ((celsius * 9.0) / 5.0) + 32.0;
}

double fahrenheitToCelsius(double fahrenheit) {
    return ((fahrenheit - 32.0) * 5.0) / 9.0;
}

} // namespace conversions
