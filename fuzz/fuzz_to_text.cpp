// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// toText writes every finite double of normal magnitude, and zero, as a number of at most 15
// significant digits in the user's decimal separator (below the smallest normal double, where a
// double keeps fewer digits, it writes nothing), which toNumber reads back to a double that toText
// writes the same way, and that lies within the rounding of 15 digits from the original.

#include "fuzztext.h"
#include "numtext/numtext.h"

#include <cmath>
#include <limits>
#include <QRegularExpression>

using namespace fuzztext;

namespace {

// Plain form "-12.5", "0.0001", or exponent form "1.5E+15", "-2E-05"; no trailing zeros after
// the separator, no separator without digits after it. Captures: mantissa digits (separator
// removed later), exponent.
QRegularExpression shapeFor(const QString& separator) {
    const QString sep = QRegularExpression::escape(separator);
    return QRegularExpression(
        QStringLiteral("^-?((?:0|[1-9][0-9]*)(?:%1[0-9]*[1-9])?)\\z|^-?([1-9](?:%1[0-9]*[1-9])?)"
                       "E([+-][0-9]{2,3})\\z")
            .arg(sep));
}

qsizetype significantDigits(QString digits, const QString& separator) {
    digits.remove(separator);
    while (digits.startsWith(u'0'))
        digits.remove(0, 1);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    return digits.size();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    chooseSeparator(data[0]);
    const double value = doubleFrom(data + 1, size - 1);
    const QString separator = QLocale().decimalPoint();

    const auto text = numtext::toText(value);
    if (!std::isfinite(value)) {
        if (text)
            broken("infinity and NaN have no text",
                   shown(value) + QStringLiteral(" written ") + shown(*text));
        return 0;
    }
    const bool belowNormal = value != 0 && std::abs(value) < std::numeric_limits<double>::min();
    if (belowNormal) {
        if (text)
            broken("a value below the smallest normal double has no text",
                   shown(value) + QStringLiteral(" written ") + shown(*text));
        return 0;
    }
    if (!text)
        broken("every finite double of normal magnitude has a text", shown(value));

    const QRegularExpressionMatch shape = shapeFor(separator).match(*text);
    if (!shape.hasMatch() || *text == QStringLiteral("-0"))
        broken("toText writes the documented form",
               shown(value) + QStringLiteral(" written ") + shown(*text));
    const bool exponentForm = shape.hasCaptured(3);
    const QString mantissa = exponentForm ? shape.captured(2) : shape.captured(1);
    if (significantDigits(mantissa, separator) > 15)
        broken("at most 15 significant digits",
               shown(value) + QStringLiteral(" written ") + shown(*text));

    const numtext::NumberResult back = numtext::toNumber(*text);
    if (!back.ok())
        broken("toNumber reads what toText writes",
               shown(value) + QStringLiteral(" written ") + shown(*text));
    const auto again = numtext::toText(back.value);
    if (!again || *again != *text)
        broken("toText(toNumber(toText(x))) == toText(x)",
               shown(value) + QStringLiteral(" written ") + shown(*text) +
                   QStringLiteral(", read back ") + shown(back.value) +
                   QStringLiteral(", written again ") +
                   shown(again.value_or(QStringLiteral("(none)"))));

    // 15 significant digits are within half a unit of the 15th digit (at most 5e-15 of the
    // value); reading them back rounds once more, by half a unit in the last place of a double
    // (2^-53 of the value, or half the smallest subnormal).
    const double tolerance =
        std::abs(value) * (5e-15 + 0x1p-53) + std::numeric_limits<double>::denorm_min();
    if (!(std::abs(back.value - value) <= tolerance))
        broken("the text is the number rounded to 15 digits",
               shown(value) + QStringLiteral(" written ") + shown(*text) +
                   QStringLiteral(", reads ") + shown(back.value));

    // The decimal exponent picks the form: exponent form from 1E+15 up and below 1E-04.
    const double magnitude = std::abs(back.value);
    const bool large = magnitude >= 1e15;
    const bool small = magnitude != 0 && magnitude < 1e-4;
    if (exponentForm != (large || small))
        broken("exponent form exactly for exponents of 15 and more or below -4",
               shown(value) + QStringLiteral(" written ") + shown(*text));
    return 0;
}
