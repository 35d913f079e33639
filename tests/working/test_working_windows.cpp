// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worked lines and the tooltips in the computing windows of the real program, driven with key
// and mouse events: after Enter a result box's tooltip and accessible description hold the line
// that produced its number; a refused computation leaves none; a change of the box or of a box
// it was worked out from takes it away; Copy Working puts it on the clipboard.

#include "boxes.h"
#include "computingwindows.h"
#include "heard.h"
#include "help/helpwindow.h"
#include "programtest.h"
#include "rightclick.h"
#include "windowtest.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QStandardPaths>
#include <QTest>

using boxes::pressEnter;
using boxes::typeInto;
using ui::FormId;
using windowtest::answerMessageBox;
using windowtest::control;

namespace {

// What a user (the tooltip) and a screen reader (the description) learn of a box: the two are
// the same text, or the box fails the test.
QString workingOf(ui::Form& form, const QString& name) {
    QLineEdit* box = boxes::box(form, name);
    if (!box)
        return QStringLiteral("(missing)");
    if (box->toolTip() != box->accessibleDescription())
        return QStringLiteral("tooltip \"%1\" but description \"%2\"")
            .arg(box->toolTip(), box->accessibleDescription());
    return box->toolTip();
}

// A working line always sets out its steps with " = "; a box's own tooltip never does.
bool hasWorking(ui::Form& form, const QString& name) {
    return workingOf(form, name).contains(QStringLiteral(" = "));
}

} // namespace

class TestWorkingWindows : public windowtest::ProgramTest {
    Q_OBJECT

    ui::Form& open(FormId id) {
        program->show(FormId::Form1);
        return windowtest::open(*program, id);
    }

