// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The computations of the conversion windows, without a window: temperatures, lengths, and the
// number system's reading, writing and key decisions.

#include "conversions/length.h"
#include "conversions/numbersystem.h"
#include "conversions/temperature.h"
#include "numtext/numtext.h"

#include <QTest>

using conversions::Base;
using conversions::LengthUnit;

// Checks the conversion functions directly with tables of inputs and expected results.
// Temperatures and lengths are compared as the text numtext makes of them, so the tests fix the
// digits a user would read and not the last bits of a double. The number system tests follow a
// number through its box: which characters are accepted, what text is read, which value comes out,
// whether one more key still fits, and how a value is written back. An empty optional stands for
// "no result" in these tables and is distinct from zero and from an empty text. The metatype
// declarations let the enums and optionals be used as data columns.
Q_DECLARE_METATYPE(conversions::Base)
Q_DECLARE_METATYPE(conversions::LengthUnit)
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(std::optional<QString>)

namespace {

// When numtext gives no text the placeholder is returned, so a row can expect that outcome like
// any other string.
QString textOf(double value) {
    return numtext::toText(value).value_or(QStringLiteral("(no text)"));
}

} // namespace

class TestConversionFormulas : public QObject {
    Q_OBJECT

private slots:
    void celsiusToFahrenheit_data() {
        QTest::addColumn<double>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        QTest::newRow("boiling point") << 100.0 << "212";
        QTest::newRow("freezing point") << 0.0 << "32";
        QTest::newRow("where the scales meet") << -40.0 << "-40";
        QTest::newRow("body temperature") << 37.0 << "98.6";
        // 37.5 * 9 / 5 is 67.5, and adding 32 gives 99.5.
        QTest::newRow("a fraction of a degree") << 37.5 << "99.5";
        // Nine times these is beyond the range of a double; the answer is not.
        QTest::newRow("2E+307") << 2e307 << "3.6E+307";
        QTest::newRow("-5E+307") << -5e307 << "-9E+307";
        // 1.8 times 1e308 is 1.8E+308, just above the largest double of about 1.797E+308, so here
        // the answer itself does not fit.
        QTest::newRow("answer beyond the range") << 1e308 << "(no text)";
    }
    void celsiusToFahrenheit() {
        QFETCH(double, celsius);
        QFETCH(QString, fahrenheit);
        QCOMPARE(textOf(conversions::celsiusToFahrenheit(celsius).value), fahrenheit);
    }

    void fahrenheitToCelsius_data() {
        QTest::addColumn<double>("fahrenheit");
        QTest::addColumn<QString>("celsius");
        QTest::newRow("boiling point") << 212.0 << "100";
        QTest::newRow("freezing point") << 32.0 << "0";
        // (0 - 32) * 5 / 9 is -160 / 9, a repeating decimal; the expected text stops at fifteen
        // significant digits, the last one rounded up.
        QTest::newRow("zero Fahrenheit repeats") << 0.0 << "-17.7777777777778";
        QTest::newRow("where the scales meet") << -40.0 << "-40";
        QTest::newRow("body temperature") << 98.6 << "37";
        // Five times the largest double would overflow, while five ninths of it fits. The order of
        // the multiplication and the division therefore matters.
        QTest::newRow("largest double") << 1.7976931348623157e308 << "9.98718408256842E+307";
        // At this size subtracting 32 changes nothing a double can hold, so the result is plainly
        // 4.5E+307 * 5 / 9.
        QTest::newRow("4.5E+307") << 4.5e307 << "2.5E+307";
    }
    void fahrenheitToCelsius() {
        QFETCH(double, fahrenheit);
        QFETCH(QString, celsius);
        QCOMPARE(textOf(conversions::fahrenheitToCelsius(fahrenheit).value), celsius);
    }

