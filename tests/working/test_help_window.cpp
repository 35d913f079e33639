// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The help window on the real program: F1 in a window opens it at that window's page, it exists
// once, closing it leaves the other windows alone, and it does not keep the program running.

#include "heard.h"
#include "help/helpwindow.h"
#include "language/language.h"
#include "programtest.h"
#include "rightclick.h"
#include "ui/form.h"
#include "windowtest.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTextBrowser>

using namespace windowtest;
using ui::FormId;

namespace {

// Presses F1 on the widget that has the focus in the active window.
void pressF1() {
    // QApplication::focusWidget() is null unless one of the program's windows is active, so a
    // window has to be opened before this is called. A failed check here marks the test as failed
    // but returns only from this helper; the callers go on and check the help window for
    // themselves.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY(focused);
    QTest::keyClick(focused, Qt::Key_F1);
}

// The help window, once it is on screen.
QWidget* helpOnScreen() {
    // Looks once through the top-level widgets without waiting for a window to appear, so the help
    // window must already be visible when this is called. Only its exposure is waited for. A
    // hidden window is passed over, and nullptr means either that none is visible or that it was
    // not exposed in time.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("Help") && top->isVisible()) {
            if (!QTest::qWaitForWindowExposed(top))
                return nullptr;
            return top;
        }
    return nullptr;
}

// The page the help window shows, as its file name.
QString pageShown(QWidget* help) {
    // The folder is dropped, so the tests compare "distance.html" wherever the pages are kept. The
    // help window must not be null.
    return help->findChild<QTextBrowser*>(QStringLiteral("Page"))->source().fileName();
}

} // namespace

