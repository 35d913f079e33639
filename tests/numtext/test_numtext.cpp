// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The text <-> number conversions, run once with a point and once with a comma as the user's
// decimal separator. Rows are written with "." and localised by L() unless they test the
// difference between the two.

#include "bothseparators.h"
#include "numtext/numtext.h"

#include <cmath>
#include <limits>
#include <QTest>

using numtext::Reading;
// addColumn<Reading> and QFETCH(Reading, ...) pass the value through Qt's meta-type system, which
// looks the type up by name. The macro has to stand outside any namespace, so it comes before the
// helpers below.
Q_DECLARE_METATYPE(numtext::Reading)
Q_DECLARE_METATYPE(numtext::Magnitude)

namespace {
// Takes its argument by value because replace() edits in place, so the caller's text stays as it
// was. Each point is replaced, not just a decimal one: with a comma in force "1.2.3" becomes
// "1,2,3".
QString L(QString text) {
    return text.replace(u'.', numtext::decimalSeparator());
}
// Asks again on each call instead of keeping the answer, so rows and expectations follow the
// separator in force when they are built.
bool commaLocale() {
    return numtext::decimalSeparator() == QStringLiteral(",");
}
constexpr double infinity = std::numeric_limits<double>::infinity();
} // namespace

// Qt Test pairs each slot with the slot of the same name plus _data: the _data slot fills a table,
// and the test slot then runs once per row and fetches the columns by name. A slot without such a
// partner runs once. A new test must be declared under private slots to be found.
class TestNumText : public QObject {
    Q_OBJECT
private slots:
    void toNumber_data();
    void toNumber();
    void toText_data();
    void toText();
    void noTextForInfinityOrNaN();
    void noTextBelowTheSmallestNormalDouble_data();
    void noTextBelowTheSmallestNormalDouble();
    void otherSeparatorIsNamed_data();
    void otherSeparatorIsNamed();
    void groupedNumbersAreAdvised_data();
    void groupedNumbersAreAdvised();
    void format_data();
    void format();
    void readLeading_data();
    void readLeading();
    void inBase_data();
    void inBase();
    void textFunctions();
};

