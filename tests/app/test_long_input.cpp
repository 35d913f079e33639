// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Texts far longer than any number, on the real program: a paste stays whole in its box and is
// read whole (a number, or refused with a message naming the box), never read cut short; the
// number system window's key filter works on such a text; the calculator's display shows the end
// of a long entry after an ellipsis and keeps the whole of it.

#include "programtest.h"
#include "ui/controls.h"
#include "windowtest.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QLocale>

using ui::FormId;
using windowtest::control;

namespace {

// Pastes the text into the box with the keys, Ctrl+V or Shift+Insert, replacing its text.
void paste(QLineEdit* box, const QString& text, bool shiftInsert = false) {
    QGuiApplication::clipboard()->setText(text);
    box->setFocus(Qt::OtherFocusReason);
    box->selectAll();
    if (shiftInsert)
        QTest::keyClick(box, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Four times the length at which Qt cuts a text box's text by default.
constexpr int fourOldLimits = 4 * 32767;

} // namespace

class TestLongInput : public windowtest::MainMenuTest {
    Q_OBJECT

private slots:
    // Rows: pasted as One Leg, typed as Other Leg, and then the Hypotenuse box or the message.
    void longLegIsReadWhole_data() {
        QTest::addColumn<QString>("oneLeg");
        QTest::addColumn<QString>("otherLeg");
        QTest::addColumn<QString>("hypotenuse");
        QTest::addColumn<QString>("message");
        QTest::newRow("forty thousand zeros, then 5") << QString(40000, u'0') + "5"
                                                      << "0"
                                                      << "5"
                                                      << "";
        QTest::newRow("four times the old limit of zeros, then 3")
            << QString(fourOldLimits, u'0') + "3"
            << "4"
            << "5"
            << "";
        QTest::newRow("forty thousand ones")
            << QString(40000, u'1') << "0"
            << ""
            << "The number in the One Leg box is too large. Type a smaller number.";
        QTest::newRow("forty thousand zeros, then a letter") << QString(40000, u'0') + "x"
                                                             << "0"
                                                             << ""
                                                             << "Type a number in the One Leg box.";
    }
    void longLegIsReadWhole() {
        QFETCH(QString, oneLeg);
        QFETCH(QString, otherLeg);
        QFETCH(QString, hypotenuse);
        QFETCH(QString, message);
        ui::Form& form = windowtest::open(*program, FormId::Form2);
        auto* text1 = control<QLineEdit>(form, "Text1");
        paste(text1, oneLeg);
        QCOMPARE(text1->text().size(), oneLeg.size());
        QVERIFY(text1->text() == oneLeg);
        auto* text2 = control<QLineEdit>(form, "Text2");
        windowtest::click(form, "Text2");
        windowtest::type(text2, otherLeg);
        const auto seen =
            windowtest::answerMessageBox([&] { QTest::keyClick(text2, Qt::Key_Return); });
        QCOMPARE(seen.text, message);
        QCOMPARE(control<QLineEdit>(form, "Text3")->text(), hypotenuse);
        QVERIFY(text1->text() == oneLeg);
    }

    void numberSystemReadsALongPasteWhole() {
        ui::Form& form = windowtest::open(*program, FormId::frmNumber);
        auto* number = control<QLineEdit>(form, "txtNumber");
        const QString pasted = QString(fourOldLimits, u'0') + "255";
        paste(number, pasted, true);
        QVERIFY(number->text() == pasted);
        // A digit typed at the end still goes through the key filter: 2555 is 9FB.
        number->end(false);
        QTest::keyClick(number, Qt::Key_5);
        QCOMPARE(number->text().size(), pasted.size() + 1);
        QTest::mouseClick(control(form, "optHexButton"), Qt::LeftButton);
        QCOMPARE(number->text(), "9FB");
    }

    void numberSystemRefusesALongPasteThatIsNoNumber() {
        ui::Form& form = windowtest::open(*program, FormId::frmNumber);
        auto* number = control<QLineEdit>(form, "txtNumber");
        QTest::mouseClick(control(form, "optOctButton"), Qt::LeftButton);
        windowtest::type(number, "17");
        const QString before = number->text();
        const auto seen =
            windowtest::answerMessageBox([&] { paste(number, QString(40000, u'7'), true); });
        QCOMPARE(seen.text, "An octal number goes up to 37777777777. The box keeps its number.");
        QCOMPARE(number->text(), before);
    }

    void calculatorShowsTheEndOfALongEntry() {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        auto* readout = control<ui::Label>(calculator, "Readout");
        windowtest::click(calculator, "Number(1)");
        windowtest::click(calculator, "Number(2)");
        QCOMPARE(readout->shownText(), "12.");
        for (int i = 0; i < 58; i++)
            windowtest::click(calculator, "Number(1)");
        const QString entry = "12" + QString(58, u'1') + ".";
        QCOMPARE(readout->text(), entry);
        const QString shown = readout->shownText();
        QVERIFY2(shown.startsWith(u'…') && shown.endsWith("1111."), qPrintable(shown));
        QVERIFY(readout->fontMetrics().horizontalAdvance(shown) <= readout->contentsRect().width());
        QCOMPARE(QAccessible::queryAccessibleInterface(readout)->text(QAccessible::Name), entry);
        // The value is the whole entry: 1.21111... times 10 to the 59th.
        for (const char* key : {"Operator(1)", "Number(0)", "Operator(4)"})
            windowtest::click(calculator, key);
        QCOMPARE(readout->text(), "1.21111111111111E+59");
    }
};

QTEST_MAIN(TestLongInput)
#include "test_long_input.moc"
