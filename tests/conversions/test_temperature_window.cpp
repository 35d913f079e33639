// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The temperature window Form7, driven with real keys: Enter in either box writes the other box,
// the box typed into is never written, and input that is not a number is refused.

#include "programtest.h"
#include "windowtest.h"

#include <QLineEdit>

using ui::FormId;
using windowtest::control;
using windowtest::focusName;

// Drives the temperature window with simulated keys and compares what its boxes show afterwards.
// setUp opens Form7 on the inherited program and keeps it in window, and box() looks a QLineEdit
// up by name at each call, so the class stores no box pointer. The conversion and refusal tests
// are data-driven: QTest runs each once per row of the function with the same name plus _data.
// Text1 holds Celsius and Text2 Fahrenheit; the conversion tests check both, because the box typed
// into has to keep its text.
class TestTemperatureWindow : public windowtest::ProgramTest {
    Q_OBJECT
    ui::Form* window = nullptr;

    QLineEdit* box(const char* name) { return control<QLineEdit>(*window, name); }

    void setUp() override { window = &windowtest::open(*program, FormId::Form7); }

private slots:
    void opensEmptyWithTheFocusInCelsius() {
        QCOMPARE(window->window()->windowTitle(), "Temperature");
        QCOMPARE(focusName(), "Text1");
        QCOMPARE(box("Text1")->text(), "");
        QCOMPARE(box("Text2")->text(), "");
        // Tab is sent to the box that should hold the focus, and focusName() is read after each
        // step, so the tab order is pinned as Text1, Text2, Command1.
        QTest::keyClick(box("Text1"), Qt::Key_Tab);
        QCOMPARE(focusName(), "Text2");
        QTest::keyClick(box("Text2"), Qt::Key_Tab);
        QCOMPARE(focusName(), "Command1");
    }

    void enterInCelsiusWritesFahrenheit_data() {
        QTest::addColumn<QString>("celsius");
        QTest::addColumn<QString>("fahrenheit");
        QTest::newRow("boiling point") << "100"
                                       << "212";
        QTest::newRow("freezing point") << "0"
                                        << "32";
        QTest::newRow("where the scales meet") << "-40"
                                               << "-40";
        QTest::newRow("body temperature") << "37"
                                          << "98.6";
        QTest::newRow("leading zeros and a trailing point") << "05."
                                                            << "41";
        // 2e307 * 9 is 1.8e308, just past the largest double (about 1.797e308), while the result
        // 3.6e307 fits. A formula that multiplies by 9 before dividing by 5 would fail here.
        QTest::newRow("nine times it beyond a double") << "2e307"
                                                       << "3.6E+307";
    }
    void enterInCelsiusWritesFahrenheit() {
        QFETCH(QString, celsius);
        QFETCH(QString, fahrenheit);
        windowtest::typeAndEnter(box("Text1"), celsius);
        QCOMPARE(box("Text2")->text(), fahrenheit);
        QCOMPARE(box("Text1")->text(), celsius);
    }

    void enterInFahrenheitWritesCelsius_data() {
        QTest::addColumn<QString>("fahrenheit");
        QTest::addColumn<QString>("celsius");
        QTest::newRow("boiling point") << "212"
                                       << "100";
        QTest::newRow("freezing point") << "32"
                                        << "0";
        // (0 - 32) * 5 / 9 is -17.777..., written with 15 significant digits.
        QTest::newRow("zero Fahrenheit repeats") << "0"
                                                 << "-17.7777777777778";
        QTest::newRow("body temperature") << "98.6"
                                          << "37";
        QTest::newRow("five times it beyond a double") << "1e308"
                                                       << "5.55555555555556E+307";
    }
    void enterInFahrenheitWritesCelsius() {
        QFETCH(QString, fahrenheit);
        QFETCH(QString, celsius);
        // The window opens with the focus in Text1, so the focus has to be moved before typing in
        // the other box.
        box("Text2")->setFocus();
        windowtest::typeAndEnter(box("Text2"), fahrenheit);
        QCOMPARE(box("Text1")->text(), celsius);
        QCOMPARE(box("Text2")->text(), fahrenheit);
    }

