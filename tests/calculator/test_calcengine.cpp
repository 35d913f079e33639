// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's engine, key by key, run once with a point and once with a comma as the user's
// decimal separator. Rows are written with "." and localised by L(): the key "." is the decimal
// point key whatever its caption, and a display "5." reads "5," with a comma.

#include "bothseparators.h"
#include "calculator/calcengine.h"
#include "displaytext.h"
#include "keycaption.h"
#include "numtext/numtext.h"

#include <QHash>
#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using calculator::CalcEngine;
using calculator::CalcState;
using calculator::CalcValue;
using calculator::EntryMode;
using calculator::Operator;
using calculator::Refusal;
// Lets Refusal be a column type in a Qt Test data table, so that refusedPasteChangesNoVariable can
// fetch the refusal it expects from its row.
Q_DECLARE_METATYPE(calculator::Refusal)

namespace {

using calctest::captionOf;
using calctest::localised;

// Replaces only the points before a bracketed message. With a comma as separator, "5. [Can't
// divide by zero]" becomes "5, [Can't divide by zero]". The separator is looked up at the time of
// the call.
QString L(const QString& text) {
    return localised(text);
}

// These endings are appended to an expected display. They must keep the leading space and the
// bracket: calctest::seen builds the same form from the engine's message, and localised finds the
// end of the display by looking for " [".
const QString divideByZero = QStringLiteral(" [Can't divide by zero]");
const QString tooLarge = QStringLiteral(" [The result is too large]");
const QString notANumber = QStringLiteral(" [The clipboard does not hold a number]");
const QString clipboardTooLong =
    QStringLiteral(" [The number on the clipboard is too long to paste]");
const QString clipboardTooLarge = QStringLiteral(" [The number on the clipboard is too large]");
const QString clipboardTooSmall =
    QStringLiteral(" [The number on the clipboard is too small to compute exactly]");
const QString resultTooSmall = QStringLiteral(" [The result is too small to compute exactly]");
const QString operandTooSmall = QStringLiteral(" [A number is too small to compute exactly]");
const QString negativeRoot = QStringLiteral(" [Can't take the square root of a negative number]");

// Keys that paste a text: paste(t) pastes t written with the user's separator in place of each
// ".", pasteAsIs(t) pastes t as it stands.
QString paste(const QString& text) {
    // The prefix marks the key for press, which cuts off its six characters and swaps the points
    // of the rest. With a comma as separator, paste("1.2.3") hands the engine "1,2,3".
    return "paste:" + text;
}
QString pasteAsIs(const QString& text) {
    // This prefix also has six characters, which is what press cuts off. It suits texts that mix
    // both separators, such as "1,234.5", where swapping the points would make a different text.
    return "paste=" + text;
}

// The operator of a key as its caption shows it: "/", "+", "X", "-" or "=".
Operator operatorNamed(const QString& caption) {
    // There is no "%" here because press sends that key to percent() before it looks for an
    // operator.
    static const QHash<QString, Operator> operators{{"/", Operator::Divide},
                                                    {"+", Operator::Plus},
                                                    {"X", Operator::Multiply},
                                                    {"-", Operator::Minus},
                                                    {"=", Operator::Equals}};
    // A mistyped key in a row stops the test program with its caption, instead of being pressed as
    // some default operator and giving a puzzling display.
    if (!operators.contains(caption))
        qFatal("no calculator key is captioned %s", qPrintable(caption));
    return operators.value(caption);
}

// Presses one key: "0" to "9", ".", "C", "CE", "%", an operator caption, "BS" (Backspace), "x²"
// (Square), "√" (Square Root), or a paste key.
Refusal press(CalcEngine& engine, const QString& key) {
    // The paste keys are tested first because the rest of such a key is free text. The points are
    // swapped here, when the key is pressed, so the separator in force at that moment is used.
    if (key.startsWith(u"paste:"))
        return engine.paste(QString(key.sliced(6)).replace(u'.', numtext::decimalSeparator()));
    if (key.startsWith(u"paste="))
        return engine.paste(key.sliced(6));
    if (key == u"x²")
        return engine.square();
    if (key == u"√")
        return engine.squareRoot();
    // From here on, the keys that return nothing share the Refusal::None at the end, while percent
    // and the operators return their own answer. Whatever matches no branch goes to operatorNamed,
    // which stops the program for an unknown caption.
    if (key == u"BS")
        engine.backspace();
    else if (key.size() == 1 && key[0].isDigit())
        engine.digit(key[0].digitValue());
    else if (key == u".")
        engine.decimalPoint();
    else if (key == u"C")
        engine.clear();
    else if (key == u"CE")
        engine.clearEntry();
    else if (key == u"%")
        return engine.percent();
    else
        return engine.operatorKey(operatorNamed(key));
    return Refusal::None;
}

// What the user sees after a key: the display, and the message of a refused key in brackets.
QString seenAfter(CalcEngine& engine, const QString& key) {
    // The key has to be pressed before the display is read. For a key that was not refused the
    // message is empty, and calctest::seen then gives the display alone.
    const Refusal refusal = press(engine, key);
    return calctest::seen(engine.display(), calculator::refusalMessage(refusal));
}

// A key sequence with the display after each key, for rows too long to write out.
struct Sequence {
    // The two lists run in parallel: displays[i] is what shows after keys[i]. The displays are
    // written with "." and localised later, by keySequences.
    QStringList keys;
    QStringList displays;

    // Adds one key and its display together, so that the lists stay equally long, and returns the
    // sequence so that calls can be chained.
    Sequence& press(const QString& key, const QString& display) {
        keys << key;
        displays << display;
        return *this;
    }
    // Types a new number of digits without a point: "12" shows "1." then "12.".
    Sequence& type(const QString& digits) {
        // Each digit is one key, and its display is the digits so far followed by a point. That
        // holds only where the first digit starts a new number. A number with a point or a sign
        // has to be built with press.
        for (qsizetype i = 0; i < digits.size(); i++)
            press(digits.sliced(i, 1), digits.first(i + 1) + u'.');
        return *this;
    }
};

// Fills the columns "keys" and "displays", which keySequences_data adds before its first row. Both
// lists must have the same length: keySequences walks over the keys and takes the display with the
// same index.
void row(const char* tag, const QStringList& keys, const QStringList& displays) {
    QTest::newRow(tag) << keys << displays;
}
void row(const char* tag, const Sequence& sequence) {
    row(tag, sequence.keys, sequence.displays);
}

// The number 1E+200 as typed. It fits in a double, but multiplied by itself it gives 1E+400,
// beyond the largest double of about 1.8E+308.
const QString oneAndTwoHundredZeros = u'1' + QString(200, u'0');

// Every variable of the engine and its display, for comparing a state before and after a key.
QString stateOf(const CalcEngine& engine) {
    // Reads the variables from one copy of the state, so the text describes a single moment.
    const CalcState state = engine.state();
    // Keeps a typed text apart from a number: an operand typed as "3." and a computed 3 give
    // different descriptions. Seventeen significant digits are enough to tell any two different
    // doubles apart, so a change in the last bit shows too.
    const auto value = [](const CalcValue& v) {
        if (const auto* text = std::get_if<QString>(&v))
            return QStringLiteral("text \"%1\"").arg(*text);
        if (const auto* number = std::get_if<double>(&v))
            return QStringLiteral("number %1").arg(*number, 0, 'g', 17);
        return QStringLiteral("nothing");
    };
    // Each arg call fills the lowest markers still open, so the calls must follow the order of the
    // names in the text. The first fills %1 to %3 at once, and the last fills %7 and %8.
    return QStringLiteral("display \"%1\", Accumulator %2, Operand %3, PointEntered %4, "
                          "OperandCount %5, EntryMode %6, PendingOperator \"%7\", "
                          "ReadoutCopy \"%8\"")
        .arg(engine.display(), value(state.accumulator), value(state.operand))
        .arg(state.pointEntered)
        .arg(state.operandCount)
        .arg(int(state.entryMode))
        .arg(captionOf(state.pendingOperator), state.readoutCopy);
}

// Gives an engine as it stands when the calculator has just opened: load() has run and no key has
// been pressed. The tests start from here instead of from a bare CalcEngine.
CalcEngine loaded() {
    CalcEngine engine;
    engine.load();
    return engine;
}

} // namespace

