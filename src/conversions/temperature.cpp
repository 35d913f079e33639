#include "conversions/temperature.h"

namespace conversions {

double celsiusToFahrenheit(double celsius) {
    return ((celsius * 9.0) / 5.0) + 32.0;
}

double fahrenheitToCelsius(double fahrenheit) {
    return ((fahrenheit - 32.0) * 5.0) / 9.0;
}

} // namespace conversions
