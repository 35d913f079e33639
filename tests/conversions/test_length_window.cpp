// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The length window Form8, driven with real keys: Enter in any unit box fills the seven others,
// every pair of units checked against the units' own relations; round trips; the source box is
// never written; input that is not a number, or results beyond a double, leave every box as it
// was.

#include "programtest.h"
#include "windowtest.h"

#include <QLineEdit>

using ui::FormId;
using windowtest::control;
using windowtest::focusName;

namespace {

// The position in this list ties the file together: entry i belongs to the box Text(i+1), to
// tenthsOfAMillimeter[i] and to the split in isMetric. "meters" is entry 6, so its box is Text7. A
// unit added or moved here has to move in those places too.
const QStringList unitNames = {"inches",      "feet",        "yards",  "miles",
                               "millimeters", "centimeters", "meters", "kilometers"};

// A name that is not in the list gives indexOf -1 and so "Text0", which is none of the eight
// boxes.
QString boxOf(const QString& unit) {
    return QStringLiteral("Text%1").arg(unitNames.indexOf(unit) + 1);
}

// Each unit in tenths of a millimeter, from 1 inch = 25.4 millimeters, 1 foot = 12 inches,
// 1 yard = 3 feet and 1 mile = 1760 yards: whole numbers, so that every ratio of two units below
// is a single exact division.
constexpr double tenthsOfAMillimeter[] = {254, 3048, 9144, 16093440, 10, 100, 10000, 10000000};
// These two are positions in unitNames and tenthsOfAMillimeter, not lengths.
constexpr int centimeters = 5;
constexpr int inches = 0;

// Relies on the four customary units standing first, at 0 to 3, and the metric ones at 4 to 7.
bool isMetric(int unit) {
    return unit >= 4;
}

// What the target box shows after "1" and Enter in the source box: the ratio of the two units at
// the 15 significant digits a box shows. From a metric to a customary unit the ratio is cut to
// 10 significant digits, except from centimeters to inches, which divides by 2.54 exactly.
QString lengthOfOne(int source, int target) {
    // Both operands are whole numbers that a double holds exactly, so the only rounding is that of
    // the division: feet to meters is 3048 / 10000 = 0.3048.
    const double ratio = tenthsOfAMillimeter[source] / tenthsOfAMillimeter[target];
    // Millimeters to inches, 10 / 254, is expected as 0.03937007874, while centimeters to inches,
    // 100 / 254, keeps all digits as 0.393700787401575.
    const bool cut =
        isMetric(source) && !isMetric(target) && !(source == centimeters && target == inches);
    // The 'g' format drops trailing zeros and turns to an exponent for small values, with a
    // lower-case "e". The boxes show a capital one, hence toUpper: inches to kilometers becomes
    // "2.54E-05".
    return QString::number(ratio, 'g', cut ? 10 : 15).toUpper();
}

} // namespace

// The tests reach the window only through the pointer that setUp fills, and look the boxes up by
// name at each use. The pointer is also used after the window was closed, so the Form object has
// to outlive its unloading.
class TestLengthWindow : public windowtest::ProgramTest {
    Q_OBJECT
    ui::Form* window = nullptr;

    QLineEdit* box(const QString& name) { return control<QLineEdit>(*window, name); }
    // The texts come in the order Text1 to Text8, which is the order of unitNames, so expected
    // lists can be written unit by unit.
    QStringList allTexts() {
        QStringList texts;
        for (int i = 1; i <= 8; i++)
            texts << box(QStringLiteral("Text%1").arg(i))->text();
        return texts;
    }
    // Inside the class the bare name finds this member, which takes a box name. The helper that
    // takes the box itself needs its namespace in front.
    void typeAndEnter(const QString& name, const QString& text) {
        box(name)->setFocus();
        windowtest::typeAndEnter(box(name), text);
    }
    // Each box gets a different text, "was 3" in Text3 for example, so a comparison shows both a
    // box that was wrongly written and one that was wrongly left alone.
    void fillEveryBox() {
        for (int i = 1; i <= 8; i++)
            box(QStringLiteral("Text%1").arg(i))->setText(QStringLiteral("was %1").arg(i));
    }

