// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

// The calculator's engine, key by key, run once with a point and once with a comma as the user's
// decimal separator. Rows are written with "." and localised by L(): the key "." is the decimal
// point key whatever its caption, and a display "5." reads "5," with a comma.

#include "bothseparators.h"
#include "calculator/calcengine.h"
#include "displaytext.h"
#include "numtext/numtext.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QTest>

using calculator::CalcEngine;
using calculator::CalcValue;
using calculator::Refusal;

namespace {

using calctest::localised;

QString L(const QString& text) {
    return localised(text);
}

const QString divideByZero = QStringLiteral(" [Can't divide by zero]");
const QString tooLarge = QStringLiteral(" [The result is too large]");

// Presses one key: "0" to "9", ".", "C", "CE", "%", or an operator caption.
Refusal press(CalcEngine& engine, const QString& key) {
    if (key.size() == 1 && key[0].isDigit())
        engine.digit(key);
    else if (key == u".")
        engine.decimalPoint();
    else if (key == u"C")
        engine.clear();
    else if (key == u"CE")
        engine.clearEntry();
    else if (key == u"%")
        return engine.percent();
    else
        return engine.operatorKey(key);
    return Refusal::None;
}

// What the user sees after a key: the display, and the message of a refused key in brackets.
QString seenAfter(CalcEngine& engine, const QString& key) {
    const Refusal refusal = press(engine, key);
    return calctest::seen(engine.display(), calculator::refusalMessage(refusal));
}

// A key sequence with the display after each key, for rows too long to write out.
struct Sequence {
    QStringList keys;
    QStringList displays;

    Sequence& press(const QString& key, const QString& display) {
        keys << key;
        displays << display;
        return *this;
    }
    // Types a new number of digits without a point: "12" shows "1." then "12.".
    Sequence& type(const QString& digits) {
        for (qsizetype i = 0; i < digits.size(); i++)
            press(digits.sliced(i, 1), digits.first(i + 1) + u'.');
        return *this;
    }
};

void row(const char* tag, const QStringList& keys, const QStringList& displays) {
    QTest::newRow(tag) << keys << displays;
}
void row(const char* tag, const Sequence& sequence) {
    row(tag, sequence.keys, sequence.displays);
}

const QString oneAndTwoHundredZeros = u'1' + QString(200, u'0');

CalcEngine loaded() {
    CalcEngine engine;
    engine.load();
    return engine;
}

} // namespace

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
    void randomKeysKeepTheStateSound();
};

void TestCalcEngine::opensWithZeroAndTheSeparator() {
    const CalcEngine engine = loaded();
    QCOMPARE(engine.display(), L("0."));
    QCOMPARE(engine.decimalCaption(), L("."));
    QCOMPARE(engine.Accumulator, CalcValue());
    QCOMPARE(engine.Operand, CalcValue());
    QCOMPARE(engine.EntryMode, "NONE");
    QCOMPARE(engine.PendingOperator, " ");
}

