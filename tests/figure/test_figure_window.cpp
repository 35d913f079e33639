// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The figure window on the real program: F2 and "Show Figure" open one figure window beside the
// geometry window without taking the focus; it says the figure in words as the boxes change,
// follows another geometry window, closes with its own, never keeps the program running, and
// puts its picture on the clipboard and into files.

#include "figure/figurewindow.h"
#include "heard.h"
#include "programtest.h"
#include "rightclick.h"
#include "ui/form.h"
#include "windowtest.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QPalette>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>

using namespace windowtest;
using ui::FormId;

namespace {

// The figure window, once it is on screen.
QWidget* figureOnScreen() {
    // Looks for a visible top-level widget with the object name "Figure". A window that is closed
    // or hidden does not match, so the tests also use a null result to show that the figure has
    // gone. A match must be exposed as well, which is waited for, so a caller never gets a window
    // that is still on its way to the screen.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("Figure") && top->isVisible())
            return QTest::qWaitForWindowExposed(top) ? top : nullptr;
    return nullptr;
}

// The drawing in the figure window: what assistive tools read of it.
QWidget* drawingOf(QWidget* figureWindow) {
    // Null in gives null out, so a lookup that found no window can be passed straight on.
    return figureWindow ? figureWindow->findChild<QWidget*>(QStringLiteral("Drawing")) : nullptr;
}

QString described() {
    // The window is looked up afresh on each call, so QTRY_COMPARE(described(), ...) reads the
    // current text at every retry. With no figure open, the fixed words come back and the
    // comparison fails with a readable message instead of a null pointer being followed.
    QWidget* drawing = drawingOf(figureOnScreen());
    return drawing ? drawing->accessibleDescription() : QStringLiteral("(no figure window)");
}

void pressF2() {
    // The key goes to whatever has the focus, as from a real keyboard, so a test must have a box
    // or the drawing focused first. In the box F2 opens the figure; with the figure already open
    // it moves the keyboard there.
    QWidget* focused = QApplication::focusWidget();
    // QVERIFY returns from this helper, not from the test that called it. The callers therefore
    // check for the figure window themselves afterwards.
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_F2);
}

// Types into a box as a user does: a click in it, then the keys.
void typeInto(ui::Form& form, const QString& box, const QString& text) {
    auto* target = control<QLineEdit>(form, box);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    // Selecting the old text makes the typed keys replace it; without this "300" typed over "3"
    // would be added to it.
    target->selectAll();
    // With no keys to type, the selected text would simply stay, so an empty text is entered by
    // deleting the selection.
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Backspace);
    else
        type(target, text);
}

// Return computes, and the box it is pressed in can decide what is computed: in the distance
// window Text6 gives the distance in the plane and Text7 the one in space.
void enterIn(ui::Form& form, const QString& box) {
    auto* target = control<QLineEdit>(form, box);
    QVERIFY(target);
    QTest::mouseClick(target, Qt::LeftButton);
    QTest::keyClick(target, Qt::Key_Return);
}

// Answers the file dialog that the action opens with the file name, as a user does.
void saveAs(const QString& file, const std::function<void()>& action) {
    QVERIFY(answerFileDialog(file, action));
}

} // namespace

// Each test opens forms of the fixture's program, works them with keys and clicks, and reads the
// figure back mainly through its accessible description. Checking words rather than pixels makes
// the numbers, the stale results and the scale testable exactly; the tests of copying, saving and
// colours look at the picture itself.
class TestFigureWindow : public ProgramTest {
    Q_OBJECT

protected:
    // Tests find the figure by name among all top-level widgets of the application, so one left
    // open would be taken for the next test's own.
    void tearDown() override { figure::closeFigure(); }

