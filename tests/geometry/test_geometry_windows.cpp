// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The five geometry windows on the real program, driven with key and mouse events: Enter in the
// computing box writes the results, Enter elsewhere computes nothing, the focus order, bad input,
// and each window opened from the main menu.

#include "boxes.h"
#include "buildsettings.h"
#include "programtest.h"
#include "windowtest.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

using boxes::pressEnter;
using boxes::textsOf;
using boxes::typeInto;
using ui::FormId;
using windowtest::control;
using windowtest::focusName;

// Each test slot is paired with a slot of the same name ending in _data. Qt Test runs the _data
// slot first and then the test once for each row. Boxes are written as "box=text" strings
// throughout, so one list can be typed into a window, read back from it and compared as it stands.
class TestGeometryWindows : public windowtest::ProgramTest {
    Q_OBJECT

    ui::Form& open(FormId id) {
        program->show(FormId::Form1); // the main menu stays open beside the tool windows
        return windowtest::open(*program, id);
    }

private slots:
    // Rows: the window, "box=text" typed in order, the boxes that get Enter one after the other,
    // and "box=text" shown afterwards.
    void enterInTheComputingBoxWritesTheResults_data() {
        // QFETCH finds a column by its name at run time and checks its type, so a column renamed
        // or retyped here has to change in the test slot as well. The << values of a row follow
        // the order of these addColumn lines.
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("enterIn");
        QTest::addColumn<QStringList>("expected");
        // The hypotenuse window computes on Enter in its second leg, Text2, and writes to Text3.
        const QStringList legs{"Text2"};
        QTest::newRow("hypotenuse of 3 and 4")
            << FormId::Form2 << QStringList{"Text1=3", "Text2=4"} << legs << QStringList{"Text3=5"};
        QTest::newRow("hypotenuse of 5 and 12")
            << FormId::Form2 << QStringList{"Text1=5", "Text2=12"} << legs
            << QStringList{"Text3=13"};
        // Zero is a valid leg and gives a plain 0. A formula that divides by the larger leg would
        // meet 0/0 here.
        QTest::newRow("hypotenuse of zero legs")
            << FormId::Form2 << QStringList{"Text1=0", "Text2=0"} << legs << QStringList{"Text3=0"};
        // The sign of a leg drops out: 9 + 16 = 25, so the result is 5 as for 3 and 4.
        QTest::newRow("hypotenuse with a negative leg")
            << FormId::Form2 << QStringList{"Text1=-3", "Text2=4"} << legs
            << QStringList{"Text3=5"};
        // Squares a double cannot hold, the hypotenuse within its range.
        QTest::newRow("hypotenuse of 1e200 and 1")
            << FormId::Form2 << QStringList{"Text1=1e200", "Text2=1"} << legs
            << QStringList{"Text3=1E+200"};
        // 1e-160 squared is 1e-320, below the smallest normal double of about 2.2e-308, where
        // digits are lost. The expected text is the square root of 2 to 15 digits,
        // 1.41421356237310, with its last zero dropped.
        QTest::newRow("hypotenuse of tiny legs")
            << FormId::Form2 << QStringList{"Text1=1e-160", "Text2=1e-160"} << legs
            << QStringList{"Text3=1.4142135623731E-160"};
        QTest::newRow("hypotenuse of legs whose squares would be zero")
            << FormId::Form2 << QStringList{"Text1=1e-300", "Text2=-1e-300"} << legs
            << QStringList{"Text3=1.4142135623731E-300"};
        // Text in the result box neither blocks the computation nor survives it. Text3 is in both
        // lists here, so the test compares it with the result and leaves it out of the check that
        // the inputs are unchanged.
        QTest::newRow("hypotenuse over a result typed by hand")
            << FormId::Form2 << QStringList{"Text1=3", "Text2=4", "Text3=typed"} << legs
            << QStringList{"Text3=5"};

        // The points are (1,2) and (4,6), so the differences are 3 and 4 and the distance is 5.
        // Text5 is the result box, which is why the inputs skip from Text4 to Text6. With z from 0
        // to 12 the sum is 9 + 16 + 144 = 169, and the distance is 13.
        const QStringList plane{"Text1=1", "Text2=2", "Text4=4", "Text6=6"};
        const QStringList space = plane + QStringList{"Text3=0", "Text7=12"};
        QTest::newRow("distance in the plane")
            << FormId::Form4 << plane << QStringList{"Text6"} << QStringList{"Text5=5"};
        QTest::newRow("distance in space")
            << FormId::Form4 << space << QStringList{"Text7"} << QStringList{"Text5=13"};
        // The box that gets Enter picks the formula: Text7 writes 13 first, then Text6 replaces it
        // with 5, although the z boxes are still filled.
        QTest::newRow("distance in the plane ignores the z boxes")
            << FormId::Form4 << space << QStringList{"Text7", "Text6"} << QStringList{"Text5=5"};
        // The plane formula must not even read the z boxes, or these letters would be refused as
        // bad input.
        QTest::newRow("distance in the plane with letters in the z boxes")
            << FormId::Form4 << plane + QStringList{"Text3=z1", "Text7=z2"} << QStringList{"Text6"}
            << QStringList{"Text5=5"};
        QTest::newRow("distance in the plane between swapped points")
            << FormId::Form4 << QStringList{"Text1=4", "Text2=6", "Text4=1", "Text6=2"}
            << QStringList{"Text6"} << QStringList{"Text5=5"};
        // In units of 1e200 the squares are 4 + 9 + 36 = 49, so the distance is 7e200. The squares
        // themselves, near 1e401, would overflow a double.
        QTest::newRow("distance in space of squares beyond the range")
            << FormId::Form4 << QStringList{"Text1=0",     "Text2=0",     "Text3=0",
                                            "Text4=2e200", "Text6=3e200", "Text7=6e200"}
            << QStringList{"Text7"} << QStringList{"Text5=7E+200"};
        QTest::newRow("distance in space between swapped points")
            << FormId::Form4
            << QStringList{"Text1=4", "Text2=6", "Text3=12", "Text4=1", "Text6=2", "Text7=0"}
            << QStringList{"Text7"} << QStringList{"Text5=13"};

        // The midpoint window computes on Enter in Text4, the last of the four inputs. For (1,2)
        // and (5,8) it writes (1 + 5) / 2 = 3 to Text5 and (2 + 8) / 2 = 5 to Text6.
        const QStringList d{"Text4"};
        QTest::newRow("midpoint of (1,2) and (5,8)")
            << FormId::Form9 << QStringList{"Text1=1", "Text2=2", "Text3=5", "Text4=8"} << d
            << QStringList{"Text5=3", "Text6=5"};
        QTest::newRow("midpoint of (5,8) and (1,2)")
            << FormId::Form9 << QStringList{"Text1=5", "Text2=8", "Text3=1", "Text4=2"} << d
            << QStringList{"Text5=3", "Text6=5"};
        QTest::newRow("midpoint in halves")
            << FormId::Form9 << QStringList{"Text1=0", "Text2=0", "Text3=3", "Text4=1"} << d
            << QStringList{"Text5=1.5", "Text6=0.5"};
        // The sum 1e308 + 1e308 would pass the largest double, about 1.8e308, though the midpoint
        // itself fits. For y the sum is -2.5e308 and its half -1.25e308.
        QTest::newRow("midpoint of sums beyond the range")
            << FormId::Form9
            << QStringList{"Text1=1e308", "Text2=-1e308", "Text3=1e308", "Text4=-1.5e308"} << d
            << QStringList{"Text5=1E+308", "Text6=-1.25E+308"};
        // The sum -4 + 4 is exactly 0. That is a valid result, unlike the tiny nonzero one that
        // the bad input rows expect to be refused.
        QTest::newRow("midpoint on the y axis")
            << FormId::Form9 << QStringList{"Text1=-4", "Text2=7", "Text3=4", "Text4=7"} << d
            << QStringList{"Text5=0", "Text6=7"};

        const QStringList radius{"Text1"};
        // The area goes to Text2 and the circumference to Text3. The expected digits fix pi at
        // 3.1415927, so a pi with more digits would fail these rows.
        QTest::newRow("circle of radius 1") << FormId::Form18 << QStringList{"Text1=1"} << radius
                                            << QStringList{"Text2=3.1415927", "Text3=6.2831854"};
        // At radius 2 the area and the circumference are both 4 times pi, so this row cannot tell
        // the two boxes apart; the row for radius 1 does.
        QTest::newRow("circle of radius 2") << FormId::Form18 << QStringList{"Text1=2"} << radius
                                            << QStringList{"Text2=12.5663708", "Text3=12.5663708"};
        QTest::newRow("circle of radius 0") << FormId::Form18 << QStringList{"Text1=0"} << radius
                                            << QStringList{"Text2=0", "Text3=0"};
        // Enter in Text6 comes before Enter in the radius box. The trapezoid boxes Text4 to Text7
        // are not among the expected results, so the test's last check requires them to hold what
        // was typed.
        QTest::newRow("circle leaves the trapezoid boxes as typed")
            << FormId::Form18 << QStringList{"Text4=2", "Text5=3", "Text6=4", "Text7=5", "Text1=1"}
            << QStringList{"Text6", "Text1"} << QStringList{"Text2=3.1415927", "Text3=6.2831854"};
        // Squaring removes the sign from the area, while the circumference, 2 times pi times -1,
        // keeps it. A negative radius is computed, not refused.
        QTest::newRow("circle of negative radius")
            << FormId::Form18 << QStringList{"Text1=-1"} << radius
            << QStringList{"Text2=3.1415927", "Text3=-6.2831854"};

        // The radius of the sphere is in Text5. The volume, 4/3 pi r cubed, goes to Text6 and the
        // surface, 4 pi r squared, to Text7.
        const QStringList sphere{"Text5"};
        QTest::newRow("sphere of radius 1")
            << FormId::Form17 << QStringList{"Text5=1"} << sphere
            << QStringList{"Text6=4.18879026666667", "Text7=12.5663708"};
        // The volume is 8 times that of radius 1, 8 x 4.18879026666667 = 33.5103221333333, and the
        // surface is 16 x 3.1415927 = 50.2654832.
        QTest::newRow("sphere of radius 2")
            << FormId::Form17 << QStringList{"Text5=2"} << sphere
            << QStringList{"Text6=33.5103221333333", "Text7=50.2654832"};
        QTest::newRow("sphere of radius 0") << FormId::Form17 << QStringList{"Text5=0"} << sphere
                                            << QStringList{"Text6=0", "Text7=0"};
        // Here the cube keeps the sign in the volume and the square drops it from the surface, the
        // reverse of the circle's two results.
        QTest::newRow("sphere of negative radius")
            << FormId::Form17 << QStringList{"Text5=-1"} << sphere
            << QStringList{"Text6=-4.18879026666667", "Text7=12.5663708"};
    }
    void enterInTheComputingBoxWritesTheResults() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, enterIn);
        QFETCH(QStringList, expected);
        ui::Form& form = open(id);
        typeInto(form, typed);
        // The order matters where several boxes are listed: a later Enter may overwrite what an
        // earlier one wrote, and the results are compared after the last one.
        for (const QString& box : enterIn)
            pressEnter(form, box);
        // The expected list also tells textsOf which boxes to read, so a row may name just some of
        // the result boxes.
        QCOMPARE(textsOf(form, expected), expected);
        // The input boxes keep what was typed: the Enter key left no character behind.
        const QStringList inputs = boxes::exceptBoxesOf(typed, expected);
        QCOMPARE(textsOf(form, inputs), inputs);
    }

    // Rows: the window, "box=text" typed, and the box that gets Enter; every result box stays
    // empty.
    void enterElsewhereComputesNothing_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QStringList>("results");
        const QStringList legs{"Text1=3", "Text2=4"};
        // Nothing after the equals sign stands for an empty box.
        const QStringList hypotenuse{"Text3="};
        QTest::newRow("first leg") << FormId::Form2 << legs << "Text1" << hypotenuse;
        QTest::newRow("hypotenuse box") << FormId::Form2 << legs << "Text3" << hypotenuse;

        // All six coordinates are filled in, so an empty result cannot be put down to a missing
        // input.
        const QStringList points{"Text1=1", "Text2=2", "Text3=0", "Text4=4", "Text6=6", "Text7=12"};
        const QStringList distance{"Text5="};
        // Text6 and Text7 are left out because Enter computes there, the plane distance in the
        // first and the distance in space in the second.
        for (const char* box : {"Text1", "Text2", "Text3", "Text4", "Text5"})
            QTest::newRow(qPrintable(QStringLiteral("distance %1").arg(box)))
                << FormId::Form4 << points << box << distance;

        const QStringList endpoints{"Text1=1", "Text2=2", "Text3=5", "Text4=8"};
        const QStringList midpoint{"Text5=", "Text6="};
        for (const char* box : {"Text1", "Text2", "Text3", "Text5", "Text6"})
            QTest::newRow(qPrintable(QStringLiteral("midpoint %1").arg(box)))
                << FormId::Form9 << endpoints << box << midpoint;

        const QStringList figures{"Text1=1", "Text4=2", "Text5=3", "Text6=4", "Text7=5"};
        const QStringList circle{"Text2=", "Text3="};
        // Text1, the radius, is the one box of this window left out. Text6 is in the list although
        // it consumes Enter, since it still must not compute a circle.
        for (const char* box : {"Text2", "Text3", "Text4", "Text5", "Text6", "Text7"})
            QTest::newRow(qPrintable(QStringLiteral("plane figures %1").arg(box)))
                << FormId::Form18 << figures << box << circle;

        const QStringList sphere{"Text6=", "Text7="};
        for (const char* box : {"Text6", "Text7"})
            QTest::newRow(qPrintable(QStringLiteral("solid figures %1").arg(box)))
                << FormId::Form17 << QStringList{"Text5=1"} << box << sphere;
    }
    void enterElsewhereComputesNothing() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QStringList, results);
        ui::Form& form = open(id);
        typeInto(form, typed);
        // A refused computation would also leave the results empty. Checking that no message box
        // appeared shows that none was even tried.
        const auto seen = windowtest::answerMessageBox([&] { pressEnter(form, enterIn); });
        QVERIFY(!seen.shown);
        QCOMPARE(textsOf(form, results), results);
        QCOMPARE(textsOf(form, typed), typed);
        // Enter must not act like Tab: the focus stays in the box that got the key.
        QCOMPARE(focusName(), enterIn);
    }

    // Keys other than Enter: a key with character code 0 (Ctrl+Space) computes like Enter in
    // the boxes that consume Enter; the distance window reacts to Enter alone.
    void keysThatCompute_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("keyIn");
        // Key and modifiers travel through the table as plain ints and are cast back to the Qt
        // types in the test.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QStringList>("expected");
        const int none = Qt::NoModifier;
        const int ctrl = Qt::ControlModifier;
        const int keypad = Qt::KeypadModifier;
        const QStringList legs{"Text1=3", "Text2=4"};
        // Qt::Key_Enter is the Enter key of the keypad; the one on the main keyboard is
        // Qt::Key_Return. Both have to compute.
        QTest::newRow("hypotenuse keypad enter")
            << FormId::Form2 << legs << "Text2" << int(Qt::Key_Enter) << keypad
            << QStringList{"Text3=5"};
        QTest::newRow("hypotenuse code 0") << FormId::Form2 << legs << "Text2" << int(Qt::Key_Space)
                                           << ctrl << QStringList{"Text3=5"};
        // An ordinary key must reach the box and start nothing: the x lands behind the 4 and the
        // hypotenuse stays empty.
        QTest::newRow("hypotenuse letter") << FormId::Form2 << legs << "Text2" << int(Qt::Key_X)
                                           << none << QStringList{"Text2=4x", "Text3="};
        const QStringList points{"Text1=1", "Text2=2", "Text4=4", "Text6=6"};
        QTest::newRow("distance keypad enter")
            << FormId::Form4 << points << "Text6" << int(Qt::Key_Enter) << keypad
            << QStringList{"Text5=5"};
        // The same key that computes in the other four windows leaves the result empty here, even
        // with four valid coordinates.
        QTest::newRow("distance code 0") << FormId::Form4 << points << "Text6" << int(Qt::Key_Space)
                                         << ctrl << QStringList{"Text5="};
        QTest::newRow("midpoint code 0")
            << FormId::Form9 << QStringList{"Text1=1", "Text2=2", "Text3=5", "Text4=8"} << "Text4"
            << int(Qt::Key_Space) << ctrl << QStringList{"Text5=3", "Text6=5"};
        QTest::newRow("circle code 0")
            << FormId::Form18 << QStringList{"Text1=1"} << "Text1" << int(Qt::Key_Space) << ctrl
            << QStringList{"Text2=3.1415927", "Text3=6.2831854"};
        QTest::newRow("sphere code 0")
            << FormId::Form17 << QStringList{"Text5=2"} << "Text5" << int(Qt::Key_Space) << ctrl
            << QStringList{"Text7=50.2654832"};
    }
    void keysThatCompute() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QString, keyIn);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QStringList, expected);
        ui::Form& form = open(id);
        typeInto(form, typed);
        // The key goes straight to the line edit so that the row can choose key and modifiers,
        // which pressEnter does not let it do.
        QTest::keyClick(boxes::box(form, keyIn), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(textsOf(form, expected), expected);
    }

    // The Enter key after the handler: consumed by the geometry windows' computing boxes, but
    // passed on to the box by the distance window, as in a box without a handler.
    void enterReachesTheBoxOnlyInTheDistanceWindow_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("reachesTheBox");
        QTest::newRow("distance y2") << FormId::Form4 << "Text6" << true;
        QTest::newRow("distance z2") << FormId::Form4 << "Text7" << true;
        // This box serves as the comparison: with no handler in the way, Enter arrives as in a
        // plain line edit.
        QTest::newRow("distance x1 without a handler") << FormId::Form4 << "Text1" << true;
        QTest::newRow("second leg") << FormId::Form2 << "Text2" << false;
        QTest::newRow("midpoint d") << FormId::Form9 << "Text4" << false;
        QTest::newRow("circle radius") << FormId::Form18 << "Text1" << false;
        // Consuming Enter and computing are separate matters: this trapezoid box swallows the key
        // but, as the rows for Enter elsewhere show, writes no circle results.
        QTest::newRow("other base length") << FormId::Form18 << "Text6" << false;
        QTest::newRow("sphere radius") << FormId::Form17 << "Text5" << false;
    }
    void enterReachesTheBoxOnlyInTheDistanceWindow() {
        QFETCH(FormId, id);
        QFETCH(QString, box);
        QFETCH(bool, reachesTheBox);
        ui::Form& form = open(id);
        // QLineEdit emits returnPressed when it handles Enter itself, so a count of 0 means that
        // the key was taken before it got there. The spy has to exist before the key is sent.
        QSignalSpy returned(boxes::box(form, box), &QLineEdit::returnPressed);
        // Nothing has been typed, so a computing box finds empty inputs and complains. The message
        // is answered here and its content ignored, because just the signal count matters.
        windowtest::answerMessageBox([&] { pressEnter(form, box); });
        QCOMPARE(returned.count(), reachesTheBox ? 1 : 0);
    }

    // Rows: the window and the focus at opening, then after each Tab, round to the start.
    void focusOpensOnTheFirstBoxAndTabFollowsTheOrder_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("order");
        // The first name is repeated at the end, so the last Tab has to wrap round to where the
        // focus began.
        QStringList hypotenuse{"Text1", "Text2", "Text3", "Command2", "Command1", "Text1"};
        if constexpr (settings::forSchools)
            hypotenuse.removeOne("Command1"); // no SECRET button
        QTest::newRow("hypotenuse") << FormId::Form2 << hypotenuse;
        QTest::newRow("distance") << FormId::Form4
                                  << QStringList{"Text1", "Text2", "Text3",    "Text4", "Text6",
                                                 "Text7", "Text5", "Command1", "Text1"};
        QTest::newRow("midpoint") << FormId::Form9
                                  << QStringList{"Text1", "Text2", "Text3",    "Text4",
                                                 "Text5", "Text6", "Command1", "Text1"};
        // The focus opens on Text2, the area, and not on the radius. The order follows neither the
        // box numbers nor the order of input.
        QTest::newRow("plane figures")
            << FormId::Form18 << QStringList{"Text2", "Text1", "Command2", "Text5", "Text6",
                                             "Text7", "Text3", "Text4",    "Text2"};
        QTest::newRow("solid figures")
            << FormId::Form17 << QStringList{"Text7", "Text6", "Text5", "Command2", "Text7"};
    }
    void focusOpensOnTheFirstBoxAndTabFollowsTheOrder() {
        QFETCH(FormId, id);
        QFETCH(QStringList, order);
        open(id);
        // The focus at opening first, then the Tabs: two statements, as an operator's operands
        // may be evaluated in either order.
        QStringList seen{focusName()};
        // One Tab less than there are names, as the first name is the focus at opening. Six names
        // need five Tabs, and the count follows by itself when the SECRET button is taken out.
        seen += windowtest::tabNames(int(order.size()) - 1);
        QCOMPARE(seen, order);
    }

    // Rows: the window, "box=text" typed and computed once, the boxes then retyped, the box that
    // gets Enter, and the message; the results keep the first computation's values and the
    // focus goes to the box the message names.
    void badInputShowsTheMessageAndChangesNothing_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("retyped");
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        const QStringList legs{"Text1=3", "Text2=4"};
        QTest::newRow("hypotenuse with an empty first leg")
            << FormId::Form2 << legs << QStringList{"Text1="} << "Text2"
            << "Type a number in the One Leg box."
            << "Text1";
        QTest::newRow("hypotenuse with letters as second leg")
            << FormId::Form2 << legs << QStringList{"Text2=four"} << "Text2"
            << "Type a number in the Other Leg box."
            << "Text2";
        // 1e400 is a well-formed number but lies above the largest double, about 1.8e308, so it
        // gets its own message instead of the one for text that is no number.
        QTest::newRow("hypotenuse with a leg beyond the range")
            << FormId::Form2 << legs << QStringList{"Text1=1e400"} << "Text2"
            << "The number in the One Leg box is too large. Type a smaller number."
            << "Text1";
        QTest::newRow("hypotenuse with a comma for decimals")
            << FormId::Form2 << legs << QStringList{"Text1=2,5"} << "Text2"
            << "Use a point for decimals: 2.5"
            << "Text1";
        // The suggestion keeps the sign and the exponent, drops the blanks around the number and
        // changes just the comma.
        QTest::newRow("hypotenuse with a comma, an exponent and blanks")
            << FormId::Form2 << legs << QStringList{"Text2= -1,5e3 "} << "Text2"
            << "Use a point for decimals: -1.5e3"
            << "Text2";
        // 1e-400 would become 0 as a double. It must be refused and not computed as a zero leg,
        // which is valid input.
        QTest::newRow("hypotenuse with a leg below the range")
            << FormId::Form2 << legs << QStringList{"Text1=1e-400"} << "Text2"
            << "The number in the One Leg box is too small to compute exactly. Type a larger "
               "number."
            << "Text1";
        // A double can hold 1e-320, but below about 2.2e-308 it has fewer digits, so the leg is
        // refused as inexact. The sign makes no difference.
        QTest::newRow("hypotenuse with a leg below the smallest normal double")
            << FormId::Form2 << legs << QStringList{"Text2=-1e-320"} << "Text2"
            << "The number in the Other Leg box is too small to compute exactly. Type a larger "
               "number."
            << "Text2";
        // Each leg fits, but the hypotenuse would be about 2.1e308. Here the result is refused and
        // not an input, and the message still has to name one box to change.
        QTest::newRow("hypotenuse beyond the range")
            << FormId::Form2 << legs << QStringList{"Text1=1.5e308", "Text2=-1.5e308"} << "Text2"
            << "The result is too large. Type a smaller number in the One Leg box."
            << "Text1";

        const QStringList points{"Text1=1", "Text2=2", "Text3=0", "Text4=4", "Text6=6", "Text7=12"};
        QTest::newRow("distance in the plane with an empty x2")
            << FormId::Form4 << points << QStringList{"Text4="} << "Text6"
            << "Type a number in the x2 box."
            << "Text4";
        QTest::newRow("distance in space with letters as z1")
            << FormId::Form4 << points << QStringList{"Text3=z"} << "Text7"
            << "Type a number in the z1 box."
            << "Text3";
        // Both z values fit, but their difference of 2e308 does not.
        QTest::newRow("distance in space beyond the range")
            << FormId::Form4 << points << QStringList{"Text3=-1e308", "Text7=1e308"} << "Text7"
            << "The result is too large. Type a smaller number in the z1 box."
            << "Text3";
        // The difference is 5e-309, below the smallest normal double, although both inputs are
        // above it. The y values would still give a distance of 4, yet the computation is refused.
        QTest::newRow("distance in the plane with a difference too small to compute exactly")
            << FormId::Form4 << points << QStringList{"Text1=3e-308", "Text4=2.5e-308"} << "Text6"
            << "The result is too small to compute exactly. Type a larger number in the x2 box."
            << "Text4";
        QTest::newRow("distance in the plane with a difference beyond the range")
            << FormId::Form4 << points << QStringList{"Text1=-1.7e308", "Text4=1.7e308"} << "Text6"
            << "The result is too large. Type a smaller number in the x2 box."
            << "Text4";

        const QStringList endpoints{"Text1=1", "Text2=2", "Text3=5", "Text4=8"};
        // Text1 changes to a valid 9 together with the bad d. If x were written before d is
        // checked, Text5 would turn from 3 into 7, so this row requires that both results are left
        // alone.
        QTest::newRow("midpoint with letters as d")
            << FormId::Form9 << endpoints << QStringList{"Text1=9", "Text4=d"} << "Text4"
            << "Type a number in the Endpoint (d) box."
            << "Text4";
        QTest::newRow("midpoint with an empty c")
            << FormId::Form9 << endpoints << QStringList{"Text3="} << "Text4"
            << "Type a number in the Endpoint (c) box."
            << "Text3";
        // The sum is 5e-309 and its half 2.5e-309, both too small for full digits. The y of the
        // midpoint is fine but must not be rewritten alone.
        QTest::newRow("midpoint with an x too small to compute exactly")
            << FormId::Form9 << endpoints << QStringList{"Text1=3e-308", "Text3=-2.5e-308"}
            << "Text4"
            << "The result is too small to compute exactly. Type a larger number in the Endpoint "
               "(c) box."
            << "Text3";

        QTest::newRow("circle with an empty radius")
            << FormId::Form18 << QStringList{"Text1=1"} << QStringList{"Text1="} << "Text1"
            << "Type a number in the Radius box."
            << "Text1";
        // The square of 1e155 is 1e310, which overflows. The circumference, about 6.3e155, would
        // fit but must stay at its old value too.
        QTest::newRow("circle with an area beyond the range")
            << FormId::Form18 << QStringList{"Text1=1"} << QStringList{"Text1=1e155"} << "Text1"
            << "The result is too large. Type a smaller number in the Radius box."
            << "Text1";

        QTest::newRow("circle with an area too small to compute exactly")
            << FormId::Form18 << QStringList{"Text1=1"} << QStringList{"Text1=1e-160"} << "Text1"
            << "The result is too small to compute exactly. Type a larger number in the Radius box."
            << "Text1";
        // The cube of 1e-103 is 1e-309, so the volume is about 4.2e-309 and has lost digits, while
        // the surface, near 1.3e-205, would be exact enough.
        QTest::newRow("sphere with a volume too small to compute exactly")
            << FormId::Form17 << QStringList{"Text5=1"} << QStringList{"Text5=-1e-103"} << "Text5"
            << "The result is too small to compute exactly. Type a larger number in the Radius box."
            << "Text5";
        // The first computation uses a known unit, so the row also requires that "1 cm" is
        // accepted and gives a result.
        QTest::newRow("circle with a unit the program does not know")
            << FormId::Form18 << QStringList{"Text1=1 cm"} << QStringList{"Text1=3 parsecs"}
            << "Text1"
            << "The Radius box names a unit this program does not know: parsecs. Type a number "
               "alone, or with one of the units in, ft, yd, mi, mm, cm, m and km."
            << "Text1";
        // The suggestion shows the number alone, without the unit that was typed after it.
        QTest::newRow("circle in centimeters with the other decimal separator")
            << FormId::Form18 << QStringList{"Text1=1 cm"} << QStringList{"Text1=3,5 cm"} << "Text1"
            << "Use a point for decimals: 3.5"
            << "Text1";
        QTest::newRow("ladder with a unit the program does not know")
            << FormId::Form2 << QStringList{"Text1=1.4 m", "Text2=5 m"}
            << QStringList{"Text2=5 cubits"} << "Text2"
            << "The Other Leg box names a unit this program does not know: cubits. Type a number "
               "alone, or with one of the units in, ft, yd, mi, mm, cm, m and km."
            << "Text2";
        QTest::newRow("sphere with letters as radius")
            << FormId::Form17 << QStringList{"Text5=1"} << QStringList{"Text5=r"} << "Text5"
            << "Type a number in the Radius box."
            << "Text5";
        // The volume, about 4.2e309, overflows, while the surface, about 1.3e207, would fit.
        QTest::newRow("sphere with a volume beyond the range")
            << FormId::Form17 << QStringList{"Text5=1"} << QStringList{"Text5=1e103"} << "Text5"
            << "The result is too large. Type a smaller number in the Radius box."
            << "Text5";
    }
    void badInputShowsTheMessageAndChangesNothing() {
        QFETCH(FormId, id);
        QFETCH(QStringList, typed);
        QFETCH(QStringList, retyped);
        QFETCH(QString, enterIn);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        ui::Form& form = open(id);
        typeInto(form, typed);
        pressEnter(form, enterIn);
        // A snapshot of all line edits in the window after the first computation, results
        // included. findChildren searches at every depth, so boxes inside frames are found as
        // well.
        QStringList every;
        for (QLineEdit* box : form.window()->findChildren<QLineEdit*>())
            every << box->objectName() + u'=' + box->text();
        // The boxes about to be retyped are taken out of the snapshot. What remains, the results
        // and the other inputs, must read the same after the refused computation.
        const QStringList untouched = boxes::exceptBoxesOf(every, retyped);
        // The pattern "=." matches an entry with at least one character after the equals sign.
        // Some box that was not typed into must be filled by now, or the later comparison would
        // pass with results that were empty all along.
        QVERIFY2(!boxes::exceptBoxesOf(every, typed).filter(QRegularExpression("=.")).isEmpty(),
                 "the first computation wrote nothing");

        typeInto(form, retyped);
        const auto seen = windowtest::answerMessageBox([&] { pressEnter(form, enterIn); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        // The message box carries the caption of the window it belongs to.
        QCOMPARE(seen.title, form.window()->windowTitle());
        QCOMPARE(seen.icon, QMessageBox::Warning);
        QCOMPARE(textsOf(form, untouched), untouched);
        QCOMPARE(textsOf(form, retyped), retyped);
        // Back in the window, the focus is in the box the message names, its text selected.
        QVERIFY(form.window()->focusWidget());
        // The window's own focusWidget is asked, which is the child that has or would get the
        // focus; the check above keeps a null pointer from being used here.
        QCOMPARE(form.window()->focusWidget()->objectName(), focus);
        QLineEdit* named = boxes::box(form, focus);
        // With the whole text selected, the next key typed replaces the bad input. For an emptied
        // box both sides are empty strings.
        QCOMPARE(named->selectedText(), named->text());
    }

    // Rows: the window, its main-menu button, its caption and its "Close" button.
    void opensFromTheMainMenuAndCloses_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QString>("menuButton");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("closeButton");
        QTest::newRow("hypotenuse") << FormId::Form2 << "Command2"
                                    << "Pythagorean Theorem"
                                    << "Command2";
        QTest::newRow("distance") << FormId::Form4 << "Command5"
                                  << "Distance"
                                  << "Command1";
        QTest::newRow("midpoint") << FormId::Form9 << "Command7"
                                  << "Midpoint Formulas"
                                  << "Command1";
        QTest::newRow("plane figures") << FormId::Form18 << "Command10"
                                       << "Two-Dimensional Figures"
                                       << "Command2";
        QTest::newRow("solid figures") << FormId::Form17 << "Command11"
                                       << "Three-Dimensional Figures"
                                       << "Command2";
    }
    void opensFromTheMainMenuAndCloses() {
        QFETCH(FormId, id);
        QFETCH(QString, menuButton);
        QFETCH(QString, caption);
        QFETCH(QString, closeButton);
        ui::Form& menu = windowtest::open(*program, FormId::Form1);
        // The second trip shows that a closed window can be opened again from the same menu and
        // has forgotten its boxes.
        for (int trip = 0; trip < 2; trip++) {
            QTest::mouseClick(control(menu, menuButton), Qt::LeftButton);
            ui::Form* form = program->existing(id);
            QVERIFY(form && form->isLoaded());
            QVERIFY(form->window()->isVisible());
            QCOMPARE(form->window()->windowTitle(), caption);
            // Each opening starts with empty boxes, whatever the last one held.
            for (QLineEdit* box : form->window()->findChildren<QLineEdit*>()) {
                QCOMPARE(box->text(), QString());
                // The 7 is left behind on purpose: it is what the next opening must not show.
                windowtest::type(box, "7");
            }
            QTest::mouseClick(control(*form, closeButton), Qt::LeftButton);
            // Closing unloads the form, but the object behind the pointer has to outlive that, as
            // it is still asked for its state here.
            QVERIFY(!form->isLoaded());
            // The menu must stay loaded, since the next trip clicks its button again.
            QVERIFY(menu.isLoaded());
        }
    }

    // The trapezoid frame is still in development: its large notice label hides the labels and
    // the underline behind it, while the four boxes stand over the notice.
    void stillInDevelopmentCoversTheTrapezoidLabels() {
        ui::Form& form = open(FormId::Form18);
        auto* trapezoids = control(form, "Frame3");
        auto* notice = control<QLabel>(form, "Label10");
        QCOMPARE(notice->text(), "Still in Development");
        // childAt returns the topmost visible child at a point given in the frame's coordinates.
        // Getting the notice at a label's center means that the notice lies over it. The same call
        // must return the box itself for the four boxes below.
        for (const char* hidden : {"Label2", "Label5", "Label6", "Label7", "Label8"})
            QCOMPARE(trapezoids->childAt(control(form, hidden)->geometry().center()), notice);
        for (const char* shown : {"Text4", "Text5", "Text6", "Text7"})
            QCOMPARE(trapezoids->childAt(control(form, shown)->geometry().center()),
                     control(form, shown));
        const QObjectList stacking = trapezoids->children(); // bottom first
        // indexOf gives -1 for a child that is not in the frame, so this check also fails if the
        // line is missing. The next one alone would pass in that case.
        QVERIFY(stacking.indexOf(control(form, "Line1")) >
                stacking.indexOf(control(form, "Label2")));
        QVERIFY(stacking.indexOf(control(form, "Line1")) < stacking.indexOf(notice));
        // This is a second label, spelled with a small d, unlike the "Still in Development" of the
        // notice.
        QCOMPARE(control<QLabel>(form, "Label9")->text(), "Still in development");
    }

    // The underline of "Radius" lies over the bottom of its label and under the radius box.
    void radiusUnderlineLiesBetweenItsLabelAndTheBox() {
        ui::Form& form = open(FormId::Form18);
        const QObjectList stacking = control(form, "Frame1")->children(); // bottom first
        const auto line = stacking.indexOf(control(form, "Line2"));
        QVERIFY(line > stacking.indexOf(control(form, "Label1")));
        QVERIFY(line < stacking.indexOf(control(form, "Text1")));
        // The stacking order alone would hold even if the line were drawn elsewhere in the frame,
        // so the two rectangles must also overlap.
        QVERIFY(control(form, "Line2")->geometry().intersects(control(form, "Label1")->geometry()));
    }
};

// Defines main with the application object that widgets need. The moc file has to be included
// after it or elsewhere below the class, because Q_OBJECT is used in a .cpp file and the generated
// code needs the full class definition.
QTEST_MAIN(TestGeometryWindows)
#include "test_geometry_windows.moc"