// Each test opens forms through `program`, presses F1 or chooses the Help command, and then reads
// the help window through its children named "Page" and "Contents". Those object names, like
// "Help" for the window itself, are what the tests hold on to.
class TestHelpWindow : public ProgramTest {
    Q_OBJECT

private slots:
    // Each row ties a form to its page and to the page's title, which is also its text in the
    // contents list, so retitling a page means changing its row. Two forms may share a page:
    // Form11 and Form10 both lead to about.html.
    void f1OpensThePageOfTheActiveWindow_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("title");
        QTest::newRow("main menu") << FormId::Form1 << "mainmenu.html"
                                   << "The main menu";
        QTest::newRow("Pythagorean theorem") << FormId::Form2 << "pythagorean.html"
                                             << "Pythagorean Theorem";
        QTest::newRow("calculator") << FormId::Calculator << "calculator.html"
                                    << "Calculator";
        QTest::newRow("distance") << FormId::Form4 << "distance.html"
                                  << "Distance";
        QTest::newRow("midpoint") << FormId::Form9 << "midpoint.html"
                                  << "Midpoint Formulas";
        QTest::newRow("circle") << FormId::Form18 << "figures2d.html"
                                << "Two-Dimensional Figures";
        QTest::newRow("sphere") << FormId::Form17 << "figures3d.html"
                                << "Three-Dimensional Figures";
        QTest::newRow("conversions menu") << FormId::Form6 << "conversions.html"
                                          << "Conversions";
        QTest::newRow("temperature") << FormId::Form7 << "temperature.html"
                                     << "Temperature";
        QTest::newRow("length") << FormId::Form8 << "length.html"
                                << "Length";
        QTest::newRow("number system") << FormId::frmNumber << "numbersystem.html"
                                       << "Number System";
        QTest::newRow("About") << FormId::Form11 << "about.html"
                               << "About and Register Info";
        QTest::newRow("shareware notice") << FormId::Form10 << "about.html"
                                          << "About and Register Info";
        QTest::newRow("password prompt, which has no page of its own")
            << FormId::Form12 << "index.html"
            << "Mensuratrix Help";
    }
    void f1OpensThePageOfTheActiveWindow() {
        QFETCH(FormId, window);
        QFETCH(QString, page);
        QFETCH(QString, title);
        open(*program, FormId::Form1);
        // Opened after the main menu, so that the focus is in this window when F1 is pressed. In
        // the "main menu" row both calls name the same form.
        open(*program, window);
        pressF1();
        QWidget* help = helpOnScreen();
        QVERIFY(help);
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(pageShown(help), page);
        QCOMPARE(help->findChild<QTextBrowser*>(QStringLiteral("Page"))->documentTitle(), title);
        // A page's title goes in front of the window's name: distance.html gives "Distance -
        // Mensuratrix Help". The index page is itself titled "Mensuratrix Help", so it stands
        // alone instead of repeating the name.
        QCOMPARE(help->windowTitle(), page == "index.html" ? QStringLiteral("Mensuratrix Help")
                                                           : title + " - Mensuratrix Help");
        // The contents list marks the page.
        const auto* contents = help->findChild<QListWidget*>(QStringLiteral("Contents"));
        // The index page is the one whose list entry differs from its document title: "Contents"
        // against "Mensuratrix Help".
        QCOMPARE(contents->currentItem()->text(),
                 page == "index.html" ? QStringLiteral("Contents") : title);
    }

    // Walking the calculator's page line by line, a screen reader hears each key with what it
    // does, in every language.
    void keyTablesReadOneKeyALine_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("lines");
        // The expected strings are matched as beginnings of lines, so a row may stop before its
        // line ends.
        QTest::newRow("English") << "en"
                                 << QStringList{"Backspace: Remove the last digit",
                                                "Esc (C): Clear: start again from 0.",
                                                "Ctrl+D: Have a screen reader read the display"};
        QTest::newRow("German") << "de"
                                << QStringList{"Rücktaste: Die zuletzt eingegebene Ziffer",
                                               "Esc (C): Alles löschen: wieder bei 0 beginnen."};
        QTest::newRow("French") << "fr"
                                << QStringList{"Retour arrière\u00a0: Effacer le dernier chiffre",
                                               "Échap (C)\u00a0: Tout effacer\u00a0: recommencer "
                                               "à 0."};
        QTest::newRow("Spanish") << "es"
                                 << QStringList{"Retroceso: Quitar la última cifra",
                                                "Esc (C): Borrar todo: empezar de nuevo desde 0."};
    }
    void keyTablesReadOneKeyALine() {
        QFETCH(QString, language);
        QFETCH(QStringList, lines);
        // Set before the calculator and the help are opened, so both open in this language.
        language::install(language);
        open(*program, FormId::Calculator);
        pressF1();
        QWidget* help = helpOnScreen();
        QVERIFY(help);
        auto* page = help->findChild<QTextBrowser*>(QStringLiteral("Page"));
        QVERIFY(QTest::qWaitForWindowActive(help));
        QStringList heard;
        // A line is recorded before the caret moves down, so the line it starts on is included.
        // The limit of 400 ends the walk if the caret never reaches the end of the page.
        for (int line = 0; line < 400 && !page->textCursor().atEnd(); line++) {
            heard << caretLine(page);
            QTest::keyClick(page, Qt::Key_Down);
        }
        // English is put back before the lines are compared, because a failing QVERIFY2 leaves the
        // function at once and the tests after it would run in this language.
        language::install(QStringLiteral("en"));
        for (const QString& expected : lines)
            QVERIFY2(std::any_of(heard.begin(), heard.end(),
                                 [&](const QString& line) { return line.startsWith(expected); }),
                     qPrintable(expected + " not in:\n" + heard.join(u'\n')));
    }

    void f1AgainBringsTheOneHelpWindowToTheNewPage() {
        open(*program, FormId::Form2);
        pressF1();
        QWidget* first = helpOnScreen();
        QVERIFY(first);
        QCOMPARE(pageShown(first), "pythagorean.html");
        // Opening another form moves the focus out of the help window; F1 pressed there would show
        // the contents instead.
        open(*program, FormId::Form7);
        pressF1();
        QWidget* second = helpOnScreen();
        // The first window was checked not to be null, so this also fails when no help window is
        // found.
        QCOMPARE(second, first);
        QCOMPARE(visibleWindows("Help"), 1);
        QVERIFY(QTest::qWaitForWindowActive(second));
        QCOMPARE(pageShown(second), "temperature.html");
    }

    void linksAndTheContentsListLeadToOtherPages() {
        open(*program, FormId::Form2);
        pressF1();
        QWidget* help = helpOnScreen();
        QVERIFY(help);
        auto* browser = help->findChild<QTextBrowser*>(QStringLiteral("Page"));
        // The page's first link is its way back to the contents.
        browser->setFocus();
        // Tab goes to the next link and Return follows it, so a link placed ahead of the one to
        // the contents would break this step.
        QTest::keyClick(browser, Qt::Key_Tab);
        QTest::keyClick(browser, Qt::Key_Return);
        QCOMPARE(pageShown(help), "index.html");
        auto* contents = help->findChild<QListWidget*>(QStringLiteral("Contents"));
        const auto found = contents->findItems(QStringLiteral("Length"), Qt::MatchExactly);
        QCOMPARE(found.size(), 1);
        // The click goes to the viewport because visualItemRect() gives viewport coordinates. The
        // entry has to be scrolled into view for the click to hit it.
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {},
                          contents->visualItemRect(found.front()).center());
        QCOMPARE(pageShown(help), "length.html");
    }

    void f1InTheHelpWindowShowsTheContents() {
        open(*program, FormId::Form17);
        pressF1();
        QWidget* help = helpOnScreen();
        QVERIFY(help);
        // Without this wait the focus could still be in the form, and the second F1 would ask for
        // figures3d.html again.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(pageShown(help), "figures3d.html");
        pressF1();
        QCOMPARE(pageShown(help), "index.html");
    }

    void closingHelpLeavesTheOtherWindowsOpen() {
        open(*program, FormId::Form1);
        ui::Form& pythagorean = open(*program, FormId::Form2);
        QSignalSpy finished(program.get(), &ui::Program::finished);
        pressF1();
        QWidget* help = helpOnScreen();
        QVERIFY(help);
        QVERIFY(help->close());
        // Retried with the event loop running, since the window may go only after close() has
        // returned.
        QTRY_VERIFY(!help::helpWindow());
        QVERIFY(pythagorean.isLoaded());
        QVERIFY(program->isLoaded(FormId::Form1));
        QVERIFY(pythagorean.window()->isVisible());
        // Gives a late finished signal time to arrive; a count taken at once could miss it.
        QTest::qWait(50);
        QCOMPARE(finished.count(), 0);
        // It opens again.
        open(*program, FormId::Form2);
        pressF1();
        QVERIFY(helpOnScreen());
    }

    // The forms are closed one at a time: with the main menu still open the count stays 0, and
    // closing that brings it to 1 although help was open. No visible window may remain, so help
    // has to go as well.
    void closingEveryOtherWindowEndsTheProgramWithHelpOpen() {
        ui::Form& menu = open(*program, FormId::Form1);
        ui::Form& length = open(*program, FormId::Form8);
        pressF1();
        QVERIFY(helpOnScreen());
        QSignalSpy finished(program.get(), &ui::Program::finished);
        QVERIFY(length.window()->close());
        QVERIFY(helpOnScreen());
        QCOMPARE(finished.count(), 0);
        QVERIFY(menu.window()->close());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(visibleWindows(), 0);
    }

    void helpInTheRightClickMenuOfABox() {
        ui::Form& distance = open(*program, FormId::Form4);
        QWidget* box = control(distance, "Text6");
        QVERIFY(box);
        QTest::mouseClick(box, Qt::LeftButton);
        // The menu is looked up after the event has been handled, so this works only if the box
        // shows its menu without blocking.
        QMenu* menu = rightclick::menuOf(box);
        QVERIFY(menu);
        const auto* help = rightclick::commandOf(menu, "Help");
        QVERIFY(help);
        // Only the beginning is compared, so text after the word does not matter.
        QVERIFY(help->text().startsWith("Help"));
        QVERIFY(rightclick::choose(menu, "Help"));
        QWidget* window = helpOnScreen();
        QVERIFY(window);
        QCOMPARE(pageShown(window), "distance.html");
    }

    void helpInTheRightClickMenuOfTheCalculatorDisplay() {
        ui::Form& calculator = open(*program, FormId::Calculator);
        QWidget* display = control(calculator, "Readout");
        QVERIFY(display);
        QMenu* menu = rightclick::menuOf(display);
        QVERIFY(menu);
        // The command is found by object name, not by its text, and clicked where the menu draws
        // it.
        QVERIFY(rightclick::choose(menu, "Help"));
        QWidget* window = helpOnScreen();
        QVERIFY(window);
        QCOMPARE(pageShown(window), "calculator.html");
    }
};

// Widgets need a QApplication, which this macro creates before it runs the tests.
QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