    // The figure of the triangle with legs 3 and 4, computed, on screen and active; null when
    // it did not come.
    QWidget* figureOfThreeFourFive() {
        // The legs are computed before F2, so the figure opens with its hypotenuse: 9 + 16 = 25,
        // and c = 5. The SVG test relies on that number being in the drawing.
        ui::Form& pythagorean = open(*program, FormId::Form2);
        typeInto(pythagorean, "Text1", "3");
        typeInto(pythagorean, "Text2", "4");
        enterIn(pythagorean, "Text2");
        pressF2();
        QWidget* shown = figureOnScreen();
        // F2 leaves the focus in the box. The callers send their keys to the drawing, so the
        // figure window is made the active one here, and a missing window is passed on as null for
        // them to check.
        if (shown)
            QApplication::setActiveWindow(shown);
        return shown;
    }

private slots:
    void f2OrShowFigureOpensTheFigureBesideTheWindowKeepingTheFocusThenTakesIt_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("fromMenu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("starts");
        // Each entry has the window, a box to start from, the caption that the figure's title is
        // built on, and the first word or words of the description. These hold while the boxes are
        // still empty, since the test types nothing before it looks at the figure.
        const struct {
            FormId id;
            const char* box;
            const char* caption;
            const char* starts;
        } windows[] = {
            {FormId::Form2, "Text2", "Pythagorean Theorem", "Right triangle"},
            {FormId::Form4, "Text6", "Distance", "Points"},
            {FormId::Form9, "Text3", "Midpoint Formulas", "Segment"},
            {FormId::Form18, "Text1", "Two-Dimensional Figures", "Circle"},
            {FormId::Form17, "Text5", "Three-Dimensional Figures", "Sphere"},
        };
        // Five windows and two ways of asking make ten rows, named like "Distance, F2", with the
        // expected title "Distance - Figure".
        for (const auto& w : windows)
            for (bool fromMenu : {false, true})
                QTest::addRow("%s, %s", w.caption, fromMenu ? "Show Figure" : "F2")
                    << w.id << w.box << fromMenu << QString::fromLatin1(w.caption) + " - Figure"
                    << w.starts;
    }
    void f2OrShowFigureOpensTheFigureBesideTheWindowKeepingTheFocusThenTakesIt() {
        QFETCH(FormId, window);
        QFETCH(QString, box);
        QFETCH(bool, fromMenu);
        QFETCH(QString, title);
        QFETCH(QString, starts);
        // With the main menu open too, another window could become active when the figure closes,
        // so the check that the geometry window gets the keyboard back means something.
        open(*program, FormId::Form1);
        ui::Form& geometry = open(*program, window);
        auto* target = control<QLineEdit>(geometry, box);
        QVERIFY(target);
        QTest::mouseClick(target, Qt::LeftButton);
        QCOMPARE(focusName(), box);
        QVERIFY2(target->toolTip().endsWith("Press F2 to see the figure."),
                 qPrintable(target->toolTip()));
        // The hint about F2 has to be in the accessible description as well as in the tooltip, or
        // a student who uses a screen reader would not learn of the key.
        QCOMPARE(target->accessibleDescription(), target->toolTip());
        // The first pass opens the figure; the second asks in the same way while it is already
        // open, and ends by closing it with Escape. Both passes must end with the geometry window
        // active and the focus in the same box.
        for (int time = 0; time < 2; time++) {
            if (fromMenu) {
                QMenu* menu = rightclick::menuOf(target);
                QVERIFY(menu);
                QVERIFY(rightclick::commandOf(menu, "Show Figure"));
                // The tab separates the command from its key, as menus show them, so the menu
                // teaches the shortcut.
                QCOMPARE(rightclick::shownLine(rightclick::commandOf(menu, "Show Figure")),
                         "Show Figure\tF2");
                QVERIFY(rightclick::choose(menu, "Show Figure"));
            } else {
                pressF2();
            }
            QWidget* shown = figureOnScreen();
            QVERIFY(shown);
            QCOMPARE(shown->windowTitle(), title);
            // On the second pass this shows that asking again reuses the open window and does not
            // add another.
            QCOMPARE(visibleWindows("Figure"), 1);
            QVERIFY(described().startsWith(starts));
            QCOMPARE(drawingOf(shown)->accessibleName(), "Figure");
            if (time == 0) {
                // Beside the window, not over it, where the screen has room for both.
                const QRect room = geometry.window()->screen()->availableGeometry();
                const QRect own = geometry.window()->frameGeometry();
                // The larger of the free strips to the right and left of the window must hold the
                // figure with more than 8 pixels to spare. With a screen from 0 to 1919 and a
                // window from 100 to 699, the strips are 1220 and 100; a figure 500 wide needs
                // more than 508, so overlap is checked. On a screen too small for both windows the
                // check is skipped.
                if (std::max(room.right() - own.right(), own.left() - room.left()) >
                    shown->frameGeometry().width() + 8) {
                    QVERIFY(!shown->frameGeometry().intersects(own));
                }
            } else {
                // Asked again, the keyboard goes to the drawing; Escape brings it back.
                QTRY_COMPARE(QApplication::activeWindow(), shown);
                QCOMPARE(focusName(), "Drawing");
                QTest::keyClick(drawingOf(shown), Qt::Key_Escape);
                QTRY_VERIFY(!figureOnScreen());
            }
            // Typing goes on in the box.
            QTRY_COMPARE(QApplication::activeWindow(), geometry.window());
            QCOMPARE(focusName(), box);
        }
        // Real keys, not setText, show that the box still takes typing. The text must be just "7",
        // so nothing that opened or closed the figure may have left a character in it.
        type(target, "7");
        QCOMPARE(target->text(), "7");
    }