// Each row must stream its values in the order of the columns and with exactly their types. For
// readings other than Number the value column is filled with 0.0 and not compared.
void TestNumText::toNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<Reading>("reading");
    QTest::addColumn<double>("value");
    // The typed parameters convert literals such as 5 or "5" to double and QString before they are
    // streamed. Streaming them directly would give the row an int or a char pointer, which does
    // not match the column.
    const auto number = [](const char* tag, const QString& text, double value) {
        QTest::newRow(tag) << text << Reading::Number << value;
    };
    const auto notNumber = [](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << Reading::NotANumber << 0.0;
    };
    number("whole number", "5", 5);
    number("negative", "-5", -5);
    number("plus sign", "+5", 5);
    number("leading zero and trailing separator", L("05."), 5);
    number("trailing separator", L("12."), 12);
    number("fraction", L("0.5"), 0.5);
    // The comparison in toNumber() holds -0.0 and 0 equal, so this row does not settle which sign
    // the zero carries.
    number("negative display text", L("-0."), 0);
    number("no digit before the separator", L(".5"), 0.5);
    number("spaces around", "  7 ", 7);
    number("exponent", "1e3", 1000);
    number("exponent with separator and sign", L("2.5E-3"), 0.0025);
    // No digit here is other than zero, so the value is exactly zero whatever the exponent. It
    // must not be reported as TooSmall, unlike "1e-999" further down.
    number("zero with an exponent", "0e-999", 0);
    number("many zeros with an exponent", L("000.000e5"), 0);
    // The lower limit itself is still a number. The same value cut to 2.2250738585072E-308 lies
    // just under the limit and is expected as TooSmall below.
    number("smallest normal double", L("2.2250738585072014e-308"), 2.2250738585072014e-308);
    number("rounds up to the smallest normal double", L("2.22507385850720139e-308"),
           2.2250738585072014e-308);
    number("exponent form as shown", L("2.22507385850721E-308"), 2.22507385850721e-308);
    number("lower-case exponent at the top of the range", "1e308", 1e308);
    number("largest double", L("1.7976931348623157e308"), 1.7976931348623157e308);
    notNumber("empty", "");
    notNumber("only spaces", "   ");
    notNumber("lone minus", "-");
    notNumber("lone separator", L("."));
    notNumber("letters", "abc");
    notNumber("digits then letters", "12abc");
    notNumber("two separators", L("1.2.3"));
    notNumber("space inside", "1 2");
    notNumber("exponent without digits", "1e");
    notNumber("exponent alone", "e3");
    notNumber("two signs", "--1");
    // Prefixes belong to readLeading(), which takes "&HFF&" as 255; here the whole text must be a
    // decimal number.
    notNumber("hexadecimal prefix", "&HFF");
    // Common parsing functions such as strtod accept "inf" and "nan" as numbers, so these words
    // need to be refused explicitly or by the grammar.
    notNumber("infinity", "inf");
    notNumber("not a number", "nan");
    QTest::newRow("beyond a double") << QString("1e999") << Reading::TooLarge << 0.0;
    // Below the smallest normal double a double keeps fewer than 15 digits, and far below it none.
    const auto tooSmall = [](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << Reading::TooSmall << 0.0;
    };
    tooSmall("far below the smallest double", "1e-999");
    tooSmall("negative far below the smallest double", "-1e-400");
    tooSmall("just below the smallest normal double", L("2.2250738585072E-308"));
    tooSmall("in the subnormal range", "1E-320");
    // A double can hold this value, yet it is refused: the limit is the smallest normal double,
    // not the point where the value turns into zero.
    tooSmall("the smallest subnormal", L("4.9406564584124654e-324"));
    // The exponent does not fit a signed 64-bit integer, so code that reads it must not wrap round
    // to a small or negative one. The minus sign of the number makes no difference to the reading.
    QTest::newRow("far beyond a double")
        << QString("-1e99999999999999999999") << Reading::TooLarge << 0.0;
    // Texts far longer than any number a user means: every digit counts, none is dropped, and
    // the value is the double nearest to all of them.
    const QString zeros40000(40000, u'0');
    const QString zeros60000(60000, u'0');
    number("forty thousand leading zeros", zeros40000 + "5", 5);
    number("leading zeros four times 32767 long", QString(4 * 32767, u'0') + L("12.5"), 12.5);
    // The text differs from a third by less than one part in ten to the 99999, far less than the
    // gap between doubles, so the nearest double is the one that 1.0 / 3.0 gives.
    number("a hundred thousand digits of a third", L("0.") + QString(100000, u'3'), 1.0 / 3.0);
    // From 2^53 = 9007199254740992 upwards doubles are 2 apart, so ...993 lies exactly midway
    // between ...992 and ...994, and the tie goes to the even significand, ...992. The zeros
    // change nothing, but the 1 after them in the next row puts the value above the middle, and
    // ...994 becomes the nearest. Cutting the digits off early would lose that.
    number("halfway between two doubles rounds to even", L("9007199254740993.") + zeros60000,
           9007199254740992.0);
    number("a last digit far past halfway rounds up", L("9007199254740993.") + zeros60000 + "1",
           9007199254740994.0);
    QTest::newRow("a value below the smallest double is too small")
        << L("0.") + zeros40000 + "1" << Reading::TooSmall << 0.0;
    // The exponent's value is 1 however long it is written, so the result is 5e1 = 50. Judging an
    // exponent by its length would call this TooLarge.
    number("an exponent with forty thousand leading zeros", "5e" + zeros40000 + "1", 50);
    notNumber("a letter after forty thousand digits", zeros40000 + "5x");
    // About 1.1e39999 without any exponent: the size has to come from the count of digits as well.
    QTest::newRow("forty thousand digits are too large")
        << QString(40000, u'1') << Reading::TooLarge << 0.0;
    // These rows are written literally, since L() would turn the wrong separator into the right
    // one. A group separator is refused rather than skipped, so "1.234" under a comma is neither
    // 1234 nor 1.234.
    if (commaLocale()) {
        notNumber("point is not the separator here", "1.5");
        notNumber("group separator is not accepted", "1.234");
    } else {
        notNumber("comma is not the separator here", "1,5");
        notNumber("group separator is not accepted", "1,234");
    }
}