// Qt Test runs each private slot as a test; a slot with a partner ending in _data runs once for
// each row that partner adds. The data slots are called anew for each of the two separators, so
// they may build rows from the separator in force, as the paste tests do. Every test makes its own
// engine, so no state passes from one row to the next.
class TestCalcEngine : public QObject {
    Q_OBJECT
private slots:
    void opensWithZeroAndTheSeparator();
    void keySequences_data();
    void keySequences();
    void clearLeavesAFreshState_data();
    void clearLeavesAFreshState();
    void reloadingKeepsAccumulatorAndOperand();
    void operandCountStopsAtTheLargestValue();
    void separatorChangedWhileTypingStartsANewNumber();
    void copyGivesTheNumberShown_data();
    void copyGivesTheNumberShown();
    void copyThenPasteKeepsTheValue_data();
    void copyThenPasteKeepsTheValue();
    void copyThenPasteGivesTheSameNumberBack_data();
    void copyThenPasteGivesTheSameNumberBack();
    void pasteWithTheOtherSeparatorSaysWhichToUse_data();
    void pasteWithTheOtherSeparatorSaysWhichToUse();
    void refusedPasteChangesNoVariable_data();
    void refusedPasteChangesNoVariable();
    void randomKeysKeepTheStateSound();
    void tapeLinesOfAChain_data();
    void tapeLinesOfAChain();
};

// Before any key, Accumulator and Operand hold neither a text nor a number, which is what a
// default CalcValue stands for. After C they hold the number 0 instead, as clearLeavesAFreshState
// checks.
void TestCalcEngine::opensWithZeroAndTheSeparator() {
    const CalcEngine engine = loaded();
    QCOMPARE(engine.display(), L("0."));
    QCOMPARE(engine.decimalCaption(), L("."));
    QCOMPARE(engine.state().accumulator, CalcValue());
    QCOMPARE(engine.state().operand, CalcValue());
    QCOMPARE(engine.state().entryMode, EntryMode::NONE);
    QCOMPARE(captionOf(engine.state().pendingOperator), " ");
}