    // What a screen reader says: the figure as F2 shows it and as a computation changes it, the
    // focus staying in the box; a second F2 brings the keyboard to the drawing, read with its
    // description, and Shift+F10 opens its menu there.
    void theFigureIsSaidAndReachedByKeyboard() {
        const QString triangle = "Right triangle with legs a = 3 and b = 4 and hypotenuse c = 5, "
                                 "drawn to scale.";
        ui::Form& pythagorean = open(*program, FormId::Form2);
        typeInto(pythagorean, "Text1", "3");
        typeInto(pythagorean, "Text2", "4");
        enterIn(pythagorean, "Text2");
        // Made after the computation, so that the list holds only what F2 causes to be said; the
        // next comparison allows exactly one announcement.
        ScreenReader reader;
        pressF2();
        QCOMPARE(reader.announced, QStringList{described()});
        QVERIFY2(described().startsWith(triangle), qPrintable(described()));
        QCOMPARE(focusName(), "Text2");
        // Typing changes the drawing silently; the computation says its result, then the figure.
        reader.announced.clear();
        // The box clicked last is Text1, so the legs are now 6 and 8 while the result still
        // belongs to 3 and 4. Nothing may be said until Enter is pressed.
        typeInto(pythagorean, "Text2", "8");
        typeInto(pythagorean, "Text1", "6");
        // An announcement may come a little after the key. Without this wait the empty list would
        // be compared too early to prove anything.
        QTest::qWait(20);
        QCOMPARE(reader.announced, QStringList());
        enterIn(pythagorean, "Text2");
        // Calling last() on an empty list is not allowed, so the test first waits for an
        // announcement. The next line then expects the result and the figure in one piece, with
        // the result first: 36 + 64 = 100, hence "Hypotenuse 10. ".
        QTRY_VERIFY(!reader.announced.isEmpty());
        QTRY_COMPARE(reader.announced.last(), "Hypotenuse 10. " + described());
        QVERIFY2(described().startsWith("Right triangle with legs a = 6 and b = 8 and hypotenuse "
                                        "c = 10, drawn to scale."),
                 qPrintable(described()));
        QCOMPARE(focusName(), "Text2");

        // The figure is open already, so this F2 takes the keyboard to the drawing.
        pressF2();
        QWidget* shown = figureOnScreen();
        QTRY_COMPARE(QApplication::activeWindow(), shown);
        QCOMPARE(focusName(), "Drawing");
        // This is the object that assistive tools query. Its role, focused state and description
        // together decide what is read when the keyboard arrives at the drawing.
        QAccessibleInterface* drawing = QAccessible::queryAccessibleInterface(drawingOf(shown));
        QCOMPARE(drawing->role(), QAccessible::Graphic);
        QVERIFY(drawing->state().focused);
        QVERIFY(
            drawing->text(QAccessible::Description).startsWith("Right triangle with legs a = 6"));
        // Emptied first, so that the image found at the end can only come from the menu command.
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(drawingOf(shown), Qt::Key_F10, Qt::ShiftModifier);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY(menu);
        reader.announced.clear();
        // The menu is worked by keys alone: Down reaches a command and Return runs it. The
        // announcement "Figure copied" and the image on the clipboard tell which command it was.
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_COMPARE(reader.announced, QStringList{"Figure copied"});
        QVERIFY(!QGuiApplication::clipboard()->image().isNull());
    }

