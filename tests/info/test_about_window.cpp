// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The About window Form11, opened from the main menu: its texts, the focus on "Whatever", and
// the ways it closes.

#include "buildsettings.h"
#include "menupath.h"

#include <QLabel>

using ui::FormId;
using windowtest::click;
using windowtest::control;
using windowtest::focusName;
using windowtest::tabCaptions;

// Every test function opens the window by clicking the main menu's button on a fresh program, then
// reads its controls by name. Closing is judged from the program's side: the form no longer
// loaded, the menu still loaded, the program not ended. The tests that open it twice keep a window
// pointer or a text from the first opening to compare with the second.
class TestAboutWindow : public menupath::MenuPathTest {
    Q_OBJECT

    ui::Form* openAbout() { return clickOpening(*menu, "Command9", FormId::Form11); }

private slots:

    void showsWhoMadeItAndWhereToWrite() {
        ui::Form* about = openAbout();
        QVERIFY(about);
        QCOMPARE(about->window()->windowTitle(), "About");
        // Dereferences the form, so it may be called only after the check above.
        const auto text = [&](const char* label) { return control<QLabel>(*about, label)->text(); };
        QCOMPARE(text("Label1"), QStringLiteral("Mensuratrix was made with %1 by %2")
                                     .arg(settings::toolName, settings::authorName));
        QCOMPARE(text("Label2"), "Version : beta 5");
        QCOMPARE(text("Label3"),
                 QStringLiteral("Bugs and Suggestions go to : %1").arg(settings::authorEmail));
        QCOMPARE(text("Label5"), "Released : Wednesday , September 11th, 1996");
    }

    void whateverHasTheFocusAndTabKeepsIt() {
        QVERIFY(openAbout());
        QCOMPARE(focusName(), "Command1");
        // Both Tabs land on the same button, which shows that nothing else here takes the focus.
        QCOMPARE(tabCaptions(2), QStringList({"Whatever", "Whatever"}));
    }

    void whateverClosesOnlyTheAboutWindow_data() { addButtonPresses(); }
    void whateverClosesOnlyTheAboutWindow() {
        QFETCH(int, key);
        ui::Form* about = openAbout();
        QVERIFY(about);
        press(*about, "Command1", key);
        QTRY_VERIFY(!isLoaded(FormId::Form11));
        QVERIFY(menu->isLoaded());
        QVERIFY(!program->hasEnded());
    }

    void aboutClickedTwiceLeavesOneWindow() {
        ui::Form* about = openAbout();
        QVERIFY(about);
        QWidget* first = about->window();
        QVERIFY(openAbout());
        QCOMPARE(about->window(), first);
        // The main menu and one About window; a second copy would make three.
        QCOMPARE(program->loadedCount(), 2);
    }

    void reopensWithTheSameTexts() {
        ui::Form* about = openAbout();
        QVERIFY(about);
        const QString credit = control<QLabel>(*about, "Label1")->text();
        click(*about, "Command1");
        QVERIFY(openAbout());
        // Read through the pointer from the first opening, so the form object has to outlive the
        // closing of its window.
        QCOMPARE(control<QLabel>(*about, "Label1")->text(), credit);
        QCOMPARE(focusName(), "Command1");
    }
};

QTEST_MAIN(TestAboutWindow)
#include "test_about_window.moc"
