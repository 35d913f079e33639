// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Conversions between box texts and numbers. Every number the windows show passes through
// toText or format, and every number they read passes through toNumber or readLeading, so the
// user's decimal separator is handled here and nowhere else.

#include <cstddef>
#include <optional>
#include <QString>
#include <QStringView>
#include <utility>
#include <vector>

namespace numtext {

// The user's decimal separator, looked up afresh on every call (the locale may change).
QString decimalSeparator();

// How a text reads as a number.
enum class Reading {
    Number,     // the whole text is a number
    NotANumber, // the text does not follow the number grammar (the empty text included)
    TooLarge,   // a number, but beyond the range of a double
    TooSmall,   // a number other than zero, but below the smallest normal double (about
                // 2.2E-308), where a double keeps fewer than 15 significant digits
};

struct NumberResult {
    Reading reading = Reading::NotANumber;
    double value = 0.0;
    bool ok() const { return reading == Reading::Number; }
};

// Reads the whole text as a decimal number: optional spaces or tabs, optional sign, digits with
// at most one decimal separator (the user's), an optional exponent ("1e3", "2,5E-3" with a
// comma), optional spaces or tabs. Leading zeros and a trailing separator are allowed ("05." is
// 5). Group separators are not: with a comma as separator "1.234" is not a number. A text of any
// length is read whole, in time proportional to its length: every digit counts, and the value is
// the double nearest to all of them (forty thousand zeros and a 5 are 5). Every window reads
// numbers by this one grammar, the calculator's paste included.
NumberResult toNumber(QStringView text);

// A text that toNumber accepts, in its parts: views into the text, digits only.
struct DecimalParts {
    bool negative = false;
    QStringView whole;       // the digits before the separator ("" in ".5")
    QStringView fraction;    // the digits after it
    bool point = false;      // the separator is written ("5." has one)
    bool exponent = false;   // an exponent is written
    long long power = 0;     // its value, held at about ±1E+9 for longer exponents
    QStringView powerDigits; // its digits, without the sign
};
// The parts of a text by toNumber's grammar; empty when it does not follow it.
std::optional<DecimalParts> decimalParts(QStringView text);

// The same number written with the user's separator, for a text that is no number with it but
// is one with the other separator: "2,5" gives "2.5" where the point is the separator (and "2.5"
// gives "2,5" where the comma is). Blanks around the text are left out. Empty for any other text.
std::optional<QString> withUserSeparator(QStringView text);
// How a message names the user's separator: "a point", "a comma", or the character in quotes.
QString separatorName();
// The same number written without group separators, for a text that is no number but groups
// its whole digits in threes with the other separator: "1.000" gives "1000" and "1.234,5" gives
// "1234,5" where the comma is the separator ("1,000" gives "1000" where the point is). Empty
// for any other text: the boxes read no group separators.
std::optional<QString> withoutGroups(QStringView text);
// What to tell a user whose text is no number but would be one written another way, in one
// sentence: the separator to use for decimals ("Use a comma for decimals: 2,5"), that thousands
// are written without separators ("1234,5"), or both readings where the text can mean either
// ("1.000": 1000, or 1,000). Empty for a text that is no number either way.
std::optional<QString> numberAdvice(QStringView text);

// Where a double lies for the windows: a number they show with 15 significant digits (zero
// included), beyond the range of a double (an infinity, or not a number), or too small to show
// (not zero, below the smallest normal double).
enum class Magnitude { Shown, TooLarge, TooSmall };
Magnitude magnitudeOf(double value);

// Writes a double with at most 15 significant digits, without trailing zeros, with the user's
// separator; exponent form ("1E+15", "1E-05") for decimal exponents of 15 and more or below -4.
// Negative zero is written "0". Infinity and NaN have no text: the result is empty; nor has a
// value other than zero below the smallest normal double, which a double holds with fewer than 15
// significant digits. Every text written reads back with toNumber: just above that smallest
// value, where 15 digits rounded to nearest would read below it, they are rounded away from zero.
std::optional<QString> toText(double value);

// Formats a number with a pattern of "0" (digit always shown), "#" (digit if significant) and "."
// (the decimal separator); other characters before the first and after the last placeholder are
// copied as they stand ("0.0 kg"), those between placeholders are left out. Format(0, "0.") is "0,"
// with a comma as separator, Format(0, ".") is the separator alone.
QString format(double value, QStringView pattern);

// Reads the longest leading number of a text and ignores the rest; no digits read as 0. Leading
// spaces are skipped. "&H" and "&O" (either case) start a hexadecimal or octal number; a trailing
// "&" makes such a value a 32-bit two's-complement integer ("&HFFFFFFFF&" is -1), without it a
// value of up to 4 hexadecimal (6 octal) digits is a 16-bit one. Decimal numbers use the period
// only; "&" after them just ends the number. Empty result: the number does not fit its type
// (more than 32 bits of digits, or a decimal beyond the range of a double).
std::optional<double> readLeading(QStringView text);

// Upper-case hexadecimal / octal digits without prefix of the value rounded to a whole number,
// negatives in 32-bit two's complement ("FFFFFFFF", "37777777777"). Empty result: the value is
// outside the signed 32-bit range, or not a number.
std::optional<QString> hexText(double value);
std::optional<QString> octText(double value);
// The hexadecimal and octal text of the empty value (no number read yet): "0".
inline QString hexText() {
    return QStringLiteral("0");
}
inline QString octText() {
    return QStringLiteral("0");
}

// Text without its leading spaces (other characters, tabs included, stay).
QString leftTrim(QStringView text);

// Numbers in a worked line ("c = √(a² + b²) = √(3² + 4²) = √25 = 5"): every one is written as
// toText writes it, so that the line shows the numbers as the boxes do.
enum class Place {
    First,         // first in the line's expression or in its parentheses: "-4 + 4"
    AfterOperator, // after an operator: "4 − (-1)"
    Raised,        // raised to a power: "(-2)²", "(1E+20)²"
};
// A number the line computes with, at its place in the expression: in parentheses where a reader
// needs them, when it is negative after an operator or raised to a power, and when it is raised
// to a power and written in exponent form. Empty for a value without text.
QString operand(double value, Place place);
// A worked line that ends with its result: `line` makes it from the result's text. Empty when
// the result has no text (beyond the range of a double): a refused result has no working.
template <class Line> QString lineEndingWith(double result, Line line) {
    const auto text = toText(result);
    return text ? QString(line(*text)) : QString();
}

// A result with the worked line that gives it, computed together: what every formula returns.
struct Worked {
    double value = 0;
    QString working{}; // empty when the value has no text
    // A step of the computation came out too small for a double to keep its digits (not zero,
    // yet below the smallest normal double, or a product of numbers other than zero that came
    // out zero): the result is refused as too small, whatever its value.
    bool underflowed = false;
    // The numbers have no such result (a hypotenuse not longer than its leg): the message says
    // why, and `blamed` is the place, among the numbers given, of the one to change.
    QString refusal{};
    std::size_t blamed = 0;
    // What the result measures, as a power of the length its numbers are in: 1 a length, 2 an
    // area, 3 a volume, 0 a number of no unit (an angle in degrees).
    int lengthPower = 1;
};
// The same result, measuring that power of length.
inline Worked measuring(Worked result, int lengthPower) {
    result.lengthPower = lengthPower;
    return result;
}
// What a computation found: the results written into its boxes, one per box, and what else it
// found from the same numbers, which only its working shows (a triangle's area beside its side).
struct Solved {
    std::vector<Worked> written;
    std::vector<Worked> also{};
};
// A result the numbers do not have: refused with the message, naming the number to change.
inline Worked refused(QString message, std::size_t blamed) {
    return {0, {}, false, std::move(message), blamed};
}
// A result refused because a step of it underflowed: it has no working.
inline Worked underflowed(double result) {
    return {result, {}, true};
}
// A step that lost its digits: a result below the smallest normal double other than zero, or
// zero where none of the numbers it was computed from is zero (a product or quotient).
inline bool lostDigits(double step, bool fromNonZero) {
    return magnitudeOf(step) == Magnitude::TooSmall || (step == 0.0 && fromNonZero);
}
// The result with its worked line, made by `line` from the result's text as lineEndingWith does.
template <class Line> Worked worked(double result, Line line) {
    return {result, lineEndingWith(result, line)};
}

} // namespace numtext