    // F2 then F3: the figure and the worksheet beside the window, over neither it nor each other,
    // wholly on its screen; once the student moves the figure, it stays where it was put.
    void theFigureAndTheWorksheetOpenBesideTheirWindowAndEachOther() {
        ui::Form& pythagorean = open(*program, FormId::Form2);
        pressF2();
        QWidget* shown = figureOnScreen();
        QVERIFY(shown);
        // F2 has left the focus in the Pythagorean window, so F3 reaches it there and opens the
        // worksheet for the same window.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        QWidget* worksheet = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Worksheet" && top->isVisible())
                worksheet = top;
        QVERIFY(worksheet);
        QVERIFY(QTest::qWaitForWindowExposed(worksheet));
        const QRect screen = pythagorean.window()->screen()->availableGeometry();
        const QRect window = pythagorean.window()->frameGeometry();
        // Each companion must be wholly on the screen and clear of the geometry window; the line
        // after the loop adds that the two are clear of each other. Frame geometry is used so that
        // title bars and borders count too.
        for (QWidget* companion : {shown, worksheet}) {
            QVERIFY2(screen.contains(companion->frameGeometry()),
                     qPrintable(companion->objectName()));
            QVERIFY2(!companion->frameGeometry().intersects(window),
                     qPrintable(companion->objectName()));
        }
        QVERIFY(!shown->frameGeometry().intersects(worksheet->frameGeometry()));

        // The bottom right corner less the figure's size: on a screen ending at (1919, 1079) a
        // figure of 500 by 400 goes to (1419, 679).
        const QPoint put = screen.bottomRight() - QPoint(shown->width(), shown->height());
        shown->move(put);
        ui::Form& circle = open(*program, FormId::Form18);
        // The circle window is laid at the very place of the figure, which gives automatic placing
        // every reason to move it. The position must still be the student's after the figure has
        // changed to the new window and after F2.
        circle.window()->move(shown->pos());
        QTRY_COMPARE(shown->windowTitle(), "Two-Dimensional Figures - Figure");
        pressF2();
        QCOMPARE(shown->pos(), put);
    }

    void theDescriptionFollowsTheBoxesAndAStaleResultLosesItsNumber() {
        // With no box filled, the description uses letters for the sides and names both boxes to
        // fill. After the 3 is typed it gives a = 3 and asks for Other Leg alone.
        ui::Form& pythagorean = open(*program, FormId::Form2);
        pressF2();
        QVERIFY(figureOnScreen());
        QTRY_COMPARE(described(), "Right triangle with legs a and b and hypotenuse c, drawn not "
                                  "to scale until every box holds a number. Type One Leg and "
                                  "Other Leg.");
        typeInto(pythagorean, "Text1", "3");
        QTRY_COMPARE(described(), "Right triangle with legs a = 3 and b and hypotenuse c, drawn "
                                  "not to scale until every box holds a number. Type Other Leg.");
        typeInto(pythagorean, "Text2", "4");
        enterIn(pythagorean, "Text2");
        // Traced for legs 3 and 4: area 3 × 4 / 2 = 6, perimeter 3 + 4 + 5 = 12, and the angle
        // opposite a has tangent 3/4, so 36.87°, leaving 53.13° for the other.
        QTRY_COMPARE(described(), "Right triangle with legs a = 3 and b = 4 and hypotenuse "
                                  "c = 5, drawn to scale. Area A = 6, perimeter P = 12. Angles "
                                  "α ≈ 36.87° and β ≈ 53.13°.");
        // Two rules meet here. The 5 was computed from the old leg, so c loses its number, and 300
        // / 4 = 75 is over the limit of 50, so the triangle is not drawn to scale. Text3 itself
        // keeps its "5"; the figure leaves out a stale number but does not clear the box.
        typeInto(pythagorean, "Text1", "300");
        QTRY_COMPARE(described(), "Right triangle with legs a = 300 and b = 4 and hypotenuse c, "
                                  "drawn not to scale: one leg is more than 50 times the other.");
        // The figure changes no box.
        QCOMPARE(control<QLineEdit>(pythagorean, "Text3")->text(), "5");
    }

