// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "numtext/numtext.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <QCoreApplication>
#include <QLocale>
#include <string>
#include <system_error>

namespace numtext {
namespace {

// The texts that name a separator in a message, for translation.
class Names {
    // Gives the free functions below a tr() under the context "numtext::Names". Translations are
    // looked up by that context, so renaming the class would detach them.
    Q_DECLARE_TR_FUNCTIONS(numtext::Names)
};

// ASCII digits only. The casts to char and the subtractions of u'0' below rely on this, so digits
// of other scripts must not pass.
bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
// Line ends are not blanks here, so "5" followed by a newline is no number to toNumber;
// readLeading skips them itself.
bool isBlank(QChar c) {
    return c == u' ' || c == u'\t';
}

// The text without the spaces and tabs around it.
QStringView withoutBlanksAround(QStringView text) {
    qsizetype start = 0;
    while (start < text.size() && isBlank(text[start]))
        start++;
    qsizetype end = text.size();
    while (end > start && isBlank(text[end - 1]))
        end--;
    // The result is a view into the caller's text and lives no longer than it. For a text of
    // blanks alone, end stops at start and the view is empty.
    return text.sliced(start, end - start);
}

// Value of a hexadecimal digit (either case), -1 for any other character.
int digitValue(QChar c) {
    if (isDigit(c))
        return c.unicode() - u'0';
    const char16_t upper = QChar(c).toUpper().unicode();
    if (upper >= u'A' && upper <= u'F')
        return upper - u'A' + 10;
    return -1;
}

// Digits of a decimal number in ASCII, ready for std::from_chars.
struct DecimalDigits {
    std::string ascii;         // "-12.5e3"
    int significantBefore = 0; // digits before the point after leading zeros
    int zerosAfterPoint = 0;   // zeros right after the point before the first other digit
    // Cleared by the first digit other than zero. It tells a written zero from a value that
    // underflowed to zero.
    bool allZero = true;
    // Held below 1E+9 so that it cannot overflow; the ascii text keeps every digit of the
    // exponent.
    long long exponent = 0;
};

// Converts gathered digits; overflow gives nothing, underflow gives zero.
std::optional<double> convert(const DecimalDigits& d) {
    // Zero is settled before parsing, so "0e999999999" is zero whatever its exponent. The sign
    // survives as negative zero.
    if (d.allZero)
        return (!d.ascii.empty() && d.ascii.front() == '-') ? -0.0 : 0.0;
    double value = 0.0;
    const char* first = d.ascii.data();
    const char* last = first + d.ascii.size();
    // std::from_chars ignores the locale and accepts no leading plus, which is why the callers
    // write a '.' and leave a '+' out.
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (end != last)
        return std::nullopt;
    // The same error reports a value too large and one too small, so the power of ten of the first
    // digit other than zero decides. "12e400" gives 2 - 1 + 400 = 401, an overflow; "0.001e-400"
    // gives -(2 + 1) - 400 = -403, an underflow.
    if (error == std::errc::result_out_of_range) {
        const long long magnitude = d.significantBefore > 0 ? d.significantBefore - 1 + d.exponent
                                                            : -(d.zerosAfterPoint + 1) + d.exponent;
        if (magnitude >= 0)
            return std::nullopt;
        return d.ascii.front() == '-' ? -0.0 : 0.0;
    }
    if (error != std::errc() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Scans "digits [separator digits] [e [sign] digits]" from position i; returns the number of
// mantissa digits seen. An exponent counts only when at least one digit follows its letter.
int scanDecimal(QStringView text, qsizetype& i, QStringView separator, DecimalDigits& d) {
    int digits = 0;
    bool leading = true;
    while (i < text.size() && isDigit(text[i])) {
        const char c = char(text[i].unicode());
        // Leading zeros stay out of the ascii text but still count in `digits`, so "000" is seen
        // as a number and not as a text without digits.
        if (c != '0' || !leading) {
            leading = false;
            d.significantBefore++;
            d.allZero = false;
        }
        if (!leading)
            d.ascii += c;
        digits++;
        i++;
    }
    // Puts a digit before the point when the whole part is empty or all zeros: ".5" becomes "0.5".
    if (d.significantBefore == 0)
        d.ascii += '0';
    // The separator is consumed even when no digit follows, so "5." reads as 5. A lone separator
    // leaves the digit count at 0.
    if (!separator.isEmpty() && text.sliced(i).startsWith(separator)) {
        i += separator.size();
        d.ascii += '.';
        // Only zeros ahead of the first other digit count: "0.005" gives 2, while "1.005" gives 0
        // because the whole part already holds a digit other than zero.
        bool stillZero = d.allZero;
        while (i < text.size() && isDigit(text[i])) {
            const char c = char(text[i].unicode());
            if (c != '0')
                stillZero = false;
            else if (stillZero)
                d.zerosAfterPoint++;
            if (c != '0')
                d.allZero = false;
            d.ascii += c;
            digits++;
            i++;
        }
    }
    if (digits > 0 && i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        // Looks ahead with j and moves i only once a digit is found, so "5e+" reads as 5 and stops
        // at the letter.
        qsizetype j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            negative = text[j++] == u'-';
        if (j < text.size() && isDigit(text[j])) {
            long long exponent = 0;
            std::string ascii = negative ? "e-" : "e";
            while (j < text.size() && isDigit(text[j])) {
                const int digit = text[j].unicode() - u'0';
                // Stops growing once nine digits are held, so the largest value is 999999999
                // however many digits are written.
                if (exponent < 100000000)
                    exponent = exponent * 10 + digit;
                ascii += char('0' + digit);
                j++;
            }
            d.exponent = negative ? -exponent : exponent;
            d.ascii += ascii;
            i = j;
        }
    }
    return digits;
}

// The signed 32-bit range that hexText and octText can show.
constexpr double smallestWhole32 = -2147483648.0;
// Both limits are exact as doubles, so the comparisons in whole32 are exact too.
constexpr double largestWhole32 = 2147483647.0;

// A negative count gives an empty text.
QString zeros(qsizetype count) {
    return QString(qMax<qsizetype>(count, 0), u'0');
}

std::optional<std::int64_t> whole32(double value) {
    if (!std::isfinite(value))
        return std::nullopt;
    // The range is checked after rounding: 2147483647.4 rounds down and is accepted, 2147483647.5
    // rounds to 2147483648 and is refused.
    const double rounded = std::nearbyint(value); // to even, like a conversion to a whole number
    if (rounded < smallestWhole32 || rounded > largestWhole32)
        return std::nullopt;
    return static_cast<std::int64_t>(rounded);
}

std::optional<QString> inBase(double value, int base) {
    const auto whole = whole32(value);
    if (!whole)
        return std::nullopt;
    // Going through the signed type first gives the two's complement: -1 becomes 4294967295, shown
    // as "FFFFFFFF" in base 16.
    const auto bits = static_cast<std::uint32_t>(static_cast<std::int32_t>(*whole));
    return QString::number(bits, base).toUpper();
}

} // namespace

// The separator is a string, not a character, so callers step over it by its size.
QString decimalSeparator() {
    return QLocale().decimalPoint();
}

// A single position i moves through the text, each step consuming its part of the grammar. The
// views in the result point into `text`, which must outlive them.
std::optional<DecimalParts> decimalParts(QStringView text) {
    const QString separator = decimalSeparator();
    qsizetype i = 0;
    const auto skipDigits = [&] {
        const qsizetype start = i;
        while (i < text.size() && isDigit(text[i]))
            i++;
        return text.sliced(start, i - start);
    };
    while (i < text.size() && isBlank(text[i]))
        i++;
    DecimalParts parts;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        parts.negative = text[i++] == u'-';
    parts.whole = skipDigits();
    if (!separator.isEmpty() && text.sliced(i).startsWith(separator)) {
        i += separator.size();
        parts.point = true;
        parts.fraction = skipDigits();
    }
    // At least one digit is needed on either side of the separator: "5." and ".5" pass, "." and
    // "-" do not.
    if (parts.whole.isEmpty() && parts.fraction.isEmpty())
        return std::nullopt;
    // An exponent counts only when at least one digit follows its letter and sign.
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        // Without a digit after the letter, i stays on it and the check at the end refuses the
        // text. So "5e" is no number here, though readLeading reads it as 5.
        qsizetype j = i + 1;
        bool negative = false;
        if (j < text.size() && (text[j] == u'+' || text[j] == u'-'))
            negative = text[j++] == u'-';
        if (j < text.size() && isDigit(text[j])) {
            i = j;
            parts.exponent = true;
            parts.powerDigits = skipDigits();
            long long power = 0;
            for (const QChar c : parts.powerDigits)
                if (power < 100000000)
                    power = power * 10 + (c.unicode() - u'0');
            parts.power = negative ? -power : power;
        }
    }
    while (i < text.size() && isBlank(text[i]))
        i++;
    // Whatever is left over, such as a unit, a second separator or a group separator, makes the
    // whole text no number.
    if (i != text.size())
        return std::nullopt;
    return parts;
}

// Takes the text apart with decimalParts, rebuilds it in ASCII with a '.', and lets convert find
// the double. The classification then tells a typed zero from an underflow.
NumberResult toNumber(QStringView text) {
    const std::optional<DecimalParts> parts = decimalParts(text);
    if (!parts)
        return {Reading::NotANumber, 0.0};
    DecimalDigits d;
    if (parts->negative)
        d.ascii += '-';
    // Leading zeros are dropped so that significantBefore gives the true power of ten: "007"
    // counts one digit, not three.
    qsizetype leadingZeros = 0;
    while (leadingZeros < parts->whole.size() && parts->whole[leadingZeros] == u'0')
        leadingZeros++;
    const QStringView whole = parts->whole.sliced(leadingZeros);
    // The cap keeps the count within an int for very long texts.
    d.significantBefore = int(qMin<qsizetype>(whole.size(), 1000000000));
    d.allZero = whole.isEmpty();
    d.ascii += whole.isEmpty() ? std::string("0") : whole.toLatin1().toStdString();
    d.ascii += '.';
    bool stillZero = d.allZero;
    for (const QChar c : parts->fraction) {
        if (c != u'0')
            stillZero = d.allZero = false;
        else if (stillZero && d.zerosAfterPoint < 1000000000)
            d.zerosAfterPoint++;
    }
    d.ascii += parts->fraction.toLatin1().toStdString();
    if (parts->exponent) {
        // The sign comes from the held power, since powerDigits has none. For "e-0" the sign is
        // lost without changing the value.
        d.ascii += parts->power < 0 ? "e-" : "e";
        d.ascii += parts->powerDigits.toLatin1().toStdString();
        d.exponent = parts->power;
    }
    const auto value = convert(d);
    // The grammar has already been checked, so an empty result here stands for overflow.
    if (!value)
        return {Reading::TooLarge, 0.0};
    // convert returns zero on underflow, so allZero has to decide: "1e-400" is TooSmall, "0e-400"
    // is the number 0. Values below the smallest normal double, such as "1e-310", are refused as
    // well.
    if (!d.allZero && (*value == 0.0 || magnitudeOf(*value) == Magnitude::TooSmall))
        return {Reading::TooSmall, 0.0};
    return {Reading::Number, *value};
}

std::optional<QString> withUserSeparator(QStringView text) {
    const QString separator = decimalSeparator();
    // A text that is too large or too small still follows the grammar, so it needs no rewriting.
    if (toNumber(text).reading != Reading::NotANumber)
        return std::nullopt;
    for (const QStringView other : {u".", u","}) {
        if (other == separator || !text.contains(other))
            continue;
        // Every occurrence is replaced, so a text with two of them fails the check that follows:
        // with the comma as separator, "1.000.000" becomes "1,000,000", which is no number.
        QString written = text.toString().replace(other.toString(), separator);
        if (toNumber(written).reading == Reading::NotANumber)
            continue;
        return withoutBlanksAround(written).toString();
    }
    return std::nullopt;
}

QString separatorName() {
    const QString separator = decimalSeparator();
    if (separator == u".")
        return Names::tr("a point");
    if (separator == u",")
        return Names::tr("a comma");
    //: A decimal separator other than a point or a comma, by itself in quotes.
    return Names::tr("\u201C%1\u201D").arg(separator);
}

std::optional<QString> withoutGroups(QStringView text) {
    const QString separator = decimalSeparator();
    // With a separator other than point or comma there is no opposite one to take for a group
    // separator, and the null character ends the search.
    const QChar group = separator == u"," ? u'.' : separator == u"." ? u',' : QChar();
    if (group.isNull() || toNumber(text).reading != Reading::NotANumber)
        return std::nullopt;
    const QStringView written = withoutBlanksAround(text);
    // The whole digits: a sign, one to three digits, then groups of a separator and three.
    qsizetype i = 0;
    if (i < written.size() && (written[i] == u'+' || written[i] == u'-'))
        i++;
    const qsizetype first = i;
    while (i < written.size() && isDigit(written[i]))
        i++;
    if (i == first || i - first > 3)
        return std::nullopt;
    int groups = 0;
    // A group is the separator and exactly three digits. The look at the character after them
    // rejects "1.0000", where a fourth digit follows.
    while (i + 3 < written.size() && written[i] == group && isDigit(written[i + 1]) &&
           isDigit(written[i + 2]) && isDigit(written[i + 3]) &&
           (i + 4 == written.size() || !isDigit(written[i + 4]))) {
        i += 4;
        groups++;
    }
    // A group separator left after the last full group, as in "1.000.00", means the digits are not
    // grouped in threes.
    if (groups == 0 || (i < written.size() && written[i] == group))
        return std::nullopt;
    // Only the whole digits lose their separators; the rest is appended as written. With the comma
    // as separator, "1.234,5" stops at i = 5 and gives "1234" and ",5".
    const QString ungrouped =
        written.first(i).toString().remove(group) + written.sliced(i).toString();
    // Checks what follows the groups: "1.000 kg" is refused here.
    if (toNumber(ungrouped).reading == Reading::NotANumber)
        return std::nullopt;
    return ungrouped;
}

// Both readings hold for a text with one group and nothing else, such as "1.000" for a comma user.
// "2.5" has no group of three and "1.000.000" has too many separators for decimals, so each of
// them gets a single reading.
std::optional<QString> numberAdvice(QStringView text) {
    const auto decimals = withUserSeparator(text);
    const auto thousands = withoutGroups(text);
    if (decimals && thousands)
        //: %1 is the number read as thousands ("1000"), %2 names the decimal separator ("a
        //: comma"), %3 is the number read as decimals ("1,000").
        return Names::tr("Write thousands without a separator (%1) and decimals with %2 (%3)")
            .arg(*thousands, separatorName(), *decimals);
    if (thousands)
        //: %1 is the number without its group separators ("1234,5").
        return Names::tr("Write thousands without a separator: %1").arg(*thousands);
    if (decimals)
        //: %1 names the decimal separator ("a point"), %2 is the number written with it.
        return Names::tr("Use %1 for decimals: %2").arg(separatorName(), *decimals);
    return std::nullopt;
}

Magnitude magnitudeOf(double value) {
    if (!std::isfinite(value))
        return Magnitude::TooLarge;
    // Zero is excluded first because it is below the limit too, yet can be shown.
    if (value != 0.0 && std::abs(value) < std::numeric_limits<double>::min())
        return Magnitude::TooSmall;
    return Magnitude::Shown;
}

std::optional<QString> toText(double value) {
    if (magnitudeOf(value) != Magnitude::Shown)
        return std::nullopt;
    // Negative zero compares equal to zero, so it loses its sign here.
    if (value == 0.0)
        return QStringLiteral("0");
    // The longest text written here takes 24 characters: a sign, 17 digits, a point, and an
    // exponent such as "e+308".
    char buffer[64];
    // 15 significant digits, correctly rounded: d.dddddddddddddde±x
    auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 14);
    // Just below the largest double, rounding up to 15 digits gives a text beyond the range of a
    // double, which would not read back: those values are written rounded toward zero instead
    // (17 digits, the last two dropped).
    double readBack = 0.0;
    // The text is read back at once, because rounding to 15 digits can carry it past either end of
    // the range of normal doubles.
    const bool outOfRange =
        std::from_chars(buffer, result.ptr, readBack).ec == std::errc::result_out_of_range;
    // Out of range can mean either end, so the size of the value picks the case. The largest
    // double, 1.7976931348623157E+308, rounds to 1.79769313486232E+308, which is too large.
    if (outOfRange && std::abs(value) > 1) {
        result =
            std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 16);
        char* const e = std::find(buffer, result.ptr, 'e');
        // Moves the exponent two places left over the last two digits, leaving
        // 1.79769313486231e+308.
        result.ptr = std::copy(e, result.ptr, e - 2);
    } else if (outOfRange || std::abs(readBack) < std::numeric_limits<double>::min()) {
        // Just above the smallest normal double, 15 digits rounded to nearest can read below it:
        // those values are written rounded away from zero instead, their last digit one up (the
        // digits there are 2.225..., so no carry reaches the first).
        char* digit = std::find(buffer, result.ptr, 'e') - 1;
        // Nines turn to zero and pass the carry on. The smallest normal double is written
        // 2.22507385850720e-308, which reads below it, and becomes 2.22507385850721e-308.
        while (digit > buffer && *digit == '9')
            *digit-- = '0';
        ++*digit;
    }
    const std::string scientific(buffer, result.ptr);
    const bool negative = scientific.front() == '-';
    const std::size_t mantissaStart = negative ? 1 : 0;
    const std::size_t e = scientific.find('e');
    const int exponent = std::stoi(scientific.substr(e + 1));
    // Joins the digit before the point to those after it, so the 15 digits can be laid out anew
    // around the user's separator.
    std::string digits = scientific.substr(mantissaStart, 1) +
                         scientific.substr(mantissaStart + 2, e - mantissaStart - 2);
    // Keeps at least one digit: 1000 has the digits "1" and the exponent 3.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    const QString separator = decimalSeparator();
    const QString all = QString::fromLatin1(digits);
    QString text = negative ? QStringLiteral("-") : QString();
    if (exponent >= 15 || exponent < -4) {
        text += all.front();
        if (all.size() > 1)
            text += separator + all.sliced(1);
        text += exponent < 0 ? u"E-" : u"E+";
        // At least two exponent digits, so 0.00001 is "1E-05".
        text += QString::number(std::abs(exponent)).rightJustified(2, u'0');
    } else if (exponent >= 0) {
        // An exponent of 3 means four whole digits: "12345" gives 1234 and 5 around the separator,
        // and "12" is filled up to 1200.
        const qsizetype wholeDigits = exponent + 1;
        if (all.size() <= wholeDigits)
            text += all + zeros(wholeDigits - all.size());
        else
            text += all.first(wholeDigits) + separator + all.sliced(wholeDigits);
    } else {
        // For 0.0001 the exponent is -4, so three zeros go between the separator and the "1".
        text += u'0' + separator + zeros(-exponent - 1) + all;
    }
    return text;
}

