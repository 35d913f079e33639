// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pocket calculator's state machine: the display text and the seven variables of the
// calculator window, changed one key at a time. The display is the entry buffer: digits are
// typed into its text, and operators read their operands back from it as text, converting them
// to numbers only when a computation is made. Evaluation is immediate and strictly left to
// right, with no precedence.

#include <cstdint>
#include <QString>
#include <variant>

namespace calculator {

// What a variable of the calculator holds: nothing (counts as 0), a text or a double.
using CalcValue = std::variant<std::monostate, QString, double>;

// A key press that refused to compute; the window shows the message for it.
enum class Refusal {
    None,
    DivideByZero, // "/" pending and the second operand is zero
    TooLarge,     // the result lies beyond the range of a double
};

// The message box text for a refusal (empty for none); the box's title is the window's.
QString refusalMessage(Refusal refusal);

class CalcEngine {
public:
    // The entry modes: what the last key did.
    static inline const QString none = QStringLiteral("NONE");       // loaded or cleared
    static inline const QString typing = QStringLiteral("NUMS");     // a number is being typed
    static inline const QString operated = QStringLiteral("OPS");    // operator or percent key
    static inline const QString negative = QStringLiteral("NEG");    // a minus sign waits
    static inline const QString entryCleared = QStringLiteral("CE"); // CE

    // The largest value OperandCount reaches; further operands leave it there.
    static constexpr std::int16_t largestOperandCount = 32767;

    // The texts made by formatting 0 with "0.", "-0." and ".", in the user's separator.
    static QString zeroText();
    static QString negativeZeroText();
    static QString separator();

    // The load steps: entry state reset, display the zero text, the decimal key captioned with
    // the separator. Accumulator, Operand and ReadoutCopy keep their values.
    void load();

    void digit(const QString& caption);
    void decimalPoint();
    void clear();      // C
    void clearEntry(); // CE
    // An operator key, recognised by its caption: "/", "+", "X", "-" or "=".
    Refusal operatorKey(const QString& caption);
    Refusal percent();

    const QString& display() const { return display_; }
    const QString& decimalCaption() const { return decimalCaption_; }

    // The calculator's variables, in declaration order. Their values survive the window's
    // Unload; only the load steps and the keys change them.
    CalcValue Accumulator{};
    CalcValue Operand{};
    bool PointEntered = false;
    std::int16_t OperandCount = 0;
    QString EntryMode{};
    QString PendingOperator{};
    QString ReadoutCopy{};

private:
    void countOperand();
    // Applies PendingOperator to Accumulator and Operand; on a refusal Accumulator stays.
    Refusal evaluate();
    static QString shown(const CalcValue& value);

    QString display_{};
    QString decimalCaption_{};
};

} // namespace calculator