    // The cases where the printed factors show: truncated reciprocals, and the one division.
    void lengthFactorsShowInTheResult_data() {
        QTest::addColumn<LengthUnit>("from");
        QTest::addColumn<LengthUnit>("to");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("expected");
        // 25.4 * 0.03937007874 is 0.999999999996. A more exact factor would give 1 and fail this
        // row.
        QTest::newRow("millimeters to inches is not exactly 1")
            << LengthUnit::Millimeters << LengthUnit::Inches << 25.4 << "0.999999999996";
        QTest::newRow("centimeters to inches divides by 2.54")
            << LengthUnit::Centimeters << LengthUnit::Inches << 2.54 << "1";
        // 1 / 2.54 shows fifteen significant digits; a reciprocal cut short like the one for
        // millimeters would show fewer correct ones.
        QTest::newRow("one centimeter in inches")
            << LengthUnit::Centimeters << LengthUnit::Inches << 1.0 << "0.393700787401575";
        QTest::newRow("twelve inches are a foot")
            << LengthUnit::Inches << LengthUnit::Feet << 12.0 << "1";
        QTest::newRow("twelve inches are a third of a yard")
            << LengthUnit::Inches << LengthUnit::Yards << 12.0 << "0.333333333333333";
        // 5280 feet * 12 inches * 25.4 millimeters is 1609344, with no fraction left over.
        QTest::newRow("a mile in millimeters is whole")
            << LengthUnit::Miles << LengthUnit::Millimeters << 1.0 << "1609344";
        QTest::newRow("a kilometer in miles")
            << LengthUnit::Kilometers << LengthUnit::Miles << 1.0 << "0.6213711922";
        // The digits are those of the kilometer row, a million times smaller, and the text
        // switches to an exponent.
        QTest::newRow("a millimeter in miles")
            << LengthUnit::Millimeters << LengthUnit::Miles << 1.0 << "6.213711922E-07";
        QTest::newRow("same unit") << LengthUnit::Meters << LengthUnit::Meters << 3.5 << "3.5";
        QTest::newRow("negative length") << LengthUnit::Feet << LengthUnit::Inches << -2.0 << "-24";
    }
    void lengthFactorsShowInTheResult() {
        QFETCH(LengthUnit, from);
        QFETCH(LengthUnit, to);
        QFETCH(double, value);
        QFETCH(QString, expected);
        QCOMPARE(textOf(conversions::convertLength(value, from, to).value), expected);
    }

    void keyFilterOfEachBase_data() {
        QTest::addColumn<Base>("base");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("refused");
        // Every character from code 1 to 127 is in one of the two lists of its base.
        QString below;
        // Codes 1 to 47, which lie below the digits. Code 0 is left to a separate check in the
        // test.
        for (char16_t c = 1; c < u'0'; c++)
            below += QChar(c);
        QString above;
        // Codes 58 to 127 without the twelve hexadecimal letters, which leaves 58 characters that
        // no base accepts.
        for (char16_t c = u':'; c < 128; c++)
            if (!QStringLiteral("ABCDEFabcdef").contains(QChar(c)))
                above += QChar(c);
        // For octal that makes 8 kept characters and 47 + 14 + 58 refused ones, 127 in all.
        QTest::newRow("octal") << Base::Octal << "01234567" << below + "89ABCDEFabcdef" + above;
        QTest::newRow("decimal") << Base::Decimal << "0123456789" << below + "ABCDEFabcdef" + above;
        QTest::newRow("hexadecimal")
            << Base::Hexadecimal << "0123456789ABCDEFabcdef" << below + above;
    }
    void keyFilterOfEachBase() {
        QFETCH(Base, base);
        QFETCH(QString, kept);
        QFETCH(QString, refused);
        // Guards the table itself: a character missing from both lists would otherwise go untested
        // without notice.
        QCOMPARE(kept.size() + refused.size(), 127);
        for (QChar c : kept)
            QVERIFY2(conversions::isDigitOfBase(c.unicode(), base), qPrintable(QString(c)));
        // A failure reports the code as a number, because many refused characters are control
        // characters that do not print.
        for (QChar c : refused)
            QVERIFY2(!conversions::isDigitOfBase(c.unicode(), base),
                     qPrintable(QString::number(c.unicode())));
        // Two values outside the table's range: zero, and a letter beyond ASCII.
        QVERIFY(!conversions::isDigitOfBase(0, base));
        QVERIFY(!conversions::isDigitOfBase(0xE9, base)); // "é"
    }