// The reading is compared first; QCOMPARE leaves the function when it fails, so the value is
// looked at only after the readings agree. The message prints 17 significant digits, enough to
// tell any two doubles apart.
void TestNumText::toNumber() {
    QFETCH(QString, text);
    QFETCH(Reading, reading);
    QFETCH(double, value);
    const auto result = numtext::toNumber(text);
    QCOMPARE(result.reading, reading);
    // Exactly: neighbouring doubles pass QCOMPARE's fuzzy comparison.
    if (reading == Reading::Number)
        QVERIFY2(result.value == value, qPrintable(QString::number(result.value, 'g', 17)));
}

// The rows fix the format: at most 15 significant digits without trailing zeros, plain notation
// from 0.0001 up to below 1e15, and outside that range an upper-case E with a signed exponent of
// at least two digits.
void TestNumText::toText_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("whole") << 212.0 << "212";
    QTest::newRow("negative whole") << -1.0 << "-1";
    QTest::newRow("below one") << 0.5 << L("0.5");
    QTest::newRow("negative below one") << -0.5 << L("-0.5");
    QTest::newRow("zero") << 0.0 << "0";
    // The literal is a true negative zero, and its sign must not reach the text.
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("one third to 15 digits") << 1.0 / 3 << L("0.333333333333333");
    QTest::newRow("two thirds rounded") << 2.0 / 3 << L("0.666666666666667");
    // The sum is 0.30000000000000004 at 17 digits; rounding to 15 leaves 0.3.
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << L("0.3");
    QTest::newRow("body temperature") << 37.0 * 9 / 5 + 32 << L("98.6");
    QTest::newRow("repeating negative") << (0.0 - 32) * 5 / 9 << L("-17.7777777777778");
    QTest::newRow("almost one") << 25.4 * 0.03937007874 << L("0.999999999996");
    QTest::newRow("largest fixed") << 123456789012345.0 << "123456789012345";
    QTest::newRow("ten to the 14") << 1e14 << "100000000000000";
    QTest::newRow("ten to the 15") << 1e15 << "1E+15";
    // The notation is chosen after rounding: 15 digits turn 999999999999999.9 into
    // 1000000000000000, which has 16 digits before the separator and so needs the exponent form.
    QTest::newRow("rounds up into exponent form") << 999999999999999.9 << "1E+15";
    QTest::newRow("16 digits") << 1234567890123456.0 << L("1.23456789012346E+15");
    QTest::newRow("ten to the 100") << 1e100 << "1E+100";
    // Rounded up it would lie beyond the largest double and not read back.
    QTest::newRow("largest double, rounded toward zero")
        << 1.7976931348623157e308 << L("1.79769313486231E+308");
    // The nearest 15-digit text would end in ...232E+308, larger in magnitude than the largest
    // double, so the last digit stays at 1.
    QTest::newRow("most negative double, rounded toward zero")
        << -1.7976931348623157e308 << L("-1.79769313486231E+308");
    QTest::newRow("just below the largest double still rounds to nearest")
        << 1.79769313486231e308 << L("1.79769313486231E+308");
    QTest::newRow("smallest fixed") << 0.0001 << L("0.0001");
    QTest::newRow("ten to the minus 5") << 0.00001 << "1E-05";
    QTest::newRow("small negative") << -2.5e-7 << L("-2.5E-07");
    // Rounded to nearest it would read below the smallest normal double, and not read back.
    QTest::newRow("smallest normal double, rounded away from zero")
        << std::numeric_limits<double>::min() << L("2.22507385850721E-308");
    // The digits 2.2250738585072014 would round to 2.22507385850720, under the limit in magnitude,
    // so the last place is raised to 1.
    QTest::newRow("negative smallest normal double, rounded away from zero")
        << -std::numeric_limits<double>::min() << L("-2.22507385850721E-308");
    QTest::newRow("just above the smallest normal double still rounds to nearest")
        << 2.22507385850721e-308 << L("2.22507385850721E-308");
}

