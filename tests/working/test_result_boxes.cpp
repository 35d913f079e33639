// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a result box shows of its number. Written, it shows the beginning of its text, the sign
// and the first digits, however narrow it is; a text too long for it ends in an ellipsis, and the
// whole text is its tooltip's and its accessible value. Once a box it was worked out from
// changes, the result is stale: it keeps its text, drawn in the palette's placeholder colour,
// and its tooltip says it came from earlier numbers and where to press Enter, until Enter
// computes it again.

#include "boxes.h"
#include "programtest.h"
#include "ui/appearance.h"
#include "ui/computingform.h"
#include "windowtest.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>

using boxes::pressEnter;
using boxes::typeInto;
using ui::FormId;
using Result = ui::ComputingForm::Result;

namespace {

ui::TextBox* textBox(ui::Form& form, const QString& name) {
    return windowtest::control<ui::TextBox>(form, name);
}

QString accessibleValueOf(QWidget* box) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
    return accessible ? accessible->text(QAccessible::Value) : QString();
}

// The colour the box draws its text in.
QColor textColorOf(QWidget* box) {
    return box->palette().color(QPalette::Active, QPalette::Text);
}

// A stale result: in italics, in a colour other than the text's that still reads on the box.
bool drawnStale(QWidget* box) {
    const QPalette& palette = box->palette();
    return box->font().italic() &&
           textColorOf(box) != QApplication::palette().color(QPalette::Active, QPalette::Text) &&
           ui::contrastRatio(textColorOf(box), palette.color(QPalette::Active, QPalette::Base)) >=
               4.5;
}

} // namespace

class TestResultBoxes : public windowtest::ProgramTest {
    Q_OBJECT