    // The text to read is a prefix for the base (&O, &H or none for decimal), then the box without
    // its leading spaces, then a closing "&". Upper and lower case are left as typed.
    void textToRead_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Base>("base");
        QTest::addColumn<QString>("read");
        QTest::newRow("octal") << "377" << Base::Octal << "&O377&";
        QTest::newRow("decimal") << "255" << Base::Decimal << "255&";
        QTest::newRow("hexadecimal") << "ff" << Base::Hexadecimal << "&Hff&";
        QTest::newRow("leading spaces go") << "  12" << Base::Hexadecimal << "&H12&";
        QTest::newRow("trailing spaces stay") << "12 " << Base::Decimal << "12 &";
        // Nothing is put in place of missing digits; the prefix is followed at once by the closing
        // "&".
        QTest::newRow("empty box") << "" << Base::Octal << "&O&";
    }
    void textToRead() {
        QFETCH(QString, box);
        QFETCH(Base, base);
        QFETCH(QString, read);
        QCOMPARE(conversions::textToRead(box, base), read);
    }

    void numberInBox_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<Base>("base");
        QTest::addColumn<std::optional<double>>("number");
        QTest::newRow("hexadecimal FF") << "FF" << Base::Hexadecimal << std::optional(255.0);
        QTest::newRow("lower-case ff") << "ff" << Base::Hexadecimal << std::optional(255.0);
        QTest::newRow("octal 377") << "377" << Base::Octal << std::optional(255.0);
        QTest::newRow("decimal 255") << "255" << Base::Decimal << std::optional(255.0);
        // The sign depends on bit 31 and not on bit 15, so four F stay positive.
        QTest::newRow("FFFF is not 16-bit")
            << "FFFF" << Base::Hexadecimal << std::optional(65535.0);
        // All 32 bits are set: 4294967295 - 4294967296 is -1.
        QTest::newRow("eight F are -1") << "FFFFFFFF" << Base::Hexadecimal << std::optional(-1.0);
        // 37777777777 in octal is 4 * 8^10 - 1, or 2^32 - 1, the same bits as eight F.
        QTest::newRow("largest octal is -1") << "37777777777" << Base::Octal << std::optional(-1.0);
        QTest::newRow("leading zeros") << "007" << Base::Decimal << std::optional(7.0);
        // An empty box reads as the number 0 in each base, not as an empty optional.
        QTest::newRow("empty decimal") << "" << Base::Decimal << std::optional(0.0);
        QTest::newRow("empty hexadecimal") << "" << Base::Hexadecimal << std::optional(0.0);
        QTest::newRow("empty octal") << "" << Base::Octal << std::optional(0.0);
        // Decimal does not wrap at 32 bits; 2^32 comes back as itself.
        QTest::newRow("beyond 32 bits in decimal")
            << "4294967296" << Base::Decimal << std::optional(4294967296.0);
        QTest::newRow("pasted text stops at a letter")
            << "12abc" << Base::Decimal << std::optional(12.0);
        QTest::newRow("nine hexadecimal digits")
            << "1FFFFFFFF" << Base::Hexadecimal << std::optional<double>();
        // 4 * 8^10 is 2^32, one more than 32 bits can hold, so there is no number.
        QTest::newRow("octal beyond 32 bits")
            << "40000000000" << Base::Octal << std::optional<double>();
        // Eleven digits are accepted because the value decides and not the length.
        QTest::newRow("leading zeros do not overflow")
            << "000000000FF" << Base::Hexadecimal << std::optional(255.0);
        // A 1 with 400 zeros is far beyond the largest double, the limit that applies to decimal.
        QTest::newRow("decimal beyond a double")
            << "1" + QString(400, u'0') << Base::Decimal << std::optional<double>();
    }
    void numberInBox() {
        QFETCH(QString, box);
        QFETCH(Base, base);
        QFETCH(std::optional<double>, number);
        QCOMPARE(conversions::numberInBox(box, base), number);
    }

    // A row gives the box before the key: its text, and where the selection starts and how long it
    // is. Length 0 is a bare cursor. The key is judged by the text that would result.
    void typedKeyKeptWhileTheNumberFits_data() {
        QTest::addColumn<Base>("base");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("selectionStart");
        QTest::addColumn<int>("selectionLength");
        QTest::addColumn<QChar>("typed");
        QTest::addColumn<bool>("kept");
        QTest::newRow("eighth hexadecimal digit")
            << Base::Hexadecimal << "FFFFFFF" << 7 << 0 << QChar('F') << true;
        QTest::newRow("ninth hexadecimal digit")
            << Base::Hexadecimal << "FFFFFFFF" << 8 << 0 << QChar('1') << false;
        QTest::newRow("ninth digit in front")
            << Base::Hexadecimal << "FFFFFFFF" << 0 << 0 << QChar('1') << false;
        // 0FFFFFFFF has nine digits but still fits in 32 bits, unlike 1FFFFFFFF in the row before.
        QTest::newRow("leading zero in front")
            << Base::Hexadecimal << "FFFFFFFF" << 0 << 0 << QChar('0') << true;
        // The selected F has to be taken out first: FFFaFFFF has eight digits, while a plain
        // insertion would make nine and be refused.
        QTest::newRow("digit replacing the selection")
            << Base::Hexadecimal << "FFFFFFFF" << 3 << 1 << QChar('a') << true;
        QTest::newRow("largest octal")
            << Base::Octal << "3777777777" << 10 << 0 << QChar('7') << true;
        // Appending the 0 gives 40000000000, which is 2^32, one above the largest octal accepted
        // in the row before.
        QTest::newRow("octal beyond 32 bits")
            << Base::Octal << "4000000000" << 10 << 0 << QChar('0') << false;
        QTest::newRow("decimal beyond 32 bits")
            << Base::Decimal << "429496729" << 9 << 0 << QChar('6') << true;
        // The box holds 10^308, which a double can still represent; one more zero makes 10^309,
        // which it cannot.
        QTest::newRow("decimal beyond a double")
            << Base::Decimal << "1" + QString(308, u'0') << 309 << 0 << QChar('0') << false;
        // 18 would be small enough, so it is the digit check that refuses this key.
        QTest::newRow("not a digit of the base")
            << Base::Octal << "1" << 1 << 0 << QChar('8') << false;
    }
    void typedKeyKeptWhileTheNumberFits() {
        QFETCH(Base, base);
        QFETCH(QString, text);
        QFETCH(int, selectionStart);
        QFETCH(int, selectionLength);
        QFETCH(QChar, typed);
        QFETCH(bool, kept);
        // Start and length are both int, so swapping them would compile without complaint; keep
        // the order text, start, length.
        QCOMPARE(conversions::keepsTypedKey(typed.unicode(), base,
                                            {text, selectionStart, selectionLength}),
                 kept);
    }

    // Here an empty optional number means none has been entered, and an empty optional text means
    // the number cannot be written in that base.
    void numberText_data() {
        QTest::addColumn<std::optional<double>>("number");
        QTest::addColumn<Base>("base");
        QTest::addColumn<std::optional<QString>>("text");
        const std::optional<double> none;
        QTest::newRow("255 in hexadecimal")
            << std::optional(255.0) << Base::Hexadecimal << std::optional<QString>("FF");
        QTest::newRow("255 in octal")
            << std::optional(255.0) << Base::Octal << std::optional<QString>("377");
        QTest::newRow("255 in decimal")
            << std::optional(255.0) << Base::Decimal << std::optional<QString>("255");
        QTest::newRow("-1 in hexadecimal")
            << std::optional(-1.0) << Base::Hexadecimal << std::optional<QString>("FFFFFFFF");
        QTest::newRow("-1 in octal")
            << std::optional(-1.0) << Base::Octal << std::optional<QString>("37777777777");
        QTest::newRow("no number yet in hexadecimal")
            << none << Base::Hexadecimal << std::optional<QString>("0");
        QTest::newRow("no number yet in octal")
            << none << Base::Octal << std::optional<QString>("0");
        // Decimal shows an empty text where the other two bases show "0". This is a present but
        // empty string, unlike the std::optional<QString>() below.
        QTest::newRow("no number yet in decimal")
            << none << Base::Decimal << std::optional<QString>("");
        QTest::newRow("largest 32-bit in hexadecimal")
            << std::optional(2147483647.0) << Base::Hexadecimal
            << std::optional<QString>("7FFFFFFF");
        // -2^31 has only the top bit set, and 2^31 is 2 * 8^10, hence a 2 and ten zeros.
        QTest::newRow("smallest 32-bit in octal")
            << std::optional(-2147483648.0) << Base::Octal << std::optional<QString>("20000000000");
        // Writing keeps to the signed range -2147483648 to 2147483647, so 2^31 has no hexadecimal
        // text even though its bits would fit in eight digits.
        QTest::newRow("beyond 32-bit in hexadecimal")
            << std::optional(2147483648.0) << Base::Hexadecimal << std::optional<QString>();
        QTest::newRow("below 32-bit in octal")
            << std::optional(-2147483649.0) << Base::Octal << std::optional<QString>();
        // The signed 32-bit limit does not apply to decimal.
        QTest::newRow("beyond 32-bit in decimal")
            << std::optional(4294967296.0) << Base::Decimal << std::optional<QString>("4294967296");
    }
    void numberText() {
        QFETCH(std::optional<double>, number);
        QFETCH(Base, base);
        QFETCH(std::optional<QString>, text);
        QCOMPARE(conversions::numberText(number, base), text);
    }
};

QTEST_GUILESS_MAIN(TestConversionFormulas)
#include "test_conversion_formulas.moc"