// The expected displays tell an entry from a result. A number being typed carries its separator,
// as in "12.", while a computed whole number has none, as in "15". An operator that only stores
// the first operand leaves it as typed, so "12." after "+" also says that nothing was computed.
void TestCalcEngine::keySequences_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("displays");

    // Number entry.
    row("digits then point and decimals", {"1", "2", "3", ".", "4", "5"},
        {"1.", "12.", "123.", "123.", "123.4", "123.45"});
    // The entry is kept as a text, not as a value, so zeros in front stay visible.
    row("leading zero stays", {"0", "5"}, {"0.", "05."});
    row("point first", {".", "5"}, {"0.", "0.5"});
    // The second point is ignored, not refused: no message follows, and the 5 becomes the first
    // decimal.
    row("second point changes nothing", {"1", ".", ".", "5"}, {"1.", "1.", "1.", "1.5"});
    // As the first key, a minus begins a negative number and shows "-0.". After an operator it
    // shows a lone "-" instead, as the rows with a negative second operand have it.
    row("minus first then digit", {"-", "7"}, {"-0.", "-7."});
    row("minus first then point", {"-", ".", "5"}, {"-0.", "-0.", "-0.5"});
    row("CE replaces the entry", {"1", "2", "CE", "3"}, {"1.", "12.", "0.", "3."});
    row("C clears", {"1", "+", "2", "C"}, {"1.", "1.", "2.", "0."});

    // Operators, left to right.
    row("add", {"1", "2", "+", "3", "="}, {"1.", "12.", "12.", "3.", "15"});
    // Each operator computes what is pending before it takes its place: 2 + 3 gives 5, then 5 × 4
    // gives 20. With precedence the answer would be 14.
    row("no precedence", {"2", "+", "3", "X", "4", "="}, {"2.", "2.", "3.", "5", "4.", "20"});
    // A second "=" does not add the 3 again: the display stays at 15 and does not go on to 18.
    row("repeated equals computes nothing", {"1", "2", "+", "3", "=", "=", "="},
        {"1.", "12.", "12.", "3.", "15", "15", "15"});
    // Right after "=", the minus is an operator: 15 − 4 = 11. After another operator it is the
    // sign of the next number, as in 15 × -2 = -30 further down.
    row("minus after equals subtracts", {"1", "2", "+", "3", "=", "-", "4", "="},
        {"1.", "12.", "12.", "3.", "15", "15", "4.", "11"});
    // There is no second operand, so "=" merely takes the place of the minus. The 8 keeps its
    // point because nothing was computed.
    row("equals replaces a pending minus", {"8", "-", "="}, {"8.", "8.", "8."});
    // Only the last operator counts: 7 × 2 = 14, not 7 + 2 = 9.
    row("second operator replaces the first", {"7", "+", "X", "2", "="},
        {"7.", "7.", "7.", "2.", "14"});
    // With "=" pending, the 3 replaces the 5 instead of being combined with it. It is then shown
    // as a result, without its point.
    row("equals pending makes the next operand the result", {"5", "=", "3", "+"},
        {"5.", "5.", "3.", "3"});
    row("negative first operand", {"-", "5", "X", "3", "="}, {"-0.", "-5.", "-5.", "3.", "-15"});
    row("second minus before the first number", {"-", "-", "5"}, {"-0.", "-0.", "-5."});
    row("negative second operand", {"1", "2", "+", "-", "5", "="},
        {"1.", "12.", "12.", "-", "-5.", "7"});
    row("negative operand after a result", {"1", "2", "+", "3", "X", "-", "2", "="},
        {"1.", "12.", "12.", "3.", "15", "-", "-2.", "-30"});
    row("subtract", {"9", "-", "1", "2", "="}, {"9.", "9.", "1.", "12.", "-3"});
    row("divide", {"1", "/", "4", "="}, {"1.", "1.", "4.", "0.25"});
    // A double holds more digits than this; the display rounds a result to fifteen significant
    // ones.
    row("a third to fifteen digits", {"1", "/", "3", "="}, {"1.", "1.", "3.", "0.333333333333333"});
    // The exact product is 9999999800000001, which has sixteen digits. Rounded to fifteen, its
    // last digit is lost, and the exponent form drops the zeros at the end.
    row("large result in exponent form",
        {"9", "9", "9", "9", "9", "9", "9", "9", "X", "9", "9", "9", "9", "9", "9", "9", "9", "="},
        {"9.", "99.", "999.", "9999.", "99999.", "999999.", "9999999.", "99999999.", "99999999.",
         "9.", "99.", "999.", "9999.", "99999.", "999999.", "9999999.", "99999999.",
         "9.9999998E+15"});

    // Division by zero.
    row("divide by zero", {"5", "/", "0", "="}, {"5.", "5.", "0.", "5." + divideByZero});
    // The "+" sets off the refused division but still becomes the pending operator. The 5 is kept
    // as first operand and the 0 is dropped, so the end is 5 + 3 = 8.
    row("calculation goes on after a refused division", {"5", "/", "0", "+", "3", "="},
        {"5.", "5.", "0.", "5." + divideByZero, "3.", "8"});
    // This row and the ones after it check that the divisor is judged by its value and not by its
    // text: "0.0", "00." and "-0." are zero as well.
    row("zero typed with a point and a decimal", {"5", "/", "0", ".", "0", "="},
        {"5.", "5.", "0.", "0.", "0.0", "5." + divideByZero});
    row("zero typed twice", {"5", "/", "0", "0", "="},
        {"5.", "5.", "0.", "00.", "5." + divideByZero});
    row("negative zero", {"5", "/", "-", ".", "="}, {"5.", "5.", "-", "-0.", "5." + divideByZero});
    row("zero typed after CE", {"5", "/", "1", "CE", "0", "="},
        {"5.", "5.", "1.", "0.", "0.", "5." + divideByZero});
    // The kept operand is the computed 6, shown without a point, unlike the typed "5." in the rows
    // above.
    row("refused division keeps a computed result", {"2", "X", "3", "/", "0", "="},
        {"2.", "2.", "3.", "6", "0.", "6" + divideByZero});

    // Percent.
    row("percent of a number", {"5", "0", "%"}, {"5.", "50.", "0.5"});
    row("percent as first operand", {"5", "0", "%", "+", "2", "="},
        {"5.", "50.", "0.5", "0.5", "2.", "2.5"});
    // The percent key turns 10 into 0.1 at once, and "=" then gives 200 × 0.1 = 20.
    row("percent of the first operand multiplies", {"2", "0", "0", "X", "1", "0", "%", "="},
        {"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "20"});
    // The plus does not survive the percent key: the answer is 200 × 0.1 = 20, neither 200.1 nor
    // 220.
    row("percent replaces a pending plus", {"2", "0", "0", "+", "1", "0", "%", "="},
        {"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "20"});
    // C leaves the number 0 in Accumulator, and that is what the operand typed after the percent
    // key multiplies: 0 × 2 = 0, not 0.5 × 2 = 1.
    row("percent after C multiplies with zero", {"C", "5", "0", "%", "2", "="},
        {"0.", "5.", "50.", "0.5", "2.", "0"});
    // After a percent the minus is taken as a sign, so this is 0.5 × -2 = -1 and not 0.5 − 2 =
    // -1.5.
    row("minus after percent starts a negative number", {"5", "0", "%", "-", "2", "="},
        {"5.", "50.", "0.5", "-", "-2.", "-1"});
    // CE drops the 3 but keeps the 12 and the pending plus: 12 + 4 = 16.
    row("CE then digit keeps the calculation", {"1", "2", "+", "3", "CE", "4", "="},
        {"1.", "12.", "12.", "3.", "0.", "4.", "16"});
    // Here the zero that CE shows is taken as an operand and the 12 no longer counts: the end is 0
    // + 4 = 4, not 16.
    row("operator after CE takes the zero", {"1", "2", "+", "3", "CE", "+", "4", "="},
        {"1.", "12.", "12.", "3.", "0.", "0.", "4.", "4"});
    // The second percent gives 0.1 / 100 = 0.001. From then on numbers can be typed, but operators
    // leave them as they are: 5 + 1 = ends at "1.". After C, 2 + 3 gives 5 again.
    row("second percent stops the calculator until C",
        {"2", "0", "0", "X", "1", "0", "%", "%", "=", "5", "+", "1", "=", "C", "2", "+", "3", "="},
        {"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "0.001", "0.001", "5.", "5.", "1.", "1.",
         "0.", "2.", "2.", "3.", "5"});
    row("number after percent stops the calculator",
        {"2", "0", "0", "X", "1", "0", "%", "5", "+", "1", "="},
        {"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "5.", "5.", "1.", "1."});

    // A lone minus counts as zero.
    row("second minus after an operator", {"1", "2", "+", "-", "-", "5", "="},
        {"1.", "12.", "12.", "-", "-", "-5.", "-5"});
    // The 3 still takes the sign that was waiting, and the 12 no longer counts: the answer is -3,
    // where 12 × -3 would be -36.
    row("operator while a minus waits", {"1", "2", "+", "-", "X", "3", "="},
        {"1.", "12.", "12.", "-", "-", "-3.", "-3"});
    // The zero is shown as a result, "0" without a point, since the percent key computed it.
    row("percent of a lone minus", {"1", "2", "+", "-", "%", "="},
        {"1.", "12.", "12.", "-", "0", "0"});
    // The second minus makes the lone "-" the first operand, and the third key's sign goes to the
    // 0. The refusal shows that operand as it stood, so "-" can be on the display with no sign
    // waiting. randomKeysKeepTheStateSound allows for this case.
    row("refused division shows the lone minus it kept", {"1", "/", "-", "-", "0", "=", "5", "+"},
        {"1.", "1.", "-", "-", "-0.", "-" + divideByZero, "5.", "5"});

    // Results beyond the range of a double are refused; the calculation goes on.
    row("product too large keeps the typed first operand",
        Sequence()
            .type(oneAndTwoHundredZeros)
            .press("X", oneAndTwoHundredZeros + u'.')
            .type(oneAndTwoHundredZeros)
            .press("=", oneAndTwoHundredZeros + u'.' + tooLarge)
            .press("+", oneAndTwoHundredZeros + u'.')
            .type("5")
            .press("=", "1E+200"));
    // Multiplying by 1 first turns the operand into a computed number, so the refusal shows
    // "1E+200". In the row above the operand is still the typed text and is shown with all its
    // digits.
    row("product too large keeps a computed result", Sequence()
                                                         .type(oneAndTwoHundredZeros)
                                                         .press("X", oneAndTwoHundredZeros + u'.')
                                                         .type("1")
                                                         .press("X", "1E+200")
                                                         .type(oneAndTwoHundredZeros)
                                                         .press("=", "1E+200" + tooLarge));
    // Four hundred nines come to about 1E+400. The entry itself is beyond a double, so the percent
    // key is refused even before its division by 100 could matter.
    const QString fourHundredNines(400, u'9');
    row("percent of a number too large to read",
        Sequence().type(fourHundredNines).press("%", fourHundredNines + u'.' + tooLarge));

    // Results and operands too small for a double to hold with 15 digits are refused too.
    const QString tenToMinus200 = "0." + QString(199, u'0') + u'1';
    // Written out, 1E-n has n − 1 zeros between the point and the 1, hence 299 zeros for 1E-300.
    const QString tenToMinus300 = "0." + QString(299, u'0') + u'1';
    const QString tenToMinus307 = "0." + QString(306, u'0') + u'1';
    // The product is 1E-400, which a double can hold only as zero. Afterwards the first operand is
    // still there: 1E-200 × 5 = 5E-200.
    row("product that would underflow to zero", Sequence()
                                                    .press(paste("1E-200"), tenToMinus200)
                                                    .press("X", tenToMinus200)
                                                    .press(paste("1E-200"), tenToMinus200)
                                                    .press("=", tenToMinus200 + resultTooSmall)
                                                    .press("X", tenToMinus200)
                                                    .type("5")
                                                    .press("=", "5E-200"));
    // The quotient is 1E-310. A double can hold it, but below the smallest normal double, about
    // 2.2E-308, with fewer correct digits than the display shows.
    row("quotient below the smallest normal double",
        Sequence()
            .press(paste("1E-300"), tenToMinus300)
            .press("/", tenToMinus300)
            .press(paste("1E+10"), "10000000000.")
            .press("=", tenToMinus300 + resultTooSmall));
    // The entry 1E-307 is still a normal double; divided by 100 it is 1E-309, which is not.
    row("percent below the smallest normal double",
        Sequence()
            .press(paste("1E-307"), tenToMinus307)
            .press("%", tenToMinus307 + resultTooSmall));
    // Built key by key because Sequence::type handles only digits without a point. Every zero
    // typed after the point shows at once.
    Sequence typedTiny;
    typedTiny.press(".", "0.");
    for (int zeros = 1; zeros <= 400; zeros++)
        typedTiny.press("0", "0." + QString(zeros, u'0'));
    const QString tiny = "0." + QString(400, u'0') + u'1';
    // The number is 1E-401. "+" gives no message, as it only stores the first operand; the refusal
    // comes with "=", when the text has to be turned into a number.
    row("typed number too small to compute exactly",
        typedTiny.press("1", tiny).press("+", tiny).type("1").press("=", tiny + operandTooSmall));

    // Backspace takes back what was typed of the number being entered, and nothing else.
    row("backspace takes back digits", {"1", "2", "3", "BS", "BS", "4"},
        {"1.", "12.", "123.", "12.", "1.", "14."});
    // Taking back both decimals leaves the point in force, so the 7 becomes a decimal: "12.7". One
    // more Backspace would take back the point as well, as the next rows show.
    row("backspace takes back decimals", {"1", "2", ".", "2", "5", "BS", "BS", "7"},
        {"1.", "12.", "12.", "12.2", "12.25", "12.2", "12.", "12.7"});
    // The display is "12." both before and after the point is taken back, so only the next digit
    // shows the difference: it joins the whole part, "123.".
    row("backspace takes back the point just pressed", {"1", "2", ".", "BS", "3"},
        {"1.", "12.", "12.", "12.", "123."});
    // The first Backspace takes the 5 and the second the point. Both leave "1.", and the 2 then
    // makes "12.".
    row("backspace after the decimals takes back the point", {"1", ".", "5", "BS", "BS", "2"},
        {"1.", "1.", "1.5", "1.", "1.", "12."});
    // Taking back the last digit takes back the whole entry: the state it was typed from returns.
    row("backspace on every digit leaves a fresh window", {"C", "1", "3", "BS", "BS", "4"},
        {"0.", "1.", "13.", "1.", "0.", "4."});
    // The minus of a first number cannot be taken back with Backspace: "-0." stays however often
    // the key is pressed, and the 7 is negative.
    row("backspace on every digit of a negative number keeps its minus",
        {"-", "5", "BS", "BS", "BS", "7"}, {"-0.", "-5.", "-0.", "-0.", "-0.", "-7."});
    // The 9 is back on the display as first operand, with no second one. "=" therefore computes
    // nothing and leaves "9." as typed.
    row("backspace on the only digit brings back the first operand", {"9", "+", "7", "BS", "="},
        {"9.", "9.", "7.", "9.", "9."});
    // With its only digit gone, "-0." is again just a begun negative number. X changes nothing,
    // and the 3 continues it as "-3.".
    row("backspace on the only digit of a negative first number", {"-", "7", "BS", "X", "3", "="},
        {"-0.", "-7.", "-0.", "-0.", "-3.", "-3."});
    // The display goes back to the lone "-" and not to the 2, so the 7 is negative: 2 + -7 = -5.
    row("backspace on a negative second operand brings back its minus",
        {"2", "+", "-", "5", "BS", "7", "="}, {"2.", "2.", "-", "-5.", "-", "-7.", "-5"});
    // The result 5 comes back as a result, without a point, and can be reckoned with: 5 + 1 = 6.
    row("backspace on a number typed after a result brings back the result",
        {"2", "+", "3", "=", "4", "BS", "+", "1", "="},
        {"2.", "2.", "3.", "5", "4.", "5", "5", "1.", "6"});
    row("backspace on a lone point and its zero", {".", "BS", "BS", "7"}, {"0.", "0.", "0.", "7."});
    row("backspace on every digit after CE", {"5", "CE", "3", "BS", "4"},
        {"5.", "0.", "3.", "0.", "4."});
    // One digit is left of the second operand: 2 + -1 = 1.
    row("backspace in a negative second operand", {"2", "+", "-", "1", "5", "BS", "="},
        {"2.", "2.", "-", "-1.", "-15.", "-1.", "1"});
    row("backspace in the second operand", {"1", "2", "+", "3", "4", "BS", "="},
        {"1.", "12.", "12.", "3.", "34.", "3.", "15"});
    // The 12 on the display is already the stored first operand, so Backspace must not shorten it:
    // 12 + 3 = 15.
    row("backspace right after an operator changes nothing", {"1", "2", "+", "BS", "3", "="},
        {"1.", "12.", "12.", "12.", "3.", "15"});
    row("backspace on a result changes nothing", {"2", "+", "3", "=", "BS", "+", "1", "="},
        {"2.", "2.", "3.", "5", "5", "5", "1.", "6"});
    row("backspace on a percent changes nothing", {"5", "0", "%", "BS"},
        {"5.", "50.", "0.5", "0.5"});
    row("backspace on a fresh window changes nothing", {"BS", "5"}, {"0.", "5."});
    row("backspace after CE changes nothing", {"5", "CE", "BS", "3"}, {"5.", "0.", "0.", "3."});
    // The sign is kept, and the 5 is negative: 1 + -5 = -4.
    row("backspace on a waiting minus changes nothing", {"1", "+", "-", "BS", "5", "="},
        {"1.", "1.", "-", "-", "-5.", "-4"});
    row("backspace on a refused division changes nothing", {"5", "/", "0", "=", "BS"},
        {"5.", "5.", "0.", "5." + divideByZero, "5."});

    // Square and Square Root act on the display's number as an entry, shown as typed ("25."); the
    // pending operator stays.
    row("square of a typed number", {"1", "2", "x²"}, {"1.", "12.", "144."});
    // The pending minus survives both the square of 1.4 and the typing before it: 25 − 1.96 =
    // 23.04, whose root is 4.8. The result of "=" has no point of its own, while "25." is shown as
    // an entry.
    row("the ladder: a leg from the hypotenuse", {"5", "x²", "-", "1", ".", "4", "x²", "=", "√"},
        {"5.", "25.", "25.", "1.", "1.", "1.4", "1.96", "23.04", "4.8"});
    row("square root then an operator takes it as an operand", {"1", "6", "√", "+", "1", "="},
        {"1.", "16.", "4.", "4.", "1.", "5"});
    // Only the 3 is squared, and the plus waits: 2 + 9 = 11.
    row("square of the second operand keeps the pending operator", {"2", "+", "3", "x²", "="},
        {"2.", "2.", "3.", "9.", "11"});
    // The root looks like an entry but cannot be extended: the 7 replaces "3." and does not make
    // "37.".
    row("digit after a square root starts a new number", {"9", "√", "7", "+", "1", "="},
        {"9.", "3.", "7.", "7.", "1.", "8"});
    row("point after a square starts a new number", {"3", "x²", ".", "5"},
        {"3.", "9.", "0.", "0.5"});
    row("backspace on a square changes nothing", {"3", "x²", "BS"}, {"3.", "9.", "9."});
    // The "+" shows "25" without a point because "=" is still pending, which makes the squared
    // number the result, as in the row "equals pending makes the next operand the result".
    row("square of a result", {"2", "+", "3", "=", "x²", "+", "1", "="},
        {"2.", "2.", "3.", "5", "25.", "25", "1.", "26"});
    row("square of a negative number", {"-", "3", "x²"}, {"-0.", "-3.", "9."});
    row("square of a waiting minus is zero", {"5", "+", "-", "x²", "="},
        {"5.", "5.", "-", "0.", "5"});
    row("square root of a decimal", {".", "2", "5", "√"}, {"0.", "0.2", "0.25", "0.5"});
    // The refused key leaves -4 as the entry, and it still serves as an operand: -4 + 6 = 2.
    row("square root of a negative number is refused", {"-", "4", "√", "+", "6", "="},
        {"-0.", "-4.", "-4." + negativeRoot, "-4.", "6.", "2"});
    row("square root of zero", {"√"}, {"0."});
    row("square root of a waiting minus, pasted over and taken back",
        {"2", "X", "-", "√", paste("0"), "BS", "="}, {"2.", "2.", "-", "0.", "0.", "0.", "0."});
    // As an entry the value is written out in digits. A computed result this small would be shown
    // in exponent form, like 1.25E-06 in the rows for Copy.
    row("square of a small number is written out", {paste("0.001"), "x²"}, {"0.001", "0.000001"});
    row("square too large is refused",
        Sequence()
            .press(paste("1E+200"), "1" + QString(200, u'0') + u'.')
            .press("x²", "1" + QString(200, u'0') + u'.' + tooLarge));

    // Paste enters a number as if it had been typed.
    row("paste a whole number", {paste("42"), "+", "1", "="}, {"42.", "42.", "1.", "43"});
    row("paste a decimal", {paste("12.5"), "X", "2", "="}, {"12.5", "12.5", "2.", "25"});
    row("paste a negative number", {paste("-7"), "+", "2", "="}, {"-7.", "-7.", "2.", "-5"});
    row("paste with surrounding white space", {paste("  3.25 \n"), "+", "1", "="},
        {"3.25", "3.25", "1.", "4.25"});
    row("paste a leading point", {paste(".5"), "+", "1", "="}, {"0.5", "0.5", "1.", "1.5"});
    row("paste a negative leading point", {paste("-.5")}, {"-0.5"});
    // A point at the end counts as pressed, so the 3 becomes a decimal instead of making "53.".
    row("paste a trailing point then a digit", {paste("5."), "3"}, {"5.", "5.3"});
    // No exponent has to be written out here, so the zeros stay as they are. With an exponent they
    // go: "000.0125e2" further down gives "1.25".
    row("paste keeps leading zeros as typed", {paste("007"), "="}, {"007.", "007."});
    row("paste then digits extend it", {paste("12"), "3", ".", "4"},
        {"12.", "123.", "123.", "123.4"});
    // A pasted number is taken back in the same steps as a typed one: the 5, then the point, which
    // leaves the display at "12.", then the 2.
    row("paste then backspace", {paste("12.5"), "BS", "BS", "BS"}, {"12.5", "12.", "12.", "1."});
    row("paste then backspace on every digit", {"2", "+", paste("-3"), "BS", "4", "="},
        {"2.", "2.", "-3.", "2.", "4.", "6"});
    row("paste replaces the number being typed", {"9", paste("12"), "+", "1", "="},
        {"9.", "12.", "12.", "1.", "13"});
    row("paste after an operator", {"2", "+", paste("3"), "="}, {"2.", "2.", "3.", "5"});
    row("paste after a result starts a new number", {"2", "+", "3", "=", paste("4"), "+", "1", "="},
        {"2.", "2.", "3.", "5", "4.", "4", "1.", "5"});
    // The waiting sign applies to the pasted 3: 2 + -3 = -1.
    row("paste after a waiting minus is negative", {"2", "+", "-", paste("3"), "="},
        {"2.", "2.", "-", "-3.", "-1"});
    // The two signs do not cancel: the number stays -3 whether or not a minus was waiting.
    row("paste of a negative after a waiting minus", {"2", "+", "-", paste("-3"), "="},
        {"2.", "2.", "-", "-3.", "-1"});
    // The boxes' grammar: a plus sign, either letter for the exponent, any exponent digits.
    row("paste a plus sign", {paste("+5"), "+", "1", "="}, {"5.", "5.", "1.", "6"});
    row("paste a lower-case exponent", {paste("1e5")}, {"100000."});
    row("paste an exponent without a sign", {paste("1E5")}, {"100000."});
    row("paste an exponent of many digits", {paste("1E+0005")}, {"100000."});
    row("paste an exponent after many digits", {paste("12E+05")}, {"1200000."});
    row("paste an exponent after a fraction", {paste("2.5E3"), "+", "1", "="},
        {"2500.", "2500.", "1.", "2501"});
    row("paste an exponent after leading zeros", {paste("000.0125e2")}, {"1.25"});
    row("paste a lower-case exponent at the top of the range",
        Sequence().press(paste("1e308"), u'1' + QString(308, u'0') + u'.'));
    // An exponent is written out in digits on entry, since an entry can be extended or taken back
    // digit by digit. After the multiplication the same value is a result and is shown with its
    // exponent again.
    row("paste a large exponent form", {paste("9.9999998E+15"), "X", "1", "="},
        {"9999999800000000.", "9999999800000000.", "1.", "9.9999998E+15"});
    row("paste a small exponent form", {paste("-1.5E-07"), "+", "0", "="},
        {"-0.00000015", "-0.00000015", "0.", "-1.5E-07"});
    row("paste a whole exponent form", {paste("1E+20"), "/", "4", "="},
        {"100000000000000000000.", "100000000000000000000.", "4.", "2.5E+19"});
    // Fifteen digits and 294 zeros make the 309 digits of a number with exponent 308. This is the
    // largest fifteen-digit value within a double: the next one, ending in 232, is already beyond
    // it.
    row("paste the largest shown value",
        Sequence()
            .press(paste("1.79769313486231E+308"), "179769313486231" + QString(294, u'0') + u'.')
            .press("/", "179769313486231" + QString(294, u'0') + u'.')
            .type("1")
            .press("=", "1.79769313486231E+308"));
    row("paste a hundred characters",
        Sequence()
            .press(paste(QString(49, u' ') + "1" + QString(50, u' ')), "1.")
            .press("+", "1."));
    // An empty text is no refusal: no message shows and the 2 continues the 1. White space alone
    // is refused, as a later row has it.
    row("empty paste changes nothing", {"1", pasteAsIs(""), "2"}, {"1.", "1.", "12."});

    // Anything else is refused, and the number being typed goes on.
    row("paste of letters", {"1", pasteAsIs("abc"), "2"}, {"1.", "1." + notANumber, "12."});
    row("paste of a number and letters", {"1", paste("12kg"), "2"},
        {"1.", "1." + notANumber, "12."});
    // Pasted as it stands, since neither separator makes it a number. The general message is
    // expected because seenAfter hands refusalMessage no text; with the text, the message would
    // say how to write the number.
    row("paste of digit groups", {"1", pasteAsIs("1,234.5"), "2"},
        {"1.", "1." + notANumber, "12."});
    row("paste of two points", {"1", paste("1.2.3"), "2"}, {"1.", "1." + notANumber, "12."});
    row("paste of a point and a comma", {"1", pasteAsIs("1.2,3"), "2"},
        {"1.", "1." + notANumber, "12."});
    row("paste of two minus signs", {"1", paste("--5")}, {"1.", "1." + notANumber});
    row("paste of a lone minus", {"1", paste("-")}, {"1.", "1." + notANumber});
    row("paste of a lone point", {"1", paste(".")}, {"1.", "1." + notANumber});
    row("paste of white space only", {"1", paste("   ")}, {"1.", "1." + notANumber});
    row("paste of a space inside", {"1", paste("1 2")}, {"1.", "1." + notANumber});
    row("paste of a plus and a minus", {"1", paste("+-5")}, {"1.", "1." + notANumber});
    row("paste of an exponent without digits", {"1", paste("1E+")}, {"1.", "1." + notANumber});
    // The exponent alone does not decide: 1E+308 is accepted above, while 2E+308 is past the
    // largest double of about 1.8E+308.
    row("paste beyond the range of a double", {"1", paste("2E+308")},
        {"1.", "1." + clipboardTooLarge});
    row("paste of a value too small for a double", {"1", paste("1E-400")},
        {"1.", "1." + clipboardTooSmall});
    // A double can hold 1e-320, but only with a few correct digits, so it is refused like a value
    // that would become zero.
    row("paste of a value below the smallest normal double", {"1", paste("1e-320")},
        {"1.", "1." + clipboardTooSmall});
    // The value is just under 0.78 and fits in a double; only the length is at fault, two
    // characters above longestEntry.
    row("paste of a number longer than the display takes",
        {"1", paste("0." + QString(CalcEngine::longestEntry, u'7'))},
        {"1.", "1." + clipboardTooLong});
    // Without the leading "0." the same sevens are a whole number beyond a double's range, and the
    // message names the size, not the length.
    row("paste of a whole number too long to fit in a double",
        {"1", paste(QString(CalcEngine::longestEntry, u'7'))}, {"1.", "1." + clipboardTooLarge});
    // The length that counts is that of the number written out: "0.", then 199 zeros, then 801
    // digits, 1002 characters in all.
    row("paste of a number written out longer than the display takes",
        {"1", paste("1." + QString(800, u'2') + "E-200")}, {"1.", "1." + clipboardTooLong});
    // The text has 1300 characters, of which 300 are digits. White space around the number does
    // not count towards its length, and the Backspace shows that none of it got into the entry.
    row("paste of a long number with white space around it",
        Sequence()
            .press(paste(QString(500, u' ') + QString(300, u'3') + QString(500, u'\n')),
                   QString(300, u'3') + u'.')
            .press("BS", QString(299, u'3') + u'.'));
    // The sign still waits after the refusal: 2 + -3 = -1.
    row("refused paste keeps a waiting minus", {"2", "+", "-", paste("x"), "3", "="},
        {"2.", "2.", "-", "-" + notANumber, "-3.", "-1"});
    row("refused paste keeps a result", {"2", "+", "3", "=", paste("x"), "+", "1", "="},
        {"2.", "2.", "3.", "5", "5" + notANumber, "5", "1.", "6"});
}

// Collects the displays of the whole sequence and compares the lists once at the end, so a failure
// names the first index where they differ, which is the index of the key. The expected displays
// are localised here and not in the rows.
void TestCalcEngine::keySequences() {
    QFETCH(QStringList, keys);
    QFETCH(QStringList, displays);
    CalcEngine engine = loaded();
    QStringList seen;
    QStringList expected;
    for (qsizetype i = 0; i < keys.size(); i++) {
        seen << seenAfter(engine, keys[i]);
        expected << localised(displays[i]);
    }
    QCOMPARE(seen, expected);
}

// A line uses the signs ×, ÷ and − for the operators, while a negative number keeps the plain "-"
// of the display, as in "9 − 12 = -3". A comparison fails if the two are mixed up.
void TestCalcEngine::tapeLinesOfAChain_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("tape");
    const QString rule = QStringLiteral("----");
    QTest::newRow("left to right, no precedence")
        << QStringList{"2", "+", "3", "X", "4", "="} << QStringList{"2 + 3 = 5", "5 × 4 = 20"};
    QTest::newRow("subtract and divide") << QStringList{"9", "-", "1", "2", "/", "4", "="}
                                         << QStringList{"9 − 12 = -3", "-3 ÷ 4 = -0.75"};
    // Parentheses keep the operator and the sign apart. A negative first operand has none, as in
    // "-3 ÷ 4" above.
    QTest::newRow("negative second operand in parentheses")
        << QStringList{"5", "-", "-", "2", "="} << QStringList{"5 − (-2) = 7"};
    QTest::newRow("percent, then its product")
        << QStringList{"2", "0", "0", "+", "1", "0", "%", "="}
        << QStringList{"10% = 0.1", "200 × 0.1 = 20"};
    // A refused operation has a colon and the reason in place of "=" and a result.
    // tapeLinesOfAChain relies on that colon to know that no result may come with the line.
    QTest::newRow("refused division, and the chain goes on")
        << QStringList{"7", "/", "0", "+", "3", "="}
        << QStringList{"7 ÷ 0: can't divide by zero", "7 + 3 = 10"};
    QTest::newRow("a rule for C") << QStringList{"2", "X", "3", "=", "C", "1", "+", "1", "="}
                                  << QStringList{"2 × 3 = 6", rule, "1 + 1 = 2"};
    // Neither "=" nor "+" has two operands to compute with here, so the tape stays empty.
    QTest::newRow("equals pending adds nothing")
        << QStringList{"5", "=", "3", "+"} << QStringList{};
    QTest::newRow("the ladder") << QStringList{"5", "x²", "-", "1", ".", "4", "x²", "=", "√"}
                                << QStringList{"5² = 25", "1.4² = 1.96", "25 − 1.96 = 23.04",
                                               "√23.04 = 4.8"};
    QTest::newRow("square of a negative number")
        << QStringList{"-", "3", "x²"} << QStringList{"(-3)² = 9"};
    QTest::newRow("square of a lone minus is zero squared")
        << QStringList{"-", "x²"} << QStringList{"0² = 0"};
    QTest::newRow("square of a waiting minus after an operator")
        << QStringList{"5", "+", "-", "x²"} << QStringList{"0² = 0"};
    QTest::newRow("square root of a lone minus") << QStringList{"-", "√"} << QStringList{"√0 = 0"};
    QTest::newRow("square root of a negative number")
        << QStringList{"-", "4", "√"}
        << QStringList{"√(-4): can't take the square root of a negative number"};
}

// The tape lines, with "." for the separator in the rows, and "----" for the rule.
void TestCalcEngine::tapeLinesOfAChain() {
    // The tape is taken after every key, and the expected list holds each line once, so lines
    // already taken must not be handed out again.
    QFETCH(QStringList, keys);
    QFETCH(QStringList, tape);
    CalcEngine engine = loaded();
    QStringList seen;
    QStringList results;
    for (const QString& key : keys) {
        press(engine, key);
        for (const calculator::TapeLine& line : engine.takeTape()) {
            seen << (line.rule ? QStringLiteral("----") : line.text);
            // A line that computed gives its result, and a refused one gives none.
            QCOMPARE(line.result.has_value(), !line.rule && !line.text.contains(u':'));
            // The number that comes with a line must be the one printed in it, so it is formatted
            // and compared with what follows the last "=": for "5² = 25" that is "25".
            if (line.result)
                QCOMPARE(numtext::toText(*line.result).value(),
                         line.text.section(u'=', -1).trimmed());
        }
    }
    QStringList expected;
    for (const QString& line : tape)
        expected << QString(line).replace(u'.', numtext::decimalSeparator());
    QCOMPARE(seen, expected);
}

// Each row leaves the engine in a different condition that C has to undo, among them a refusal and
// the standstill after two percent keys.
void TestCalcEngine::clearLeavesAFreshState_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("nothing pressed") << QStringList{};
    QTest::newRow("typing a decimal") << QStringList{"1", ".", "5"};
    QTest::newRow("minus sign waiting") << QStringList{"1", "+", "-"};
    QTest::newRow("after a result") << QStringList{"2", "+", "3", "="};
    QTest::newRow("after a refused division") << QStringList{"5", "/", "0", "="};
    QTest::newRow("stopped by two percent keys") << QStringList{"2", "X", "1", "%", "%", "3", "+"};
}

void TestCalcEngine::clearLeavesAFreshState() {
    QFETCH(QStringList, keys);
    CalcEngine engine = loaded();
    for (const QString& key : keys)
        press(engine, key);
    // The variables are checked directly, since the display alone would not show a leftover
    // operator or count. The sum 2 + 3 at the end shows that the engine also computes again.
    engine.clear();
    QCOMPARE(engine.display(), L("0."));
    QCOMPARE(engine.state().accumulator, CalcValue(0.0));
    QCOMPARE(engine.state().operand, CalcValue(0.0));
    QCOMPARE(engine.state().pointEntered, false);
    QCOMPARE(engine.state().operandCount, 0);
    QCOMPARE(engine.state().entryMode, EntryMode::NONE);
    QCOMPARE(engine.state().pendingOperator, Operator::None);
    QStringList seen;
    for (const QString key : {"2", "+", "3", "="})
        seen << seenAfter(engine, key);
    QCOMPARE(seen, QStringList({L("2."), L("2."), L("3."), "5"}));
}

// Unlike clear(), load() resets the display but leaves the result 10 and the last operand in
// place. The operand is still the text as typed, hence L("3.") and not the number 3.
void TestCalcEngine::reloadingKeepsAccumulatorAndOperand() {
    CalcEngine engine = loaded();
    for (const QString key : {"7", "+", "3", "="})
        press(engine, key);
    engine.load();
    QCOMPARE(engine.display(), L("0."));
    QCOMPARE(engine.state().accumulator, CalcValue(10.0));
    QCOMPARE(engine.state().operand, CalcValue(L("3.")));
    QCOMPARE(engine.state().readoutCopy, L("3."));
    // The percent key leaves Accumulator as it was: the next operand multiplies it.
    QStringList seen;
    // The percent of the displayed 0 is "0", and the next operand then multiplies the kept 10: 10
    // × 4 = 40.
    for (const QString key : {"%", "4", "="})
        seen << seenAfter(engine, key);
    QCOMPARE(seen, QStringList({"0", L("4."), "40"}));
}

// Two percent keys bring the calculator to its standstill. Each round then enters one more
// operand, often enough for the count to reach its limit and be held there.
void TestCalcEngine::operandCountStopsAtTheLargestValue() {
    CalcEngine engine = loaded();
    for (const QString key : {"2", "X", "1", "%", "%"})
        press(engine, key);
    for (int i = 0; i < 70000; i++) {
        press(engine, "1");
        press(engine, "+");
    }
    QCOMPARE(engine.state().operandCount, CalcEngine::largestOperandCount);
    // Still nothing is computed: the count did not wrap round to small values.
    QStringList seen;
    // If the count had started again from a small value, "=" would show 9. It shows the typed 5
    // unchanged.
    for (const QString key : {"4", "+", "5", "="})
        seen << seenAfter(engine, key);
    QCOMPARE(seen, QStringList({L("4."), L("4."), L("5."), L("5.")}));
}

// Changes the default locale in the middle of a number. The text "12" with the old separator
// cannot be continued with the new one, so the 3 starts a new number and the sum is 34 + 5 = 39,
// not 1239.
void TestCalcEngine::separatorChangedWhileTypingStartsANewNumber() {
    const QLocale before;
    // Picks whichever locale has the other separator, so that the change is a real one in both
    // runs.
    const QLocale other = numtext::decimalSeparator() == u"."
                              ? QLocale(QLocale::German, QLocale::Germany)
                              : QLocale(QLocale::English, QLocale::UnitedStates);
    CalcEngine engine = loaded();
    QStringList seen;
    for (const QString key : {"1", "2"})
        seen << seenAfter(engine, key);
    QLocale::setDefault(other);
    for (const QString key : {"3", "4", "+", "5", "="})
        seen << seenAfter(engine, key);
    // The locale is put back before the comparison because a failing QCOMPARE leaves the function
    // at once, and the tests after it would run with the wrong separator.
    QLocale::setDefault(before);
    const QString was = before.decimalPoint();
    const QString now = other.decimalPoint();
    QCOMPARE(seen, QStringList({"1" + was, "12" + was, "3" + now, "34" + now, "34" + now, "5" + now,
                                "39"}));
}

// Copy leaves off a separator at the end, so "42." is copied as "42", but otherwise keeps the
// digits as typed: "1.50" and "05" stay.
void TestCalcEngine::copyGivesTheNumberShown_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("copied");
    QTest::newRow("fresh window") << QStringList{} << "0";
    QTest::newRow("whole number being typed") << QStringList{"4", "2"} << "42";
    QTest::newRow("point just pressed") << QStringList{"4", "2", "."} << "42";
    QTest::newRow("decimals being typed") << QStringList{"1", ".", "5", "0"} << "1.50";
    QTest::newRow("leading zero as typed") << QStringList{"0", "5"} << "05";
    // On a fresh window the minus shows "-0.", and the copy is "-0". The lone "-" shown after an
    // operator is no number, and "0" is copied for it.
    QTest::newRow("negative zero") << QStringList{"-"} << "-0";
    QTest::newRow("negative number being typed") << QStringList{"-", "7"} << "-7";
    QTest::newRow("lone minus counts as zero") << QStringList{"1", "+", "-"} << "0";
    QTest::newRow("result") << QStringList{"1", "/", "4", "="} << "0.25";
    QTest::newRow("whole result") << QStringList{"2", "-", "5", "="} << "-3";
    QTest::newRow("result in exponent form")
        << QStringList{"9", "9", "9", "9", "9", "9", "9", "9", "X",
                       "9", "9", "9", "9", "9", "9", "9", "9", "="}
        << "9.9999998E+15";
    QTest::newRow("small result in exponent form")
        << QStringList{"1", "/", "8", "0", "0", "0", "0", "0", "="} << "1.25E-06";
    QTest::newRow("operand kept by a refused division") << QStringList{"5", "/", "0", "="} << "5";
}

void TestCalcEngine::copyGivesTheNumberShown() {
    QFETCH(QStringList, keys);
    QFETCH(QString, copied);
    CalcEngine engine = loaded();
    for (const QString& key : keys)
        press(engine, key);
    // Kept to check that copying is a pure reading: the display afterwards must be the same,
    // including the separator that the copy leaves off.
    const QString display = engine.display();
    QCOMPARE(engine.copyText(), L(copied));
    QCOMPARE(engine.display(), display);
}

// The results have fractions without an end or exponents, where rounding to fifteen digits or
// writing out the exponent could change the value on its way through the clipboard.
void TestCalcEngine::copyThenPasteKeepsTheValue_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("result");
    QTest::newRow("a third") << QStringList{"1", "/", "3", "="} << "0.333333333333333";
    QTest::newRow("negative decimal") << QStringList{"1", "-", "3", ".", "2", "5", "="} << "-2.25";
    QTest::newRow("large") << QStringList{"2", "/", "3", "X", "1", "0", "0", "0", "0",
                                          "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                          "0", "0", "0", "0", "0", "0", "="}
                           << "6.66666666666667E+18";
    QTest::newRow("small") << QStringList{"-", "2", "/", "3", "0", "0", "0", "0", "0", "0", "="}
                           << "-6.66666666666667E-07";
}

// The copy of a result, pasted and multiplied by 1, shows the same result again.
void TestCalcEngine::copyThenPasteKeepsTheValue() {
    QFETCH(QStringList, keys);
    QFETCH(QString, result);
    CalcEngine engine = loaded();
    for (const QString& key : keys)
        press(engine, key);
    QCOMPARE(engine.display(), L(result));
    // The copy has to be taken before clear(), which sets the display back to zero.
    const QString copied = engine.copyText();
    engine.clear();
    QCOMPARE(engine.paste(copied), Refusal::None);
    QStringList seen;
    // Multiplying by 1 turns the pasted entry into a result, which brings back the exponent form.
    // Only the last display is compared, as the earlier ones show the number written out.
    for (const QString key : {"X", "1", "="})
        seen << seenAfter(engine, key);
    QCOMPARE(seen.last(), L(result));
}

void TestCalcEngine::copyThenPasteGivesTheSameNumberBack_data() {
    QTest::addColumn<QStringList>("keys");
    // Makes one key of each digit, for numbers too long to write out as a list.
    const auto typed = [](const QString& digits) {
        QStringList keys;
        for (const QChar digit : digits)
            keys << QString(digit);
        return keys;
    };
    QTest::newRow("1E+308 written out") << QStringList{paste("1E+308")};
    QTest::newRow("the largest result")
        << QStringList{paste("1.79769313486231E+308"), "X", "1", "="};
    // The smallest normal double is about 2.2250738585072014E-308, so the fifteen-digit value
    // ending in 721 lies just above it, and the one ending in 720 would be refused.
    QTest::newRow("the smallest result")
        << QStringList{paste("2.22507385850721E-308"), "X", "1", "="};
    QTest::newRow("1E-300 written out") << QStringList{paste("1E-300")};
    QTest::newRow("a hundred and one typed ones") << typed(QString(101, u'1'));
    // The point shows "0.", which takes two characters, and the remaining digits fill the entry to
    // exactly longestEntry.
    QTest::newRow("a typed number as long as the display takes")
        << QStringList{"."} + typed(QString(CalcEngine::longestEntry - 2, u'4'));
    QTest::newRow("a long negative number with decimals")
        << QStringList{"-"} + typed(QString(150, u'6')) + QStringList{"."} +
               typed(QString(150, u'7'));
    QTest::newRow("a negative result in exponent form")
        << QStringList{"-", "2", "/", "3", "0", "0", "0", "0", "0", "0", "="};
}

// What Copy puts on the clipboard, pasted after C, shows the same number again.
void TestCalcEngine::copyThenPasteGivesTheSameNumberBack() {
    QFETCH(QStringList, keys);
    CalcEngine engine = loaded();
    // A refused key would leave some other number to copy, so each key must be accepted.
    for (const QString& key : keys)
        QCOMPARE(press(engine, key), Refusal::None);
    const QString display = engine.display();
    const numtext::NumberResult shown = numtext::toNumber(display);
    QVERIFY(shown.ok());
    const QString copied = engine.copyText();
    engine.clear();
    QCOMPARE(engine.paste(copied), Refusal::None);
    const numtext::NumberResult pasted = numtext::toNumber(engine.display());
    QVERIFY(pasted.ok());
    // The values must be exactly equal, with no tolerance, since the pasted digits are those that
    // were shown.
    QVERIFY2(pasted.value == shown.value, qPrintable(engine.display()));
    // A number being typed comes back as it was shown, a result written out in digits.
    if (!keys.contains("="))
        QCOMPARE(engine.display(), display);
}

// Which texts use the wrong separator depends on the separator in force, so each of the two runs
// adds its own half of the rows.
void TestCalcEngine::pasteWithTheOtherSeparatorSaysWhichToUse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("message");
    const bool comma = numtext::decimalSeparator() == u",";
    if (comma) {
        QTest::newRow("point in a comma locale") << "2.5"
                                                 << "Use a comma for decimals: 2,5";
        QTest::newRow("point and exponent in a comma locale") << " -2.5E3\n"
                                                              << "Use a comma for decimals: -2,5E3";
        QTest::newRow("digit groups in a comma locale")
            << "1.234,5"
            << "Write thousands without a separator: 1234,5";
        // This text can mean a thousand or one with three decimals, so the message shows how to
        // write either. In "1.234,5" the comma settles the matter, and one suggestion is enough.
        QTest::newRow("a thousand or one in a comma locale")
            << "1.000"
            << "Write thousands without a separator (1000) and decimals with a comma (1,000)";
    } else {
        QTest::newRow("comma in a point locale") << "2,5"
                                                 << "Use a point for decimals: 2.5";
        QTest::newRow("comma and exponent in a point locale") << " -2,5E3\n"
                                                              << "Use a point for decimals: -2.5E3";
        QTest::newRow("digit groups in a point locale")
            << "1,234.5"
            << "Write thousands without a separator: 1234.5";
        QTest::newRow("a thousand or one in a point locale")
            << "1,000"
            << "Write thousands without a separator (1000) and decimals with a point (1.000)";
    }
}

void TestCalcEngine::pasteWithTheOtherSeparatorSaysWhichToUse() {
    QFETCH(QString, text);
    QFETCH(QString, message);
    CalcEngine engine = loaded();
    // A number is being typed when the paste is refused, so the last check can see that the entry
    // survives.
    press(engine, "7");
    const Refusal refusal = engine.paste(text);
    // With the pasted text as second argument, refusalMessage can show the user's own number
    // corrected. White space around it is left out of the suggestion.
    QCOMPARE(calculator::refusalMessage(refusal, text), message);
    QCOMPARE(engine.display(), L("7."));
}

// Crosses six states with seven texts, 42 rows in all. The names and refusals are matched to the
// states and texts by position, so a new entry needs its counterpart at the same index and a
// higher bound in the loops at the end.
void TestCalcEngine::refusedPasteChangesNoVariable_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QString>("text");
    QTest::addColumn<Refusal>("refusal");
    const QStringList states[] = {{},
                                  {"1", ".", "5"},
                                  {"1", "2", "+", "-"},
                                  {"2", "+", "3", "="},
                                  {"5", "/", "0", "="},
                                  {"2", "X", "1", "%", "%"}};
    const char* stateNames[] = {"fresh",          "typing a decimal",         "minus sign waiting",
                                "after a result", "after a refused division", "stopped by percent"};
    // The second and third texts are no number with either separator, so the same refusal is
    // expected in both runs. The last is a value below 1 with more than longestEntry characters,
    // so that length is the only reason to refuse it.
    const QString texts[] = {"x",
                             "1,234.5",
                             "1.2.3",
                             "--1",
                             "1E+999",
                             "1E-999",
                             L("0.") + QString(CalcEngine::longestEntry, u'1')};
    const char* textNames[] = {"letter",    "digit groups", "two points", "two minus signs",
                               "too large", "too small",    "too long"};
    const Refusal refusals[] = {Refusal::ClipboardNotANumber, Refusal::ClipboardNotANumber,
                                Refusal::ClipboardNotANumber, Refusal::ClipboardNotANumber,
                                Refusal::ClipboardTooLarge,   Refusal::ClipboardTooSmall,
                                Refusal::ClipboardTooLong};
    for (int s = 0; s < 6; s++)
        for (int t = 0; t < 7; t++)
            QTest::addRow("%s, %s", stateNames[s], textNames[t])
                << states[s] << texts[t] << refusals[t];
}

