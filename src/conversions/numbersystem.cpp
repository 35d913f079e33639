// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/numbersystem.h"

#include "numtext/numtext.h"

#include <QCoreApplication>

namespace conversions {
namespace {

constexpr int zero = '0';
// Hexadecimal gets '9' here as well: its letters do not follow '9' directly in the character codes
// (':' to '@' lie between), so isHexLetter() tests them apart.
constexpr int highestDigit(Base base) {
    return base == Base::Octal ? '7' : '9';
}
bool isHexLetter(int code) {
    return (code >= 'A' && code <= 'F') || (code >= 'a' && code <= 'f');
}

// Decimal leaves the switch by break and is named by the last return, so the function returns a
// text on every path.
QString nameOf(Base base) {
    switch (base) {
    case Base::Octal:
        return QCoreApplication::translate("conversions::NumberSystem", "octal");
    case Base::Hexadecimal:
        return QCoreApplication::translate("conversions::NumberSystem", "hexadecimal");
    case Base::Decimal:
        break;
    }
    return QCoreApplication::translate("conversions::NumberSystem", "decimal");
}

} // namespace

bool isDigitOfBase(int code, Base base) {
    if (code < zero)
        return false;
    // Codes below '0' are already gone, so one comparison is enough. For octal, '8' is above '7',
    // goes on to the last line and is refused there.
    if (code <= highestDigit(base))
        return true;
    return base == Base::Hexadecimal && isHexLetter(code);
}

QString textToRead(QStringView boxText, Base base) {
    // The digits must follow the prefix directly: " 17" in octal becomes "&O17&", not "&O 17&".
    const QString trimmed = numtext::leftTrim(boxText);
    switch (base) {
    case Base::Octal:
        return QStringLiteral("&O") + trimmed + u'&';
    case Base::Decimal:
        break;
    case Base::Hexadecimal:
        return QStringLiteral("&H") + trimmed + u'&';
    }
    return trimmed + u'&';
}

// Because prefixed values are signed, "FFFFFFFF" in hexadecimal gives -1.
std::optional<double> numberInBox(QStringView boxText, Base base) {
    return numtext::readLeading(textToRead(boxText, base));
}

bool keepsTypedKey(int code, Base base, const TypingPlace& place) {
    if (!isDigitOfBase(code, base))
        return false;
    // Builds the text as it would stand after the key. With "1234", selection start 1 and length
    // 2, typing 9 gives "1" + "9" + "4" = "194"; with length 0 the digit is inserted.
    const QString typed = place.text.left(place.selectionStart) + QChar(char16_t(code)) +
                          place.text.mid(place.selectionStart + place.selectionLength);
    return numberInBox(typed, base).has_value();
}

std::optional<QString> numberText(std::optional<double> number, Base base) {
    switch (base) {
    case Base::Octal:
        return number ? numtext::octText(*number) : numtext::octText();
    case Base::Hexadecimal:
        return number ? numtext::hexText(*number) : numtext::hexText();
    case Base::Decimal:
        break;
    }
    // The empty QString is a present value, not a refusal: the caller clears the box instead of
    // reporting a number out of range.
    return number ? numtext::toText(*number) : QString();
}

// The arg() call with several texts replaces all the places in one pass, so a "%" in one of the
// texts is not taken for a place.
QString conversionLine(const QString& fromText, Base from, const QString& toText, Base to) {
    return QStringLiteral("%1 (%2) = %3 (%4)")
        .arg(fromText.trimmed(), nameOf(from), toText, nameOf(to));
}

QString outOfRangeMessage(Base base) {
    //: %1 is the name of the number system: octal, decimal or hexadecimal.
    return QCoreApplication::translate("conversions::NumberSystem",
                                       "Only whole numbers from -2147483648 to 2147483647 can be "
                                       "shown in %1. The number stays as it is.")
        .arg(nameOf(base));
}

// The octal and hexadecimal limits are the same number: 37777777777 and FFFFFFFF are both 2^32 −
// 1, the largest value of 32 bits.
QString unreadableMessage(Base base) {
    switch (base) {
    case Base::Octal:
        return QCoreApplication::translate(
            "conversions::NumberSystem",
            "An octal number goes up to 37777777777. The box keeps its number.");
    case Base::Hexadecimal:
        return QCoreApplication::translate("conversions::NumberSystem",
                                           "A hexadecimal number has at most 8 digits, up to "
                                           "FFFFFFFF. The box keeps its number.");
    case Base::Decimal:
        break;
    }
    return QCoreApplication::translate("conversions::NumberSystem",
                                       "The number is too large. The box keeps its number.");
}

} // namespace conversions
