// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The Calculator window in the real program, driven by mouse clicks and keys on its keypad.

#include "displaytext.h"
#include "programtest.h"
#include "windowtest.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>

using ui::FormId;
using windowtest::click;
using windowtest::control;
using windowtest::focusName;

namespace {

using calctest::localised;

// The object name of the key a row names: "7" is Number(7), "X" is Operator(2).
QString keyName(const QString& key) {
    // The length test comes first, so key[0] is not read from an empty string.
    if (key.size() == 1 && key[0].isDigit())
        return QStringLiteral("Number(%1)").arg(key);
    static const QMap<QString, QString> others{
        {".", "Decimal"},     {"C", "Cancel"},      {"CE", "CancelEntry"},
        {"/", "Operator(0)"}, {"+", "Operator(1)"}, {"X", "Operator(2)"},
        {"-", "Operator(3)"}, {"=", "Operator(4)"}, {"%", "Percent"},
    };
    // A key that is missing from the table gives an empty name, which stands for no key of the
    // keypad, so new rows must keep to the spellings above.
    return others.value(key);
}

// Types one key into the window, where a user's keys go: to its focused control. A window that is
// not active (as after a message box, headless) is activated first, as the user would click it.
// The key is a character as it is typed ("7", "+", "*", "x"), "kp:" and a character or "Enter" for
// the keypad's keys, or one of "Enter", "Esc", "Del", "BS", "Space", "Ctrl+C", "Ctrl+V",
// "Ctrl+Ins", "Shift+Ins".
void typeKey(ui::Form& form, const QString& stroke) {
    QWidget* window = form.window();
    // A failed check in this helper returns from the helper only. The calling test runs on to its
    // own next check.
    QVERIFY2(window, "the window is not loaded");
    if (QApplication::activeWindow() != window) {
        QApplication::setActiveWindow(window);
        // Activation can arrive with a delay, so wait up to a second. Keys sent earlier could find
        // the window without focus.
        QVERIFY(QTest::qWaitForWindowActive(window, 1000));
    }
    // The focus is looked up for every stroke, because an earlier one may have moved it. With no
    // focused child the window itself takes the key.
    QWidget* focused = window->focusWidget() ? window->focusWidget() : window;
    // Both Enter keys need an entry: the main one is Key_Return, the keypad's is Key_Enter with
    // the keypad modifier. This table is searched before the "kp:" branch, which would otherwise
    // take "kp:Enter" and send the letter E.
    static const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"kp:Enter", {Qt::Key_Enter, Qt::KeypadModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Ctrl+C", {Qt::Key_C, Qt::ControlModifier}},
        {"Ctrl+V", {Qt::Key_V, Qt::ControlModifier}},
        {"Ctrl+Ins", {Qt::Key_Insert, Qt::ControlModifier}},
        {"Shift+Ins", {Qt::Key_Insert, Qt::ShiftModifier}},
    };
    if (const auto found = named.constFind(stroke); found != named.constEnd()) {
        QTest::keyClick(focused, found->first, found->second);
    } else if (stroke.startsWith(u"kp:")) {
        // A keypad key's code is its character's (Qt::Key_7 is '7', Qt::Key_Asterisk '*').
        QTest::keyClick(focused, Qt::Key(stroke[3].unicode()), Qt::KeypadModifier);
    } else {
        // Only single characters may get this far. A misspelt name such as "Escape" fails here
        // instead of typing its first letter.
        QCOMPARE(stroke.size(), 1);
        QTest::keyClick(focused, stroke[0].toLatin1());
    }
}

void setClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
}

// Clicks the mouse as a user does, through the window: a right click opens a context menu.
void clickThroughWindow(QWidget* widget, Qt::MouseButton button) {
    // The event goes to the native window, with the widget's centre mapped to window coordinates,
    // so Qt finds the widget under the point and makes the context menu event itself. A click sent
    // straight to the widget would skip that.
    QTest::mouseClick(widget->window()->windowHandle(), button, {},
                      widget->mapTo(widget->window(), widget->rect().center()));
}