    ui::Form& open(FormId id) {
        program->show(FormId::Form1);
        return windowtest::open(*program, id);
    }

private slots:
    // Rows: the window, "box=text" typed, the box Enter is pressed in, the result boxes written
    // (the longest texts their formulas give: a sign, fifteen digits and an exponent), and those
    // of them too narrow for their text.
    void everyResultShowsItsBeginning_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QStringList>("cut");
        const QString huge = QStringLiteral("-1.23456789012345E+300");
        QTest::newRow("hypotenuse")
            << FormId::Form2 << QStringList{"Text1=1.23456789012345E+150", "Text2=-1"} << "Text2"
            << QStringList{"Text3"} << QStringList();
        QTest::newRow("distance in the plane")
            << FormId::Form4
            << QStringList{"Text1=-1.23456789012345E+150", "Text2=0", "Text4=0", "Text6=0"}
            << "Text6" << QStringList{"Text5"} << QStringList();
        QTest::newRow("distance in space")
            << FormId::Form4 << QStringList{"Text1=0", "Text2=0", "Text3=-1.23456789012345E+150",
                                            "Text4=0", "Text6=0", "Text7=0"}
            << "Text7" << QStringList{"Text5"} << QStringList();
        QTest::newRow("midpoint, a sign the narrow box used to hide")
            << FormId::Form9 << QStringList{"Text1=0", "Text2=0", "Text3=1", "Text4=-2469.1356"}
            << "Text4" << QStringList{"Text5", "Text6"} << QStringList{"Text6"};
        QTest::newRow("midpoint, digits the narrow box used to hide")
            << FormId::Form9 << QStringList{"Text1=1", "Text2=0", "Text3=2.3333333", "Text4=0"}
            << "Text4" << QStringList{"Text5", "Text6"} << QStringList{"Text5"};
        QTest::newRow("midpoint, the longest numbers")
            << FormId::Form9
            << QStringList{"Text1=" + huge, "Text2=" + huge, "Text3=" + huge, "Text4=" + huge}
            << "Text4" << QStringList{"Text5", "Text6"} << QStringList{"Text5", "Text6"};
        QTest::newRow("circle") << FormId::Form18 << QStringList{"Text1=-1.23456789012345E+150"}
                                << "Text1" << QStringList{"Text2", "Text3"} << QStringList();
        QTest::newRow("sphere") << FormId::Form17 << QStringList{"Text5=-1.23456789012345E+100"}
                                << "Text5" << QStringList{"Text6", "Text7"} << QStringList();
        QTest::newRow("Celsius to Fahrenheit") << FormId::Form7 << QStringList{"Text1=" + huge}
                                               << "Text1" << QStringList{"Text2"} << QStringList();
        QTest::newRow("Fahrenheit to Celsius") << FormId::Form7 << QStringList{"Text2=" + huge}
                                               << "Text2" << QStringList{"Text1"} << QStringList();
        QTest::newRow("length from kilometers")
            << FormId::Form8 << QStringList{"Text8=-1.23456789012345E+290"} << "Text8"
            << QStringList{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"}
            << QStringList();
        QTest::newRow("length from millimeters")
            << FormId::Form8 << QStringList{"Text5=-1.23456789012345E+300"} << "Text5"
            << QStringList{"Text1", "Text2", "Text3", "Text4", "Text6", "Text7", "Text8"}
            << QStringList();
    }
    void everyResultShowsItsBeginning() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QStringList, results);
        QFETCH(QStringList, cut);
        ui::Form& form = open(id);
        typeInto(form, typed);
        const auto seen = windowtest::answerMessageBox([&] { pressEnter(form, enterIn); });
        QVERIFY2(!seen.shown, qPrintable(seen.text));
        for (const QString& name : results) {
            ui::TextBox* box = textBox(form, name);
            QVERIFY(box);
            const QString text = box->text();
            QVERIFY2(!text.isEmpty(), qPrintable(name + " was not written"));
            const QString shown = box->shownText();
            const QString where =
                QStringLiteral("%1 shows \"%2\" of \"%3\"").arg(name, shown, text);
            if (shown == text) {
                QVERIFY2(!cut.contains(name), qPrintable(where + ", but it should not fit"));
            } else {
                QVERIFY2(cut.contains(name) || text.size() >= 20, qPrintable(where));
                QVERIFY2(shown.endsWith(u'…'), qPrintable(where));
                // At least the sign and the first digit, then as much as fits.
                QVERIFY2(shown.size() >= 3 && text.startsWith(shown.chopped(1)), qPrintable(where));
                QVERIFY2(box->toolTip().contains(text), qPrintable(box->toolTip()));
            }
            QCOMPARE(accessibleValueOf(box), text);
            QCOMPARE(box->toolTip(), box->accessibleDescription());
        }
    }

    // The whole text is in the tooltip of a box too narrow for it even when it carries no
    // working: a text typed or pasted into it.
    void aTypedTextTooLongShowsItsBeginning() {
        ui::Form& form = open(FormId::Form9);
        ui::TextBox* box = textBox(form, "Text5");
        QVERIFY(box);
        typeInto(form, {"Text5=-98765.4321"});
        // Typing leaves the cursor at the end; with the focus elsewhere the beginning shows.
        textBox(form, "Text1")->setFocus(Qt::TabFocusReason);
        QVERIFY(box->shownText().startsWith("-98"));
        QVERIFY(box->shownText().endsWith(u'…'));
        QVERIFY2(box->toolTip().contains("-98765.4321"), qPrintable(box->toolTip()));
    }

    // Rows: the window, "box=text" typed, the box Enter is pressed in, the result box, the box
    // changed afterwards with its new text, and the name the note gives the box to press Enter in.
    void aStaleResultLooksStale_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("pressName");
        QTest::newRow("distance in space, x1 changed")
            << FormId::Form4
            << QStringList{"Text1=1", "Text2=2", "Text3=0", "Text4=4", "Text6=6", "Text7=12"}
            << "Text7"
            << "Text5"
            << "Text1=2"
            << "z2";
        QTest::newRow("distance in the plane, y1 changed")
            << FormId::Form4 << QStringList{"Text1=1", "Text2=2", "Text4=4", "Text6=6"} << "Text6"
            << "Text5"
            << "Text2=3"
            << "y2";
        QTest::newRow("hypotenuse, a leg changed")
            << FormId::Form2 << QStringList{"Text1=3", "Text2=4"} << "Text2"
            << "Text3"
            << "Text1=5"
            << "Other Leg";
        QTest::newRow("midpoint x, endpoint c changed")
            << FormId::Form9 << QStringList{"Text1=1", "Text2=2", "Text3=3", "Text4=4"} << "Text4"
            << "Text5"
            << "Text3=7"
            << "Endpoint (d)";
        QTest::newRow("circle area, radius changed")
            << FormId::Form18 << QStringList{"Text1=2"} << "Text1"
            << "Text2"
            << "Text1=3"
            << "Radius";
        QTest::newRow("Fahrenheit, Celsius changed")
            << FormId::Form7 << QStringList{"Text1=100"} << "Text1"
            << "Text2"
            << "Text1=37"
            << "Celsius";
    }
    void aStaleResultLooksStale() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QString, result);
        QFETCH(QString, changed);
        QFETCH(QString, pressName);
        ui::Form& form = open(id);
        typeInto(form, typed);
        pressEnter(form, enterIn);
        ui::TextBox* box = textBox(form, result);
        QVERIFY(box);
        const QString computed = box->text();
        const QColor current = textColorOf(box);
        QCOMPARE(current, QApplication::palette().color(QPalette::Active, QPalette::Text));
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::Current);

        typeInto(form, {changed});
        QCOMPARE(box->text(), computed);
        QVERIFY(drawnStale(box));
        const QString note = QStringLiteral("This result came from earlier numbers: press Enter "
                                            "in the %1 box to compute it again.")
                                 .arg(pressName);
        QCOMPARE(box->toolTip(), note);
        QCOMPARE(box->accessibleDescription(), note);
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::Stale);

        // Enter computes it again: current, in the text colour, with its working.
        pressEnter(form, enterIn);
        QCOMPARE(textColorOf(box), current);
        QVERIFY(!box->font().italic());
        QVERIFY2(box->toolTip().contains(" = ") && box->toolTip().endsWith(box->text()),
                 qPrintable(box->toolTip()));
        QVERIFY(box->toolTip() != note);
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::Current);
    }

    // The same number computed again is current again, though the box's text does not change.
    void theSameNumberComputedAgainIsCurrent() {
        ui::Form& form = open(FormId::Form2);
        typeInto(form, {"Text1=3", "Text2=4"});
        pressEnter(form, "Text2");
        typeInto(form, {"Text1=6", "Text1=3"});
        ui::TextBox* box = textBox(form, "Text3");
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::Stale);
        pressEnter(form, "Text2");
        QCOMPARE(box->text(), "5");
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::Current);
        QCOMPARE(box->toolTip(), "c = √(a² + b²) = √(3² + 4²) = √25 = 5");
    }

    // A refused computation writes nothing: the stale result stays stale.
    void aRefusedComputationLeavesItStale() {
        ui::Form& form = open(FormId::Form2);
        typeInto(form, {"Text1=3", "Text2=4"});
        pressEnter(form, "Text2");
        typeInto(form, {"Text1=three"});
        const auto seen = windowtest::answerMessageBox([&] { pressEnter(form, "Text2"); });
        QCOMPARE(seen.text, "Type a number in the One Leg box.");
        ui::TextBox* box = textBox(form, "Text3");
        QCOMPARE(box->text(), "5");
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::Stale);
        QVERIFY(drawnStale(box));
    }

    // A result typed over is the user's own text: drawn as any text, with the box's own tooltip.
    void aResultTypedOverIsTheUsersText() {
        ui::Form& form = open(FormId::Form2);
        typeInto(form, {"Text1=3", "Text2=4"});
        pressEnter(form, "Text2");
        typeInto(form, {"Text1=6"});
        ui::TextBox* box = textBox(form, "Text3");
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::Stale);
        typeInto(form, {"Text3=7"});
        QCOMPARE(ui::ComputingForm::resultIn(box), Result::None);
        QCOMPARE(textColorOf(box), QApplication::palette().color(QPalette::Active, QPalette::Text));
        QVERIFY2(!box->toolTip().contains("earlier numbers"), qPrintable(box->toolTip()));
    }
};

QTEST_MAIN(TestResultBoxes)
#include "test_result_boxes.moc"
