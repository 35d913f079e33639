// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The hidden password chain, reached from the main menu through the shareware notice's corner:
// the prompt Form12, the welcome Form13 and the wrong-password window Form14.

#include "menupath.h"
#include "testpassword.h"

#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

using ui::FormId;
using windowtest::click;
using windowtest::control;
using windowtest::focusName;
using windowtest::tabCaptions;

namespace {

// Checks which window each entry in the password prompt leads to, and how those windows look and
// close. Before each test function, setUp goes from the main menu through the notice to the prompt
// and keeps that form in a member, which the helpers for typing and pressing "Ok" rely on. The
// right password comes from this one function, and wrong entries such as the one in the other
// letter case are derived from it, so the tests are not tied to one particular word.
QString password() {
    return QString::fromUtf8(configuredPassword);
}

// Every letter in the other case.
QString otherCase(const QString& text) {
    // Characters without case stay as they are: "aB1" becomes "Ab1". A text with no letters comes
    // back unchanged.
    QString swapped = text;
    for (QChar& c : swapped)
        c = c.isUpper() ? c.toLower() : c.toUpper();
    return swapped;
}

// Whether a window was loaded and visible at the moment a message box appeared.
class WindowAtMessageBox : public QObject {
public:
    // Keeps a reference to the program, so the watcher must be destroyed first.
    WindowAtMessageBox(ui::Program& program, FormId id)
        : program_(program)
        , id_(id) {
        // Filtering on the application catches the box without knowing it beforehand, since it is
        // created only during the press.
        qApp->installEventFilter(this);
    }
    ~WindowAtMessageBox() override { qApp->removeEventFilter(this); }
    // Stays false when no message box appears; with several, the last one shown decides.
    bool seenOpen = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The state is sampled while the box is being shown. Looking after the press would be too
        // late, because the window is expected to be closed by then.
        if (event->type() == QEvent::Show && qobject_cast<QMessageBox*>(watched)) {
            const ui::Form* form = program_.existing(id_);
            seenOpen = form && form->isLoaded() && form->window()->isVisible();
        }
        // Passes the event on, so the box behaves as it would without the watcher.
        return false;
    }

private:
    ui::Program& program_;
    FormId id_;
};

} // namespace

class TestPasswordWindows : public menupath::MenuPathTest {
    Q_OBJECT
    ui::Form* prompt = nullptr;

    QLineEdit* passwordBox() { return control<QLineEdit>(*prompt, "Text1"); }
    // Types into the prompt's box, clicks "Ok", and waits for the window it opened.
    ui::Form* attempt(const QString& typed, FormId opens) {
        // The prompt keeps its text after an attempt, so without this a second attempt would be
        // typed onto the first.
        passwordBox()->clear();
        windowtest::type(passwordBox(), typed);
        return clickOpening(*prompt, "Command2", opens);
    }
    // One extra character makes the entry wrong whatever the configured password is.
    ui::Form* openWrongPasswordWindow() { return attempt(password() + "x", FormId::Form14); }

    void setUp() override {
        MenuPathTest::setUp();
        // A failing check below leaves setUp at once; the pointer must not then still refer to the
        // previous test's program.
        prompt = nullptr;
        ui::Form* notice = openNotice();
        QVERIFY(notice);
        // Through the corner strip, as a mouse click finds it.
        QWidget* window = notice->window();
        // Window coordinates: 2 pixels from the left, in the last row but one. In a window 200
        // pixels high that is y = 198.
        QWidget* corner = window->childAt(2, window->height() - 2);
        QVERIFY(corner);
        // The point is now relative to the corner widget, not to the window.
        QTest::mouseClick(corner, Qt::LeftButton, {}, QPoint(2, 1));
        QVERIFY(isLoaded(FormId::Form12));
        prompt = &windowtest::open(*program, FormId::Form12);
    }

private slots:
    void promptStartsEmptyWithTheFocusInTheBox() {
        QCOMPARE(prompt->window()->windowTitle(), "THE PASSWORD PLEASE!!!");
        QCOMPARE(control<QLabel>(*prompt, "Label1")->text(), "Password");
        QCOMPARE(passwordBox()->text(), "");
        QCOMPARE(passwordBox()->echoMode(), QLineEdit::Normal);
        QCOMPARE(focusName(), "Text1");
        // The third Tab returns to the box, so the order is a closed circle of three controls.
        QCOMPARE(tabCaptions(3), QStringList({"Exit", "Ok", "Text1"}));
    }

