// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The number system window frmNumber, driven with real keys and clicks: the key filter of each
// base, the base switches, varNumber kept over Close, the refusals where a notation cannot hold the
// number, and text pasted with the mouse past the filter.

#include "programtest.h"
#include "windowtest.h"

#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>

using ui::FormId;
using windowtest::control;
using windowtest::focusName;

namespace {

// The place %1 takes the name of the refused base in lower case. The limits are those of a signed
// 32-bit number.
const QString outOfRange = QStringLiteral(
    "Only whole numbers from -2147483648 to 2147483647 can be shown in %1. The number stays as "
    "it is.");

} // namespace

// The window keeps a number apart from the text in the box, and the two can differ, for instance
// after reopening. The tests see that number only by switching the base, which writes it into the
// box, so many of them end with a switch just to read it.
class TestNumberSystemWindow : public windowtest::ProgramTest {
    Q_OBJECT
    ui::Form* window = nullptr;

    // Looked up at each call, not stored, because some tests close the window and open it again in
    // between.
    QLineEdit* number() { return control<QLineEdit>(*window, "txtNumber"); }
    QRadioButton* option(const QString& name) { return control<QRadioButton>(*window, name); }
    // The names of the checked buttons are joined, so a comparison with one name also proves that
    // no second button is checked. With none checked the result is empty.
    QString selectedOption() {
        QString selected;
        for (const char* name : {"optOctButton", "optDecButton", "optHexButton"})
            if (option(name)->isChecked())
                selected += name;
        return selected;
    }
    void choose(const QString& name) { QTest::mouseClick(option(name), Qt::LeftButton); }
    // Uses the Delete key so that the window sees an edit by the user. Tests call it after
    // choosing a base, because the switch can leave a "0" in the box that would stand in front of
    // the typed digits.
    void deleteEverything() {
        number()->selectAll();
        QTest::keyClick(number(), Qt::Key_Delete);
    }
    // Pastes with the box's context menu, as a user does with the mouse.
    void pasteWithTheMouse(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        const QPoint inside = number()->rect().center();
        // The event carries the position twice, within the box and on the screen, and the second
        // one is where the menu opens.
        QContextMenuEvent request(QContextMenuEvent::Mouse, inside, number()->mapToGlobal(inside));
        QApplication::sendEvent(number(), &request);
        // The line edit shows its menu without waiting for a choice, so sendEvent has returned and
        // the menu is the active popup.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no context menu");
        QAction* paste = nullptr;
        // The text of an action can hold an "&" before the access key and the shortcut after a
        // tab. Both are stripped, so "&Paste\tCtrl+V" compares as "Paste".
        for (QAction* action : menu->actions())
            if (action->text().section(u'\t', 0, 0).remove(u'&') == "Paste")
                paste = action;
        // Qt disables Paste when the clipboard has no text, so this helper cannot be used with an
        // empty string.
        QVERIFY2(paste && paste->isEnabled(), "no paste in the context menu");
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(paste).center());
    }
    // Opens the window again the way the user does, through the conversions menu.
    void reopenThroughTheMenu() {
        QTest::mouseClick(control(*window, "cmdClose"), Qt::LeftButton);
        QVERIFY(!window->isLoaded());
        ui::Form& chooser = windowtest::open(*program, FormId::Form6);
        // The member window is not set again. The tests go on through the old pointer, which
        // relies on frmNumber being the same object after reopening.
        openByClicking(chooser, "Command4", FormId::frmNumber);
    }

    void setUp() override {
        program->show(FormId::Form1); // keeps the program running while the window comes and goes
        window = &windowtest::open(*program, FormId::frmNumber);
    }

