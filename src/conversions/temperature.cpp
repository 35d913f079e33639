// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/temperature.h"

#include "numtext/numtext.h"

#include <cmath>
#include <QCoreApplication>

namespace conversions {

// The texts of the worked lines, for translation.
class TemperatureWorking {
    Q_DECLARE_TR_FUNCTIONS(conversions::TemperatureWorking)
};

namespace {

// Nine Fahrenheit degrees are five Celsius degrees; water freezes at 32 °F.
constexpr double fahrenheitDegrees = 9;
constexpr double celsiusDegrees = 5;
constexpr double freezing = 32;

using numtext::operand;
using numtext::Place;

// x × factor ÷ divisor in that order, also where x × factor alone is beyond the range of a
// double: x is then scaled down by a power of two first and the quotient scaled back, which
// changes no digit of it (a power of two scales a double exactly).
double timesThenDivided(double x, double factor, double divisor) {
    if (std::isfinite(x * factor))
        return (x * factor) / divisor;
    constexpr int scale = 8;
    return std::ldexp((std::ldexp(x, -scale) * factor) / divisor, scale);
}

} // namespace

numtext::Worked celsiusToFahrenheit(double celsius) {
    const double fahrenheit =
        timesThenDivided(celsius, fahrenheitDegrees, celsiusDegrees) + freezing;
    return numtext::worked(fahrenheit, [&](const QString& result) {
        //: Celsius to Fahrenheit: %1 the Celsius value, %2 9, %3 5, %4 32, %5 the result.
        return QCoreApplication::translate("conversions::TemperatureWorking",
                                           "°F = °C × %2 ÷ %3 + %4 = %1 × %2 ÷ %3 + %4 = %5")
            .arg(operand(celsius, Place::First), operand(fahrenheitDegrees, Place::AfterOperator),
                 operand(celsiusDegrees, Place::AfterOperator),
                 operand(freezing, Place::AfterOperator), result);
    });
}

numtext::Worked fahrenheitToCelsius(double fahrenheit) {
    const double celsius =
        timesThenDivided(fahrenheit - freezing, celsiusDegrees, fahrenheitDegrees);
    return numtext::worked(celsius, [&](const QString& result) {
        //: Fahrenheit to Celsius: %1 the Fahrenheit value, %2 32, %3 5, %4 9, %5 the result.
        return QCoreApplication::translate("conversions::TemperatureWorking",
                                           "°C = (°F − %2) × %3 ÷ %4 = (%1 − %2) × %3 ÷ %4 = %5")
            .arg(operand(fahrenheit, Place::First), operand(freezing, Place::AfterOperator),
                 operand(celsiusDegrees, Place::AfterOperator),
                 operand(fahrenheitDegrees, Place::AfterOperator), result);
    });
}

} // namespace conversions
