// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The main menu Form1 on the real program: what opens at start, focus, Exit, close box; and,
// built for schools, the main menu and the Pythagorean window without the ways into the
// shareware notice and the hidden windows.

#include "buildsettings.h"
#include "programtest.h"
#include "windowtest.h"

#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>

using ui::FormId;
using windowtest::control;
using windowtest::focusName;
using windowtest::visibleWindows;

// Checks the main menu as a user works it, by clicks, keys and the close box, through the `menu`
// and `program` members inherited from the base class. Several tests end the program or unload the
// menu, so each test counts on starting with a menu of its own. Tests that wait for the program's
// end put a QSignalSpy on `finished` before the action that causes it. Expectations that depend on
// the build read `settings::forSchools`, so the same tests hold in both builds.
class TestMainMenu : public windowtest::MainMenuTest {
    Q_OBJECT

    QWidget* button(const char* name) { return control(*menu, name); }

private slots:
    void startShowsOnlyTheMainMenu() {
        QCOMPARE(program->loadedCount(), 1);
        QCOMPARE(visibleWindows(), 1);
        QCOMPARE(menu->window()->windowTitle(), "Mensuratrix");
        // geometry() leaves out the window frame, so 690 by 95 is the inner area and (13, 30) its
        // top left corner.
        QCOMPARE(menu->window()->geometry(), QRect(13, 30, 690, 95));
        QCOMPARE(focusName(), "Command1");
    }

    void noticeEndsWithTheAuthorsAddress() {
        const QString notice = control<QLabel>(*menu, "Label1")->text();
        // The comparison is exact, down to the two spaces after "problems."; the text between this
        // opening and the ending below is not checked.
        QVERIFY(notice.startsWith("This program is for solving math problems.  It is most useful "
                                  "for geometry.  If you notice"));
        QVERIFY(notice.endsWith(QStringLiteral("send E-Mail to %1.").arg(settings::authorEmail)));
    }

    void pleaseReadLabelLiesUnderTheRegisteringButton() {
        // QSKIP returns from the test, so in a school build the lookups below never ask for the
        // button that is left out there.
        if constexpr (settings::forSchools)
            QSKIP("built for schools: no Registering Info button");
        QWidget* registering = button("Command8");
        QWidget* arrow = control(*menu, "Label2");
        // QRect::right() is x + width - 1, the last column inside the button. A button at x 100,
        // 50 wide, gives 149, so the label starting there shares exactly one column with it.
        QCOMPARE(arrow->x(), registering->geometry().right());
        const QPoint overlap(registering->geometry().right(), arrow->geometry().center().y());
        // childAt() returns the topmost visible child at a point, so getting the button in the
        // shared column shows that the label lies beneath it.
        QCOMPARE(menu->window()->childAt(overlap), registering);
    }

    void tabWalksTheButtonsAndWrapsAround() {
        // The first caption stands again at the end: the last Tab has to come back to where the
        // walk began.
        QStringList captions{"Pyhagorean Theorem",
                             "Calculator",
                             "Distance Formula",
                             "Conversions",
                             "Midpoint Formulas",
                             "Registering Info",
                             "About",
                             "2-D Figures",
                             "3-D Figures",
                             "Exit",
                             "Pyhagorean Theorem"};
        if constexpr (settings::forSchools)
            captions.removeOne("Registering Info");
        // The number of captions asked for follows the list, 11 by default and 10 for schools, so
        // the wrap is checked in both builds.
        QCOMPARE(windowtest::tabCaptions(int(captions.size())), captions);
    }

