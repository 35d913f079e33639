// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The number system window's logic without the window: which typed keys the box keeps, how the
// box's text is read in the selected base, and how a number is written back in a base.

#include <optional>
#include <QString>
#include <QStringView>

namespace conversions {

enum class Base { Octal, Decimal, Hexadecimal };

// The key filter for a base: every code below "0" is refused, and so is every code above the
// digits of the base ("7" for octal, "9" for decimal, "9", "A" to "F" and "a" to "f" for
// hexadecimal).
bool isDigitOfBase(int code, Base base);

// The text handed to the leading-number reading for a box text: its leading spaces removed,
// "&O" or "&H" in front for octal and hexadecimal, and "&" after it, which makes a prefixed value
// a 32-bit two's-complement integer and only ends a decimal one.
QString textToRead(QStringView boxText, Base base);

// The number a box text stands for in a base. Empty when its digits do not fit: more than 32 bits
// of hexadecimal or octal digits, or a decimal number beyond the range of a double.
std::optional<double> numberInBox(QStringView boxText, Base base);

// Where a typed character goes: the text before typing and its selection (or the cursor, when
// the selection is empty), which the character replaces.
struct TypingPlace {
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
};

// Whether the box keeps a typed character: it must be a digit of the base, and the text it makes
// must still be read whole, so that a digit too many never turns the box into another number.
bool keepsTypedKey(int code, Base base, const TypingPlace& place);

// The box text of a number in a base; empty when the base cannot show it (hexadecimal and octal
// show whole numbers of the signed 32-bit range only). Before the first number there is none:
// hexadecimal and octal then show "0", decimal the empty text.
std::optional<QString> numberText(std::optional<double> number, Base base);

// The worksheet's line for a number rewritten in another base: "255 (decimal) = FF (hexadecimal)".
QString conversionLine(const QString& fromText, Base from, const QString& toText, Base to);

// What the window says when a base cannot show the number.
QString outOfRangeMessage(Base base);
// What the window says when a text put into the box (pasted, for example) cannot be read whole.
QString unreadableMessage(Base base);

} // namespace conversions
