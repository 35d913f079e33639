// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// readLeading reads the longest leading number of any text, as numtext.h documents it, and
// never a character past the end of the text: the text sits in a heap block of exactly its
// length, so AddressSanitizer reports the first character read beyond it.

#include "fuzztext.h"
#include "numtext/numtext.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <QRegularExpression>
#include <string>

using namespace fuzztext;

namespace {

// The leading number, written apart from the code under test. Captures: 1 hexadecimal digits
// and 2 a trailing "&" after "&H"; 3 octal digits and 4 a trailing "&" after "&O"; 5 a decimal
// number (period only, an exponent only with at least one digit after its letter).
const QRegularExpression
    leadingNumber(QStringLiteral("^[ \\t\\r\\n]*(?:&[Hh]([0-9A-Fa-f]*)(&?)|&[Oo]([0-7]*)(&?)|"
                                 "([+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?))"));

// A whole number of up to 32 bits of digits as a 16-bit or, with the trailing "&" or more than
// 16 bits of digits, a 32-bit two's-complement integer.
std::optional<double> wholeReading(const QString& digits, int base, bool long32) {
    unsigned long long value = 0;
    for (QChar digit : digits) {
        value = value * base + QString(digit).toUInt(nullptr, base);
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (long32 || value > 0xFFFF)
        return value >= 0x80000000ull ? double(value) - 4294967296.0 : double(value);
    return value >= 0x8000 ? double(value) - 65536.0 : double(value);
}

// What the documentation says the text reads as.
std::optional<double> expectedReading(QStringView text) {
    const QRegularExpressionMatch match = leadingNumber.match(searchable(text));
    if (!match.hasMatch())
        return 0.0; // no digits
    if (match.hasCaptured(2))
        return wholeReading(match.captured(1), 16, !match.captured(2).isEmpty());
    if (match.hasCaptured(4))
        return wholeReading(match.captured(3), 8, !match.captured(4).isEmpty());
    const std::string decimal = match.captured(5).toStdString();
    errno = 0;
    const double value = std::strtod(decimal.c_str(), nullptr);
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    return value;
}

QString shown(const std::optional<double>& value) {
    return value ? fuzztext::shown(*value) : QStringLiteral("(does not fit)");
}

bool same(const std::optional<double>& a, const std::optional<double>& b) {
    return a.has_value() == b.has_value() && (!a || sameBits(*a, *b));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const ExactText input(data[0], data + 1, size - 1);
    const QStringView text = input.view();

    const std::optional<double> read = numtext::readLeading(text);
    const std::optional<double> expected = expectedReading(text);
    if (!same(read, expected))
        broken("readLeading reads the documented leading number",
               fuzztext::shown(text) + QStringLiteral(" read ") + shown(read) +
                   QStringLiteral(", expected ") + shown(expected));

    // The end of the text ends a number as a space does.
    const QString spaced = text.toString() + u' ';
    if (!same(numtext::readLeading(spaced), read))
        broken("a space after the text changes nothing", fuzztext::shown(text));

    // Without a prefix, a whole text that toNumber accepts with the period reads the same.
    QLocale::setDefault(QLocale::c());
    const numtext::NumberResult whole = numtext::toNumber(text);
    if (whole.reading == numtext::Reading::Number && !(read && *read == whole.value))
        broken("readLeading agrees with toNumber", fuzztext::shown(text));
    return 0;
}
