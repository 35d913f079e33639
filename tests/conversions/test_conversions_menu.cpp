// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The conversions menu Form6 on the real program: opened by the main menu, each tool button shows
// its window and closes the menu, an open tool window comes back with its contents, Tab order.

#include "programtest.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPushButton>

using ui::FormId;
using windowtest::click;
using windowtest::control;
using windowtest::focusName;

// Drives the chooser Form6 by clicks and keys and then asks the program which forms are loaded.
// The tests start from the main menu that the base class supplies as menu, and most go through
// openChooser(), which needs that menu to be open. Picking a tool must load or bring back its form
// and unload the chooser, and the loaded count shows that no extra form stays behind. Close and
// the keyboard are checked in the same way.
class TestConversionsMenu : public windowtest::MainMenuTest {
    Q_OBJECT

    // Opens the chooser the way the user does: "Conversions" on the main menu.
    ui::Form& openChooser() { return openByClicking(*menu, "Command6", FormId::Form6); }

private slots:
    // Clicks the button itself instead of calling openChooser(), so that the loading is checked
    // before the window is fetched.
    void mainMenuOpensTheChooser() {
        QTest::mouseClick(control(*menu, "Command6"), Qt::LeftButton);
        QVERIFY(program->isLoaded(FormId::Form6));
        ui::Form& chooser = windowtest::open(*program, FormId::Form6);
        QCOMPARE(chooser.window()->windowTitle(), "Conversions");
        QCOMPARE(focusName(), "Command1");
        QStringList captions;
        for (const char* name : {"Command1", "Command2", "Command4", "Command3"})
            captions << control<QPushButton>(chooser, name)->text();
        QCOMPARE(captions,
                 QStringList({"Temperature", "Length", "Oct, hex, and decimal", "Close"}));
    }

    // The window title has a column of its own because it can differ from the button: "Oct, hex,
    // and decimal" opens "Number System".
    void eachButtonShowsItsWindowAndClosesTheChooser_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<FormId>("opens");
        QTest::addColumn<QString>("caption");
        QTest::newRow("Temperature") << "Command1" << FormId::Form7 << "Temperature";
        QTest::newRow("Length") << "Command2" << FormId::Form8 << "Length";
        QTest::newRow("Oct, hex, and decimal")
            << "Command4" << FormId::frmNumber << "Number System";
    }
    void eachButtonShowsItsWindowAndClosesTheChooser() {
        QFETCH(QString, button);
        QFETCH(FormId, opens);
        QFETCH(QString, caption);
        // The chooser is unloaded by this click, so no reference to it is kept for the checks that
        // follow.
        click(openChooser(), button);
        QVERIFY(!program->isLoaded(FormId::Form6));
        QVERIFY(program->isLoaded(opens));
        QVERIFY(program->form(opens)->window()->isVisible());
        QCOMPARE(program->form(opens)->window()->windowTitle(), caption);
        QVERIFY(menu->isLoaded());
    }

    void closeOnlyClosesTheChooser() {
        click(openChooser(), "Command3");
        QVERIFY(!program->isLoaded(FormId::Form6));
        // The one form left is the main menu.
        QCOMPARE(program->loadedCount(), 1);
        QVERIFY(menu->isLoaded());
    }

    // The tool window is shown before the chooser goes: with the main menu closed the chooser
    // is the last window, and the program must not end on the way.
    void toolOpensWhenTheChooserIsTheLastWindow() {
        // The chooser has to be opened first, since openChooser() clicks on the main menu that the
        // next line closes.
        ui::Form& chooser = openChooser();
        QVERIFY(menu->window()->close());
        click(chooser, "Command2");
        QVERIFY(!program->hasEnded());
        QVERIFY(program->isLoaded(FormId::Form8));
        // Only the Length window remains: the main menu was closed above and the chooser by its
        // own button.
        QCOMPARE(program->loadedCount(), 1);
    }

    // Each row names an edit box of the tool and a text to leave in it, which serves as the mark
    // of the earlier visit.
    void toolOpenFromAnEarlierVisitComesBackWithItsContents_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<FormId>("tool");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("typed");
        QTest::newRow("Temperature") << "Command1" << FormId::Form7 << "Text1"
                                     << "100";
        QTest::newRow("Length") << "Command2" << FormId::Form8 << "Text4"
                                << "1";
        QTest::newRow("Oct, hex, and decimal") << "Command4" << FormId::frmNumber << "txtNumber"
                                               << "255";
    }
    void toolOpenFromAnEarlierVisitComesBackWithItsContents() {
        QFETCH(QString, button);
        QFETCH(FormId, tool);
        QFETCH(QString, box);
        QFETCH(QString, typed);
        click(openChooser(), button);
        // Remembered for its address only, to tell the same window from a new one later.
        QWidget* window = program->form(tool)->window();
        auto* typedInto = control<QLineEdit>(*program->form(tool), box);
        windowtest::type(typedInto, typed);

        // Second visit with the tool still open: the button must bring that window back and not
        // build another.
        click(openChooser(), button);
        QVERIFY(!program->isLoaded(FormId::Form6));
        QCOMPARE(program->form(tool)->window(), window);
        QCOMPARE(control<QLineEdit>(*program->form(tool), box)->text(), typed);
        // The main menu and the one tool window; a second copy of the tool would make three.
        QCOMPARE(program->loadedCount(), 2);
    }

    // With the Temperature window still open, a new chooser must start with its first button
    // focused. The count of three is the main menu, Form7 and the chooser.
    void everyOpeningIsAFreshChooser() {
        click(openChooser(), "Command1");
        ui::Form& again = openChooser();
        QVERIFY(program->isLoaded(FormId::Form7));
        QCOMPARE(focusName(), "Command1");
        QCOMPARE(again.window()->windowTitle(), "Conversions");
        QCOMPARE(program->loadedCount(), 3);
    }

    // The focus starts on Temperature, so the first stop is Length and the fourth is Temperature
    // again, which closes the circle.
    void tabFollowsTabIndexNotPosition() {
        openChooser();
        QCOMPARE(windowtest::tabCaptions(4),
                 QStringList({"Length", "Close", "Oct, hex, and decimal", "Temperature"}));
    }

    void enterOnTheFocusedButtonPicksItsTool() {
        openChooser();
        // The key goes to whichever widget has the focus, which in a newly opened chooser is
        // Command1, the Temperature button.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        // QTRY_VERIFY keeps processing events until the form is loaded or time runs out, so the
        // button may act after keyClick has returned.
        QTRY_VERIFY(program->isLoaded(FormId::Form7));
        QVERIFY(!program->isLoaded(FormId::Form6));
    }
};

// These tests show real widgets, so they need the full application object that QTEST_MAIN creates.
QTEST_MAIN(TestConversionsMenu)
#include "test_conversions_menu.moc"
