// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Pythagorean Theorem window computes any side from the other two: Ctrl+Enter, or Compute
// This Side in a box's right-click menu, writes that box. Driven by keys and the mouse on the real
// program: the side and its working, what a screen reader hears, the refusals, the stale result's
// tooltip, and the rest of the triangle on the worksheet.

#include "boxes.h"
#include "heard.h"
#include "programtest.h"
#include "rightclick.h"
#include "windowtest.h"

#include <memory>
#include <QLineEdit>
#include <QMenu>

using boxes::box;
using boxes::textsOf;
using boxes::typeInto;
using ui::FormId;

namespace {

// Ctrl+Enter in the box, as a user presses it: on the main keyboard, or on the keypad.
void pressCtrlEnter(ui::Form& form, const QString& name, bool keypad = false) {
    QLineEdit* target = box(form, name);
    QVERIFY2(target, qPrintable(name));
    target->setFocus(Qt::MouseFocusReason);
    if (keypad)
        QTest::keyClick(target, Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier);
    else
        QTest::keyClick(target, Qt::Key_Return, Qt::ControlModifier);
}

} // namespace

class TestRightTriangle : public windowtest::ProgramTest {
    Q_OBJECT

    std::unique_ptr<windowtest::ScreenReader> reader;

    void setUp() override { reader = std::make_unique<windowtest::ScreenReader>(); }
    void tearDown() override { reader.reset(); }