QString clipboardText() {
    return QGuiApplication::clipboard()->text();
}

} // namespace

// Each test opens the calculator through the program and drives it in one of two ways: click()
// presses a keypad button by object name, typeKey() sends keyboard events to the focused control.
// Results are read from the Readout label, where a number being entered ends in a point ("12.")
// and a computed whole number does not ("7"). The default locale and the clipboard belong to the
// whole process, so a test must not rely on what another left in them.
class TestCalculatorWindow : public windowtest::ProgramTest {
    Q_OBJECT

    QString readout(ui::Form& calculator) { return control<QLabel>(calculator, "Readout")->text(); }
    // Clicks the keys one after another; the display after each.
    QStringList clickKeys(ui::Form& calculator, const QStringList& keys) {
        QStringList seen;
        for (const QString& key : keys) {
            click(calculator, keyName(key));
            // The display is read after each click, so the list has one entry per key and a
            // mismatch points to the key that caused it.
            seen << readout(calculator);
        }
        return seen;
    }

    // Rows that need a decimal comma switch the default locale of the whole process to German.
    // Without this reset, later tests that expect "0." would meet "0,".
    void tearDown() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    }

private slots:
    void opensWithZeroAndFocusOnTheZeroKey() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QWidget* window = calculator.window();
        QCOMPARE(window->windowTitle(), "Calculator");
        QCOMPARE(window->geometry(), QRect(51, 146, 228, 294));
        // Equal minimum and maximum sizes mean that the user cannot resize the window.
        QCOMPARE(window->minimumSize(), window->maximumSize());
        QVERIFY(!(window->windowFlags() & Qt::WindowMaximizeButtonHint));
        QCOMPARE(readout(calculator), "0.");
        QCOMPARE(control<QPushButton>(calculator, "Decimal")->text(), ".");
        QCOMPARE(focusName(), "Number(0)");
    }

    void tabFollowsTheKeypadOrder() {
        windowtest::open(*program, FormId::Calculator);
        // The keypad and Close make 20 tab stops, and the focus starts on 0. The list therefore
        // begins with 1 and reaches 0 in twentieth place; the 21st entry shows that the order
        // wraps round.
        QCOMPARE(windowtest::tabCaptions(21),
                 QStringList({"1", "2", "3", "4", "5", "6", "7", "8",     "9", "C", "CE",
                              "+", "-", "X", "/", "=", "%", ".", "Close", "0", "1"}));
    }

    void spaceClicksTheFocusedKeyAndTypedKeysLeaveTheFocus() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        // The first Tab moves from 0 to 1 and the second from 1 to 2, so the two Space strokes
        // enter 12.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(readout(calculator), "12.");
        QCOMPARE(focusName(), "Number(2)");
        // Typing 5 extends the entry to 125, and adding 7 gives 132. The focus must still be on 2,
        // where the last Tab put it.
        for (const QString key : {"5", "+", "kp:7", "Enter"})
            typeKey(calculator, key);
        QCOMPARE(readout(calculator), "132");
        QCOMPARE(focusName(), "Number(2)");
        // Space clicks the focused 2 again. After a result a digit starts a new number, hence "2."
        // and not "1322.".
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(readout(calculator), "2.");
        QCOMPARE(windowtest::tabCaptions(2), QStringList({"3", "4"}));
    }

    void enterGivesEqualsWhateverKeyHasTheFocus() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QCOMPARE(focusName(), "Number(0)");
        for (const QString key : {"4", "+", "3", "Enter"})
            typeKey(calculator, key);
        QCOMPARE(readout(calculator), "7");
        QCOMPARE(focusName(), "Number(0)");
        // On the Close key as well: Enter does not close the window.
        control<QPushButton>(calculator, "Command1")->setFocus();
        // The calculation goes on from the result 7, so multiplying by 2 gives 14.
        for (const QString key : {"X", "2", "kp:Enter"})
            typeKey(calculator, key);
        QCOMPARE(readout(calculator), "14");
        QVERIFY(calculator.isLoaded());
    }

    // Rows: keys typed and the same keys clicked; the display after each key must be the same.
    void typedKeysShowWhatClickedKeysShow_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<bool>("comma");
        QTest::newRow("sum on the main row with Enter")
            << QStringList{"1", "2", "+", "3", "Enter"} << QStringList{"1", "2", "+", "3", "="}
            << false;
        // Operations run in the order they are typed: 7.5 times 2 is 15, less 1 is 14, divided by
        // 4 is 3.5, and adding 0 keeps 3.5.
        QTest::newRow("keypad keys")
            << QStringList{"kp:7", "kp:.", "kp:5", "kp:*", "kp:2", "kp:-",
                           "kp:1", "kp:/", "kp:4", "kp:+", "kp:0", "kp:Enter"}
            << QStringList{"7", ".", "5", "X", "2", "-", "1", "/", "4", "+", "0", "="} << false;
        QTest::newRow("x and X multiply, = gives the result")
            << QStringList{"6", "x", "7", "X", "2", "="}
            << QStringList{"6", "X", "7", "X", "2", "="} << false;
        QTest::newRow("minus sign and percent") << QStringList{"-", "5", "0", "%", "Enter"}
                                                << QStringList{"-", "5", "0", "%", "="} << false;
        // Del must act as CE and drop only the 12, while Esc must act as C and drop the whole sum,
        // which leaves 5 + 1.
        QTest::newRow("Delete and Escape")
            << QStringList{"1", "2", "Del", "3", "+", "4", "Esc", "5", "+", "1", "Enter"}
            << QStringList{"1", "2", "CE", "3", "+", "4", "C", "5", "+", "1", "="} << false;
        QTest::newRow("comma types the decimal point")
            << QStringList{"1", ",", "5", "Enter"} << QStringList{"1", ".", "5", "="} << false;
        // The strokes follow each other without a pause and each must count: 111 + 1, not 1 + 1.
        QTest::newRow("a digit typed again at once")
            << QStringList{"1", "1", "1", "+", "1", "Enter"}
            << QStringList{"1", "1", "1", "+", "1", "="} << false;
        // The message box is part of what is compared, so it must come up at the same key in both
        // lists, and the calculation must go on alike afterwards.
        QTest::newRow("dividing by zero")
            << QStringList{"5", "/", "0", "Enter", "+", "3", "Enter"}
            << QStringList{"5", "/", "0", "=", "+", "3", "="} << false;
        // With a comma as separator, the typed point, the typed comma and the keypad's comma must
        // all click the same Decimal key. The clicked list names that key "." whatever its caption
        // shows.
        QTest::newRow("point, comma and the keypad's key with a comma")
            << QStringList{"1", ".", "5", "+", "kp:,", "5", "+", ",", "2", "kp:Enter"}
            << QStringList{"1", ".", "5", "+", ".", "5", "+", ".", "2", "="} << true;
    }
    void typedKeysShowWhatClickedKeysShow() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, clicked);
        QFETCH(bool, comma);
        // The locale has to change before the window opens, since an open calculator keeps its
        // separator until C is clicked.
        if (comma)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        // The key runs inside answerMessageBox because a modal box would otherwise hold up the
        // test. The box's text, or an empty string when none came up, is joined to the display.
        const auto seenAfter = [&](const std::function<void()>& key) {
            const auto box = windowtest::answerMessageBox(key);
            return calctest::seen(readout(calculator), box.shown ? box.text : QString());
        };
        QStringList byKeyboard;
        for (const QString& key : typed)
            byKeyboard << seenAfter([&] { typeKey(calculator, key); });
        QCOMPARE(focusName(), "Number(0)");
        // Both passes use the same window, so C must wipe what the typed keys left before the
        // clicked ones start.
        click(calculator, "Cancel");
        QStringList byMouse;
        for (const QString& key : clicked)
            byMouse << seenAfter([&] { click(calculator, keyName(key)); });
        QCOMPARE(byKeyboard, byMouse);
    }

    // The keypad key stays down while its keyboard key is held, for a moment at most.
    void typedKeyShowsItsKeyPressed() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        auto* times = control<QPushButton>(calculator, "Operator(2)");
        auto* seven = control<QPushButton>(calculator, "Number(7)");
        QWidget* focused = QApplication::focusWidget();
        // Press and release are sent apart here, because keyClick would leave no moment in which
        // to see the button down.
        QTest::keyPress(focused, '*');
        QVERIFY(times->isDown());
        QTest::keyRelease(focused, '*');
        QVERIFY(!times->isDown());
        QTest::keyPress(focused, Qt::Key_7, Qt::KeypadModifier);
        QVERIFY(seven->isDown());
        QCOMPARE(readout(calculator), "7.");
        // The key has not been released yet: the button must come up by itself within a second.
        QTRY_VERIFY_WITH_TIMEOUT(!seven->isDown(), 1000);
        // The late release must not enter a second 7.
        QTest::keyRelease(focused, Qt::Key_7, Qt::KeypadModifier);
        QCOMPARE(readout(calculator), "7.");
        QCOMPARE(focusName(), "Number(0)");
    }

    // Each keypad key's tooltip, also its accessible description, names the keyboard keys that
    // click it: typing each of them clicks that key and no other.
    void tooltipsNameTheKeysThatClickThem() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QCOMPARE(control<QPushButton>(calculator, "Operator(2)")->toolTip(), "Multiply (*)");
        QCOMPARE(control<QPushButton>(calculator, "Cancel")->toolTip(), "Clear (Esc)");
        QCOMPARE(control<QPushButton>(calculator, "Operator(4)")->toolTip(), "Equals (Enter)");
        const QList<QPushButton*> keys = calculator.window()->findChildren<QPushButton*>();
        // A tooltip is a capitalised name, perhaps ending in one digit, followed by the keys in
        // brackets. "Clear (Esc)" captures "Esc"; a tooltip without brackets does not match and
        // fails the test.
        const QRegularExpression named(QStringLiteral("^[A-Z][a-z ]*[0-9]? \\((.+)\\)$"));
        int keysWithTips = 0;
        for (QPushButton* key : keys) {
            if (key->text() == u"Close")
                continue;
            const QString tip = key->toolTip();
            QCOMPARE(key->accessibleDescription(), tip);
            const QRegularExpressionMatch match = named.match(tip);
            QVERIFY2(match.hasMatch(), qPrintable(key->objectName() + ": " + tip));
            // Several keys for one button are separated by " or ", and each of them is tried on
            // its own.
            for (const QString& keyboardKey : match.captured(1).split(QStringLiteral(" or "))) {
                // New spies for each stroke start counting at zero. They watch all the buttons,
                // Close included, so a stray click is noticed as well. QSignalSpy cannot be
                // copied, hence the pointers.
                std::vector<std::unique_ptr<QSignalSpy>> clicks;
                for (QPushButton* any : keys)
                    clicks.push_back(std::make_unique<QSignalSpy>(any, &QPushButton::clicked));
                // The tooltip spells the key "Delete", while typeKey knows it as "Del".
                const QString stroke =
                    keyboardKey == u"Delete" ? QStringLiteral("Del") : keyboardKey;
                // The strokes add up to one long calculation in the same window, so a message box
                // may come up on the way. It is answered so that the loop can go on.
                windowtest::answerMessageBox([&] { typeKey(calculator, stroke); });
                for (qsizetype i = 0; i < keys.size(); i++)
                    QVERIFY2(clicks[i]->count() == (keys[i] == key ? 1 : 0),
                             qPrintable(QStringLiteral("%1 typed: %2 clicked %3 times")
                                            .arg(keyboardKey, keys[i]->objectName())
                                            .arg(clicks[i]->count())));
            }
            keysWithTips++;
        }
        // This is the 20 buttons less Close. The count also keeps the test from passing when the
        // loop found no buttons.
        QCOMPARE(keysWithTips, 19);
    }

    void backspaceTakesBackTheLastCharacterTyped() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QStringList seen;
        // The first BS removes the 5 and the second removes the point, which cannot be seen
        // because a whole entry shows one anyway. The third turns 12 into 1. After "+" no number
        // is being typed, so the last BS changes nothing.
        for (const QString key : {"1", "2", ".", "5", "BS", "BS", "BS", "+", "BS"}) {
            typeKey(calculator, key);
            seen << readout(calculator);
        }
        QCOMPARE(seen, QStringList({"1.", "12.", "12.", "12.5", "12.", "12.", "1.", "1.", "1."}));
    }

    // Backspacing a whole number leaves what typing a fresh one starts from, copied as shown.
    void backspacingTheWholeEntryStartsAFreshNumber_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QString>("copied");
        // Both digits of 13 are gone, so the 4 stands alone.
        QTest::newRow("two digits taken back")
            << QStringList{"Esc", "1", "3", "BS", "BS", "4"} << "4."
            << "4";
        // The first BS removes the 5; the other two find no digit and must leave the minus for the
        // 7 that follows.
        QTest::newRow("a negative number keeps its minus")
            << QStringList{"Esc", "-", "5", "BS", "BS", "BS", "7"} << "-7."
            << "-7";
        // Once 25 is taken back there is no second operand, so Enter shows the 8 again and does
        // not multiply by zero.
        QTest::newRow("a second operand brings back the first")
            << QStringList{"Esc", "8", "*", "2", "5", "BS", "BS", "Enter"} << "8."
            << "8";
        // Three strokes remove 5, point and 2. The fourth finds nothing left to take and must do
        // no harm.
        QTest::newRow("decimals and point taken back")
            << QStringList{"Esc", "2", ".", "5", "BS", "BS", "BS", "BS", "9"} << "9."
            << "9";
    }
    void backspacingTheWholeEntryStartsAFreshNumber() {
        QFETCH(QStringList, keys);
        QFETCH(QString, display);
        QFETCH(QString, copied);
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        for (const QString& key : keys)
            typeKey(calculator, key);
        QCOMPARE(readout(calculator), display);
        typeKey(calculator, "Ctrl+C");
        QCOMPARE(clipboardText(), copied);
    }

    // Ctrl+C, Escape, Ctrl+V shows the number that was copied, however long.
    void copyEscapePasteGivesTheSameNumber_data() {
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QString>("display");
        // Written out, this is a 1 with 308 zeros, plus the point that ends a whole entry.
        QTest::newRow("1E+308 written out")
            << "1E+308" << QStringList{} << u'1' + QString(308, u'0') + u'.';
        QTest::newRow("1e308 in lower case")
            << "1e308" << QStringList{} << u'1' + QString(308, u'0') + u'.';
        // A double holds about 17 significant digits, so this row fails if the number passes
        // through one on its way.
        QTest::newRow("a hundred and one typed ones")
            << "" << QStringList(101, QStringLiteral("1")) << QString(101, u'1') + u'.';
        // The exponent -300 puts the 1 in the 300th decimal place, so 299 zeros come before it.
        QTest::newRow("a small number written out")
            << "-1E-300" << QStringList{} << "-0." + QString(299, u'0') + u'1';
        QTest::newRow("a plus sign") << "+5" << QStringList{} << "5.";
    }
    void copyEscapePasteGivesTheSameNumber() {
        QFETCH(QString, pasted);
        QFETCH(QStringList, keys);
        QFETCH(QString, display);
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        typeKey(calculator, "Esc");
        if (!pasted.isEmpty()) {
            setClipboard(pasted);
            typeKey(calculator, "Ctrl+V");
        }
        for (const QString& key : keys)
            typeKey(calculator, key);
        QCOMPARE(readout(calculator), display);
        typeKey(calculator, "Ctrl+C");
        typeKey(calculator, "Esc");
        // The display must really be cleared first, or the final comparison would pass even if the
        // paste did nothing.
        QCOMPARE(readout(calculator), "0.");
        const auto box = windowtest::answerMessageBox([&] { typeKey(calculator, "Ctrl+V"); });
        QVERIFY2(!box.shown, qPrintable(box.text));
        QCOMPARE(readout(calculator), display);
    }

    void copyThenPasteRoundTripsAResult() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        // This replaces whatever the clipboard held, so the check after Ctrl+C depends on this
        // copy alone.
        setClipboard("");
        for (const QString key : {"2", "/", "3", "Enter"})
            typeKey(calculator, key);
        // Results are shown to 15 significant digits: 15 decimals here, but 14 in
        // 1.66666666666667, where the leading 1 counts as well.
        QCOMPARE(readout(calculator), "0.666666666666667");
        typeKey(calculator, "Ctrl+C");
        QCOMPARE(clipboardText(), "0.666666666666667");
        QCOMPARE(readout(calculator), "0.666666666666667");
        typeKey(calculator, "Esc");
        typeKey(calculator, "Ctrl+V");
        QCOMPARE(readout(calculator), "0.666666666666667");
        for (const QString key : {"+", "1", "Enter"})
            typeKey(calculator, key);
        QCOMPARE(readout(calculator), "1.66666666666667");
        // The other keys of the platform, and a whole number being typed copies without its point.
        for (const QString key : {"4", "2", "Ctrl+Ins"})
            typeKey(calculator, key);
        QCOMPARE(clipboardText(), "42");
        for (const QString key : {"Esc", "Shift+Ins"})
            typeKey(calculator, key);
        QCOMPARE(readout(calculator), "42.");
    }

    void refusedPasteShowsTheMessageAndKeepsTheDisplay_data() {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("message");
        const QString notANumber = "The clipboard does not hold a number";
        QTest::newRow("letters") << "abc" << notANumber;
        // The message offers the number in a form that can be pasted. The comma is refused, not
        // silently dropped.
        QTest::newRow("digit groups") << "1,234.5"
                                      << "Write thousands without a separator: 1234.5";
        QTest::newRow("two points") << "1.2.3" << notANumber;
        // The line break at the end, as text copied from elsewhere often has, must not appear in
        // the suggestion.
        QTest::newRow("a comma for decimals") << "2,5\n"
                                              << "Use a point for decimals: 2.5";
        QTest::newRow("beyond a double") << "1E+999"
                                         << "The number on the clipboard is too large";
        // Normal doubles end near 2.2E-308. Below that a double can still hold 1E-320, but with
        // fewer digits.
        QTest::newRow("below the smallest normal double")
            << "1E-320"
            << "The number on the clipboard is too small to compute exactly";
        // This is below even the smallest subnormal double, about 4.9E-324, and would turn into
        // zero.
        QTest::newRow("too small for a double")
            << "1e-400"
            << "The number on the clipboard is too small to compute exactly";
        // The value itself is ordinary, about 0.11, so it is the 1002 characters that are refused.
        // The 310 of a written-out 1E+308 are still accepted.
        QTest::newRow("longer than the display takes")
            << "0." + QString(1000, u'1') << "The number on the clipboard is too long to paste";
    }
    void refusedPasteShowsTheMessageAndKeepsTheDisplay() {
        QFETCH(QString, clipboard);
        QFETCH(QString, message);
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        for (const QString key : {"1", "2"})
            typeKey(calculator, key);
        setClipboard(clipboard);
        const auto box = windowtest::answerMessageBox([&] { typeKey(calculator, "Ctrl+V"); });
        QVERIFY(box.shown);
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, "Calculator");
        QCOMPARE(box.icon, QMessageBox::Warning);
        QVERIFY(box.applicationModal);
        QCOMPARE(readout(calculator), "12.");
        // The number is still being typed.
        typeKey(calculator, "3");
        QCOMPARE(readout(calculator), "123.");
    }

    void emptyClipboardChangesNothing() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        typeKey(calculator, "7");
        // Unlike text that is not a number, an empty clipboard must not bring up a message.
        QGuiApplication::clipboard()->clear();
        const auto box = windowtest::answerMessageBox([&] { typeKey(calculator, "Ctrl+V"); });
        QVERIFY(!box.shown);
        QCOMPARE(readout(calculator), "7.");
    }

    void displayMenuCopiesAndPastes() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        auto* display = control<QLabel>(calculator, "Readout");
        // Each call opens the menu, checks its whole list of commands and clicks one. The command
        // must be in that list, since chosen stays null otherwise.
        const auto choose = [&](const QString& command) {
            clickThroughWindow(display, Qt::RightButton);
            QMenu* menu = nullptr;
            // The menu may open only after the click has returned, so the cast is retried until
            // the active popup is a menu.
            QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
            QStringList commands;
            QAction* chosen = nullptr;
            for (QAction* action : menu->actions()) {
                commands << action->text();
                if (action->text() == command)
                    chosen = action;
            }
            QCOMPARE(commands, QStringList({"Copy", "Paste", "Square", "Square Root",
                                            "Show Worksheet", "Help"}));
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
            // Wait until the menu has closed, or the next call could pick up the old one.
            QTRY_VERIFY(!QApplication::activePopupWidget());
        };
        for (const QString key : {"1", "2", "5"})
            typeKey(calculator, key);
        choose("Copy");
        QCOMPARE(clipboardText(), "125");
        setClipboard("-2.5");
        choose("Paste");
        QCOMPARE(readout(calculator), "-2.5");
        QCOMPARE(focusName(), "Number(0)");
    }

    void keysTypedInAnotherWindowLeaveTheCalculatorAlone() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        typeKey(calculator, "4");
        ui::Form& other = windowtest::open(*program, FormId::Form2);
        auto* box = control<QLineEdit>(other, "Text1");
        QCOMPARE(QApplication::focusWidget(), box);
        setClipboard("9");
        // The text box gets "1+2*"; Del at its end removes nothing, BS takes the "*", Ctrl+V adds
        // the 9, and Esc and Enter leave the text alone. That makes "1+29".
        for (const QString key : {"1", "+", "2", "*", "Del", "BS", "Esc", "Ctrl+V", "Enter"})
            typeKey(other, key);
        QCOMPARE(readout(calculator), "4.");
        QCOMPARE(box->text(), "1+29");
    }

    // Rows: keys clicked, display after each (" [message]" when a message box came up), and
    // whether the user's decimal separator is a comma.
    void clicksShowTheirResults_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("displays");
        QTest::addColumn<bool>("comma");
        QTest::newRow("typing a decimal")
            << QStringList{"1", "2", "3", ".", "4", "5"}
            << QStringList{"1.", "12.", "123.", "123.", "123.4", "123.45"} << false;
        // The second operator works out 2 + 3 first, so the result is 5 times 4 = 20, not 14.
        QTest::newRow("no precedence") << QStringList{"2", "+", "3", "X", "4", "="}
                                       << QStringList{"2.", "2.", "3.", "5", "4.", "20"} << false;
        // A minus straight after an operator starts a negative number and does not replace the
        // "+": 12 + -5 = 7.
        QTest::newRow("negative second operand")
            << QStringList{"1", "2", "+", "-", "5", "="}
            << QStringList{"1.", "12.", "12.", "-", "-5.", "7"} << false;
        // The "+" triggers the pending division by 0. After the message the 5 is still there and
        // the "+" still counts, so 3 gives 8.
        QTest::newRow("calculation goes on after dividing by zero")
            << QStringList{"5", "/", "0", "+", "3", "="}
            << QStringList{"5.", "5.", "0.", "5. [Can't divide by zero]", "3.", "8"} << false;
        // Percent divides the entry by 100, so 10 becomes 0.1, and "=" then multiplies: 200 times
        // 0.1 = 20.
        QTest::newRow("percent of the first operand")
            << QStringList{"2", "0", "0", "X", "1", "0", "%", "="}
            << QStringList{"2.", "20.", "200.", "200.", "1.", "10.", "0.1", "20"} << false;
        QTest::newRow("CE replaces only the entry")
            << QStringList{"1", "2", "+", "3", "CE", "4", "="}
            << QStringList{"1.", "12.", "12.", "3.", "0.", "4.", "16"} << false;
        // C leaves 0 as the first operand, and after percent the next operand is multiplied with
        // it: 0 times 2 = 0, although 0.5 was on display.
        QTest::newRow("C then percent multiplies with zero")
            << QStringList{"C", "5", "0", "%", "2", "="}
            << QStringList{"0.", "5.", "50.", "0.5", "2.", "0"} << false;
        QTest::newRow("negative decimal with a comma")
            << QStringList{"-", ".", "5", "X", "3", "="}
            << QStringList{"-0.", "-0.", "-0.5", "-0.5", "3.", "-1.5"} << true;
        QTest::newRow("dividing by zero with a comma")
            << QStringList{"7", ".", "5", "/", "0", ".", "0", "="}
            << QStringList{"7.", "7.", "7.5", "7.5",
                           "0.", "0.", "0.0", "7.5 [Can't divide by zero]"}
            << true;
    }
    void clicksShowTheirResults() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, displays);
        QFETCH(bool, comma);
        if (comma)
            QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QStringList seen;
        QStringList expected;
        for (qsizetype i = 0; i < keys.size(); i++) {
            const auto box =
                windowtest::answerMessageBox([&] { click(calculator, keyName(keys[i])); });
            // A box that fails to come up is not noticed here but in the comparison below, where
            // its text would be missing.
            if (box.shown) {
                QCOMPARE(box.title, "Calculator");
                QCOMPARE(box.icon, QMessageBox::Warning);
                QVERIFY(box.applicationModal);
            }
            seen << calctest::seen(readout(calculator), box.shown ? box.text : QString());
            // The rows are written with a point. This conversion must come after the locale switch
            // so that it follows the row's separator.
            expected << localised(displays[i]);
        }
        QCOMPARE(seen, expected);
        QVERIFY(calculator.isLoaded());
    }

    void clearTakesUpANewDecimalSeparator() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        clickKeys(calculator, {"1", "2"});
        // The switch comes while 12 is being entered. The open window keeps its point until C,
        // which changes both the display and the caption of the Decimal key.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        QCOMPARE(control<QPushButton>(calculator, "Decimal")->text(), ".");
        QCOMPARE(clickKeys(calculator, {"C", "3", ".", "5"}),
                 QStringList({"0,", "3,", "3,", "3,5"}));
        QCOMPARE(control<QPushButton>(calculator, "Decimal")->text(), ",");
    }

    void closeThenReopenKeepsTheAccumulator() {
        // The calculator is opened from the menu form, which stays loaded and can open it a second
        // time.
        ui::Form& menu = windowtest::open(*program, FormId::Form1);
        click(menu, "Command4");
        // This reference is used again after the window has closed, so it must refer to the form,
        // which outlives its window.
        ui::Form& calculator = *program->form(FormId::Calculator);
        clickKeys(calculator, {"7", "+"});
        click(calculator, "Command1");
        QVERIFY(!calculator.isLoaded());
        QVERIFY(menu.isLoaded());
        click(menu, "Command4");
        QTRY_COMPARE(focusName(), "Number(0)");
        // Only the display starts afresh; the 7 entered before closing is still held.
        QCOMPARE(readout(calculator), "0.");
        // The percent key leaves the accumulator alone, so the next operand multiplies the 7.
        QCOMPARE(clickKeys(calculator, {"%", "4", "="}), QStringList({"0", "4.", "28"}));
    }

    void mainMenuOpensOneCalculatorOnly() {
        ui::Form& menu = windowtest::open(*program, FormId::Form1);
        click(menu, "Command4");
        ui::Form& calculator = *program->form(FormId::Calculator);
        clickKeys(calculator, {"1", "2"});
        click(menu, "Command4");
        QCOMPARE(windowtest::visibleWindows("Calculator"), 1);
        // The two are the menu and the calculator. The display checked next shows that the second
        // click did not reset the entry either.
        QCOMPARE(program->loadedCount(), 2);
        QCOMPARE(readout(calculator), "12.");
    }
};

// The test class uses Q_OBJECT and is defined in a .cpp file, so the moc output has to be included
// below for its meta-object code to be compiled.
QTEST_MAIN(TestCalculatorWindow)
#include "test_calculator_window.moc"
