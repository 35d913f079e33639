// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/calcengine.h"

#include "numtext/numtext.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <QCoreApplication>
#include <utility>

namespace calculator {

// The texts of the tape, for translation.
class Tape {
    Q_DECLARE_TR_FUNCTIONS(calculator::Tape)
};

namespace {

// The texts of the calculator's messages, for translation.
class Messages {
    Q_DECLARE_TR_FUNCTIONS(calculator::CalcEngine)
};

const QString minus = QStringLiteral("-");

// The first n characters (all of them when n is larger; none when n <= 0).
QString left(QStringView text, int n) {
    if (n <= 0)
        return {};
    return text.first(qMin<qsizetype>(n, text.size())).toString();
}

// 1-based position of the first occurrence of needle in text, 0 when absent.
int position(QStringView text, QStringView needle) {
    return int(text.indexOf(needle)) + 1;
}

// A display text as a number. A text that is no number (a lone "-") counts as 0; one beyond the
// range of a double counts as an infinity of its sign, so that what is computed from it is
// refused as too large; one too small to compute exactly counts as not a number, refused so.
double numberOf(const QString& text) {
    const numtext::NumberResult read = numtext::toNumber(text);
    switch (read.reading) {
    case numtext::Reading::Number:
        return read.value;
    case numtext::Reading::TooLarge:
        return text.trimmed().startsWith(minus) ? -std::numeric_limits<double>::infinity()
                                                : std::numeric_limits<double>::infinity();
    case numtext::Reading::TooSmall:
        return std::numeric_limits<double>::quiet_NaN();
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

// The refusal of a result that cannot be shown with 15 significant digits; None for one that
// can. An operand too small to compute exactly makes a NaN result (see numberOf); a product or
// quotient of numbers other than zero that comes out zero has underflowed.
Refusal refusalOf(double result, bool underflowed = false) {
    if (std::isnan(result))
        return Refusal::TooSmall;
    if (underflowed)
        return Refusal::ResultTooSmall;
    switch (numtext::magnitudeOf(result)) {
    case numtext::Magnitude::TooLarge:
        return Refusal::TooLarge;
    case numtext::Magnitude::TooSmall:
        return Refusal::ResultTooSmall;
    case numtext::Magnitude::Shown:
        break;
    }
    return Refusal::None;
}

// A number as the user types it: its sign, the digits before the decimal point and those after.
struct TypedNumber {
    bool negative = false;
    QString whole;
    QString fraction;
    bool point = false;
};

// A pasted number as if typed: digits and point as they stand, or, for a number with an
// exponent, the same decimal number written out in digits, which reads as the same double
// ("1.5E-07" is "0.00000015").
TypedNumber typedFrom(const numtext::DecimalParts& parts) {
    TypedNumber number{parts.negative, parts.whole.toString(), parts.fraction.toString(),
                       parts.point};
    if (!parts.exponent)
        return number;
    // The digits without their leading zeros, and how many of them stand before the point.
    QString digits = number.whole + number.fraction;
    long long wholeDigits = number.whole.size() + parts.power;
    qsizetype zeros = 0;
    while (zeros < digits.size() && digits[zeros] == u'0')
        zeros++;
    digits.remove(0, zeros);
    wholeDigits -= zeros;
    if (digits.isEmpty()) {
        number.whole = QStringLiteral("0");
        number.fraction.clear();
    } else if (wholeDigits <= 0) {
        number.whole.clear();
        number.fraction = QString(qsizetype(-wholeDigits), u'0') + digits;
    } else if (wholeDigits >= digits.size()) {
        number.whole = digits + QString(qsizetype(wholeDigits - digits.size()), u'0');
        number.fraction.clear();
    } else {
        number.whole = digits.first(qsizetype(wholeDigits));
        number.fraction = digits.sliced(qsizetype(wholeDigits));
    }
    number.point = !number.fraction.isEmpty();
    return number;
}

// An operand on the tape as the display showed it: without the separator that follows a whole
// number being typed; a lone minus, which counts as 0, as "0". After an operator, or raised to a
// power, a negative number or one in exponent form stands in parentheses.
QString tapeOperand(const CalcValue& value, numtext::Place place) {
    if (const auto* number = std::get_if<double>(&value))
        return numtext::operand(*number, place);
    QString text = std::get_if<QString>(&value) ? std::get<QString>(value) : QString();
    const QString point = numtext::format(0, u".");
    if (text.endsWith(point))
        text.chop(point.size());
    const bool negative = text.startsWith(minus);
    // A minus with nothing typed after it yet ("-0." on the display) is a sign waiting for its
    // number: the number is zero, written as the display writes zero.
    if (text.isEmpty() || text == minus || (negative && numberOf(text) == 0))
        return numtext::operand(0, place);
    const bool exponentForm = text.contains(u'E');
    if (place == numtext::Place::First ||
        !(negative || (place == numtext::Place::Raised && exponentForm)))
        return text;
    return u'(' + text + u')';
}

// The sign of an operator on the tape.
QString tapeSign(Operator op) {
    switch (op) {
    case Operator::Divide:
        return QStringLiteral("÷");
    case Operator::Plus:
        return QStringLiteral("+");
    case Operator::Multiply:
    case Operator::Percent:
        return QStringLiteral("×");
    case Operator::Minus:
        return QStringLiteral("−");
    case Operator::Equals:
    case Operator::None:
        break;
    }
    return {};
}

// What a refused computation's tape line says after its expression.
QString tapeRefusal(Refusal refusal) {
    switch (refusal) {
    case Refusal::DivideByZero:
        //: After a refused division on the calculator's tape: "7 ÷ 0: can't divide by zero".
        return Tape::tr("can't divide by zero");
    case Refusal::TooLarge:
        return Tape::tr("the result is too large");
    case Refusal::NegativeRoot:
        return Tape::tr("can't take the square root of a negative number");
    case Refusal::ResultTooSmall:
        return Tape::tr("the result is too small to compute exactly");
    case Refusal::TooSmall:
        return Tape::tr("a number is too small to compute exactly");
    case Refusal::ClipboardTooLong:
    case Refusal::ClipboardTooLarge:
    case Refusal::ClipboardTooSmall:
    case Refusal::ClipboardNotANumber:
    case Refusal::None:
        break;
    }
    return {};
}

// A tape line: the expression, then its result or its refusal.
TapeLine tapeLine(const QString& expression, std::optional<double> result, Refusal refusal) {
    if (refusal != Refusal::None)
        return {Tape::tr("%1: %2").arg(expression, tapeRefusal(refusal)), std::nullopt, false};
    return {Tape::tr("%1 = %2").arg(expression, numtext::toText(*result).value_or(QString())),
            result, false};
}

} // namespace

QString refusalMessage(Refusal refusal, QStringView pasted) {
    switch (refusal) {
    case Refusal::DivideByZero:
        return QCoreApplication::translate("calculator::CalcEngine", "Can't divide by zero");
    case Refusal::TooLarge:
        return QCoreApplication::translate("calculator::CalcEngine", "The result is too large");
    case Refusal::ResultTooSmall:
        return Messages::tr("The result is too small to compute exactly");
    case Refusal::TooSmall:
        return Messages::tr("A number is too small to compute exactly");
    case Refusal::ClipboardNotANumber:
        if (const auto advice = numtext::numberAdvice(pasted.trimmed()))
            return *advice;
        return QCoreApplication::translate("calculator::CalcEngine",
                                           "The clipboard does not hold a number");
    case Refusal::ClipboardTooLong:
        return Messages::tr("The number on the clipboard is too long to paste");
    case Refusal::ClipboardTooLarge:
        return Messages::tr("The number on the clipboard is too large");
    case Refusal::ClipboardTooSmall:
        return Messages::tr("The number on the clipboard is too small to compute exactly");
    case Refusal::NegativeRoot:
        return Messages::tr("Can't take the square root of a negative number");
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
    state_.pointEntered = false;
    state_.operandCount = 0;
    state_.entryMode = EntryMode::NONE;
    state_.pendingOperator = Operator::None;
    display_ = zeroText();
    decimalCaption_ = separator();
}

void CalcEngine::startEntry() {
    if (state_.entryMode != EntryMode::NUMS)
        entryStart_ = {display_, state_.entryMode, state_.pointEntered};
}

void CalcEngine::digit(int digit) {
    const QString typed(QChar(u'0' + digit));
    endUnaryResult();
    startEntry();
    if (state_.entryMode != EntryMode::NUMS) {
        display_ = separator();
        state_.pointEntered = false;
    }
    if (state_.pointEntered) {
        display_ += typed;
    } else {
        const QString point = separator();
        const int at = position(display_, point);
        // The separator is missing only when the user's settings changed while a number was
        // typed: the digit then starts a new number.
        display_ = (at == 0 ? QString() : left(display_, at - 1)) + typed + point;
    }
    if (state_.entryMode == EntryMode::NEG)
        display_ = minus + display_;
    state_.entryMode = EntryMode::NUMS;
}

void CalcEngine::decimalPoint() {
    endUnaryResult();
    startEntry();
    if (state_.entryMode == EntryMode::NEG)
        display_ = negativeZeroText();
    else if (state_.entryMode != EntryMode::NUMS)
        display_ = zeroText();
    state_.pointEntered = true;
    state_.entryMode = EntryMode::NUMS;
}

void CalcEngine::clear() {
    tape_.push_back({QString(), std::nullopt, true});
    unaryResult_ = false;
    display_ = zeroText();
    state_.accumulator = 0.0;
    state_.operand = 0.0;
    load();
}

void CalcEngine::clearEntry() {
    unaryResult_ = false;
    display_ = zeroText();
    state_.pointEntered = false;
    state_.entryMode = EntryMode::CE;
}

Refusal CalcEngine::operatorKey(Operator op) {
    Refusal refusal = Refusal::None;
    unaryResult_ = false;
    state_.readoutCopy = display_;
    if (state_.entryMode == EntryMode::NUMS)
        countOperand();
    switch (state_.operandCount) {
    case 0:
        // No operand yet: a minus starts a negative first number.
        if (op == Operator::Minus && state_.entryMode != EntryMode::NEG) {
            display_ = minus + display_;
            state_.entryMode = EntryMode::NEG;
        }
        break;
    case 1:
        state_.accumulator = display_;
        // A minus after an operator other than "=" starts a negative second number.
        if (op == Operator::Minus && state_.entryMode != EntryMode::NUMS &&
            state_.pendingOperator != Operator::Equals) {
            display_ = minus;
            state_.entryMode = EntryMode::NEG;
        }
        break;
    case 2:
        state_.operand = state_.readoutCopy;
        refusal = evaluate();
        display_ = shown(state_.accumulator);
        state_.operandCount = 1;
        break;
    default:
        // Past two operands (after the percent key): nothing is computed until C.
        break;
    }
    if (state_.entryMode != EntryMode::NEG) {
        state_.entryMode = EntryMode::OPS;
        state_.pendingOperator = op;
    }
    return refusal;
}

Refusal CalcEngine::percent() {
    unaryResult_ = false;
    const double result = numberOf(display_) / 100;
    const Refusal refusal = refusalOf(result);
    //: A percent on the calculator's tape: "50% = 0.5".
    const QString expression = Tape::tr("%1%").arg(tapeOperand(display_, numtext::Place::First));
    tape_.push_back(tapeLine(
        expression, refusal == Refusal::None ? std::optional(result) : std::nullopt, refusal));
    if (refusal == Refusal::None)
        display_ = numtext::toText(result).value_or(QString());
    state_.entryMode = EntryMode::OPS;
    state_.pendingOperator = Operator::Percent;
    countOperand();
    return refusal;
}

template <class F, class Line> Refusal CalcEngine::unary(F f, Line line) {
    const double x = numberOf(display_);
    const std::optional<double> result = f(x);
    const Refusal refusal =
        result ? refusalOf(*result, *result == 0.0 && x != 0.0) : Refusal::NegativeRoot;
    tape_.push_back(
        tapeLine(line(display_), refusal == Refusal::None ? result : std::nullopt, refusal));
    if (refusal != Refusal::None)
        return refusal;
    // The result is entered as if its digits had been typed (as paste enters a number), without
    // the sign of a minus that may have been waiting: the number shown is the result.
    if (state_.entryMode == EntryMode::NEG) {
        // The minus was this number's sign: it is used up, and taking the entry back leaves 0.
        display_ = zeroText();
        state_.entryMode = EntryMode::OPS;
    }
    if (paste(numtext::toText(*result).value_or(QString())) == Refusal::None)
        unaryResult_ = true;
    return Refusal::None;
}

void CalcEngine::endUnaryResult() {
    if (!unaryResult_)
        return;
    unaryResult_ = false;
    state_.entryMode = EntryMode::OPS;
}

Refusal CalcEngine::square() {
    return unary([](double x) -> std::optional<double> { return x * x; },
                 [](const QString& shown) {
                     // "5² = 25" (an argument followed by "²" would read as argument 12).
                     return tapeOperand(shown, numtext::Place::Raised) + u'²';
                 });
}

Refusal CalcEngine::squareRoot() {
    return unary(
        [](double x) -> std::optional<double> {
            if (x < 0)
                return std::nullopt;
            return std::sqrt(x);
        },
        [](const QString& shown) {
            //: Square Root on the calculator's tape: "√23.04 = 4.8".
            return Tape::tr("√%1").arg(tapeOperand(shown, numtext::Place::AfterOperator));
        });
}

std::vector<TapeLine> CalcEngine::takeTape() {
    return std::exchange(tape_, {});
}

void CalcEngine::backspace() {
    if (state_.entryMode != EntryMode::NUMS || unaryResult_)
        return;
    const QString point = separator();
    const int at = position(display_, point);
    if (at == 0)
        return; // the separator changed while the number was typed: nothing to take back
    if (state_.pointEntered) {
        // The decimals follow the separator; the separator itself stays on the display.
        if (at - 1 + point.size() == display_.size())
            state_.pointEntered = false;
        else
            display_.chop(1);
        return;
    }
    QString whole = left(display_, at - 1);
    const bool negative = whole.startsWith(minus);
    // With its last digit gone the whole entry is taken back: the state it started from returns,
    // and the next digit starts a fresh number.
    if (whole.size() <= (negative ? 2 : 1)) {
        display_ = entryStart_.display;
        state_.entryMode = entryStart_.mode;
        state_.pointEntered = entryStart_.pointEntered;
        return;
    }
    whole.chop(1);
    display_ = whole + point;
}

QString CalcEngine::copyText() const {
    const QString point = separator();
    if (display_ == minus)
        return numtext::toText(0.0).value_or(QString());
    if (display_.endsWith(point))
        return display_.chopped(point.size());
    return display_;
}

Refusal CalcEngine::paste(QStringView text) {
    if (text.isEmpty())
        return Refusal::None;
    // White space around the clipboard's text, line ends included, is no part of the number.
    const QStringView trimmed = text.trimmed();
    const std::optional<numtext::DecimalParts> parts = numtext::decimalParts(trimmed);
    if (!parts)
        return Refusal::ClipboardNotANumber;
    switch (numtext::toNumber(trimmed).reading) {
    case numtext::Reading::TooLarge:
        return Refusal::ClipboardTooLarge;
    case numtext::Reading::TooSmall:
        return Refusal::ClipboardTooSmall;
    case numtext::Reading::NotANumber:
        return Refusal::ClipboardNotANumber;
    case numtext::Reading::Number:
        break;
    }
    const TypedNumber number = typedFrom(*parts);
    // A minus waiting for its number makes the pasted number negative, as it does a typed one.
    const bool negative = number.negative || state_.entryMode == EntryMode::NEG;
    QString entry = number.whole.isEmpty()
                        ? (negative ? negativeZeroText() : zeroText())
                        : (negative ? minus : QString()) + number.whole + separator();
    entry += number.fraction;
    if (entry.size() > longestEntry)
        return Refusal::ClipboardTooLong;
    unaryResult_ = false;
    startEntry();
    display_ = entry;
    state_.pointEntered = number.point;
    state_.entryMode = EntryMode::NUMS;
    return Refusal::None;
}

void CalcEngine::countOperand() {
    if (state_.operandCount < largestOperandCount)
        state_.operandCount++;
}

Refusal CalcEngine::evaluate() {
    const double a = numberOf(state_.accumulator);
    const double b = numberOf(state_.operand);
    // "=" pending computes nothing: its operand becomes the result, and the tape shows none.
    const bool taped =
        state_.pendingOperator != Operator::Equals && state_.pendingOperator != Operator::None;
    const QString expression =
        taped ? QStringLiteral("%1 %2 %3")
                    .arg(tapeOperand(state_.accumulator, numtext::Place::First),
                         tapeSign(state_.pendingOperator),
                         tapeOperand(state_.operand, numtext::Place::AfterOperator))
              : tapeOperand(state_.operand, numtext::Place::First);
    double result = 0.0;
    switch (state_.pendingOperator) {
    case Operator::Divide:
        if (b == 0.0) {
            tape_.push_back(tapeLine(expression, std::nullopt, Refusal::DivideByZero));
            return Refusal::DivideByZero;
        }
        result = a / b;
        break;
    case Operator::Plus:
        result = a + b;
        break;
    case Operator::Multiply:
    case Operator::Percent:
        result = a * b;
        break;
    case Operator::Minus:
        result = a - b;
        break;
    case Operator::Equals:
        result = b;
        break;
    case Operator::None:
        return Refusal::None; // no operator pending: nothing to compute
    }
    const bool scaling = state_.pendingOperator == Operator::Divide ||
                         state_.pendingOperator == Operator::Multiply ||
                         state_.pendingOperator == Operator::Percent;
    const bool underflowed = scaling && result == 0.0 && a != 0.0 && b != 0.0;
    if (const Refusal refusal = refusalOf(result, underflowed); refusal != Refusal::None) {
        tape_.push_back(tapeLine(expression, std::nullopt, refusal));
        return refusal;
    }
    if (taped)
        tape_.push_back(tapeLine(expression, result, Refusal::None));
    state_.accumulator = result;
    return Refusal::None;
}

QString CalcEngine::shown(const CalcValue& value) {
    if (const auto* text = std::get_if<QString>(&value))
        return *text;
    return numtext::toText(numberOf(value)).value_or(QString());
}

} // namespace calculator