    void setUp() override { window = &windowtest::open(*program, FormId::Form8); }

private slots:
    void opensEmptyAndTabsThroughTheBoxesInOrder() {
        QCOMPARE(window->window()->windowTitle(), "Length");
        QCOMPARE(allTexts(), QStringList(8, QString()));
        // The name that has the focus at opening and nine Tab steps give ten names. The tenth is
        // Text1 again, which shows that the order closes into a ring after Command1.
        const QStringList order = QStringList{focusName()} + windowtest::tabNames(9);
        QCOMPARE(order, QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7",
                                     "Text8", "Command1", "Text1"}));
    }

    // Eight sources with seven targets each make 56 rows. The pair of a unit with itself is left
    // out because the source box is not written.
    void everyCellOfTheFactorTable_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("expected");
        for (int source = 0; source < int(unitNames.size()); source++)
            for (int target = 0; target < int(unitNames.size()); target++)
                if (target != source)
                    QTest::addRow("%s to %s", qPrintable(unitNames[source]),
                                  qPrintable(unitNames[target]))
                        << boxOf(unitNames[source]) << boxOf(unitNames[target])
                        << lengthOfOne(source, target);
    }
    void everyCellOfTheFactorTable() {
        QFETCH(QString, source);
        QFETCH(QString, target);
        QFETCH(QString, expected);
        typeAndEnter(source, "1");
        QCOMPARE(box(target)->text(), expected);
        // A source box that was written back would often still show "1", so
        // boxesAreWrittenInAscendingOrder checks the same rule by watching the change signals.
        QCOMPARE(box(source)->text(), "1");
    }

    // Each row: the source unit, what is typed there, and all eight boxes afterwards.
    void examplesFillAllSevenOtherBoxes_data() {
        // The third column lists the boxes from Text1 to Text8, with the source box holding the
        // text as it was typed.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("boxes");
        QTest::newRow("a mile") << "miles"
                                << "1"
                                << QStringList{"63360",   "5280",     "1760",     "1",
                                               "1609344", "160934.4", "1609.344", "1.609344"};
        // The four customary results show the cut to ten significant digits, as in 39370.07874.
        // The metric ones are plain powers of ten.
        QTest::newRow("a kilometer")
            << "kilometers"
            << "1" << QStringList{"39370.07874", "3280.839895", "1093.613298", "0.6213711922",
                                  "1000000",     "100000",      "1000",        "1"};
        // The cut factor shows through: 25.4 * 0.03937007874 = 0.999999999996 inches. Feet are
        // worked out with a cut factor as well, 25.4 * 0.003280839895 = 0.083333333333.
        QTest::newRow("25.4 millimeters are not quite an inch")
            << "millimeters"
            << "25.4"
            << QStringList{
                   "0.999999999996", "0.083333333333", "0.0277777777692", "1.578282828188E-05",
                   "25.4",           "2.54",           "0.0254",          "2.54E-05"};
        // Only the inches differ from the row above, because 2.54 is divided by 2.54. The feet are
        // not derived from that 1 but from the cut factor, so they stay at 0.083333333333 with 12
        // digits.
        QTest::newRow("2.54 centimeters are an inch")
            << "centimeters"
            << "2.54"
            << QStringList{"1",    "0.083333333333", "0.0277777777692", "1.578282828188E-05",
                           "25.4", "2.54",           "0.0254",          "2.54E-05"};
        // From a customary unit nothing is cut, so 12 / 36 yards shows 15 threes.
        QTest::newRow("12 inches")
            << "inches"
            << "12"
            << QStringList{"12",    "1",      "0.333333333333333", "0.000189393939393939", "304.8",
                           "30.48", "0.3048", "0.0003048"};
    }
    void examplesFillAllSevenOtherBoxes() {
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QStringList, boxes);
        // With old text in the boxes, the test also proves that results replace what was there.
        // The source box is then cleared so that the typed number stands alone in it.
        fillEveryBox();
        box(boxOf(source))->clear();
        typeAndEnter(boxOf(source), typed);
        QCOMPARE(allTexts(), boxes);
    }

    // There and back through the texts the boxes show: Enter in the source box, then Enter in
    // the other box, and the source box shows what comes back.
    void roundTrip_data() {
        // The second conversion starts from the rounded text in "shownThere", not from the number
        // behind it, so "back" shows what the rounding and the cut factors cost.
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("via");
        QTest::addColumn<QString>("shownThere");
        QTest::addColumn<QString>("back");
        // The text is slightly below 1/12, and 12 times it is 0.9999999999999996. At 15
        // significant digits that rounds to 1, so the loss does not show.
        QTest::newRow("inches via feet") << "inches"
                                         << "feet"
                                         << "0.0833333333333333"
                                         << "1";
        QTest::newRow("inches via yards") << "inches"
                                          << "yards"
                                          << "0.0277777777777778"
                                          << "1";
        QTest::newRow("inches via miles") << "inches"
                                          << "miles"
                                          << "1.57828282828283E-05"
                                          << "1";
        // The way there is exact; the loss comes on the way back, where 25.4 is multiplied by the
        // cut factor 0.03937007874.
        QTest::newRow("inches via millimeters") << "inches"
                                                << "millimeters"
                                                << "25.4"
                                                << "0.999999999996";
        QTest::newRow("inches via centimeters") << "inches"
                                                << "centimeters"
                                                << "2.54"
                                                << "1";
        QTest::newRow("inches via meters") << "inches"
                                           << "meters"
                                           << "0.0254"
                                           << "0.999999999996";
        QTest::newRow("inches via kilometers") << "inches"
                                               << "kilometers"
                                               << "2.54E-05"
                                               << "0.999999999996";
        // Here the loss happens on the way there: 39.37007874 is already cut, and times 0.0254 it
        // gives 0.999999999996.
        QTest::newRow("meters via inches") << "meters"
                                           << "inches"
                                           << "39.37007874"
                                           << "0.999999999996";
        QTest::newRow("meters via feet") << "meters"
                                         << "feet"
                                         << "3.280839895"
                                         << "0.999999999996";
        // The size of the loss depends on where the ten digits end: 1.093613298 * 0.9144 =
        // 0.9999999996912.
        QTest::newRow("meters via yards") << "meters"
                                          << "yards"
                                          << "1.093613298"
                                          << "0.9999999996912";
        QTest::newRow("meters via miles") << "meters"
                                          << "miles"
                                          << "0.0006213711922"
                                          << "0.999999999939917";
        QTest::newRow("meters via millimeters") << "meters"
                                                << "millimeters"
                                                << "1000"
                                                << "1";
        QTest::newRow("meters via centimeters") << "meters"
                                                << "centimeters"
                                                << "100"
                                                << "1";
        QTest::newRow("meters via kilometers") << "meters"
                                               << "kilometers"
                                               << "0.001"
                                               << "1";
    }
    void roundTrip() {
        QFETCH(QString, source);
        QFETCH(QString, via);
        QFETCH(QString, shownThere);
        QFETCH(QString, back);
        typeAndEnter(boxOf(source), "1");
        QCOMPARE(box(boxOf(via))->text(), shownThere);
        // Nothing is typed here. Enter alone has to convert the text that the first conversion
        // left in the box.
        box(boxOf(via))->setFocus();
        QTest::keyClick(box(boxOf(via)), Qt::Key_Return);
        QCOMPARE(box(boxOf(source))->text(), back);
        // The second box is now the source, so its text must have stayed as it was.
        QCOMPARE(box(boxOf(via))->text(), shownThere);
    }

    void boxesAreWrittenInAscendingOrder_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QStringList>("written");
        QTest::newRow("from inches") << "Text1" << QStringList{"Text2", "Text3", "Text4", "Text5",
                                                               "Text6", "Text7", "Text8"};
        QTest::newRow("from meters") << "Text7" << QStringList{"Text1", "Text2", "Text3", "Text4",
                                                               "Text5", "Text6", "Text8"};
    }
    void boxesAreWrittenInAscendingOrder() {
        QFETCH(QString, source);
        QFETCH(QStringList, written);
        // Typing comes before the signals are connected; otherwise the change in the source box
        // would be recorded as well. The other boxes are still empty, so writing a result changes
        // their text and sends the signal.
        windowtest::type(box(source), "2");
        QStringList seen;
        for (int i = 1; i <= 8; i++) {
            QLineEdit* each = box(QStringLiteral("Text%1").arg(i));
            connect(each, &QLineEdit::textChanged, this,
                    [&seen, each] { seen << each->objectName(); });
        }
        // The signals arrive while the key is being handled, so the list is complete when keyClick
        // returns.
        QTest::keyClick(box(source), Qt::Key_Return);
        QCOMPARE(seen, written);
    }

    // Keys and modifiers travel as int because a value must have exactly the type of its column.
    // The test casts them back.
    void enterLeavesNoCharacterAndCodeZeroConvertsToo_data() {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::NoModifier) << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << int(Qt::KeypadModifier) << int(Qt::Key_Enter);
        QTest::newRow("code 0") << int(Qt::ControlModifier) << int(Qt::Key_Space);
    }
    void enterLeavesNoCharacterAndCodeZeroConvertsToo() {
        QFETCH(int, modifiers);
        QFETCH(int, key);
        windowtest::type(box("Text2"), "3");
        QTest::keyClick(box("Text2"), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // Ctrl+Space must not leave a space behind, and 3 feet must have become 1 yard.
        QCOMPARE(box("Text2")->text(), "3");
        QCOMPARE(box("Text3")->text(), "1");
    }

    void typingWithoutEnterChangesNothingElse() {
        fillEveryBox();
        box("Text4")->clear();
        windowtest::type(box("Text4"), "1");
        QStringList expected =
            QStringList{"was 1", "was 2", "was 3", "1", "was 5", "was 6", "was 7", "was 8"};
        QCOMPARE(allTexts(), expected);
    }

    void refusedInputLeavesEveryBoxAsItWas_data() {
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("empty inches") << "Text1"
                                      << ""
                                      << "Type a number in the Inches box.";
        QTest::newRow("letters in meters") << "Text7"
                                           << "ten"
                                           << "Type a number in the Meters box.";
        QTest::newRow("a number and a unit") << "Text2"
                                             << "3 ft"
                                             << "Type a number in the Feet box.";
        // The largest double is about 1.8e308, so the typed number itself cannot be held.
        QTest::newRow("beyond a double")
            << "Text8"
            << "2e308"
            << "The number in the Kilometers box is too large. Type a smaller number.";
        // The typed number fits, and so would 1.76e308 yards, but 1e305 * 63360 inches does not.
        // One such result is enough for no box to be written.
        QTest::newRow("one result beyond a double")
            << "Text4"
            << "1e305"
            << "The result is too large. Type a smaller number in the Miles box.";
    }
    void refusedInputLeavesEveryBoxAsItWas() {
        QFETCH(QString, source);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        fillEveryBox();
        QLineEdit* input = box(source);
        input->clear();
        input->setFocus();
        windowtest::type(input, typed);
        // Taken after typing, so the comparison below also covers the refused text in the source
        // box.
        const QStringList before = allTexts();
        // The key press is handed over as a function because the message box comes up while the
        // key is being handled and has to be answered there.
        const auto seen =
            windowtest::answerMessageBox([&] { QTest::keyClick(input, Qt::Key_Return); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, "Length");
        QCOMPARE(allTexts(), before);
        // After the message the focus is back in the refused box with its text selected, so the
        // next key typed replaces it. For the empty row, both texts compared below are empty.
        QCOMPARE(window->window()->focusWidget(), input);
        QCOMPARE(input->selectedText(), typed);
    }

    void closeUnloadsAndTheNextOpeningIsEmpty() {
        program->show(FormId::Form1); // keeps the program running
        // Fills the boxes first; without that, finding them empty later would prove nothing.
        typeAndEnter("Text4", "1");
        QTest::mouseClick(control(*window, "Command1"), Qt::LeftButton);
        QVERIFY(!window->isLoaded());
        // The returned reference is not needed: allTexts goes on through the old pointer, which
        // relies on Form8 being the same object after it is loaded again.
        windowtest::open(*program, FormId::Form8);
        QCOMPARE(allTexts(), QStringList(8, QString()));
    }
};

QTEST_MAIN(TestLengthWindow)
#include "test_length_window.moc"