    // The ways into the shareware notice and the hidden windows: there in the default build, left
    // out of the build for schools.
    void waysIntoTheJokesOnlyWhenNotBuiltForSchools_data() {
        QTest::addColumn<QString>("openedBy"); // a main menu button, or none: the main menu
        QTest::addColumn<QString>("control");
        QTest::newRow("Registering Info") << ""
                                          << "Command8";
        QTest::newRow("the arrow at Registering Info") << ""
                                                       << "Label2";
        // Control names are unique only within a window: Command1 is Exit on the main menu, but
        // here it is looked up in Form2, which Command2 opens.
        QTest::newRow("SECRET of the Pythagorean window") << "Command2"
                                                          << "Command1";
    }
    void waysIntoTheJokesOnlyWhenNotBuiltForSchools() {
        QFETCH(QString, openedBy);
        // This local hides the function `control` inside the method, which is why the lookup below
        // goes through findChild.
        QFETCH(QString, control);
        QWidget* window = menu->window();
        if (!openedBy.isEmpty())
            window = openByClicking(*menu, openedBy, FormId::Form2).window();
        // findChild gives null for a name it does not find, so one line checks presence in the
        // default build and absence in the school build.
        QCOMPARE(window->findChild<QWidget*>(control) != nullptr, !settings::forSchools);
    }

    void keyRightAfterStartEndsTheProgram_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("enter") << int(Qt::Key_Return);
        QTest::newRow("space") << int(Qt::Key_Space);
    }
    void keyRightAfterStartEndsTheProgram() {
        QFETCH(int, key);
        QSignalSpy finished(program.get(), &ui::Program::finished);
        // The key goes to whatever has the focus, with no click first, so this also depends on
        // Exit holding the focus at start.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(!menu->isLoaded());
    }

    void eachButtonOpensItsWindowBesideTheMenu_data() {
        QTest::addColumn<QString>("buttonName");
        QTest::addColumn<FormId>("opens");
        QTest::newRow("Pyhagorean Theorem") << "Command2" << FormId::Form2;
        QTest::newRow("Calculator") << "Command4" << FormId::Calculator;
        QTest::newRow("Distance Formula") << "Command5" << FormId::Form4;
        QTest::newRow("Conversions") << "Command6" << FormId::Form6;
        QTest::newRow("Midpoint Formulas") << "Command7" << FormId::Form9;
        if (!settings::forSchools)
            QTest::newRow("Registering Info") << "Command8" << FormId::Form10;
        QTest::newRow("About") << "Command9" << FormId::Form11;
        QTest::newRow("2-D Figures") << "Command10" << FormId::Form18;
        QTest::newRow("3-D Figures") << "Command11" << FormId::Form17;
    }
    void eachButtonOpensItsWindowBesideTheMenu() {
        QFETCH(QString, buttonName);
        QFETCH(FormId, opens);
        QTest::mouseClick(button(qPrintable(buttonName)), Qt::LeftButton);
        // The button is clicked twice on purpose; the count of 2 below is the menu plus one opened
        // window.
        QTest::mouseClick(button(qPrintable(buttonName)), Qt::LeftButton);
        QVERIFY(program->isLoaded(opens));
        QVERIFY(menu->isLoaded());
        QCOMPARE(program->loadedCount(), 2); // a second click opens no second window
    }

    void exitClosesEveryWindowAndEnds() {
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        QTest::mouseClick(button("Command6"), Qt::LeftButton);
        QVERIFY(program->isLoaded(FormId::Calculator));
        QVERIFY(program->isLoaded(FormId::Form6));
        QSignalSpy finished(program.get(), &ui::Program::finished);
        QTest::mouseClick(button("Command1"), Qt::LeftButton);
        // No waiting here, unlike after a key press: `finished` has to be emitted before
        // mouseClick returns.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(visibleWindows(), 0);
    }

    void closeBoxLeavesTheOtherWindowsRunning() {
        QTest::mouseClick(button("Command4"), Qt::LeftButton);
        QSignalSpy finished(program.get(), &ui::Program::finished);
        // close() returns true only if the window accepted being closed.
        QVERIFY(menu->window()->close());
        QVERIFY(!menu->isLoaded());
        QVERIFY(program->isLoaded(FormId::Calculator));
        QCOMPARE(finished.count(), 0);
        QVERIFY(program->form(FormId::Calculator)->window()->close());
        // The signal may come only once events run again, so this check keeps the event loop going
        // until it arrives or the wait runs out.
        QTRY_COMPARE(finished.count(), 1);
    }
};

// The tests handle widgets, so they need the QApplication this macro creates. The moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(TestMainMenu)
#include "test_main_menu.moc"