// The round trip compares texts, not doubles: a third is shown as 0.333333333333333, which reads
// back as a slightly different double but must give the same text again. The "(none)" fallback
// makes a missing text show up as a mismatch.
void TestNumText::toText() {
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(numtext::toText(value).value_or("(none)"), text);
    // What the program writes into a box it can read again, to the same text.
    const numtext::NumberResult back = numtext::toNumber(text);
    QVERIFY(back.ok());
    QCOMPARE(numtext::toText(back.value).value_or("(none)"), text);
}

// toNumber() refuses "inf" and "nan", so a text for these values could not be read back.
void TestNumText::noTextForInfinityOrNaN() {
    QVERIFY(!numtext::toText(infinity));
    QVERIFY(!numtext::toText(-infinity));
    QVERIFY(!numtext::toText(std::nan("")));
}

// nextafter() towards zero gives the double directly below the limit. The negative row shows that
// the limit applies to the magnitude.
void TestNumText::noTextBelowTheSmallestNormalDouble_data() {
    QTest::addColumn<double>("value");
    QTest::newRow("largest subnormal") << std::nextafter(std::numeric_limits<double>::min(), 0.0);
    QTest::newRow("negative subnormal") << -1e-310;
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min();
}

// toText() and magnitudeOf() must agree on the limit: a value without text for this reason is also
// classed as TooSmall.
void TestNumText::noTextBelowTheSmallestNormalDouble() {
    QFETCH(double, value);
    QCOMPARE(numtext::toText(value).value_or("(none)"), "(none)");
    QCOMPARE(numtext::magnitudeOf(value), numtext::Magnitude::TooSmall);
}

// An empty "written" column means that no rewritten text is expected, either because the text is a
// number already or because exchanging the separator would not make it one.
void TestNumText::otherSeparatorIsNamed_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("written");
    const bool comma = commaLocale();
    // The reverse of L(): it puts in the separator that the user does not have, so "2.5" becomes
    // "2.5" under a comma and "2,5" under a point.
    const auto other = [&](QString text) { return text.replace(u'.', comma ? u'.' : u','); };
    QTest::newRow("decimals") << other("2.5") << L("2.5");
    QTest::newRow("blanks around and an exponent") << other(" -2.5e3\t") << L("-2.5e3");
    QTest::newRow("a trailing separator") << other("5.") << L("5.");
    QTest::newRow("a number already") << L("2.5") << "";
    // Both separators occur, so exchanging one does not help: under a comma "1.234,5" would become
    // "1,234,5", with two separators.
    QTest::newRow("groups and decimals") << (comma ? "1.234,5" : "1,234.5") << "";
    QTest::newRow("two of the other separator") << other("1.2.3") << "";
    QTest::newRow("letters") << other("2.5kg") << "";
}

void TestNumText::otherSeparatorIsNamed() {
    QFETCH(QString, text);
    QFETCH(QString, written);
    QCOMPARE(numtext::withUserSeparator(text).value_or(""), written);
    QCOMPARE(numtext::separatorName(), commaLocale() ? "a comma" : "a point");
}

// Rows are written as a comma locale reads them, and swapped (point for comma) for a point
// locale: "1.000" there is "1,000".
void TestNumText::groupedNumbersAreAdvised_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("advice");
    const bool comma = commaLocale();
    // Both characters are exchanged in one pass. Two replacements in a row would merge them:
    // "1.234,5" would turn into "1.234.5" instead of "1,234.5".
    const auto swapped = [&](QString text) {
        if (!comma)
            for (QChar& c : text)
                c = c == u'.' ? u',' : c == u',' ? u'.' : c;
        return text;
    };
    const QString name = comma ? "a comma" : "a point";
    QTest::newRow("a thousand or one") << swapped("1.000")
                                       << "Write thousands without a separator (1000) and "
                                          "decimals with " +
                                              name + " (" + swapped("1,000") + ")";
    // The blanks are dropped and the sign is kept in both suggestions.
    QTest::newRow("negative, blanks around")
        << swapped(" -12.500 ")
        << "Write thousands without a separator (-12500) and decimals with " + name + " (" +
               swapped("-12,500") + ")";
    // The second kind of separator settles that the first one groups thousands, so there is one
    // meaning and one suggestion, unlike "1.000" above.
    QTest::newRow("groups and decimals")
        << swapped("1.234,5") << "Write thousands without a separator: " + swapped("1234,5");
    QTest::newRow("two groups") << swapped("1.000.000")
                                << "Write thousands without a separator: 1000000";
    QTest::newRow("decimals only")
        << swapped("2.5") << "Use " + name + " for decimals: " + swapped("2,5");
    // A leading group has at most three digits, so this separator can only mark decimals. In the
    // next row four digits after it rule out a group in the same way.
    QTest::newRow("four digits before the point")
        << swapped("1234.000") << "Use " + name + " for decimals: " + swapped("1234,000");
    QTest::newRow("four digits after the point")
        << swapped("1.0000") << "Use " + name + " for decimals: " + swapped("1,0000");
    QTest::newRow("a separator after the decimals") << swapped("1.234,5.6") << "";
    // The middle group has two digits, so this is neither a grouped number nor one with decimals,
    // and no advice is given.
    QTest::newRow("a group too short") << swapped("1.00.000") << "";
    QTest::newRow("a number already") << swapped("1,5") << "";
}