private slots:
    void opensEmptyInDecimalWithTheFocusInTheBox() {
        QCOMPARE(window->window()->windowTitle(), "Number System");
        QCOMPARE(number()->text(), "");
        QCOMPARE(selectedOption(), "optDecButton");
        QCOMPARE(focusName(), "txtNumber");
        QVERIFY(number()->font().bold());
        QVERIFY(option("optHexButton")->font().bold());
        QCOMPARE(option("optOctButton")->accessibleName(), "Use octal");
    }

    // The three option buttons are one group: Tab and Shift+Tab stop once in it, on the
    // selected button.
    void tabStopsOnTheSelectedBase_data() {
        QTest::addColumn<QString>("selected");
        QTest::newRow("decimal") << "optDecButton";
        QTest::newRow("octal") << "optOctButton";
        QTest::newRow("hexadecimal") << "optHexButton";
    }
    void tabStopsOnTheSelectedBase() {
        QFETCH(QString, selected);
        choose(selected);
        // Clicking an option can move the focus, so the walk is given a fixed start. Three steps
        // in either direction lead back to the box.
        number()->setFocus();
        QCOMPARE(windowtest::tabNames(3), QStringList({selected, "cmdClose", "txtNumber"}));
        QCOMPARE(windowtest::tabNames(3, Qt::Key_Backtab),
                 QStringList({"cmdClose", selected, "txtNumber"}));
        // Passing through the group with Tab must not change the base.
        QCOMPARE(selectedOption(), selected);
    }

    // Each row: the base, "1" typed first, then one key; the box shows "1" and the key if kept.
    void keyFilterOfEachBase_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("typed"); // a character, or empty for the special key
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<bool>("kept");
        // Kept as an int because the "modifiers" column is one, and a value of the enum type would
        // not match it.
        const int none = Qt::NoModifier;
        // The order of the bases must be that of the three flags in keptIn, since one index b
        // picks from both below.
        const struct {
            const char* tag;
            const char* base;
        } bases[] = {{"octal", "optOctButton"},
                     {"decimal", "optDecButton"},
                     {"hexadecimal", "optHexButton"}};
        const struct {
            const char* character;
            bool keptIn[3]; // octal, decimal, hexadecimal
        } characters[] = {
            {"0", {true, true, true}},    {"7", {true, true, true}},
            {"8", {false, true, true}},   {"9", {false, true, true}},
            {"A", {false, false, true}},  {"F", {false, false, true}},
            {"a", {false, false, true}},  {"f", {false, false, true}},
            {"G", {false, false, false}}, {"Z", {false, false, false}},
            {"g", {false, false, false}}, {"z", {false, false, false}},
            {" ", {false, false, false}}, {"-", {false, false, false}},
            {".", {false, false, false}}, {"+", {false, false, false}},
            {"&", {false, false, false}}, {"~", {false, false, false}},
        };
        // For these keys "kept" is false: the box must still show the plain "1" afterwards.
        // Backspace is discarded like a letter outside the base.
        const struct {
            const char* tag;
            int key;
            int modifiers;
        } specials[] = {{"backspace", Qt::Key_Backspace, none},
                        {"enter", Qt::Key_Return, none},
                        {"ctrl+v", Qt::Key_V, Qt::ControlModifier}};
        // Three bases with 18 characters and 3 special keys each give 63 rows. An empty "typed"
        // tells the test to press "key" instead.
        for (int b = 0; b < 3; b++) {
            for (const auto& c : characters)
                QTest::addRow("%s \"%s\"", bases[b].tag, c.character)
                    << bases[b].base << QString::fromUtf8(c.character) << 0 << none << c.keptIn[b];
            for (const auto& s : specials)
                QTest::addRow("%s %s", bases[b].tag, s.tag)
                    << bases[b].base << QString() << s.key << s.modifiers << false;
        }
    }
    void keyFilterOfEachBase() {
        QFETCH(QString, base);
        QFETCH(QString, typed);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(bool, kept);
        choose(base);
        deleteEverything();
        // Gives Ctrl+V something to paste. If the key got through, the box would no longer show
        // "1" alone.
        QGuiApplication::clipboard()->setText("99");
        // The "1" also gives Backspace something to remove, so that discarding the key can be told
        // from having nothing to delete.
        windowtest::type(number(), "1");
        if (typed.isEmpty())
            QTest::keyClick(number(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            windowtest::type(number(), typed);
        // A kept letter stays in the case it was typed in: "a" in hexadecimal gives "1a".
        QCOMPARE(number()->text(), kept ? "1" + typed : QStringLiteral("1"));
    }

    // Delete does edit the box, unlike Backspace in keyFilterOfEachBase. The final switch shows
    // "0", so emptying the box by hand also sets the number to 0 and does not leave it at 255 or
    // 5.
    void deleteStillWorks() {
        windowtest::type(number(), "255");
        QTest::keyClick(number(), Qt::Key_Home);
        QTest::keyClick(number(), Qt::Key_Delete);
        QCOMPARE(number()->text(), "55");
        QTest::keyClick(number(), Qt::Key_Delete);
        QTest::keyClick(number(), Qt::Key_Delete);
        QCOMPARE(number()->text(), "");
        choose("optHexButton");
        QCOMPARE(number()->text(), "0");
    }

    // Each row: the base to type in, what is typed, then "option=text the box shows" per click.
    void switchingTheBaseRewritesTheBox_data() {
        // The clicks of a row build on each other: each one converts the text that the click
        // before it left in the box.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("clicks");
        QTest::newRow("255 round the bases")
            << "optDecButton"
            << "255" << QStringList{"optHexButton=FF", "optOctButton=377", "optDecButton=255"};
        QTest::newRow("lower-case hexadecimal")
            << "optHexButton"
            << "ff" << QStringList{"optOctButton=377", "optHexButton=FF"};
        // Eight F set all 32 bits, which read as a signed number are -1. Octal shows the same bits
        // as 3 and ten 7s, 2 + 10 * 3 = 32 bits.
        QTest::newRow("eight F are -1")
            << "optHexButton"
            << "FFFFFFFF" << QStringList{"optDecButton=-1", "optOctButton=37777777777"};
        // Four F are not taken as a 16-bit -1 here. The row with "FFFF-" in
        // pastedTextIsReadLikeTypedText_data is the counterpart.
        QTest::newRow("FFFF is 65535") << "optHexButton"
                                       << "FFFF" << QStringList{"optDecButton=65535"};
        QTest::newRow("leading zeros go")
            << "optDecButton"
            << "007" << QStringList{"optOctButton=7", "optDecButton=7"};
        QTest::newRow("largest octal")
            << "optOctButton"
            << "37777777777" << QStringList{"optHexButton=FFFFFFFF", "optDecButton=-1"};
        QTest::newRow("largest 32-bit number")
            << "optDecButton"
            << "2147483647" << QStringList{"optHexButton=7FFFFFFF", "optOctButton=17777777777"};
    }
    void switchingTheBaseRewritesTheBox() {
        QFETCH(QString, base);
        QFETCH(QString, typed);
        QFETCH(QStringList, clicks);
        choose(base);
        deleteEverything();
        windowtest::type(number(), typed);
        // Typing alone changes neither case nor leading zeros; "ff" and "007" are rewritten only
        // by the switch.
        QCOMPARE(number()->text(), typed);
        for (const QString& click : clicks) {
            const QStringList parts = click.split(u'=');
            // A click is written as "optHexButton=FF", so parts[0] is the button and parts[1] the
            // text expected after it.
            choose(parts[0]);
            QCOMPARE(selectedOption(), parts[0]);
            QCOMPARE(number()->text(), parts[1]);
        }
    }

    void beforeAnyNumberHexadecimalAndOctalShowZero_data() {
        QTest::addColumn<QString>("base");
        QTest::newRow("hexadecimal") << "optHexButton";
        QTest::newRow("octal") << "optOctButton";
    }
    void beforeAnyNumberHexadecimalAndOctalShowZero() {
        QFETCH(QString, base);
        choose(base);
        QCOMPARE(number()->text(), "0");
        // Going back to decimal shows "0" as well: the empty box of the opening does not return.
        choose("optDecButton");
        QCOMPARE(number()->text(), "0");
    }

    void accessKeysChooseTheBase_data() {
        QTest::addColumn<int>("letter");
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("shown");
        QTest::newRow("alt+h") << int(Qt::Key_H) << "optHexButton"
                               << "FF";
        QTest::newRow("alt+o") << int(Qt::Key_O) << "optOctButton"
                               << "377";
    }
    void accessKeysChooseTheBase() {
        QFETCH(int, letter);
        QFETCH(QString, selected);
        QFETCH(QString, shown);
        windowtest::type(number(), "255");
        QTest::keyClick(number(), Qt::Key(letter), Qt::AltModifier);
        // An access key presses the button with a short animation, and the click takes effect only
        // when it ends, so the test has to wait for the selection.
        QTRY_COMPARE(selectedOption(), selected);
        QCOMPARE(number()->text(), shown);
        // Sent to whichever widget has the focus by now, since the first switch may have taken it
        // out of the box.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
        QTRY_COMPARE(selectedOption(), "optDecButton");
        QCOMPARE(number()->text(), "255");
    }

    void numberIsKeptOverClose() {
        windowtest::type(number(), "255");
        reopenThroughTheMenu();
        // The box is empty but the number is still 255, as the switch to hexadecimal below shows.
        // Opening the window must therefore not read the empty box as 0.
        QCOMPARE(number()->text(), "");
        QCOMPARE(selectedOption(), "optDecButton");
        QCOMPARE(focusName(), "txtNumber");
        choose("optHexButton");
        QCOMPARE(number()->text(), "FF");
    }

    void baseThatCannotShowTheNumberIsRefused_data() {
        QTest::addColumn<QString>("typedIn");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("refused");
        QTest::addColumn<QString>("name");
        // 2147483648 is 2^31, one more than the largest number allowed.
        QTest::newRow("2147483648 in hexadecimal") << "optDecButton"
                                                   << "2147483648"
                                                   << "optHexButton"
                                                   << "hexadecimal";
        // This number would fit 32 bits without a sign, yet it is refused: a decimal number has to
        // lie in the signed range, even though eight F can be typed in hexadecimal.
        QTest::newRow("4294967295 in octal") << "optDecButton"
                                             << "4294967295"
                                             << "optOctButton"
                                             << "octal";
        // A refused switch does not rewrite the box, so the zero in front must still be there.
        QTest::newRow("leading zero stays in the box") << "optDecButton"
                                                       << "02147483648"
                                                       << "optHexButton"
                                                       << "hexadecimal";
        // The key filter discards "-", so a negative number can only get in by pasting. The prefix
        // "paste:" asks the test for that, and the number is one below the lowest allowed.
        QTest::newRow("a negative number pasted") << "optDecButton"
                                                  << "paste:-2147483649"
                                                  << "optOctButton"
                                                  << "octal";
    }
    void baseThatCannotShowTheNumberIsRefused() {
        QFETCH(QString, typedIn);
        QFETCH(QString, typed);
        QFETCH(QString, refused);
        QFETCH(QString, name);
        choose(typedIn);
        deleteEverything();
        // Cuts off the six characters of "paste:".
        const QString text = typed.startsWith("paste:") ? typed.sliced(6) : typed;
        if (typed.startsWith("paste:"))
            pasteWithTheMouse(text);
        else
            windowtest::type(number(), text);
        // The click is passed as a function because the message comes up while it is being
        // handled.
        const auto seen = windowtest::answerMessageBox([&] { choose(refused); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, outOfRange.arg(name));
        QCOMPARE(seen.title, "Number System");
        // The clicked button must not stay checked; the selection goes back to the base before the
        // click.
        QCOMPARE(selectedOption(), typedIn);
        QCOMPARE(number()->text(), text);
        // The box goes on in the base that stayed selected: a hexadecimal digit is discarded.
        number()->end(false);
        windowtest::type(number(), "A");
        QCOMPARE(number()->text(), text);
    }

    void refusedBaseKeepsTheNumberForTheNextSwitch() {
        windowtest::type(number(), "3000000000");
        // This first refusal only has to be answered; what counts is the number it leaves behind.
        windowtest::answerMessageBox([&] { choose("optHexButton"); });
        reopenThroughTheMenu();
        // The box is empty after reopening, so a second refusal can only come from the kept
        // 3000000000. Had the refusal or the closing reset the number to 0, octal would simply
        // show "0".
        const auto seen = windowtest::answerMessageBox([&] { choose("optOctButton"); });
        QVERIFY(seen.shown);
        QCOMPARE(selectedOption(), "optDecButton");
        QCOMPARE(number()->text(), "");
    }

    void digitThatWouldOverflowIsNotTyped_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("inDecimal");
        QTest::newRow("ninth hexadecimal digit") << "optHexButton"
                                                 << "FFFFFFFF1"
                                                 << "FFFFFFFF"
                                                 << "-1";
        // The limit is on the value, not on the length: eleven characters are accepted because the
        // nine zeros in front do not count.
        QTest::newRow("leading zeros are no overflow") << "optHexButton"
                                                       << "000000000FF"
                                                       << "000000000FF"
                                                       << "255";
        // The first eleven digits already fill 32 bits, so the twelfth is discarded.
        QTest::newRow("twelfth octal digit") << "optOctButton"
                                             << "377777777777"
                                             << "37777777777"
                                             << "-1";
        // With its last 0 the octal number would be 4 * 8^10 = 2^32, one beyond the largest. That
        // 0 is discarded, and 4 * 8^9 = 536870912 is left.
        QTest::newRow("octal beyond 32 bits") << "optOctButton"
                                              << "40000000000"
                                              << "4000000000"
                                              << "536870912";
    }
    void digitThatWouldOverflowIsNotTyped() {
        QFETCH(QString, base);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(QString, inDecimal);
        choose(base);
        deleteEverything();
        windowtest::type(number(), typed);
        QCOMPARE(number()->text(), shown);
        // Reads the number back, to show that the discarded digit changed neither the text nor the
        // value.
        choose("optDecButton");
        QCOMPARE(number()->text(), inDecimal);
    }

    void digitThatWouldOverflowIsNotTypedInFront() {
        choose("optHexButton");
        deleteEverything();
        windowtest::type(number(), "FFFFFFFF");
        QTest::keyClick(number(), Qt::Key_Home);
        // The "1" would make 1FFFFFFFF, which has nine digits that count, and is discarded. The
        // "0" leaves the value as it is and is kept.
        windowtest::type(number(), "10");
        QCOMPARE(number()->text(), "0FFFFFFFF");
        QTest::keyClick(number(), Qt::Key_End);
        // Selects the last F, so the "E" replaces it. The check has to judge the text as it would
        // be after the key: counted as an added digit, the "E" would be refused. FFFFFFFE is -2.
        QTest::keyClick(number(), Qt::Key_Left, Qt::ShiftModifier);
        windowtest::type(number(), "E");
        QCOMPARE(number()->text(), "0FFFFFFFE");
        choose("optDecButton");
        QCOMPARE(number()->text(), "-2");
    }

    // Pasting bypasses the key filter; the box is read like typed text.
    void pastedTextIsReadLikeTypedText_data() {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("switchTo");
        QTest::addColumn<QString>("shown");
        // Reading stops at the first character that is not a digit of the base, so 12 is left,
        // which is C.
        QTest::newRow("digits then letters in decimal") << "optDecButton"
                                                        << "12abc"
                                                        << "optHexButton"
                                                        << "C";
        // A negative number is shown by its 32 bits: 2^32 - 5 is FFFFFFFB.
        QTest::newRow("a negative decimal") << "optDecButton"
                                            << "-5"
                                            << "optHexButton"
                                            << "FFFFFFFB";
        QTest::newRow("leading spaces") << "optHexButton"
                                        << "  1F"
                                        << "optDecButton"
                                        << "31";
        // Neither 8 nor 9 is an octal digit, so reading stops at once and the number is 0.
        QTest::newRow("no digit of the base") << "optOctButton"
                                              << "89"
                                              << "optDecButton"
                                              << "0";
        // The "-" ends the reading before the end of the text, and four F are then taken as 16
        // bits, which gives -1 and not 65535.
        QTest::newRow("stop before the end makes it 16-bit") << "optHexButton"
                                                             << "FFFF-"
                                                             << "optDecButton"
                                                             << "-1";
    }
    void pastedTextIsReadLikeTypedText() {
        QFETCH(QString, base);
        QFETCH(QString, pasted);
        QFETCH(QString, switchTo);
        QFETCH(QString, shown);
        choose(base);
        deleteEverything();
        pasteWithTheMouse(pasted);
        // Text that fits is left in the box as pasted, letters and spaces included, until a switch
        // rewrites it.
        QCOMPARE(number()->text(), pasted);
        choose(switchTo);
        QCOMPARE(number()->text(), shown);
    }

    void pastedTextThatDoesNotFitIsTakenBack_data() {
        // The last column is the number typed before the paste, in decimal: octal 17 is 15, for
        // example. It shows that the number is kept along with the text.
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("inDecimal");
        QTest::newRow("nine hexadecimal digits")
            << "optHexButton"
            << "FF"
            << "FFFFFFFFF"
            << "A hexadecimal number has at most 8 digits, up to FFFFFFFF. The box keeps its "
               "number."
            << "255";
        // Octal 40000000000 is 2^32, one more than 37777777777, although it has the same eleven
        // digits. That is why this message speaks of the value and not of a number of digits.
        QTest::newRow("octal beyond 32 bits")
            << "optOctButton"
            << "17"
            << "40000000000"
            << "An octal number goes up to 37777777777. The box keeps its number."
            << "15";
        // In decimal the limit is the range of a double, about 1.8e308. Numbers beyond 32 bits can
        // stand in the box and are refused only when the base is switched.
        QTest::newRow("decimal beyond a double")
            << "optDecButton"
            << "42"
            << "1e999"
            << "The number is too large. The box keeps its number."
            << "42";
    }
    void pastedTextThatDoesNotFitIsTakenBack() {
        QFETCH(QString, base);
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, message);
        QFETCH(QString, inDecimal);
        choose(base);
        deleteEverything();
        windowtest::type(number(), typed);
        // Puts the cursor behind the typed digits with nothing selected, so the paste adds to them
        // and does not replace them.
        number()->end(false);
        const auto seen = windowtest::answerMessageBox([&] { pasteWithTheMouse(pasted); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, message);
        QCOMPARE(seen.title, "Number System");
        QCOMPARE(number()->text(), typed);
        // In the decimal row the base is already the right one, so no click is needed to read the
        // number.
        if (base != "optDecButton")
            choose("optDecButton");
        QCOMPARE(number()->text(), inDecimal);
    }

    // After reopening, the box is empty while the number is 255. Taking the paste back must
    // restore the empty text without reading it as 0, which would show "0" in hexadecimal, not
    // "FF".
    void pastedTextThatDoesNotFitLeavesTheKeptNumber() {
        windowtest::type(number(), "255");
        reopenThroughTheMenu();
        const auto seen = windowtest::answerMessageBox([&] { pasteWithTheMouse("1e999"); });
        QVERIFY(seen.shown);
        QCOMPARE(number()->text(), "");
        choose("optHexButton");
        QCOMPARE(number()->text(), "FF");
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the code that moc generates for it has to
// be included here, after the class.
QTEST_MAIN(TestNumberSystemWindow)
#include "test_number_system_window.moc"
