// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/calcengine.h"

#include "numtext/numtext.h"

#include <cmath>
#include <limits>

namespace calculator {
namespace {

const QString minus = QStringLiteral("-");
const QString equals = QStringLiteral("=");
const QString percentKey = QStringLiteral("%");

// A display text as a number. A text that is no number (a lone "-") counts as 0; one beyond the
// range of a double counts as an infinity of its sign, so that what is computed from it is
// refused as too large.
double numberOf(const QString& text) {
    const numtext::NumberResult read = numtext::toNumber(text);
    switch (read.reading) {
    case numtext::Reading::Number:
        return read.value;
    case numtext::Reading::TooLarge:
        return text.trimmed().startsWith(minus) ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity();
    case numtext::Reading::NotANumber:
        break;
    }
    return 0.0;
}

double numberOf(const CalcValue& value) {
    if (const auto* number = std::get_if<double>(&value))
        return *number;
    if (const auto* text = std::get_if<QString>(&value))
        return numberOf(*text);
    return 0.0;
}

} // namespace

QString refusalMessage(Refusal refusal) {
    switch (refusal) {
    case Refusal::DivideByZero:
        return QStringLiteral("Can't divide by zero");
    case Refusal::TooLarge:
        return QStringLiteral("The result is too large");
    case Refusal::None:
        break;
    }
    return {};
}

QString CalcEngine::zeroText() {
    return numtext::format(0, u"0.");
}

QString CalcEngine::negativeZeroText() {
    return numtext::format(0, u"-0.");
}

QString CalcEngine::separator() {
    return numtext::format(0, u".");
}

void CalcEngine::load() {
    PointEntered = false;
    OperandCount = 0;
    EntryMode = none;
    PendingOperator = QStringLiteral(" ");
    display_ = zeroText();
    decimalCaption_ = separator();
}

void CalcEngine::digit(const QString& caption) {
    if (EntryMode != typing) {
        display_ = separator();
        PointEntered = false;
    }
    if (PointEntered) {
        display_ += caption;
    } else {
        const QString point = separator();
        const int at = numtext::position(display_, point);
        // The separator is missing only when the user's settings changed while a number was
        // typed: the digit then starts a new number.
        display_ = (at == 0 ? QString() : numtext::left(display_, at - 1)) + caption + point;
    }
    if (EntryMode == negative)
        display_ = minus + display_;
    EntryMode = typing;
}

void CalcEngine::decimalPoint() {
    if (EntryMode == negative)
        display_ = negativeZeroText();
    else if (EntryMode != typing)
        display_ = zeroText();
    PointEntered = true;
    EntryMode = typing;
}

void CalcEngine::clear() {
    display_ = zeroText();
    Accumulator = 0.0;
    Operand = 0.0;
    load();
}

void CalcEngine::clearEntry() {
    display_ = zeroText();
    PointEntered = false;
    EntryMode = entryCleared;
}

Refusal CalcEngine::operatorKey(const QString& caption) {
    Refusal refusal = Refusal::None;
    ReadoutCopy = display_;
    if (EntryMode == typing)
        countOperand();
    switch (OperandCount) {
    case 0:
        // No operand yet: a minus starts a negative first number.
        if (caption == minus && EntryMode != negative) {
            display_ = minus + display_;
            EntryMode = negative;
        }
        break;
    case 1:
        Accumulator = display_;
        // A minus after an operator other than "=" starts a negative second number.
        if (caption == minus && EntryMode != typing && PendingOperator != equals) {
            display_ = minus;
            EntryMode = negative;
        }
        break;
    case 2:
        Operand = ReadoutCopy;
        refusal = evaluate();
        display_ = shown(Accumulator);
        OperandCount = 1;
        break;
    default:
        // Past two operands (after the percent key): nothing is computed until C.
        break;
    }
    if (EntryMode != negative) {
        EntryMode = operated;
        PendingOperator = caption;
    }
    return refusal;
}

Refusal CalcEngine::percent() {
    Refusal refusal = Refusal::None;
    if (const auto text = numtext::toText(numberOf(display_) / 100))
        display_ = *text;
    else
        refusal = Refusal::TooLarge;
    EntryMode = operated;
    PendingOperator = percentKey;
    countOperand();
    return refusal;
}

void CalcEngine::countOperand() {
    if (OperandCount < largestOperandCount)
        OperandCount++;
}

Refusal CalcEngine::evaluate() {
    const double a = numberOf(Accumulator);
    const double b = numberOf(Operand);
    double result = 0.0;
    if (PendingOperator == QStringLiteral("/")) {
        if (b == 0.0)
            return Refusal::DivideByZero;
        result = a / b;
    } else if (PendingOperator == QStringLiteral("+")) {
        result = a + b;
    } else if (PendingOperator == QStringLiteral("X") || PendingOperator == percentKey) {
        result = a * b;
    } else if (PendingOperator == minus) {
        result = a - b;
    } else if (PendingOperator == equals) {
        result = b;
    } else {
        return Refusal::None; // no operator pending: nothing to compute
    }
    if (!std::isfinite(result))
        return Refusal::TooLarge;
    Accumulator = result;
    return Refusal::None;
}

QString CalcEngine::shown(const CalcValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return numtext::toText(numberOf(value)).value_or(QString());
}

} // namespace calculator