    ui::Form& open() {
        program->show(FormId::Form1);
        return windowtest::open(*program, FormId::Form2);
    }

private slots:
    // Rows: "box=text" typed, the box Ctrl+Enter is pressed in, the boxes as they read then, the
    // working the written box carries and what the screen reader says.
    void ctrlEnterComputesThatSide_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("pressedIn");
        QTest::addColumn<bool>("keypad");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("the ladder: the other leg from 1.4 and 5")
            << QStringList{"Text1=1.4", "Text3=5"} << "Text2" << false
            << QStringList{"Text1=1.4", "Text2=4.8", "Text3=5"}
            << "b = √(c² − a²) = √(5² − 1.4²) = √23.04 = 4.8"
            << "Other Leg 4.8";
        QTest::newRow("one leg from 4 and 5, on the keypad")
            << QStringList{"Text2=4", "Text3=5"} << "Text1" << true
            << QStringList{"Text1=3", "Text2=4", "Text3=5"}
            << "a = √(c² − b²) = √(5² − 4²) = √9 = 3"
            << "One Leg 3";
        QTest::newRow("the hypotenuse from 3 and 4")
            << QStringList{"Text1=3", "Text2=4"} << "Text3" << false
            << QStringList{"Text1=3", "Text2=4", "Text3=5"}
            << "c = √(a² + b²) = √(3² + 4²) = √25 = 5"
            << "Hypotenuse 5";
        QTest::newRow("a guess in the box is replaced")
            << QStringList{"Text1=3", "Text2=7", "Text3=5"} << "Text2" << false
            << QStringList{"Text1=3", "Text2=4", "Text3=5"}
            << "b = √(c² − a²) = √(5² − 3²) = √16 = 4"
            << "Other Leg 4";
        QTest::newRow("a leg of zero") << QStringList{"Text1=0", "Text3=5"} << "Text2" << false
                                       << QStringList{"Text1=0", "Text2=5", "Text3=5"}
                                       << "b = √(c² − a²) = √(5² − 0²) = √25 = 5"
                                       << "Other Leg 5";
    }
    void ctrlEnterComputesThatSide() {
        QFETCH(QStringList, typed);
        QFETCH(QString, pressedIn);
        QFETCH(bool, keypad);
        QFETCH(QStringList, expected);
        QFETCH(QString, working);
        QFETCH(QString, spoken);
        ui::Form& form = open();
        typeInto(form, typed);
        reader->announced.clear();
        const auto seen =
            windowtest::answerMessageBox([&] { pressCtrlEnter(form, pressedIn, keypad); });
        QVERIFY2(!seen.shown, qPrintable(seen.text));
        QCOMPARE(textsOf(form, expected), expected);
        QCOMPARE(box(form, pressedIn)->toolTip(), working);
        QCOMPARE(reader->announced, QStringList{spoken});
        QCOMPARE(windowtest::focusName(), pressedIn);
    }

    // Rows: "box=text" typed, the box Ctrl+Enter is pressed in, the message, the box it names.
    void refusalsWriteNothing_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("pressedIn");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("hypotenuse shorter than the leg")
            << QStringList{"Text1=5", "Text2=7", "Text3=1.4"} << "Text2"
            << "The hypotenuse must be longer than the leg: 1.4 is not longer than 5."
            << "Text3";
        QTest::newRow("hypotenuse equal to the leg")
            << QStringList{"Text1=", "Text2=5", "Text3=5"} << "Text1"
            << "The hypotenuse must be longer than the leg: 5 is not longer than 5."
            << "Text3";
        QTest::newRow("no hypotenuse") << QStringList{"Text1=3", "Text2=guess", "Text3="} << "Text2"
                                       << "Type a number in the Hypotenuse box."
                                       << "Text3";
        QTest::newRow("no leg") << QStringList{"Text1=three", "Text2=4", "Text3=typed"} << "Text3"
                                << "Type a number in the One Leg box."
                                << "Text1";
        QTest::newRow("a leg too large")
            << QStringList{"Text1=1e400", "Text3=5"} << "Text2"
            << "The number in the One Leg box is too large. Type a smaller number."
            << "Text1";
    }
    void refusalsWriteNothing() {
        QFETCH(QStringList, typed);
        QFETCH(QString, pressedIn);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ui::Form& form = open();
        typeInto(form, typed);
        const auto seen = windowtest::answerMessageBox([&] { pressCtrlEnter(form, pressedIn); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        QCOMPARE(textsOf(form, typed), typed);
        // Back in the window, the focus is in the box the message names, its text selected.
        QVERIFY(form.window()->focusWidget());
        QCOMPARE(form.window()->focusWidget()->objectName(), focus);
        QLineEdit* named = box(form, focus);
        QCOMPARE(named->selectedText(), named->text());
    }

    // Enter keeps its one computation: in the second leg it writes the hypotenuse, in the others
    // it computes nothing, whatever their boxes hold.
    void enterIsUnchanged() {
        ui::Form& form = open();
        typeInto(form, {"Text1=1.4", "Text3=5"});
        boxes::pressEnter(form, "Text1");
        boxes::pressEnter(form, "Text3");
        QCOMPARE(textsOf(form, {"Text1", "Text2", "Text3"}),
                 QStringList({"Text1=1.4", "Text2=", "Text3=5"}));
    }

    // A result of Ctrl+Enter that the numbers no longer give says where to press it again.
    void aStaleSideNamesCtrlEnter() {
        ui::Form& form = open();
        typeInto(form, {"Text1=1.4", "Text3=5"});
        pressCtrlEnter(form, "Text2");
        typeInto(form, {"Text1=3"});
        QCOMPARE(box(form, "Text2")->text(), "4.8");
        QCOMPARE(box(form, "Text2")->toolTip(),
                 "This result came from earlier numbers: press Ctrl+Enter in the Other Leg box "
                 "to compute it again.");
        pressCtrlEnter(form, "Text2");
        QCOMPARE(box(form, "Text2")->text(), "4");
    }

    // The box's menu offers the command with its keys, and choosing it computes the box.
    void theMenuOffersComputeThisSide() {
        ui::Form& form = open();
        typeInto(form, {"Text2=4", "Text3=5"});
        QLineEdit* oneLeg = box(form, "Text1");
        oneLeg->setFocus(Qt::MouseFocusReason);
        QMenu* menu = rightclick::menuOf(oneLeg);
        QVERIFY(menu);
        QAction* command = rightclick::commandOf(menu, "Compute This Side");
        QVERIFY(command);
        QCOMPARE(rightclick::shownLine(command), "Compute This Side\tCtrl+Enter");
        QVERIFY(rightclick::choose(menu, "Compute This Side"));
        QTRY_COMPARE(oneLeg->text(), "3");
    }
};

QTEST_MAIN(TestRightTriangle)
#include "test_right_triangle.moc"
