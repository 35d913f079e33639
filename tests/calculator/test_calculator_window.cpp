// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

// The Calculator window in the real program, driven by mouse clicks and keys on its keypad.

#include "displaytext.h"
#include "programtest.h"
#include "windowtest.h"

#include <QLabel>
#include <QLocale>
#include <QPushButton>

using ui::FormId;
using windowtest::click;
using windowtest::control;
using windowtest::focusName;

namespace {

using calctest::localised;

// The object name of the key a row names: "7" is Number(7), "X" is Operator(2).
QString keyName(const QString& key) {
    if (key.size() == 1 && key[0].isDigit())
        return QStringLiteral("Number(%1)").arg(key);
    static const QMap<QString, QString> others{
        {".", "Decimal"},     {"C", "Cancel"},      {"CE", "CancelEntry"},
        {"/", "Operator(0)"}, {"+", "Operator(1)"}, {"X", "Operator(2)"},
        {"-", "Operator(3)"}, {"=", "Operator(4)"}, {"%", "Percent"},
    };
    return others.value(key);
}

} // namespace

class TestCalculatorWindow : public windowtest::ProgramTest {
    Q_OBJECT

    QString readout(ui::Form& calculator) { return control<QLabel>(calculator, "Readout")->text(); }
    // Clicks the keys one after another; the display after each.
    QStringList clickKeys(ui::Form& calculator, const QStringList& keys) {
        QStringList seen;
        for (const QString& key : keys) {
            click(calculator, keyName(key));
            seen << readout(calculator);
        }
        return seen;
    }

    void tearDown() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

private slots:
    void opensWithZeroAndFocusOnTheZeroKey() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QWidget* window = calculator.window();
        QCOMPARE(window->windowTitle(), "Calculator");
        QCOMPARE(window->geometry(), QRect(51, 146, 228, 294));
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(readout(calculator), "0.");
        QCOMPARE(control<QPushButton>(calculator, "Decimal")->text(), ".");
        QCOMPARE(focusName(), "Number(0)");
    }

    void tabFollowsTheKeypadOrder() {
        windowtest::open(*program, FormId::Calculator);
        QCOMPARE(windowtest::tabCaptions(21),
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "8",     "9", "C", "CE",
                              "+", "-", "X", "/", "=", "%", ".", "Close", "0", "1"}));
    }

    void spaceAndEnterPressTheFocusedKeyOnly() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(readout(calculator), "12.");
        // Typed digits and operators are no keys of the calculator.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus);
        QCOMPARE(readout(calculator), "12.");
    }

    // Rows: keys clicked, display after each (" [message]" when a message box came up), and
    // whether the user's decimal separator is a comma.
    void clicksShowTheirResults_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<bool>("comma");
        QTest::newRow("typing a decimal")
            << QStringList{"1", "2", "3", ".", "4", "5"}
            << QStringList{"1.", "12.", "123.", "123.", "123.4", "123.45"} << false;
        QTest::newRow("no precedence") << QStringList{"2", "+", "3", "X", "4", "="}
                                       << QStringList{"2.", "2.", "3.", "5", "4.", "20"} << false;
        QTest::newRow("negative second operand")
            << QStringList{"1", "2", "+", "-", "5", "="}
            << QStringList{"1.", "12.", "12.", "-", "-5.", "7"} << false;
        QTest::newRow("calculation goes on after dividing by zero")
            << QStringList{"5", "/", "0", "+", "3", "="}
            << QStringList{"5.", "5.", "0.", "5. [Can't divide by zero]", "3.", "8"} << false;
        QTest::newRow("percent of the first operand")
            << QStringList{"2", "0", "0", "X", "1", "0", "%", "="}
            << QStringList{"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "20"} << false;
        QTest::newRow("CE replaces only the entry")
            << QStringList{"1", "2", "+", "3", "CE", "4", "="}
            << QStringList{"1.", "12.", "12.", "3.", "0.", "4.", "16"} << false;
        QTest::newRow("C then percent multiplies with zero")
            << QStringList{"C", "5", "0", "%", "2", "="}
            << QStringList{"0.", "5.", "50.", "0.5", "2.", "0"} << false;
        QTest::newRow("negative decimal with a comma")
            << QStringList{"-", ".", "5", "X", "3", "="}
            << QStringList{"-0.", "-0.", "-0.5", "-0.5", "3.", "-1.5"} << true;
        QTest::newRow("dividing by zero with a comma")
            << QStringList{"7", ".", "5", "/", "0", ".", "0", "="}
            << QStringList{"7.", "7.", "7.5", "7.5",
                           "0.", "0.", "0.0", "7.5 [Can't divide by zero]"}
            << true;
    }
    void clicksShowTheirResults() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, displays);
        QFETCH(bool, comma);
        if (comma)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QStringList seen;
        QStringList expected;
        for (qsizetype i = 0; i < keys.size(); i++) {
            const auto box =
                windowtest::answerMessageBox([&] { click(calculator, keyName(keys[i])); });
            if (box.shown) {
                QCOMPARE(box.title, "Calculator");
                QCOMPARE(box.icon, QMessageBox::Warning);
                QVERIFY(box.applicationModal);
            }
            seen << calctest::seen(readout(calculator), box.shown ? box.text : QString());
            expected << localised(displays[i]);
        }
        QCOMPARE(seen, expected);
        QVERIFY(calculator.isLoaded());
    }

    void clearTakesUpANewDecimalSeparator() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        clickKeys(calculator, {"1", "2"});
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(control<QPushButton>(calculator, "Decimal")->text(), ".");
        QCOMPARE(clickKeys(calculator, {"C", "3", ".", "5"}),
                 QStringList({"0,", "3,", "3,", "3,5"}));
        QCOMPARE(control<QPushButton>(calculator, "Decimal")->text(), ",");
    }

    void closeThenReopenKeepsTheAccumulator() {
        ui::Form& menu = windowtest::open(*program, FormId::Form1);
        click(menu, "Command4");
        ui::Form& calculator = *program->form(FormId::Calculator);
        clickKeys(calculator, {"7", "+"});
        click(calculator, "Command1");
        QVERIFY(!calculator.isLoaded());
        QVERIFY(menu.isLoaded());
        click(menu, "Command4");
        QTRY_COMPARE(focusName(), "Number(0)");
        QCOMPARE(readout(calculator), "0.");
        // The percent key leaves the accumulator alone, so the next operand multiplies the 7.
        QCOMPARE(clickKeys(calculator, {"%", "4", "="}), QStringList({"0", "4.", "28"}));
    }

    void mainMenuOpensOneCalculatorOnly() {
        ui::Form& menu = windowtest::open(*program, FormId::Form1);
        click(menu, "Command4");
        ui::Form& calculator = *program->form(FormId::Calculator);
        clickKeys(calculator, {"1", "2"});
        click(menu, "Command4");
        QCOMPARE(windowtest::visibleWindows("Calculator"), 1);
        QCOMPARE(program->loadedCount(), 2);
        QCOMPARE(readout(calculator), "12.");
    }
};

QTEST_MAIN(TestCalculatorWindow)
#include "test_calculator_window.moc"