void TestCalcEngine::refusedPasteChangesNoVariable() {
    QFETCH(QStringList, keys);
    QFETCH(QString, text);
    QFETCH(Refusal, refusal);
    CalcEngine engine = loaded();
    for (const QString& key : keys)
        press(engine, key);
    // The description covers the display and every variable it lists, so a change that the display
    // would not show is found as well.
    const QString before = stateOf(engine);
    QCOMPARE(engine.paste(text), refusal);
    QCOMPARE(stateOf(engine), before);
}

// Many random keys, checking after each what must always hold; "copy paste" pastes the copy of
// the display. Set CALCULATOR_WALK_SEED to repeat a walk.
void TestCalcEngine::randomKeysKeepTheStateSound() {
    // "copy paste" is no key of press(), which would stop the program at it; the loop handles it
    // itself.
    const QStringList keys{"0",  "1", "2", "3", "4", "5", "6", "7",  "8",          "9",  ".", "C",
                           "CE", "+", "-", "X", "/", "=", "%", "BS", "copy paste", "x²", "√"};
    bool seeded = false;
    // If the variable is not set or is not a number, seeded becomes false and a random seed is
    // drawn.
    quint32 seed = qEnvironmentVariable("CALCULATOR_WALK_SEED").toUInt(&seeded);
    if (!seeded)
        seed = QRandomGenerator::global()->generate();
    // Printed on every run, as a walk that fails can be repeated only with its seed.
    qInfo("random walk seed %u (set CALCULATOR_WALK_SEED to repeat)", seed);
    QRandomGenerator random(seed);
    const QString separator = numtext::decimalSeparator();
    CalcEngine engine = loaded();
    QStringList recent;
    int nines = 0; // now and then a run of 300 nines, so that results grow beyond a double
    for (int step = 0; step < 200000; step++) {
        // Outside a run of nines, about one step in a hundred starts one. Two such numbers
        // multiplied come to about 1E+600, which is refused.
        if (nines == 0 && random.bounded(100) == 0)
            nines = 300;
        const QString key =
            nines > 0 ? (nines--, QStringLiteral("9")) : keys[random.bounded(int(keys.size()))];
        // Only the last 40 keys are kept, enough to show in a failure's message how the state came
        // about.
        recent << key;
        if (recent.size() > 40)
            recent.removeFirst();
        // The values from before the key are copies, so they stay as they were when the key
        // changes the engine.
        const CalcValue accumulatorBefore = engine.state().accumulator;
        const QString displayBefore = engine.display();
        const QString stateBefore = stateOf(engine);
        const QString copied = engine.copyText();
        const bool pasting = key == u"copy paste";
        const Refusal refusal = pasting ? engine.paste(copied) : press(engine, key);
        const QString& display = engine.display();
        const CalcState state = engine.state();
        // The text is put together only when a check fails, which spares the work in each of the
        // 200000 steps.
        const auto context = [&] {
            return QStringLiteral("step %1, display \"%2\", last keys %3")
                .arg(step)
                .arg(display, recent.join(u' '));
        };
        const auto check = [&](bool holds, const char* what) {
            if (!holds)
                QFAIL(qPrintable(QStringLiteral("%1 at %2").arg(what, context())));
        };
        check(state.operandCount >= 0, "negative operand count");
        // A number too large or too small for a double still counts as a number here, since long
        // runs of digits are a proper entry. Only a text that is no number at all fails.
        const bool readsAsNumber =
            numtext::toNumber(display).reading != numtext::Reading::NotANumber;
        // A lone "-" is right while the sign waits for its digits, which is what the entry mode
        // NEG says.
        const bool signWaits = display == u"-" && state.entryMode == EntryMode::NEG;
        // A refused division shows the first operand as it stood, which may be a lone minus.
        const bool keptMinus =
            display == u"-" && state.accumulator == CalcValue(QStringLiteral("-"));
        check(readsAsNumber || signWaits || keptMinus, "display is not a number");
        // While a number is typed, its separator stands at the end, as in "12.", until the point
        // is pressed; after that it may stand anywhere, as in "12.5".
        if (state.entryMode == EntryMode::NUMS)
            check(state.pointEntered ? display.contains(separator) : display.endsWith(separator),
                  "typed number without its separator");
        // Whatever key is refused, the first operand must be as it was, so that the calculation
        // can go on from it.
        if (refusal != Refusal::None)
            check(state.accumulator == accumulatorBefore, "refused key changed Accumulator");
        // Percent, square and root work on the displayed number and must leave it when refused. A
        // refused operator key behaves differently: it shows the first operand, which the last
        // check covers.
        const bool unary = key == u"x²" || key == u"√";
        if (refusal != Refusal::None && (key == u"%" || unary))
            check(display == displayBefore, "refused percent, square or root changed the display");
        if (pasting && refusal != Refusal::None)
            check(stateOf(engine) == stateBefore, "refused paste changed the state");
        // The values are compared and not the texts, because a result in exponent form comes back
        // written out in digits.
        if (pasting && refusal == Refusal::None)
            check(numtext::toNumber(display).value == numtext::toNumber(copied).value,
                  "pasted copy changed the number");
        if (refusal != Refusal::None && key != u"%" && !unary && !pasting) {
            // Accumulator is either a text, shown just as it was typed, or a number, shown as
            // numtext writes it. If it holds neither, it counts as 0.
            const auto* text = std::get_if<QString>(&state.accumulator);
            const auto* number = std::get_if<double>(&state.accumulator);
            check(text ? display == *text : display == numtext::toText(number ? *number : 0.0),
                  "refused operator does not show Accumulator");
        }
    }
}

// A main function of its own takes the place of Qt's macro, since the whole class has to run
// twice, once for each decimal separator.
int main(int argc, char** argv) {
    return coretest::runWithBothDecimalSeparators<TestCalcEngine>(argc, argv);
}

#include "test_calcengine.moc"