    void tearDown() override { QLocale::setDefault(QLocale::c()); }

private slots:
    // Rows: the window, "box=text" typed, the box Enter is pressed in, and "box=working line"
    // for each box written.
    void enterGivesEachResultItsWorking_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("locale");
        const QString point = QStringLiteral("C");
        // Every computing window's example.
        for (const computingwindows::Computation& row : computingwindows::computations())
            QTest::newRow(row.name)
                << row.window << row.typed << row.enterIn << row.results << point;
        QTest::newRow("hypotenuse of a negative leg, with a comma")
            << FormId::Form2 << QStringList{"Text1=-1,5", "Text2=2"} << "Text2"
            << QStringList{"Text3=c = √(a² + b²) = √((-1,5)² + 2²) = √6,25 = 2,5"} << "de_DE";
        QTest::newRow("Fahrenheit to Celsius with a comma")
            << FormId::Form7 << QStringList{"Text2=99,5"} << "Text2"
            << QStringList{"Text1=°C = (°F − 32) × 5 ÷ 9 = (99,5 − 32) × 5 ÷ 9 = 37,5"} << "de_DE";
        // Steps a double cannot hold, results it can: the line leaves the steps out or halves
        // first, and its arithmetic stays true.
        QTest::newRow("hypotenuse of 1e200 and 1")
            << FormId::Form2 << QStringList{"Text1=1e200", "Text2=1"} << "Text2"
            << QStringList{"Text3=c = √(a² + b²) = √((1E+200)² + 1²) = 1E+200"} << point;
        QTest::newRow("hypotenuse of tiny legs")
            << FormId::Form2 << QStringList{"Text1=1e-160", "Text2=1e-160"} << "Text2"
            << QStringList{"Text3=c = √(a² + b²) = √((1E-160)² + (1E-160)²) = 1.4142135623731E-160"}
            << point;
        QTest::newRow("midpoint of 1e308 and 1e308")
            << FormId::Form9 << QStringList{"Text1=1e308", "Text2=0", "Text3=1e308", "Text4=0"}
            << "Text4"
            << QStringList{"Text5=x = (a + c) ÷ 2 = (1E+308 + 1E+308) ÷ 2 = 1E+308 ÷ 2 + 1E+308 ÷ "
                           "2 = 5E+307 + 5E+307 = 1E+308"}
            << point;
        QTest::newRow("Celsius 2e307")
            << FormId::Form7 << QStringList{"Text1=2e307"} << "Text1"
            << QStringList{"Text2=°F = °C × 9 ÷ 5 + 32 = 2E+307 × 9 ÷ 5 + 32 = 3.6E+307"} << point;
        QTest::newRow("length from millimeters")
            << FormId::Form8 << QStringList{"Text5=25.4"} << "Text5"
            << QStringList{"Text1=Inches = Millimeters × 0.03937007874 = 25.4 × 0.03937007874 = "
                           "0.999999999996",
                           "Text6=Centimeters = Millimeters ÷ 10 = 25.4 ÷ 10 = 2.54"}
            << point;
    }
    void enterGivesEachResultItsWorking() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QStringList, expected);
        QFETCH(QString, locale);
        QLocale::setDefault(QLocale(locale));
        ui::Form& form = open(id);
        typeInto(form, typed);
        pressEnter(form, enterIn);
        for (const QString& entry : expected) {
            const QString name = boxes::nameOf(entry);
            const QString working = entry.section(u'=', 1);
            QCOMPARE(workingOf(form, name), working);
            // The line ends with the number the box shows.
            QVERIFY(working.endsWith(QStringLiteral(" = ") + boxes::box(form, name)->text()));
        }
    }

    // A refused computation leaves no working in the boxes it would have written, even where an
    // earlier one left its own.
    void aRefusedComputationLeavesNoWorking_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QStringList>("results");
        QTest::newRow("a leg that is no number")
            << FormId::Form2 << QStringList{"Text1=three", "Text2=4"} << "Text2"
            << QStringList{"Text3"};
        QTest::newRow("an empty radius")
            << FormId::Form18 << QStringList{"Text1="} << "Text1" << QStringList{"Text2", "Text3"};
        QTest::newRow("a sphere too large") << FormId::Form17 << QStringList{"Text5=1e200"}
                                            << "Text5" << QStringList{"Text6", "Text7"};
        QTest::newRow("a circle too small to compute exactly")
            << FormId::Form18 << QStringList{"Text1=1e-160"} << "Text1"
            << QStringList{"Text2", "Text3"};
        QTest::newRow("a length too small to compute exactly")
            << FormId::Form8 << QStringList{"Text5=3e-308"} << "Text5"
            << QStringList{"Text1", "Text4"};
        QTest::newRow("a temperature that is no number")
            << FormId::Form7 << QStringList{"Text1=warm"} << "Text1" << QStringList{"Text2"};
        QTest::newRow("a length too large") << FormId::Form8 << QStringList{"Text4=1e305"}
                                            << "Text4" << QStringList{"Text1", "Text5"};
    }
    void aRefusedComputationLeavesNoWorking() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QStringList, results);
        ui::Form& form = open(id);
        typeInto(form, typed);
        const auto seen = answerMessageBox([&] { pressEnter(form, enterIn); });
        QVERIFY(seen.shown);
        for (const QString& name : results)
            QVERIFY2(!hasWorking(form, name), qPrintable(workingOf(form, name)));
    }

    void aRefusedSpaceDistanceTakesThePlaneWorkingAway() {
        ui::Form& form = open(FormId::Form4);
        typeInto(form, {"Text1=1", "Text2=2", "Text4=4", "Text6=6"});
        pressEnter(form, "Text6");
        QVERIFY(workingOf(form, "Text5").endsWith(" = 5"));
        // z1 is still empty.
        typeInto(form, {"Text7=12"});
        const auto seen = answerMessageBox([&] { pressEnter(form, "Text7"); });
        QCOMPARE(seen.text, "Type a number in the z1 box.");
        QCOMPARE(boxes::box(form, "Text5")->text(), "5");
        QCOMPARE(workingOf(form, "Text5"), QString());
    }

    // Rows: the box changed after the computation, and the result box whose working it takes.
    void aChangeTakesTheWorkingAway_data() {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("result");
        QTest::newRow("the result typed over") << "Text3"
                                               << "Text3";
        QTest::newRow("a leg edited without Enter") << "Text1"
                                                    << "Text3";
        QTest::newRow("the other leg edited without Enter") << "Text2"
                                                            << "Text3";
    }
    void aChangeTakesTheWorkingAway() {
        QFETCH(QString, changed);
        QFETCH(QString, result);
        ui::Form& form = open(FormId::Form2);
        typeInto(form, {"Text1=3", "Text2=4"});
        pressEnter(form, "Text2");
        QVERIFY(!workingOf(form, result).isEmpty());
        QLineEdit* box = boxes::box(form, changed);
        box->setFocus(Qt::MouseFocusReason);
        box->end(false);
        QTest::keyClick(box, Qt::Key_0);
        QVERIFY2(!hasWorking(form, result), qPrintable(workingOf(form, result)));
        // The next Enter writes it anew.
        pressEnter(form, "Text2");
        QCOMPARE(workingOf(form, "Text3").section(" = ", -1), boxes::box(form, "Text3")->text());
    }

    // Each midpoint coordinate is worked out from its own two endpoint boxes: a change of one of
    // them takes that coordinate's working away and leaves the other's.
    // Rows: the endpoint box changed, the result box that loses its working, the one that keeps it.
    void aMidpointCoordinateKeepsItsWorkingWhenTheOtherChanges_data() {
        QTest::addColumn<QString>("changed");
        QTest::addColumn<QString>("loses");
        QTest::addColumn<QString>("keeps");
        QTest::newRow("endpoint a changes x") << "Text1"
                                              << "Text5"
                                              << "Text6";
        QTest::newRow("endpoint c changes x") << "Text3"
                                              << "Text5"
                                              << "Text6";
        QTest::newRow("endpoint b changes y") << "Text2"
                                              << "Text6"
                                              << "Text5";
        QTest::newRow("endpoint d changes y") << "Text4"
                                              << "Text6"
                                              << "Text5";
    }
    void aMidpointCoordinateKeepsItsWorkingWhenTheOtherChanges() {
        QFETCH(QString, changed);
        QFETCH(QString, loses);
        QFETCH(QString, keeps);
        ui::Form& form = open(FormId::Form9);
        typeInto(form, {"Text1=1", "Text2=2", "Text3=3", "Text4=4"});
        pressEnter(form, "Text4");
        const QString kept = workingOf(form, keeps);
        QVERIFY(!workingOf(form, loses).isEmpty());
        QVERIFY(!kept.isEmpty());
        QLineEdit* box = boxes::box(form, changed);
        box->setFocus(Qt::MouseFocusReason);
        box->end(false);
        QTest::keyClick(box, Qt::Key_5);
        QVERIFY2(!hasWorking(form, loses), qPrintable(workingOf(form, loses)));
        QCOMPARE(workingOf(form, keeps), kept);
    }

    // A box that carried a working and is typed into shows its own tooltip again.
    void aBoxTypedIntoShowsItsOwnTipAgain() {
        ui::Form& form = open(FormId::Form7);
        typeInto(form, {"Text1=100"});
        pressEnter(form, "Text1");
        QCOMPARE(workingOf(form, "Text2"), "°F = °C × 9 ÷ 5 + 32 = 100 × 9 ÷ 5 + 32 = 212");
        typeInto(form, {"Text2=32"});
        QVERIFY2(workingOf(form, "Text2").contains("press Enter to compute"),
                 qPrintable(workingOf(form, "Text2")));
    }

    // Converting back from a result writes the box the result was worked out from; where its text
    // changes, the result's working, made from the old text, goes.
    void aWorkingGoesWhenTheBoxItCameFromIsRewritten() {
        ui::Form& form = open(FormId::Form8);
        typeInto(form, {"Text5=25.4"});
        pressEnter(form, "Text5");
        QCOMPARE(workingOf(form, "Text1"),
                 "Inches = Millimeters × 0.03937007874 = 25.4 × 0.03937007874 = 0.999999999996");
        pressEnter(form, "Text1");
        const QString millimeters = boxes::box(form, "Text5")->text();
        QVERIFY(millimeters != "25.4");
        QCOMPARE(workingOf(form, "Text5"),
                 "Millimeters = Inches × 25.4 = 0.999999999996 × 25.4 = " + millimeters);
        QVERIFY2(workingOf(form, "Text1").contains("press Enter to compute"),
                 qPrintable(workingOf(form, "Text1")));
    }

    void copyWorkingPutsTheLineOnTheClipboard() {
        ui::Form& form = open(FormId::Form18);
        typeInto(form, {"Text1=2"});
        pressEnter(form, "Text1");
        QApplication::clipboard()->setText("something else");
        QMenu* menu = rightclick::menuOf(boxes::box(form, "Text2"));
        QVERIFY(menu);
        const auto* copy = rightclick::commandOf(menu, "Copy Working");
        QVERIFY(copy);
        QCOMPARE(copy->text(), "Copy Working");
        QVERIFY(rightclick::choose(menu, "Copy Working"));
        QCOMPARE(QApplication::clipboard()->text(), "A = π·r² = 3.1415927 × 2² = 12.5663708");
    }

    void aBoxWithoutWorkingOffersNoCopy() {
        ui::Form& form = open(FormId::Form18);
        QMenu* menu = rightclick::menuOf(boxes::box(form, "Text2"));
        QVERIFY(menu);
        QVERIFY(!rightclick::commandOf(menu, "Copy Working"));
        QVERIFY(rightclick::commandOf(menu, "Help"));
        menu->close();
    }

    // Rows: a window and the box in which Enter computes, with what its tooltip must say.
    void theComputingBoxSaysPressEnter_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("says");
        QTest::newRow("other leg") << FormId::Form2 << "Text2"
                                   << "press Enter to compute";
        QTest::newRow("y2 gives the plane distance")
            << FormId::Form4 << "Text6"
            << "press Enter to compute the distance in the plane";
        QTest::newRow("z2 gives the space distance")
            << FormId::Form4 << "Text7"
            << "press Enter to compute the distance in space";
        QTest::newRow("endpoint d") << FormId::Form9 << "Text4"
                                    << "press Enter to compute";
        QTest::newRow("circle radius") << FormId::Form18 << "Text1"
                                       << "press Enter to compute";
        QTest::newRow("sphere radius") << FormId::Form17 << "Text5"
                                       << "press Enter to compute";
        QTest::newRow("Celsius") << FormId::Form7 << "Text1"
                                 << "press Enter to compute";
        QTest::newRow("Fahrenheit") << FormId::Form7 << "Text2"
                                    << "press Enter to compute";
        QTest::newRow("inches") << FormId::Form8 << "Text1"
                                << "press Enter to compute";
        QTest::newRow("kilometers") << FormId::Form8 << "Text8"
                                    << "press Enter to compute";
    }
    void theComputingBoxSaysPressEnter() {
        QFETCH(FormId, id);
        QFETCH(QString, name);
        QFETCH(QString, says);
        ui::Form& form = open(id);
        QVERIFY2(tipOf(form, name).contains(says), qPrintable(tipOf(form, name)));
    }

    // Every input box and every button of the tool windows tells what it is for, to the eye and
    // to a screen reader alike; a box that only shows results has no tooltip before it has one.
    void everyInputBoxAndButtonHasATip_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("resultsOnly");
        QTest::newRow("main menu") << FormId::Form1 << QStringList{};
        // Ctrl+Enter computes the hypotenuse in its own box, which says so.
        QTest::newRow("Pythagorean theorem") << FormId::Form2 << QStringList{};
        QTest::newRow("distance") << FormId::Form4 << QStringList{"Text5"};
        QTest::newRow("midpoint") << FormId::Form9 << QStringList{"Text5", "Text6"};
        QTest::newRow("plane figures") << FormId::Form18 << QStringList{"Text2", "Text3"};
        QTest::newRow("sphere") << FormId::Form17 << QStringList{"Text6", "Text7"};
        QTest::newRow("conversions menu") << FormId::Form6 << QStringList{};
        QTest::newRow("temperature") << FormId::Form7 << QStringList{};
        QTest::newRow("length") << FormId::Form8 << QStringList{};
        QTest::newRow("number system") << FormId::frmNumber << QStringList{};
    }
    void everyInputBoxAndButtonHasATip() {
        QFETCH(FormId, id);
        QFETCH(QStringList, resultsOnly);
        ui::Form& form = open(id);
        QList<QWidget*> controls;
        for (auto* box : form.window()->findChildren<QLineEdit*>())
            controls << box;
        for (auto* button : form.window()->findChildren<QAbstractButton*>())
            controls << button;
        QVERIFY(!controls.isEmpty());
        for (QWidget* control : controls) {
            // The hidden button is not given away.
            if (control->objectName() == "Command1" && id == FormId::Form2)
                continue;
            const QString name = control->objectName();
            QCOMPARE(control->toolTip(), control->accessibleDescription());
            if (resultsOnly.contains(name))
                QVERIFY2(control->toolTip().isEmpty(), qPrintable(name));
            else
                QVERIFY2(control->toolTip().size() > 10, qPrintable(name));
        }
    }

    // One computation, four ways to the student: the result boxes, the screen reader, the
    // worksheet (F3) and the figure (F2) all show the same numbers.
    void everyComputationReachesTheBoxesTheSpeechTheWorksheetAndTheFigure_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QStringList>("results");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("helpPage");
        for (const computingwindows::Computation& row : computingwindows::computations())
            QTest::newRow(row.name)
                << row.window << row.typed << row.enterIn << row.results
                << QString::fromLatin1(row.figure) << QString::fromLatin1(row.helpPage);
    }
    void everyComputationReachesTheBoxesTheSpeechTheWorksheetAndTheFigure() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QStringList, results);
        QFETCH(QString, figure);
        QFETCH(QString, helpPage);
        // A worksheet of this computation only: an earlier one of the same numbers is not added
        // again.
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath("worksheet.json"));
        ui::Form& form = open(id);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        if (!figure.isEmpty())
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        typeInto(form, typed);
        windowtest::ScreenReader reader;
        pressEnter(form, enterIn);
        QWidget* sheet = shownWorksheet();
        QWidget* drawing = shownDrawing();
        QVERIFY(sheet);
        auto* entries = sheet->findChild<QListView*>("Entries");
        QVERIFY(entries);
        QTRY_COMPARE(entries->model()->rowCount(), 1);
        const QString newest =
            entries->model()->index(entries->model()->rowCount() - 1, 0).data().toString();
        QVERIFY(!reader.announced.isEmpty());
        for (const QString& result : results) {
            const QString text = boxes::box(form, boxes::nameOf(result))->text();
            QVERIFY2(result.endsWith(QStringLiteral(" = ") + text), qPrintable(text));
            QVERIFY2(reader.announced.last().contains(text), qPrintable(reader.announced.last()));
            QVERIFY2(newest.contains(result.section(u'=', 1)), qPrintable(newest));
            if (!figure.isEmpty()) {
                QVERIFY(drawing);
                QTRY_VERIFY2(drawing->accessibleDescription().contains(text),
                             qPrintable(drawing->accessibleDescription()));
                QVERIFY2(drawing->accessibleDescription().startsWith(figure),
                         qPrintable(drawing->accessibleDescription()));
            }
        }
        // And F1 there explains it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
        QTRY_VERIFY(help::helpWindow());
        QCOMPARE(help::helpWindow()->page(), helpPage);
    }

    // A length typed with its unit: the box writes the number alone, as without one; its working,
    // the speech, the worksheet's entry and the figure's labels carry the unit.
    // Rows: the window, "box=text" typed, the box Enter is pressed in (Ctrl+Enter where it
    // computes that box), the result box as written, its working, what a screen reader says,
    // and a label the figure shows.
    void aUnitGoesThroughTheComputationButNotIntoTheBox_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<bool>("control");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("working");
        QTest::addColumn<QString>("spoken");
        QTest::addColumn<QString>("label");
        QTest::newRow("a circle of 3.5 cm")
            << FormId::Form18 << QStringList{"Text1=3.5 cm"} << "Text1" << false
            << "Text2=38.484510575"
            << "A = π·r² = 3.1415927 × 3.5² = 38.484510575 cm²"
            << "Area Equals 38.484510575 cm², Circumference Equals 21.9911489 cm"
            << "A = 38.484510575 cm²";
        QTest::newRow("the ladder in meters")
            << FormId::Form2 << QStringList{"Text1=1.4 m", "Text3=5 m"} << "Text2" << true
            << "Text2=4.8"
            << "b = √(c² − a²) = √(5² − 1.4²) = √23.04 = 4.8 m"
            << "Other Leg 4.8 m"
            << "b = 4.8 m";
        QTest::newRow("centimeters and meters, without a space")
            << FormId::Form2 << QStringList{"Text1=50cm", "Text2=1.2 m"} << "Text2" << false
            << "Text3=130"
            << "b = 1.2 m = 120 cm\nc = √(a² + b²) = √(50² + 120²) = √16900 = 130 cm"
            << "Hypotenuse 130 cm"
            << "b = 120 cm";
        QTest::newRow("a sphere with a comma")
            << FormId::Form17 << QStringList{"Text5=2 m"} << "Text5" << false
            << "Text6=33,5103221333333"
            << "V = (4 ÷ 3)·π·r³ = (4 ÷ 3) × 3,1415927 × 2³ = 33,5103221333333 m³"
            << "33,5103221333333 m³"
            << "V = 33,5103221333333 m³";
    }
    void aUnitGoesThroughTheComputationButNotIntoTheBox() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(bool, control);
        QFETCH(QString, written);
        QFETCH(QString, working);
        QFETCH(QString, spoken);
        QFETCH(QString, label);
        if (QString::fromLatin1(QTest::currentDataTag()).contains("comma"))
            QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        QFile::remove(QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                          .filePath("worksheet.json"));
        ui::Form& form = open(id);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        typeInto(form, typed);
        windowtest::ScreenReader reader;
        QLineEdit* pressed = boxes::box(form, enterIn);
        pressed->setFocus(Qt::MouseFocusReason);
        const auto seen = answerMessageBox([&] {
            QTest::keyClick(pressed, Qt::Key_Return,
                            control ? Qt::ControlModifier : Qt::NoModifier);
        });
        QVERIFY2(!seen.shown, qPrintable(seen.text));
        QCOMPARE(boxes::textsOf(form, {written}), QStringList{written});
        QCOMPARE(workingOf(form, boxes::nameOf(written)), working);
        QVERIFY(!reader.announced.isEmpty());
        QVERIFY2(reader.announced.last().contains(spoken), qPrintable(reader.announced.last()));
        QWidget* sheet = shownWorksheet();
        QWidget* drawing = shownDrawing();
        QVERIFY(sheet && drawing);
        auto* entries = sheet->findChild<QListView*>("Entries");
        QVERIFY(entries);
        QTRY_COMPARE(entries->model()->rowCount(), 1);
        const QString entry = entries->model()->index(0, 0).data().toString();
        for (const QString& line : working.split(u'\n'))
            QVERIFY2(entry.contains(line), qPrintable(entry));
        QTRY_VERIFY2(drawing->accessibleDescription().contains(label),
                     qPrintable(drawing->accessibleDescription()));
    }

private:
    // The worksheet window and the figure's drawing, where they are shown; null where not.
    static QWidget* shownWorksheet() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Worksheet" && top->isVisible())
                return top;
        return nullptr;
    }
    static QWidget* shownDrawing() {
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Figure" && top->isVisible())
                return top->findChild<QWidget*>("Drawing");
        return nullptr;
    }

    static QString tipOf(ui::Form& form, const QString& name) {
        QWidget* found = control(form, name);
        return found ? found->toolTip() : QStringLiteral("(missing)");
    }
};

QTEST_MAIN(TestWorkingWindows)
#include "test_working_windows.moc"