    void typingWithoutEnterChangesNothingElse() {
        box("Text2")->setText("212");
        windowtest::type(box("Text1"), "37");
        QCOMPARE(box("Text2")->text(), "212");
    }

    void resultReplacesWhatTheOtherBoxHeld() {
        windowtest::type(box("Text2"), "stale");
        windowtest::typeAndEnter(box("Text1"), "100");
        QCOMPARE(box("Text2")->text(), "212");
    }

    void aKeyWithCodeZeroConvertsLikeEnter() {
        windowtest::type(box("Text1"), "100");
        // The box must still read 100 afterwards: the key starts the conversion but adds no space
        // to the text.
        QTest::keyClick(box("Text1"), Qt::Key_Space, Qt::ControlModifier); // code 0
        QCOMPARE(box("Text2")->text(), "212");
        QCOMPARE(box("Text1")->text(), "100");
    }

    void lettersCanBeTyped() {
        windowtest::type(box("Text1"), "abc");
        QCOMPARE(box("Text1")->text(), "abc");
        QCOMPARE(box("Text2")->text(), "");
    }

    void enterWithoutANumberIsRefused_data() {
        QTest::addColumn<QString>("boxName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty Celsius") << "Text1"
                                       << ""
                                       << "Type a number in the Celsius box.";
        QTest::newRow("letters in Fahrenheit") << "Text2"
                                               << "warm"
                                               << "Type a number in the Fahrenheit box.";
        QTest::newRow("beyond a double")
            << "Text1"
            << "1e999"
            << "The number in the Celsius box is too large. Type a smaller number.";
        // The smallest normal double is about 2.2e-308, so -1e-310 can be held only with reduced
        // precision. It is refused instead of being converted inexactly.
        QTest::newRow("below the smallest normal double")
            << "Text2"
            << "-1e-310"
            << "The number in the Fahrenheit box is too small to compute exactly. Type a larger "
               "number.";
        // Here the input itself fits in a double, but 1e308 * 9 / 5 is 1.8e308, which does not.
        // The message therefore speaks of the result, unlike the 1e999 row.
        QTest::newRow("result beyond a double")
            << "Text1"
            << "1e308"
            << "The result is too large. Type a smaller number in the Celsius box.";
    }
    void enterWithoutANumberIsRefused() {
        QFETCH(QString, boxName);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        const QString other = boxName == "Text1" ? "Text2" : "Text1";
        // A marker text shows that a refusal writes nothing; with an empty box, clearing it would
        // go unnoticed. The pointer from qPrintable lives until the end of the full expression, so
        // it is used in place and not stored.
        box(qPrintable(other))->setText("untouched");
        QLineEdit* input = box(qPrintable(boxName));
        input->setFocus();
        windowtest::type(input, typed);
        // The key press is passed as a callable because the message box appears while the key is
        // being handled. What the box showed comes back in seen.
        const auto seen =
            windowtest::answerMessageBox([&] { QTest::keyClick(input, Qt::Key_Return); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, "Temperature");
        QCOMPARE(input->text(), typed);
        QCOMPARE(box(qPrintable(other))->text(), "untouched");
        // Back in the window, the focus is in the box with its text selected.
        QCOMPARE(window->window()->focusWidget(), input);
        QCOMPARE(input->selectedText(), typed);
    }

    void closeUnloadsAndTheNextOpeningIsEmpty() {
        program->show(FormId::Form1); // keeps the program running
        windowtest::typeAndEnter(box("Text1"), "100");
        QTest::mouseClick(control(*window, "Command1"), Qt::LeftButton);
        QVERIFY(!window->isLoaded());
        // The returned form is not stored: the lookups below go through window again and fetch the
        // boxes anew, so nothing found before the close is reused.
        windowtest::open(*program, FormId::Form7);
        QCOMPARE(box("Text1")->text(), "");
        QCOMPARE(box("Text2")->text(), "");
    }
};

QTEST_MAIN(TestTemperatureWindow)
#include "test_temperature_window.moc"
