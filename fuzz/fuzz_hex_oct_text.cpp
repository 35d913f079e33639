// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// hexText and octText write every double that rounds into the signed 32-bit range as digits that
// readLeading reads back, after "&H" or "&O" and with the trailing "&", as that whole number; the
// two texts agree, and no other double has a text.

#include "fuzztext.h"
#include "numtext/numtext.h"

#include <cmath>
#include <cstring>
#include <optional>
#include <QRegularExpression>

using namespace fuzztext;

namespace {

const QRegularExpression hexShape(QStringLiteral("^(?:0|[1-9A-F][0-9A-F]{0,7})\\z"));
const QRegularExpression octShape(QStringLiteral("^(?:0|[1-7][0-7]{0,9}|[1-3][0-7]{10})\\z"));

// The value a base text stands for, read back the documented way.
std::optional<double> readBack(const QString& prefix, const QString& digits, const char* suffix) {
    return numtext::readLeading(prefix + digits + QLatin1String(suffix));
}

void checkText(double value, const std::optional<QString>& text, const QString& prefix,
               const QRegularExpression& shape) {
    const QString what = prefix + QStringLiteral(" text of ") + shown(value);
    // From -2147483648.5 (which rounds to the even -2147483648) to below 2147483647.5 (which
    // rounds to the even 2147483648).
    const bool inRange = value >= -2147483648.5 && value < 2147483647.5;
    if (text.has_value() != inRange)
        broken("a text exactly for the values that round into the 32-bit range", what);
    if (!text)
        return;
    if (!shape.match(*text).hasMatch())
        broken("upper-case digits without leading zeros",
               what + QStringLiteral(" is ") + shown(*text));

    const auto whole = readBack(prefix, *text, "&");
    const auto lowerCase = readBack(prefix.toLower(), text->toLower(), "&");
    if (!whole || !lowerCase || *whole != *lowerCase)
        broken("the text reads back in either case", what + QStringLiteral(" is ") + shown(*text));
    const double distance = std::abs(*whole - value);
    if (*whole != std::nearbyint(*whole) || distance > 0.5 ||
        (distance == 0.5 && std::fmod(*whole, 2.0) != 0.0))
        broken("the text is the value rounded to the nearest (even) whole number",
               what + QStringLiteral(" is ") + shown(*text) + QStringLiteral(", reads ") +
                   shown(*whole));

    // Without the "&" four hexadecimal digits or fewer are a 16-bit number.
    const auto short16 = readBack(prefix, *text, "");
    const double expected16 = *whole >= 32768 && *whole <= 65535 ? *whole - 65536 : *whole;
    if (!short16 || *short16 != expected16)
        broken("without \"&\" a value below 65536 is a 16-bit number",
               what + QStringLiteral(" is ") + shown(*text) + QStringLiteral(", reads ") +
                   (short16 ? shown(*short16) : QStringLiteral("(none)")));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Four bytes: a 32-bit whole number, so that the whole range comes often; eight or more: any
    // double, halves and out-of-range values included.
    double value;
    if (size == 4) {
        std::int32_t whole;
        std::memcpy(&whole, data, sizeof whole);
        value = whole;
    } else {
        value = doubleFrom(data, size);
    }
    const auto hex = numtext::hexText(value);
    const auto oct = numtext::octText(value);
    checkText(value, hex, QStringLiteral("&H"), hexShape);
    checkText(value, oct, QStringLiteral("&O"), octShape);
    if (hex &&
        *readBack(QStringLiteral("&H"), *hex, "&") != *readBack(QStringLiteral("&O"), *oct, "&"))
        broken("hexadecimal and octal texts agree", shown(value));
    return 0;
}