QString format(double value, QStringView pattern) {
    if (!std::isfinite(value))
        return {};
    const qsizetype point = pattern.indexOf(u'.');
    const QStringView wholePattern = point < 0 ? pattern : pattern.first(point);
    const QStringView fractionPattern = point < 0 ? QStringView() : pattern.sliced(point + 1);
    const auto isPlaceholder = [](QChar c) { return c == u'0' || c == u'#'; };
    // Only "0" sets a minimum width. A "#" before the point reserves nothing, since whole digits
    // are never cut.
    const qsizetype minWhole = wholePattern.count(u'0');
    const qsizetype minFraction = fractionPattern.count(u'0');
    const qsizetype fractionPlaces = minFraction + fractionPattern.count(u'#');

    // Rounds the absolute value to the most places the pattern allows; the sign is decided later,
    // from the digits that remain.
    const QString fixed = QString::number(std::abs(value), 'f', int(fractionPlaces));
    const qsizetype dot = fixed.indexOf(u'.');
    QString whole = dot < 0 ? fixed : fixed.first(dot);
    QString fraction = dot < 0 ? QString() : fixed.sliced(dot + 1);
    // The zero before the point goes first and returns only if the pattern asks for it: 0.5 is
    // ".5" with "#.0" and "0.5" with "0.0".
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() < minWhole)
        whole = zeros(minWhole - whole.size()) + whole;
    // Zeros beyond the required places are dropped: 2.5 with "0.0##" is first "2.500", then "2.5".
    while (fraction.size() > minFraction && fraction.endsWith(u'0'))
        fraction.chop(1);

    // Literal characters before the first placeholder and after the last one stay in place.
    qsizetype firstPlaceholder = 0;
    while (firstPlaceholder < wholePattern.size() && !isPlaceholder(wholePattern[firstPlaceholder]))
        firstPlaceholder++;
    qsizetype lastPlaceholder = fractionPattern.size();
    while (lastPlaceholder > 0 && !isPlaceholder(fractionPattern[lastPlaceholder - 1]))
        lastPlaceholder--;
    qsizetype lastWholePlaceholder = wholePattern.size();
    // Stopping at firstPlaceholder keeps a pattern without placeholders from having its literals
    // copied twice.
    while (lastWholePlaceholder > firstPlaceholder &&
           !isPlaceholder(wholePattern[lastWholePlaceholder - 1]))
        lastWholePlaceholder--;

    const auto nonZero = [](QChar c) { return c != u'0'; };
    // A value that rounds to zero shows no minus: -0.04 with "0.0" gives "0.0".
    const bool negative = value < 0 && (std::any_of(whole.begin(), whole.end(), nonZero) ||
                                        std::any_of(fraction.begin(), fraction.end(), nonZero));
    QString text = negative ? QStringLiteral("-") : QString();
    text += wholePattern.first(firstPlaceholder);
    text += whole;
    // The separator appears whenever the pattern has a point, even if no fraction digit is left: 2
    // with "0.#" ends in the separator.
    if (point >= 0) {
        text += decimalSeparator();
        text += fraction;
        text += fractionPattern.sliced(lastPlaceholder);
    } else {
        text += wholePattern.sliced(lastWholePlaceholder);
    }
    return text;
}

