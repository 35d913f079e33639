// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The pocket calculator's state machine: the display text and the seven variables of the
// calculator window, changed one key at a time. The display is the entry buffer: digits are
// typed into its text, and operators read their operands back from it as text, converting them
// to numbers only when a computation is made. Evaluation is immediate and strictly left to
// right, with no precedence.

#include <cstdint>
#include <optional>
#include <QString>
#include <QStringView>
#include <variant>
#include <vector>

namespace calculator {

// What a variable of the calculator holds: nothing (counts as 0), a text or a double.
using CalcValue = std::variant<std::monostate, QString, double>;

// What the last key did. Only NUMS and NEG change what a key does; the others behave alike.
enum class EntryMode {
    NONE, // the window loaded, or C: a digit starts a new number
    NUMS, // a number is being typed: digits extend it, an operator key completes it
    OPS,  // an operator or the percent key: a digit starts a new number
    NEG,  // the minus key started a negative number: the next digit follows a "-"
    CE,   // CE: a digit starts a new number
};

// The operator that the next computation applies: the operator keys and the percent key, or
// nothing yet.
enum class Operator { None, Divide, Plus, Multiply, Minus, Equals, Percent };

// The calculator's variables at one moment, for a test to read and compare.
struct CalcState {
    CalcValue accumulator{};
    CalcValue operand{};
    bool pointEntered = false;
    std::int16_t operandCount = 0;
    EntryMode entryMode = EntryMode::NONE;
    Operator pendingOperator = Operator::None;
    QString readoutCopy{};

    friend bool operator==(const CalcState&, const CalcState&) = default;
};

// A key press that refused to compute; the window shows the message for it.
enum class Refusal {
    None,
    DivideByZero,        // "/" pending and the second operand is zero
    TooLarge,            // the result lies beyond the range of a double
    ResultTooSmall,      // the result is not zero, but too small to show with 15 digits
    TooSmall,            // an operand is not zero, but too small to compute with 15 digits
    ClipboardNotANumber, // the pasted text is not a number (the boxes' grammar)
    ClipboardTooLong,    // a number, but its entry would be longer than longestEntry
    ClipboardTooLarge,   // a number beyond the range of a double
    ClipboardTooSmall,   // a number not zero, but too small to compute with 15 digits
    NegativeRoot,        // the square root of a negative number
};

// The message box text for a refusal (empty for none); the box's title is the window's. For a
// pasted text that is a number with the other decimal separator, given as `pasted`, the message
// says which separator to use ("Use a point for decimals: 2.5").
QString refusalMessage(Refusal refusal, QStringView pasted = {});

// One line of the calculator's tape: a computation as it was made, left to right ("2 + 3 = 5",
// "√23.04 = 4.8"), a refused one ("7 ÷ 0: can't divide by zero"), or the rule that C draws.
struct TapeLine {
    QString text;                 // empty for the rule
    std::optional<double> result; // the number computed; none for a refusal or the rule
    bool rule = false;

    friend bool operator==(const TapeLine&, const TapeLine&) = default;
};

class CalcEngine {
public:
    // The largest value the operand count reaches; further operands leave it there.
    static constexpr std::int16_t largestOperandCount = 32767;
    // The longest entry that paste makes, in characters: room for every number a double holds
    // written out in digits (the largest has 309, the smallest 307 zeros after the point and 15
    // digits), and for long typed numbers.
    static constexpr qsizetype longestEntry = 1000;

    // The texts made by formatting 0 with "0.", "-0." and ".", in the user's separator.
    static QString zeroText();
    static QString negativeZeroText();
    static QString separator();

    // The load steps: entry state reset, display the zero text, the decimal key captioned with
    // the separator. The accumulator, the operand and the readout copy keep their values.
    void load();

    void digit(int digit); // 0 to 9
    void decimalPoint();
    void clear();      // C
    void clearEntry(); // CE
    // An operator key: Divide, Plus, Multiply, Minus or Equals.
    Refusal operatorKey(Operator op);
    Refusal percent();
    // Square and Square Root: the display's number squared, or its square root, becomes the
    // display's number as if it had been typed ("25."); the pending operator stays as it is, and
    // the next digit starts a new number. The root of a negative number is refused, and so is a
    // square beyond the range of a double or too small to compute exactly: the display and the
    // state stay.
    Refusal square();
    Refusal squareRoot();

    // The tape lines of the computations made since the last call, oldest first: each
    // evaluation of an operator, each percent, square and square root, each refusal of one, and
    // a rule for every C.
    std::vector<TapeLine> takeTape();

    // Takes back the last character typed of the number being entered: a digit, or the decimal
    // point pressed last. Taking back its last digit takes back the whole entry: the display and
    // the entry state are again those from which it was typed (the previous result, the zero of
    // a fresh window, a waiting minus), and the next digit starts a fresh number. Anything else
    // on the display (a result, the zero of a cleared entry, a waiting minus) stays as it is.
    void backspace();
    // The display's number as text for the clipboard: as shown, without the separator that
    // follows a whole number being typed ("42." gives "42"); a lone minus, which counts as 0,
    // gives "0".
    QString copyText() const;
    // Enters a number from the clipboard as the number being typed, as if its digits had been
    // typed. The text, without the white space around it, is read by the boxes' grammar
    // (numtext::toNumber: "+5", "-.5", "1e308", "2.5E-07"); a number with an exponent is
    // written out in digits, so that it reads as the same double ("1E+20" is a 1 and twenty
    // zeros). Every number the display shows pastes back as the same number. A text that is no
    // number, a number beyond the range of a double or too small to compute exactly, or one
    // whose entry would be longer than longestEntry is refused and changes nothing; an empty
    // text changes nothing either.
    Refusal paste(QStringView text);

    const QString& display() const { return display_; }
    const QString& decimalCaption() const { return decimalCaption_; }
    // The calculator's variables as they are now.
    const CalcState& state() const { return state_; }

private:
    // The calculator's variables. Their values survive the window's Unload; only the load steps
    // and the keys change them.
    CalcState state_{};

    // Notes the state a number being typed starts from, when a key starts one.
    void startEntry();
    void countOperand();
    // Applies the pending operator to the accumulator and the operand; on a refusal the
    // accumulator stays.
    Refusal evaluate();
    static QString shown(const CalcValue& value);
    // Square and Square Root: the display's number x becomes f(x); `line` writes the tape line
    // from x's text and the result's.
    template <class F, class Line> Refusal unary(F f, Line line);
    // A digit or the decimal point after Square or Square Root starts a new number.
    void endUnaryResult();

    QString display_{};
    QString decimalCaption_{};
    // The display holds the result of Square or Square Root: an operator key takes it as a typed
    // number, while a digit starts a new one.
    bool unaryResult_ = false;
    std::vector<TapeLine> tape_{};
    // What the display and the entry state were before the number being typed was begun, for
    // Backspace to return to when it takes back the whole entry.
    struct EntryStart {
        QString display;
        calculator::EntryMode mode = calculator::EntryMode::NONE;
        bool pointEntered = false;
    };
    EntryStart entryStart_{};
};

} // namespace calculator