// A text the boxes do not read, but would read written another way: the message says how.
void TestNumText::groupedNumbersAreAdvised() {
    QFETCH(QString, text);
    QFETCH(QString, advice);
    QCOMPARE(numtext::numberAdvice(text).value_or(""), advice);
}

// Patterns keep "." in both runs; only the expected text is localised, so the pattern's point
// stands for the user's separator.
void TestNumText::format_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("text");
    QTest::newRow("zero text") << 0.0 << "0." << L("0.");
    // The minus comes from the pattern, as the value is a plain 0.0.
    QTest::newRow("negative zero text") << 0.0 << "-0." << L("-0.");
    QTest::newRow("separator alone") << 0.0 << "." << L(".");
    QTest::newRow("whole number with point") << 15.0 << "0." << L("15.");
    QTest::newRow("fixed places") << 1.5 << "0.00" << L("1.50");
    QTest::newRow("optional places") << 1.5 << "#.##" << L("1.5");
    QTest::newRow("negative") << -2.0 << "0." << L("-2.");
    QTest::newRow("text around the places") << 1.5 << "(0.0 kg)" << L("(1.5 kg)");
    QTest::newRow("text after a whole number") << 5.0 << "(0 kg)" << QStringLiteral("(5 kg)");
    // Both zeros are digit places and share the digits of 25; the dash between them does not
    // appear in the result.
    QTest::newRow("text between digits left out") << 25.0 << "0-0" << QStringLiteral("25");
}

void TestNumText::format() {
    QFETCH(double, value);
    QFETCH(QString, pattern);
    QFETCH(QString, text);
    QCOMPARE(numtext::format(value, pattern), text);
}

// No row uses L(): readLeading() takes only a point as decimal separator, whatever the user's is,
// so "1,5" gives 1 in both runs. "fits" is false when no value is returned, which is expected for
// overflow alone; text without digits gives 0.
void TestNumText::readLeading_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<double>("value");
    const auto row = [](const char* tag, const QString& text, double value) {
        QTest::newRow(tag) << text << true << value;
    };
    const auto overflow = [](const char* tag, const QString& text) {
        QTest::newRow(tag) << text << false << 0.0;
    };
    row("decimal", "255", 255);
    row("ampersand ends a decimal", "255&", 255);
    row("leading zeros", "007&", 7);
    row("rest ignored", "12abc", 12);
    row("leading spaces", "  42", 42);
    row("negative", "-5", -5);
    row("period only", "1.5", 1.5);
    row("comma ends the number", "1,5", 1);
    row("exponent", "1e3", 1000);
    row("no digits", "abc", 0);
    row("empty", "", 0);
    row("hexadecimal", "&HFF&", 255);
    row("hexadecimal lower case", "&hff&", 255);
    row("32-bit hexadecimal", "&HFFFF&", 65535);
    // Prefixed digits are taken as a signed 32-bit pattern: 7FFFFFFF is the largest value,
    // 80000000 the smallest and FFFFFFFF is -1.
    row("all ones is minus one", "&HFFFFFFFF&", -1);
    row("largest long", "&H7FFFFFFF&", 2147483647);
    row("smallest long", "&H80000000&", -2147483648.0);
    // Without the closing ampersand four digits are a signed 16-bit pattern, so FFFF is -1, while
    // "&HFFFF&" above is 65535. 10000 no longer fits 16 bits and is read as 65536.
    row("16-bit without ampersand", "&HFFFF", -1);
    row("beyond 16 bits without ampersand", "&H10000", 65536);
    row("octal", "&O377&", 255);
    row("octal all ones", "&O37777777777&", -1);
    row("prefix without digits", "&H&", 0);
    row("octal stops at 8", "&O78&", 7);
    row("hexadecimal stops at G", "&H1G&", 1);
    row("forty thousand leading zeros", QString(40000, u'0') + "255&", 255);
    // Leading zeros do not count towards the limit of 8 hexadecimal digits.
    row("hexadecimal after forty thousand zeros", "&H" + QString(40000, u'0') + "FF&", 255);
    row("octal after forty thousand zeros", "&O" + QString(40000, u'0') + "377&", 255);
    overflow("more than 8 hexadecimal digits", "&H123456789&");
    overflow("forty thousand decimal digits", QString(40000, u'9'));
    // Octal 40000000000 is 2^32, one more than the 37777777777 that still fits as -1.
    overflow("octal beyond 32 bits", "&O40000000000&");
    overflow("decimal beyond a double", "1e999");
}