    // Rows: what the result box holds before the computation; every Enter that computes redraws
    // the figure, whether or not it changed a box's text.
    void everyComputingEnterRedrawsTheFigure_data() {
        QTest::addColumn<QString>("guess");
        QTest::newRow("the same leg typed again") << QString();
        QTest::newRow("the student's guess in Hypotenuse") << QStringLiteral("5");
    }
    void everyComputingEnterRedrawsTheFigure() {
        QFETCH(QString, guess);
        ui::Form& pythagorean = open(*program, FormId::Form2);
        auto* hypotenuse = control<QLineEdit>(pythagorean, "Text3");
        QVERIFY(hypotenuse);
        // With "5" already in the result box, Enter writes the same text over it. A figure that
        // redrew only when a box's text changed would miss the computation in this row.
        if (!guess.isEmpty())
            typeInto(pythagorean, "Text3", guess);
        typeInto(pythagorean, "Text1", "1.4");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), "Text2");
        type(QApplication::focusWidget(), "4.8");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // 1.4² + 4.8² = 1.96 + 23.04 = 25, so the result is exactly the student's guess. F2 comes
        // after this, so the figure must also know of a computation made before it was opened.
        QCOMPARE(hypotenuse->text(), "5");
        pressF2();
        QVERIFY(figureOnScreen());
        QTRY_VERIFY2(described().contains("hypotenuse c = 5,"), qPrintable(described()));
        // The same text typed again over itself: the result goes stale, then Enter writes the
        // same "5" again.
        typeInto(pythagorean, "Text2", "4.8");
        // The text ends up equal to what it was, yet the result counts as stale from the typing
        // until the next Enter. Waiting for this state first keeps the later check from passing on
        // the old drawing.
        QTRY_VERIFY2(described().contains("hypotenuse c,"), qPrintable(described()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(hypotenuse->text(), "5");
        QTRY_VERIFY2(described().contains("hypotenuse c = 5,"), qPrintable(described()));
        // Gives a late redraw caused by the typing time to arrive; it must not take the number
        // away again after Enter has restored it.
        QTest::qWait(20);
        QVERIFY2(described().contains("hypotenuse c = 5,"), qPrintable(described()));
    }

    // A side worked out by Ctrl+Enter is drawn with the two it came from, whichever they are.
    void aSideFromCtrlEnterIsDrawnWithTheOtherTwo() {
        ui::Form& pythagorean = open(*program, FormId::Form2);
        typeInto(pythagorean, "Text1", "1.4");
        typeInto(pythagorean, "Text3", "5");
        pressF2();
        QVERIFY(figureOnScreen());
        auto* otherLeg = control<QLineEdit>(pythagorean, "Text2");
        QTest::mouseClick(otherLeg, Qt::LeftButton);
        // Ctrl+Enter works out the box it is pressed in, here the empty leg: 25 - 1.96 = 23.04,
        // whose root is 4.8. The area is then 1.4 × 4.8 / 2 = 3.36 and the perimeter 11.2.
        QTest::keyClick(otherLeg, Qt::Key_Return, Qt::ControlModifier);
        QTRY_COMPARE(described(), "Right triangle with legs a = 1.4 and b = 4.8 and hypotenuse "
                                  "c = 5, drawn to scale. Area A = 3.36, perimeter P = 11.2. "
                                  "Angles α ≈ 16.26° and β ≈ 73.74°.");
        // Another hypotenuse makes the leg stale: the triangle drawn from the legs is not its.
        typeInto(pythagorean, "Text3", "6");
        QTRY_COMPARE(described(), "Right triangle with legs a = 1.4 and b = 4.8 and hypotenuse "
                                  "c, drawn to scale.");
    }

    void theDistanceFigureFollowsTheComputationLastMade() {
        ui::Form& distance = open(*program, FormId::Form4);
        // The first entry names std::pair so that the type of the list can be deduced. The boxes
        // make the points (1, 2, 0) and (4, 6, 12); Text5 is not among them.
        for (const auto& [box, text] : {std::pair{"Text1", "1"},
                                        {"Text2", "2"},
                                        {"Text3", "0"},
                                        {"Text4", "4"},
                                        {"Text6", "6"},
                                        {"Text7", "12"}})
            typeInto(distance, box, text);
        pressF2();
        // All six coordinates are there but nothing is computed yet, so the figure shows the two
        // points in the plane with the distance left as d.
        QTRY_VERIFY(described().startsWith("Points (1, 2) and (4, 6) in the plane at distance d,"));
        // Enter in the last coordinate computes in space: 3² + 4² + 12² = 169, so d = 13 and the
        // figure becomes a box.
        enterIn(distance, "Text7");
        QTRY_COMPARE(described(), "Box with opposite corners (1, 2, 0) and (4, 6, 12) and "
                                  "diagonal d = 13, its edges 3, 4 and 12, drawn to scale in an "
                                  "oblique view.");
        // The boxes are unchanged, so only the choice of computation can turn the figure back to
        // the plane, where 9 + 16 = 25 gives d = 5.
        enterIn(distance, "Text6");
        QTRY_COMPARE(described(), "Points (1, 2) and (4, 6) in the plane at distance d = 5, with "
                                  "horizontal leg 3 and vertical leg 4, drawn to scale.");
    }

    void theFigureFollowsAnotherGeometryWindowAndClosesWithIts() {
        open(*program, FormId::Form1);
        ui::Form& pythagorean = open(*program, FormId::Form2);
        pressF2();
        QWidget* shown = figureOnScreen();
        QVERIFY(shown);
        // Opening the window is enough for the figure to follow it; F2 is not pressed again.
        ui::Form& sphere = open(*program, FormId::Form17);
        QTRY_COMPARE(shown->windowTitle(), "Three-Dimensional Figures - Figure");
        QVERIFY(described().startsWith("Sphere"));
        // The main menu is no geometry window: the figure stays with the sphere.
        open(*program, FormId::Form1);
        // Waits so that a change of title that came late would be caught by the next line.
        QTest::qWait(20);
        QCOMPARE(shown->windowTitle(), "Three-Dimensional Figures - Figure");
        // Closing the Pythagorean window leaves the sphere's figure open.
        QVERIFY(pythagorean.window()->close());
        QVERIFY(figureOnScreen());
        // The figure now belongs to the sphere and must go with it, while the main menu stays
        // loaded and the program keeps running.
        QVERIFY(sphere.window()->close());
        QTRY_VERIFY(!figureOnScreen());
        QVERIFY(program->isLoaded(FormId::Form1));
    }

    void escapeClosesTheFigureAndF1OpensTheHelpOfItsWindow() {
        open(*program, FormId::Form9);
        pressF2();
        QWidget* shown = figureOnScreen();
        QVERIFY(shown);
        QTest::keyClick(drawingOf(shown), Qt::Key_F1);
        QWidget* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == "Help" && top->isVisible())
                help = top;
        // Help asked for from the drawing is that of the geometry window the figure belongs to,
        // here the midpoint window.
        QVERIFY(help);
        QVERIFY(help->windowTitle().startsWith("Midpoint Formulas"));
        // The help window may have taken the activation, so the figure is made active again before
        // Escape. Escape then closes the figure and leaves its geometry window loaded.
        QApplication::setActiveWindow(shown);
        QTest::keyClick(drawingOf(shown), Qt::Key_Escape);
        QTRY_VERIFY(!figureOnScreen());
        QVERIFY(program->isLoaded(FormId::Form9));
    }

    void exitWithTheFigureOpenEndsTheProgram() {
        ui::Form& menu = open(*program, FormId::Form1);
        open(*program, FormId::Form18);
        pressF2();
        QVERIFY(figureOnScreen());
        // The spy has to be there before the click, or the signal could be missed. Exactly one
        // signal is expected, and afterwards no window may be left, the figure included.
        QSignalSpy finished(program.get(), &ui::Program::finished);
        QApplication::setActiveWindow(menu.window());
        click(menu, "Command1");
        QTRY_COMPARE(finished.count(), 1);
        QTRY_COMPARE(visibleWindows(), 0);
    }

    void closingTheLastWindowEndsTheProgramWithTheFigureOpen() {
        ui::Form& circle = open(*program, FormId::Form18);
        pressF2();
        QVERIFY(figureOnScreen());
        QSignalSpy finished(program.get(), &ui::Program::finished);
        // The circle's window is the only form this test opens. The figure is still on screen when
        // it closes, yet the program must finish, once, and take the figure with it.
        QVERIFY(circle.window()->close());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(visibleWindows(), 0);
    }

    void copyFigurePutsThePictureOnTheClipboard_data() {
        QTest::addColumn<bool>("fromMenu");
        QTest::newRow("Ctrl+C") << false;
        QTest::newRow("Copy Figure") << true;
    }
    void copyFigurePutsThePictureOnTheClipboard() {
        QFETCH(bool, fromMenu);
        ui::Form& pythagorean = open(*program, FormId::Form2);
        // Enter is not pressed here: two legs are enough for a picture, so copying does not depend
        // on a computed result.
        typeInto(pythagorean, "Text1", "3");
        typeInto(pythagorean, "Text2", "4");
        pressF2();
        QWidget* shown = figureOnScreen();
        QVERIFY(shown);
        QGuiApplication::clipboard()->clear();
        ScreenReader reader;
        // A click in the figure window, as for its menu, makes it the active one.
        QApplication::setActiveWindow(shown);
        if (fromMenu) {
            QWidget* drawing = drawingOf(shown);
            QMenu* menu = rightclick::menuOf(drawing);
            QVERIFY(menu);
            // The shortcut is compared with the platform's standard Copy key, which the menu must
            // show.
            QCOMPARE(rightclick::commandOf(menu, "Copy Figure")->shortcut(),
                     QKeySequence(QKeySequence::Copy));
            QVERIFY(rightclick::choose(menu, "Copy Figure"));
        } else {
            QTest::keyClick(drawingOf(shown), Qt::Key_C, Qt::ControlModifier);
        }
        QTRY_COMPARE(reader.announced, QStringList{"Figure copied"});
        const QImage picture = QGuiApplication::clipboard()->image();
        QVERIFY(!picture.isNull());
        // At print resolution: 300 dots per inch, several inches wide.
        QVERIFY(picture.width() >= 1500);
        // Images store their resolution in dots per metre: 300 / 0.0254 is about 11811. At that
        // resolution the 1500 pixels asked for above are 5 inches.
        QCOMPARE(picture.dotsPerMeterX(), 11811);
        // Ink on white paper.
        QCOMPARE(picture.pixelColor(2, 2), QColor(Qt::white));
        // Samples every fourth pixel both ways, a sixteenth of the picture, and counts grey values
        // below 64 on the scale of 0 to 255. A blank white sheet would count 0, so more than 100
        // shows that something was drawn.
        int dark = 0;
        for (int y = 0; y < picture.height(); y += 4)
            for (int x = 0; x < picture.width(); x += 4)
                dark += qGray(picture.pixel(x, y)) < 64 ? 1 : 0;
        QVERIFY(dark > 100);
    }

    void saveFigureWritesAPngOrAnSvgDrawing_data() {
        QTest::addColumn<QString>("file");
        QTest::newRow("PNG") << "triangle.png";
        QTest::newRow("SVG") << "triangle.svg";
    }
    void saveFigureWritesAPngOrAnSvgDrawing() {
        QFETCH(QString, file);
        const QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString path = folder.filePath(file);
        QWidget* shown = figureOfThreeFourFive();
        QVERIFY(shown);
        QApplication::setActiveWindow(shown);
        ScreenReader reader;
        // Ctrl+S on the drawing opens the dialog, so the key press is handed over as the action
        // that the dialog's answer belongs to.
        saveAs(path, [&] { QTest::keyClick(drawingOf(shown), Qt::Key_S, Qt::ControlModifier); });
        QVERIFY(QFile::exists(path));
        // Said once the figure window is active again, the dialog gone.
        QApplication::setActiveWindow(shown);
        // The announcement names the file and the last part of the folder's path, not the whole
        // path, which would be long to listen to.
        QTRY_COMPARE(reader.announced,
                     QStringList{"Saved " + file + " in " + QDir(folder.path()).dirName()});
        if (file.endsWith(".png")) {
            const QImage picture(path);
            QVERIFY(picture.width() >= 1500);
        } else {
            QFile svg(path);
            QVERIFY(svg.open(QIODevice::ReadOnly));
            const QString drawing = QString::fromUtf8(svg.readAll());
            // Well-formed, so that any program that reads SVG reads it.
            QXmlStreamReader xml(drawing);
            // Errors show up only as the reader advances. atEnd() is also true after an error, so
            // the loop stops on malformed text and hasError() then tells the two endings apart.
            while (!xml.atEnd())
                xml.readNext();
            QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
            QVERIFY(drawing.contains("<svg"));
            // The triangle itself, and its hypotenuse.
            QVERIFY(drawing.contains("<polygon"));
            // The window's name and the computed side must be in the file as text, which also
            // shows that the figure saved is the computed one.
            QVERIFY(drawing.contains("Pythagorean Theorem"));
            QVERIFY(drawing.contains("c = 5"));
        }
    }

    // The file dialog asks about the name as typed; when Save Figure adds the extension, it asks
    // itself before it writes over a file of that name. A dot in a folder's name is no extension.
    void saveFigureAsksBeforeReplacingTheFileItNames_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("mypic, mypic.png there, No") << "mypic"
                                                    << "mypic.png" << QMessageBox::No << false;
        QTest::newRow("mypic, mypic.png there, Yes") << "mypic"
                                                     << "mypic.png" << QMessageBox::Yes << true;
        // The last dot of the typed path is in "my.docs". Taking what follows it for an extension
        // would leave the name without ".png", so only the part after the last slash may count.
        QTest::newRow("in the folder my.docs") << "my.docs/pic"
                                               << "my.docs/pic.png" << QMessageBox::Yes << true;
    }
    void saveFigureAsksBeforeReplacingTheFileItNames() {
        QFETCH(QString, typed);
        QFETCH(QString, written);
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, replaced);
        const QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath("my.docs"));
        const QString path = folder.filePath(written);
        {
            // The inner block closes the old file, and so flushes it, before the program looks at
            // or replaces it.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("the old picture");
        }
        QWidget* shown = figureOfThreeFourFive();
        QVERIFY(shown);
        // The name is typed without an extension and the question that follows gets the row's
        // answer. What the question said is returned, so the next check can tell that it was about
        // the path with ".png" added.
        const MessageBoxSeen asked = saveAnswering(folder.filePath(typed), answer, [&] {
            QTest::keyClick(drawingOf(shown), Qt::Key_S, Qt::ControlModifier);
        });
        QVERIFY2(windowtest::askedToReplace(asked, path), qPrintable(asked.text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // One comparison serves both answers: after No the old bytes must still be there, after
        // Yes they must not. The image check that follows shows that the new content is a readable
        // picture and not just an emptied file.
        QCOMPARE(file.readAll() != "the old picture", replaced);
        if (replaced)
            QVERIFY(!QImage(path).isNull());
    }

    void theFigureIsDrawnInThePalettesColours_data() {
        QTest::addColumn<QColor>("paper");
        QTest::addColumn<QColor>("ink");
        QTest::newRow("dark") << QColor(30, 30, 30) << QColor(240, 240, 240);
        QTest::newRow("high contrast") << QColor(Qt::black) << QColor(Qt::yellow);
    }
    void theFigureIsDrawnInThePalettesColours() {
        QFETCH(QColor, paper);
        QFETCH(QColor, ink);
        // The palette belongs to the whole application, so the old one is kept to be put back. The
        // new one is set before the window opens and stays until the drawing has been grabbed.
        const QPalette before = QApplication::palette();
        QPalette palette = before;
        palette.setColor(QPalette::Base, paper);
        palette.setColor(QPalette::Text, ink);
        QApplication::setPalette(palette);
        ui::Form& circle = open(*program, FormId::Form18);
        typeInto(circle, "Text1", "2");
        pressF2();
        QWidget* shown = figureOnScreen();
        QVERIFY(shown);
        const QImage drawn = drawingOf(shown)->grab().toImage();
        // Put back before the colours are checked, because a failed check returns at once and
        // would leave the test palette for the tests that follow.
        QApplication::setPalette(before);
        QCOMPARE(drawn.pixelColor(1, 1), paper);
        // Only pixels of exactly the ink colour count; the blended pixels at smoothed edges do
        // not. More than 50 therefore means lines or letters really drawn in the palette's text
        // colour.
        int inked = 0;
        for (int y = 0; y < drawn.height(); y++)
            for (int x = 0; x < drawn.width(); x++)
                inked += drawn.pixelColor(x, y) == ink ? 1 : 0;
        QVERIFY(inked > 50);
    }
};

QTEST_MAIN(TestFigureWindow)
#include "test_figure_window.moc"