std::optional<double> readLeading(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && (isBlank(text[i]) || text[i] == u'\n' || text[i] == u'\r'))
        i++;
    if (i + 1 < text.size() && text[i] == u'&') {
        const QChar kind = text[i + 1].toUpper();
        if (kind == u'H' || kind == u'O') {
            const int base = kind == u'H' ? 16 : 8;
            i += 2;
            std::uint64_t value = 0;
            while (i < text.size()) {
                const int digit = digitValue(text[i]);
                // A digit too large for the base ends the number, so "&O18" reads as 1.
                if (digit < 0 || digit >= base)
                    break;
                // The value before this step fits in 32 bits, so the 64-bit product cannot
                // overflow before the check below.
                value = value * std::uint64_t(base) + std::uint64_t(digit);
                if (value > 0xFFFFFFFFu)
                    return std::nullopt;
                i++;
            }
            const bool long32 = i < text.size() && text[i] == u'&';
            // The width decides the sign: "&HFFFF" is -1 as a 16-bit number, while "&HFFFF&" is
            // 65535 and "&H10000" is 65536.
            if (long32 || value > 0xFFFFu)
                return double(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)));
            return double(static_cast<std::int16_t>(static_cast<std::uint16_t>(value)));
        }
    }
    DecimalDigits d;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        if (text[i] == u'-')
            d.ascii += '-';
        i++;
    }
    // Always the point, whatever the user's separator, unlike toNumber. A text without digits, a
    // lone sign included, is 0.
    if (scanDecimal(text, i, u".", d) == 0)
        return 0.0;
    return convert(d);
}

std::optional<QString> hexText(double value) {
    return inBase(value, 16);
}
std::optional<QString> octText(double value) {
    return inBase(value, 8);
}

QString leftTrim(QStringView text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        i++;
    return text.sliced(i).toString();
}

QString operand(double value, Place place) {
    const QString text = toText(value).value_or(QString());
    if (text.isEmpty() || place == Place::First)
        return text;
    const bool exponentForm = text.contains(u'E');
    // A negative number is wrapped in both remaining places, while the exponent form is wrapped
    // only under a power: 1E+20 stays bare after an operator and becomes (1E+20) when raised.
    if (value < 0 || (place == Place::Raised && exponentForm))
        return u'(' + text + u')';
    return text;
}

} // namespace numtext
