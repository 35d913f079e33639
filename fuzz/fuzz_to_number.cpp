// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// toNumber accepts exactly the grammar numtext.h documents, in each decimal separator, and reads
// what it accepts to the same double as the C library's strtod; beyond the range of a double it
// says so, and below the smallest normal double (a number other than zero) it says that too.

#include "fuzztext.h"
#include "numtext/numtext.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <QRegularExpression>
#include <string>

using namespace fuzztext;

namespace {

// The documented grammar, written apart from the code under test: optional blanks, optional
// sign, digits with at most one separator (at least one digit in all), an optional exponent,
// optional blanks; a blank is a space or a tab. Captures: sign, mantissa, exponent digits with
// their sign.
QRegularExpression grammarFor(const QString& separator) {
    return QRegularExpression(
        QStringLiteral(
            "^[ \\t]*([+-]?)([0-9]+(?:%1[0-9]*)?|%1[0-9]+)(?:[eE]([+-]?[0-9]+))?[ \\t]*\\z")
            .arg(QRegularExpression::escape(separator)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    chooseSeparator(data[0]);
    const ExactText input(data[0] / 3, data + 1, size - 1);
    const QStringView text = input.view();
    const QString separator = QLocale().decimalPoint();

    const numtext::NumberResult result = numtext::toNumber(text);
    const QRegularExpressionMatch match = grammarFor(separator).match(searchable(text));
    if (!match.hasMatch()) {
        if (result.reading != numtext::Reading::NotANumber)
            broken("toNumber accepts only the grammar",
                   shown(text) + QStringLiteral(" was accepted"));
        return 0;
    }
    if (result.reading == numtext::Reading::NotANumber)
        broken("toNumber accepts the whole grammar", shown(text) + QStringLiteral(" was refused"));

    QString ascii = match.captured(1) + match.captured(2).replace(separator, QStringLiteral("."));
    if (match.hasCaptured(3))
        ascii += u'e' + match.captured(3);
    const std::string c = ascii.toStdString();
    errno = 0;
    const double expected = std::strtod(c.c_str(), nullptr);
    const bool tooLarge = errno == ERANGE && std::isinf(expected);
    if (tooLarge != (result.reading == numtext::Reading::TooLarge))
        broken("toNumber says too large exactly beyond the range of a double",
               shown(text) + QStringLiteral(" read as ") + shown(result.value));
    const bool zero = !match.captured(2).contains(QRegularExpression(QStringLiteral("[1-9]")));
    const bool tooSmall = !zero && std::abs(expected) < std::numeric_limits<double>::min();
    if (tooSmall != (result.reading == numtext::Reading::TooSmall))
        broken("toNumber says too small exactly for numbers other than zero below the smallest "
               "normal double",
               shown(text) + QStringLiteral(" read as ") + shown(result.value) +
                   QStringLiteral(", strtod reads ") + shown(expected));
    if (!tooLarge && !tooSmall && !sameBits(result.value, expected))
        broken("toNumber reads the nearest double",
               shown(text) + QStringLiteral(" read as ") + shown(result.value) +
                   QStringLiteral(", strtod reads ") + shown(expected));
    return 0;
}