    void okOpensTheWindowThePasswordCalls_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FormId>("opens");
        QTest::addColumn<FormId>("staysClosed");
        QTest::addColumn<QString>("caption");
        const QString right = password();
        QVERIFY(otherCase(right) != right); // the table needs a password with letters
        const QString welcome = "Backdoor";
        const QString wrong = "U didn't enter the right Password";
        // Each wrong row departs from the right password in one way only, so a failing row names
        // the rule that broke.
        QTest::newRow("typed exactly") << right << FormId::Form13 << FormId::Form14 << welcome;
        QTest::newRow("other letter case")
            << otherCase(right) << FormId::Form14 << FormId::Form13 << wrong;
        QTest::newRow("leading space") << " " + right << FormId::Form14 << FormId::Form13 << wrong;
        QTest::newRow("trailing space") << right + " " << FormId::Form14 << FormId::Form13 << wrong;
        QTest::newRow("last character missing")
            << right.chopped(1) << FormId::Form14 << FormId::Form13 << wrong;
        QTest::newRow("empty box") << "" << FormId::Form14 << FormId::Form13 << wrong;
    }
    void okOpensTheWindowThePasswordCalls() {
        QFETCH(QString, typed);
        QFETCH(FormId, opens);
        QFETCH(FormId, staysClosed);
        QFETCH(QString, caption);
        ui::Form* opened = attempt(typed, opens);
        QVERIFY(opened);
        QCOMPARE(opened->window()->windowTitle(), caption);
        // Rules out that both windows opened.
        QVERIFY(!isLoaded(staysClosed));
        QVERIFY(prompt->isLoaded());
        QCOMPARE(passwordBox()->text(), typed);
    }

    void spaceOnOkMakesAnAttempt() {
        windowtest::type(passwordBox(), password());
        // Two Tabs are needed, because "Exit" lies between the box and "Ok".
        QTest::keyClick(passwordBox(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(focusName(), "Command2");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QVERIFY(isLoaded(FormId::Form13));
    }

    void enterInTheBoxChecksNothing() {
        windowtest::type(passwordBox(), password());
        QTest::keyClick(passwordBox(), Qt::Key_Return);
        QCOMPARE(passwordBox()->text(), password());
        QVERIFY(!isLoaded(FormId::Form13));
        QVERIFY(!isLoaded(FormId::Form14));
        QCOMPARE(focusName(), "Text1");
    }

    void secondWrongAttemptBringsTheSameWindowForward() {
        ui::Form* wrong = openWrongPasswordWindow();
        QVERIFY(wrong);
        QWidget* first = wrong->window();
        // An empty entry is wrong too, so this attempt leads to the window that is already loaded.
        QVERIFY(attempt("", FormId::Form14));
        QCOMPARE(wrong->window(), first);
        QCOMPARE(QApplication::activeWindow(), first);
        QCOMPARE(program->loadedCount(), 3); // main menu, prompt, wrong-password window
    }

    void exitClosesOnlyThePrompt_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<FormId>("opened");
        QTest::newRow("welcome stays") << password() << FormId::Form13;
        QTest::newRow("wrong-password window stays") << "guess" << FormId::Form14;
    }
    void exitClosesOnlyThePrompt() {
        QFETCH(QString, typed);
        QFETCH(FormId, opened);
        QVERIFY(attempt(typed, opened));
        click(*prompt, "Command1");
        QVERIFY(!isLoaded(FormId::Form12));
        QVERIFY(isLoaded(opened));
    }

    void welcomeIsUnderlinedAndCloses() {
        ui::Form* welcome = attempt(password(), FormId::Form13);
        QVERIFY(welcome);
        auto* greeting = control<QLabel>(*welcome, "Label1");
        QCOMPARE(greeting->text(), "Welcome Master");
        QVERIFY(greeting->alignment() & Qt::AlignHCenter);
        auto* backdoor = control<QLabel>(*welcome, "Label2");
        QCOMPARE(backdoor->text(), "If u aren't Brox then u found the secret backdoor");
        QVERIFY(backdoor->alignment() & Qt::AlignHCenter);
        // The underline shows over the opaque label, from 2040 to 3240 twips at 840.
        const QImage seen = welcome->window()->grab().toImage();
        const QColor ink = welcome->window()->palette().color(QPalette::WindowText);
        // At 15 twips a pixel the line runs from 2040 / 15 = 136 to 3240 / 15 = 216, at height 840
        // / 15 = 56; 176 is its middle.
        for (int x : {136, 176, 216})
            QCOMPARE(seen.pixelColor(x, 56), ink);
        // Past the line's right end the label's own background must show.
        QCOMPARE(seen.pixelColor(230, 56), greeting->palette().color(QPalette::Window));
        QCOMPARE(focusName(), "Command1");
        click(*welcome, "Command1");
        QVERIFY(!isLoaded(FormId::Form13));
        QVERIFY(prompt->isLoaded());
    }

    void wrongPasswordWindowTexts() {
        ui::Form* wrong = openWrongPasswordWindow();
        QVERIFY(wrong);
        QCOMPARE(control<QLabel>(*wrong, "Label1")->text(), "DIE SCUM");
        const QString caption = control<QPushButton>(*wrong, "Command1")->text();
        QCOMPARE(caption, "STUPID MORON DON\"T EVER DO THAT AGAIN");
        // The escaped quotation mark is one character: 31 characters in seven words, plus six
        // spaces.
        QCOMPARE(caption.size(), 37);
        QCOMPARE(focusName(), "Command1");
    }

    void wrongPasswordWindowClosesAfterItsMessage_data() { addButtonPresses(); }
    void wrongPasswordWindowClosesAfterItsMessage() {
        QFETCH(int, key);
        ui::Form* wrong = openWrongPasswordWindow();
        QVERIFY(wrong);
        // Must exist before the press, or the box would appear unwatched.
        WindowAtMessageBox during(*program, FormId::Form14);
        const auto seen = windowtest::answerMessageBox([&] { press(*wrong, "Command1", key); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, "U SUCK");
        QCOMPARE(seen.title, "DIE DIE DIE");
        QCOMPARE(seen.icon, QMessageBox::Critical);
        // Together with the next check this fixes the order: message first, closing afterwards.
        QVERIFY(during.seenOpen);
        QVERIFY(!isLoaded(FormId::Form14));
        QVERIFY(prompt->isLoaded());
    }
};

QTEST_MAIN(TestPasswordWindows)
#include "test_password_windows.moc"
