// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The "SECRET" button of the Pythagorean theorem window: beyond the client area at the opening
// size, reached from the keyboard, shown when the window is enlarged; it opens the secret
// message and closes the window.

#include "programtest.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QWindow>

using ui::FormId;
using windowtest::control;
using windowtest::focusName;

class TestSecretButton : public windowtest::MainMenuTest {
    Q_OBJECT

    // Opens the Pythagorean theorem window from the main menu, as a user does.
    ui::Form& openFromTheMenu() { return openByClicking(*menu, "Command2", FormId::Form2); }
    // From the first box to "Close", then one Tab more.
    void tabToSecret() {
        for (const char* expected : {"Text2", "Text3", "Command2", "Command1"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(focusName(), expected);
        }
    }
    // On screen as the user sees it: exposed by the platform, not merely visible to the toolkit,
    // its caption the whole message.
    bool secretMessageShows() const {
        ui::Form* secret = program->existing(FormId::Form16);
        if (!secret || !secret->isLoaded())
            return false;
        QWidget* window = secret->window();
        return window->isVisible() && window->windowHandle() &&
               window->windowHandle()->isExposed() &&
               window->windowTitle() == "If u found this little secret then u must be c00l !!!";
    }

private slots:
    void outOfViewAtTheOpeningSize() {
        ui::Form& form = openFromTheMenu();
        auto* secret = control<QPushButton>(form, "Command1");
        QCOMPARE(secret->text(), "SECRET");
        QVERIFY(secret->isVisible());
        QVERIFY(secret->isEnabled());
        QVERIFY(!form.window()->rect().intersects(secret->geometry()));
    }

    void keyboardOpensTheSecretMessage_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("space") << int(Qt::Key_Space);
        QTest::newRow("enter") << int(Qt::Key_Return);
    }
    void keyboardOpensTheSecretMessage() {
        QFETCH(int, key);
        openFromTheMenu();
        tabToSecret();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QTRY_VERIFY(secretMessageShows());
        QVERIFY(!program->isLoaded(FormId::Form2));
        QVERIFY(menu->isLoaded());
    }

    void secondTripRaisesTheSameSecretMessage() {
        openFromTheMenu();
        tabToSecret();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(secretMessageShows());
        QWidget* first = program->existing(FormId::Form16)->window();

        openFromTheMenu();
        tabToSecret();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(!program->isLoaded(FormId::Form2));
        QVERIFY(secretMessageShows());
        QCOMPARE(program->existing(FormId::Form16)->window(), first);
        QCOMPARE(windowtest::visibleWindows("Form16"), 1);
    }

    // The secret message outlives the main menu, and its close box then ends the program.
    void closeBoxOfTheLastWindowEndsTheProgram() {
        openFromTheMenu();
        tabToSecret();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTRY_VERIFY(secretMessageShows());
        QSignalSpy finished(program.get(), &ui::Program::finished);
        QVERIFY(menu->window()->close());
        QTest::qWait(20);
        QCOMPARE(finished.count(), 0);
        QVERIFY(secretMessageShows());
        QVERIFY(program->existing(FormId::Form16)->window()->close());
        QTRY_COMPARE(finished.count(), 1);
        QCOMPARE(windowtest::visibleWindows(), 0);
    }

    // Enlarged to a client area of 7455 x 6135 twips (497 x 409 pixels at 15 twips a pixel), the
    // window shows the whole button; a click opens the secret message, and the legs typed so far
    // are lost.
    void enlargedWindowShowsTheButtonForAClick() {
        ui::Form& form = openFromTheMenu();
        windowtest::type(control(form, "Text1"), "3");
        form.window()->resize(497, 409);
        auto* secret = control<QPushButton>(form, "Command1");
        QTRY_VERIFY(form.window()->rect().contains(secret->geometry()));
        QTest::mouseClick(secret, Qt::LeftButton);
        QTRY_VERIFY(secretMessageShows());
        QVERIFY(!form.isLoaded());

        ui::Form& again = openFromTheMenu();
        QCOMPARE(control<QLineEdit>(again, "Text1")->text(), QString());
    }
};

QTEST_MAIN(TestSecretButton)
#include "test_secret_button.moc"