// The presence of a value is compared first, so *read is reached only when there is one.
void TestNumText::readLeading() {
    QFETCH(QString, text);
    QFETCH(bool, fits);
    QFETCH(double, value);
    const auto read = numtext::readLeading(text);
    QCOMPARE(read.has_value(), fits);
    if (fits)
        QCOMPARE(*read, value);
}

// An empty column stands for no text. Negative values appear as 32-bit two's complement, the
// reverse of what readLeading() does with a closing ampersand.
void TestNumText::inBase_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("hex");
    QTest::addColumn<QString>("oct");
    QTest::newRow("small") << 255.0 << "FF"
                           << "377";
    QTest::newRow("zero") << 0.0 << "0"
                          << "0";
    QTest::newRow("minus one") << -1.0 << "FFFFFFFF"
                               << "37777777777";
    QTest::newRow("largest") << 2147483647.0 << "7FFFFFFF"
                             << "17777777777";
    QTest::newRow("smallest") << -2147483648.0 << "80000000"
                              << "20000000000";
    // A tie goes to the even neighbour: 254.5 becomes 254, which is FE, and the next row's 255.5
    // becomes 256, which is 100.
    QTest::newRow("half rounds to even down") << 254.5 << "FE"
                                              << "376";
    QTest::newRow("half rounds to even up") << 255.5 << "100"
                                            << "400";
    // 2^31 is one past the signed 32-bit range. It must give no text rather than wrap to 80000000,
    // which already means -2147483648.
    QTest::newRow("beyond the largest") << 2147483648.0 << ""
                                        << "";
    QTest::newRow("beyond the smallest") << -2147483649.0 << ""
                                         << "";
    QTest::newRow("infinity") << infinity << ""
                              << "";
}

void TestNumText::inBase() {
    QFETCH(double, value);
    QFETCH(QString, hex);
    QFETCH(QString, oct);
    QCOMPARE(numtext::hexText(value).value_or(""), hex);
    QCOMPARE(numtext::octText(value).value_or(""), oct);
}

// Without an argument the two base functions give "0". leftTrim() removes leading spaces only: a
// tab stays, and so do spaces inside and at the end.
void TestNumText::textFunctions() {
    QCOMPARE(numtext::hexText(), "0");
    QCOMPARE(numtext::octText(), "0");
    QCOMPARE(numtext::leftTrim(u"  a b "), "a b ");
    QCOMPARE(numtext::leftTrim(u"\tx"), "\tx");
    QCOMPARE(numtext::leftTrim(u""), "");
}

// The runner's result becomes the exit status, by which a test driver learns whether the program
// passed.
int main(int argc, char** argv) {
    return coretest::runWithBothDecimalSeparators<TestNumText>(argc, argv);
}

#include "test_numtext.moc"