void TestCalcEngine::keySequences_data() {
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QStringList>("displays");

    // Number entry.
    row("digits then point and decimals", {"1", "2", "3", ".", "4", "5"},
        {"1.", "12.", "123.", "123.", "123.4", "123.45"});
    row("leading zero stays", {"0", "5"}, {"0.", "05."});
    row("point first", {".", "5"}, {"0.", "0.5"});
    row("second point changes nothing", {"1", ".", ".", "5"}, {"1.", "1.", "1.", "1.5"});
    row("minus first then digit", {"-", "7"}, {"-0.", "-7."});
    row("minus first then point", {"-", ".", "5"}, {"-0.", "-0.", "-0.5"});
    row("CE replaces the entry", {"1", "2", "CE", "3"}, {"1.", "12.", "0.", "3."});
    row("C clears", {"1", "+", "2", "C"}, {"1.", "1.", "2.", "0."});

    // Operators, left to right.
    row("add", {"1", "2", "+", "3", "="}, {"1.", "12.", "12.", "3.", "15"});
    row("no precedence", {"2", "+", "3", "X", "4", "="}, {"2.", "2.", "3.", "5", "4.", "20"});
    row("repeated equals computes nothing", {"1", "2", "+", "3", "=", "=", "="},
        {"1.", "12.", "12.", "3.", "15", "15", "15"});
    row("minus after equals subtracts", {"1", "2", "+", "3", "=", "-", "4", "="},
        {"1.", "12.", "12.", "3.", "15", "15", "4.", "11"});
    row("equals replaces a pending minus", {"8", "-", "="}, {"8.", "8.", "8."});
    row("second operator replaces the first", {"7", "+", "X", "2", "="},
        {"7.", "7.", "7.", "2.", "14"});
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
    row("a third to fifteen digits", {"1", "/", "3", "="}, {"1.", "1.", "3.", "0.333333333333333"});
    row("large result in exponent form",
        {"9", "9", "9", "9", "9", "9", "9", "9", "X", "9", "9", "9", "9", "9", "9", "9", "9", "="},
        {"9.", "99.", "999.", "9999.", "99999.", "999999.", "9999999.", "99999999.", "99999999.",
         "9.", "99.", "999.", "9999.", "99999.", "999999.", "9999999.", "99999999.",
         "9.9999998E+15"});

    // Division by zero.
    row("divide by zero", {"5", "/", "0", "="}, {"5.", "5.", "0.", "5." + divideByZero});
    row("calculation goes on after a refused division", {"5", "/", "0", "+", "3", "="},
        {"5.", "5.", "0.", "5." + divideByZero, "3.", "8"});
    row("zero typed with a point and a decimal", {"5", "/", "0", ".", "0", "="},
        {"5.", "5.", "0.", "0.", "0.0", "5." + divideByZero});
    row("zero typed twice", {"5", "/", "0", "0", "="},
        {"5.", "5.", "0.", "00.", "5." + divideByZero});
    row("negative zero", {"5", "/", "-", ".", "="}, {"5.", "5.", "-", "-0.", "5." + divideByZero});
    row("zero typed after CE", {"5", "/", "1", "CE", "0", "="},
        {"5.", "5.", "1.", "0.", "0.", "5." + divideByZero});
    row("refused division keeps a computed result", {"2", "X", "3", "/", "0", "="},
        {"2.", "2.", "3.", "6", "0.", "6" + divideByZero});

    // Percent.
    row("percent of a number", {"5", "0", "%"}, {"5.", "50.", "0.5"});
    row("percent as first operand", {"5", "0", "%", "+", "2", "="},
        {"5.", "50.", "0.5", "0.5", "2.", "2.5"});
    row("percent of the first operand multiplies", {"2", "0", "0", "X", "1", "0", "%", "="},
        {"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "20"});
    row("percent replaces a pending plus", {"2", "0", "0", "+", "1", "0", "%", "="},
        {"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "20"});
    row("percent after C multiplies with zero", {"C", "5", "0", "%", "2", "="},
        {"0.", "5.", "50.", "0.5", "2.", "0"});
    row("minus after percent starts a negative number", {"5", "0", "%", "-", "2", "="},
        {"5.", "50.", "0.5", "-", "-2.", "-1"});
    row("CE then digit keeps the calculation", {"1", "2", "+", "3", "CE", "4", "="},
        {"1.", "12.", "12.", "3.", "0.", "4.", "16"});
    row("operator after CE takes the zero", {"1", "2", "+", "3", "CE", "+", "4", "="},
        {"1.", "12.", "12.", "3.", "0.", "0.", "4.", "4"});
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
    row("operator while a minus waits", {"1", "2", "+", "-", "X", "3", "="},
        {"1.", "12.", "12.", "-", "-", "-3.", "-3"});
    row("percent of a lone minus", {"1", "2", "+", "-", "%", "="},
        {"1.", "12.", "12.", "-", "0", "0"});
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
    row("product too large keeps a computed result", Sequence()
                                                         .type(oneAndTwoHundredZeros)
                                                         .press("X", oneAndTwoHundredZeros + u'.')
                                                         .type("1")
                                                         .press("X", "1E+200")
                                                         .type(oneAndTwoHundredZeros)
                                                         .press("=", "1E+200" + tooLarge));
    const QString fourHundredNines(400, u'9');
    row("percent of a number too large to read",
        Sequence().type(fourHundredNines).press("%", fourHundredNines + u'.' + tooLarge));
}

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
    engine.clear();
    QCOMPARE(engine.display(), L("0."));
    QCOMPARE(engine.Accumulator, CalcValue(0.0));
    QCOMPARE(engine.Operand, CalcValue(0.0));
    QCOMPARE(engine.PointEntered, false);
    QCOMPARE(engine.OperandCount, 0);
    QCOMPARE(engine.EntryMode, "NONE");
    QCOMPARE(engine.PendingOperator, " ");
    QStringList seen;
    for (const QString key : {"2", "+", "3", "="})
        seen << seenAfter(engine, key);
    QCOMPARE(seen, QStringList({L("2."), L("2."), L("3."), "5"}));
}

void TestCalcEngine::reloadingKeepsAccumulatorAndOperand() {
    CalcEngine engine = loaded();
    for (const QString key : {"7", "+", "3", "="})
        press(engine, key);
    engine.load();
    QCOMPARE(engine.display(), L("0."));
    QCOMPARE(engine.Accumulator, CalcValue(10.0));
    QCOMPARE(engine.Operand, CalcValue(L("3.")));
    QCOMPARE(engine.ReadoutCopy, L("3."));
    // The percent key leaves Accumulator as it was: the next operand multiplies it.
    QStringList seen;
    for (const QString key : {"%", "4", "="})
        seen << seenAfter(engine, key);
    QCOMPARE(seen, QStringList({"0", L("4."), "40"}));
}

void TestCalcEngine::operandCountStopsAtTheLargestValue() {
    CalcEngine engine = loaded();
    for (const QString key : {"2", "X", "1", "%", "%"})
        press(engine, key);
    for (int i = 0; i < 70000; i++) {
        press(engine, "1");
        press(engine, "+");
    }
    QCOMPARE(engine.OperandCount, CalcEngine::largestOperandCount);
    // Still nothing is computed: the count did not wrap round to small values.
    QStringList seen;
    for (const QString key : {"4", "+", "5", "="})
        seen << seenAfter(engine, key);
    QCOMPARE(seen, QStringList({L("4."), L("4."), L("5."), L("5.")}));
}

void TestCalcEngine::separatorChangedWhileTypingStartsANewNumber() {
    const QLocale before;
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
    QLocale::setDefault(before);
    const QString was = before.decimalPoint();
    const QString now = other.decimalPoint();
    QCOMPARE(seen, QStringList({"1" + was, "12" + was, "3" + now, "34" + now, "34" + now, "5" + now,
                                "39"}));
}

// Many random keys, checking after each what must always hold. Set CALCULATOR_WALK_SEED to
// repeat a walk.
void TestCalcEngine::randomKeysKeepTheStateSound() {
    const QStringList keys{"0", "1", "2",  "3", "4", "5", "6", "7", "8", "9",
                           ".", "C", "CE", "+", "-", "X", "/", "=", "%"};
    const QStringList entryModes{"NONE", "NUMS", "OPS", "NEG", "CE"};
    const QStringList operators{" ", "+", "-", "X", "/", "=", "%"};
    bool seeded = false;
    quint32 seed = qEnvironmentVariable("CALCULATOR_WALK_SEED").toUInt(&seeded);
    if (!seeded)
        seed = QRandomGenerator::global()->generate();
    qInfo("random walk seed %u (set CALCULATOR_WALK_SEED to repeat)", seed);
    QRandomGenerator random(seed);
    const QString separator = numtext::decimalSeparator();
    CalcEngine engine = loaded();
    QStringList recent;
    int nines = 0; // now and then a run of 300 nines, so that results grow beyond a double
    for (int step = 0; step < 200000; step++) {
        if (nines == 0 && random.bounded(100) == 0)
            nines = 300;
        const QString key =
            nines > 0 ? (nines--, QStringLiteral("9")) : keys[random.bounded(int(keys.size()))];
        recent << key;
        if (recent.size() > 40)
            recent.removeFirst();
        const CalcValue accumulatorBefore = engine.Accumulator;
        const QString displayBefore = engine.display();
        const Refusal refusal = press(engine, key);
        const QString& display = engine.display();
        const auto context = [&] {
            return QStringLiteral("step %1, display \"%2\", last keys %3")
                .arg(step)
                .arg(display, recent.join(u' '));
        };
        const auto check = [&](bool holds, const char* what) {
            if (!holds)
                QFAIL(qPrintable(QStringLiteral("%1 at %2").arg(what, context())));
        };
        check(engine.OperandCount >= 0, "negative operand count");
        check(entryModes.contains(engine.EntryMode), "unknown entry mode");
        check(operators.contains(engine.PendingOperator), "unknown pending operator");
        const bool readsAsNumber =
            numtext::toNumber(display).reading != numtext::Reading::NotANumber;
        const bool signWaits = display == u"-" && engine.EntryMode == CalcEngine::negative;
        // A refused division shows the first operand as it stood, which may be a lone minus.
        const bool keptMinus =
            display == u"-" && engine.Accumulator == CalcValue(QStringLiteral("-"));
        check(readsAsNumber || signWaits || keptMinus, "display is not a number");
        if (engine.EntryMode == CalcEngine::typing)
            check(engine.PointEntered ? display.contains(separator) : display.endsWith(separator),
                  "typed number without its separator");
        if (refusal != Refusal::None)
            check(engine.Accumulator == accumulatorBefore, "refused key changed Accumulator");
        if (refusal != Refusal::None && key == u"%")
            check(display == displayBefore, "refused percent changed the display");
        if (refusal != Refusal::None && key != u"%") {
            const auto* text = std::get_if<QString>(&engine.Accumulator);
            const auto* number = std::get_if<double>(&engine.Accumulator);
            check(text ? display == *text : display == numtext::toText(number ? *number : 0.0),
                  "refused operator does not show Accumulator");
        }
    }
}

int main(int argc, char** argv) {
    return coretest::runWithBothDecimalSeparators<TestCalcEngine>(argc, argv);
}

#include "test_calcengine.moc"
