// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What the real program tells a screen reader, driven by keys and clicks: the calculator's
// display after every key, the kind of every window and the text a notice is read with when it
// opens, and the help page's lines and links. (orca.sh checks what Orca itself says of it.)

#include "buildsettings.h"
#include "heard.h"
#include "programtest.h"
#include "windowtest.h"

#include <memory>
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QTimer>

using ui::FormId;
using windowtest::control;
using windowtest::focusName;

namespace {

// Presses a key on the widget that has the focus: a character as it is typed ("7", "*"), or
// "Enter", "Esc", "Del", "BS", "Space", "Tab", "Down", "Ctrl+Home", "Ctrl+D", "F1", "F2", "F3".
void press(const QString& stroke) {
    // Key events go to whatever holds the focus, as a user's do, so a test has to have its window
    // active first. A failed check leaves only this function: the test that called it is marked as
    // failed, but carries on with its next line.
    QWidget* focused = QApplication::focusWidget();
    QVERIFY2(focused, "no widget has the focus");
    static const QMap<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named{
        {"Enter", {Qt::Key_Return, Qt::NoModifier}},
        {"Esc", {Qt::Key_Escape, Qt::NoModifier}},
        {"Del", {Qt::Key_Delete, Qt::NoModifier}},
        {"BS", {Qt::Key_Backspace, Qt::NoModifier}},
        {"Space", {Qt::Key_Space, Qt::NoModifier}},
        {"Tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"Down", {Qt::Key_Down, Qt::NoModifier}},
        {"Ctrl+Home", {Qt::Key_Home, Qt::ControlModifier}},
        {"Ctrl+D", {Qt::Key_D, Qt::ControlModifier}},
        {"F1", {Qt::Key_F1, Qt::NoModifier}},
        {"F2", {Qt::Key_F2, Qt::NoModifier}},
        {"F3", {Qt::Key_F3, Qt::NoModifier}},
    };
    // Names are tried before single characters, and match exactly. "7" is not in the table and is
    // sent as a character; a misspelt name such as "Return" fails the length check, 6 against 1,
    // instead of typing its first letter.
    if (const auto found = named.constFind(stroke); found != named.constEnd()) {
        QTest::keyClick(focused, found->first, found->second);
    } else {
        QCOMPARE(stroke.size(), 1);
        QTest::keyClick(focused, stroke[0].toLatin1());
    }
}

QAccessibleInterface* accessible(QWidget* widget) {
    // Qt keeps the interface and owns it: callers must not delete it, nor use it once the widget
    // is gone.
    return QAccessible::queryAccessibleInterface(widget);
}

QWidget* visibleWindow(const QString& name) {
    // The toolkit's list holds hidden windows as well, so a matching name is not enough. The
    // result is null when no such window is on show, which the caller has to check.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == name && top->isVisible())
            return top;
    return nullptr;
}

// A menu's commands as assistive tools list them: "name, keys", with " (unavailable)" for one
// that cannot run now; separators left out.
QStringList commandsAsRead(QWidget* menu) {
    QStringList read;
    QAccessibleInterface* list = accessible(menu);
    // Without an interface for the menu the loop does not run and the list stays empty, so the
    // caller's comparison fails rather than the program crashing.
    for (int i = 0; list && i < list->childCount(); i++) {
        QAccessibleInterface* item = list->child(i);
        // A separator has a role of its own, which is how it drops out here.
        if (!item || item->role() != QAccessible::MenuItem)
            continue;
        QString line = item->text(QAccessible::Name);
        // The keys are added only if the command has some. "Undo" with Ctrl+Z becomes "Undo,
        // Ctrl+Z", and then "Undo, Ctrl+Z (unavailable)" while it is disabled.
        if (const QString keys = item->text(QAccessible::Accelerator); !keys.isEmpty())
            line += QStringLiteral(", ") + keys;
        if (item->state().disabled)
            line += QStringLiteral(" (unavailable)");
        read << line;
    }
    return read;
}

} // namespace

// Each test opens a window of the program, drives it by key events, clicks or accessible actions,
// and then compares either what the reader collected in `announced` or what the accessibility
// interfaces answer. A slot whose name ends in _data fills the rows for the slot of the same name
// without it, which QTest runs once for each row.
class TestScreenReaderTold : public windowtest::ProgramTest {
    Q_OBJECT

    std::unique_ptr<windowtest::ScreenReader> reader;

    // Several tests compare the whole of `announced` without emptying it first, so they rely on a
    // reader that has heard nothing yet.
    void setUp() override { reader = std::make_unique<windowtest::ScreenReader>(); }
    void tearDown() override { reader.reset(); }

    // The text on the screen, against which the tests hold what was said: the two must not drift
    // apart.
    QString readout(ui::Form& calculator) { return control<QLabel>(calculator, "Readout")->text(); }

private slots:
    void calculatorSaysItsDisplayAfterEveryKey_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("said");
        // There is one entry for each key. The operator says the 12. again, the 3 begins a new
        // number, and Enter gives 12 * 3 = 36, a result said without the point that an entry being
        // typed ends with.
        QTest::newRow("1 2 * 3 Enter") << QStringList{"1", "2", "*", "3", "Enter"}
                                       << QStringList{"1.", "12.", "12.", "3.", "36"};
        QTest::newRow("Escape clears all")
            << QStringList{"7", "+", "Esc"} << QStringList{"7.", "7.", "0."};
        QTest::newRow("Delete clears the entry")
            << QStringList{"5", "+", "3", "Del"} << QStringList{"5.", "5.", "3.", "0."};
        QTest::newRow("Backspace takes back a digit")
            << QStringList{"1", "2", "BS"} << QStringList{"1.", "12.", "1."};
        // The percent key divides the entry by a hundred: 50 becomes 0.5.
        QTest::newRow("percent") << QStringList{"5", "0", "%"} << QStringList{"5.", "50.", "0.5"};
        // The q key squares the entry, 12 * 12 = 144, and @ takes the root, which leads back to
        // 12.
        QTest::newRow("square and square root")
            << QStringList{"1", "2", "q", "@"} << QStringList{"1.", "12.", "144.", "12."};
        // The display stays at 0. through both keys, yet two entries are expected: an announcement
        // made only when the text changes would fail this row.
        QTest::newRow("a key that changes nothing is said too")
            << QStringList{"=", "="} << QStringList{"0.", "0."};
    }
    void calculatorSaysItsDisplayAfterEveryKey() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, said);
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        QVERIFY2(reader->announced.isEmpty(), "the calculator is read as a window when it opens");
        for (const QString& key : keys)
            press(key);
        // The whole list is compared, so a key that says nothing fails the test, and so does one
        // that speaks twice.
        QCOMPARE(reader->announced, said);
        QCOMPARE(readout(calculator), said.last());
        // The keys typed are sent to the focused widget, so none of them may move the focus to the
        // button it stands for.
        QCOMPARE(focusName(), "Number(0)");
    }

    void calculatorKeysPressedBySpaceOrMouseSayTheDisplay() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        // Tab moves the focus to another key and must itself say nothing. Space then presses that
        // key, which enters the 1, and the click adds a 2 behind it: 1., then 12.
        press("Tab");
        press("Space");
        windowtest::click(calculator, "Number(2)");
        QCOMPARE(reader->announced, QStringList({"1.", "12."}));
    }

    void ctrlDSaysTheDisplayAgain() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        for (const QString key : {"4", "2", "/", "8", "Enter"})
            press(key);
        // The five keys of 42 / 8 = 5.25 have each said something. That is dropped here so that
        // only the answers to Ctrl+D are counted.
        reader->announced.clear();
        press("Ctrl+D");
        press("Ctrl+D");
        // Asked twice, it is said twice, though the text is the same. The two checks that follow
        // make sure that asking changes neither the display nor the focus.
        QCOMPARE(reader->announced, QStringList({"5.25", "5.25"}));
        QCOMPARE(readout(calculator), "5.25");
        QCOMPARE(focusName(), "Number(0)");
    }

    void aRefusedKeyIsSaidAfterItsMessage() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        for (const QString key : {"1", "/", "0"})
            press(key);
        reader->announced.clear();
        // Enter asks for 1 / 0, which the calculator refuses with a message box. The press is
        // passed as a function, so that the helper can deal with the box that comes up during it.
        const auto seen = windowtest::answerMessageBox([] { press("Enter"); });
        QVERIFY(seen.shown);
        // Said once the calculator is the active window again, after the screen reader has read
        // what has the focus there.
        QVERIFY(reader->announced.isEmpty());
        // The announcement is held back until the calculator is active, so the test activates it
        // itself. It may still come a little after that, hence the comparison that retries instead
        // of one made at once.
        QApplication::setActiveWindow(calculator.window());
        QVERIFY(QTest::qWaitForWindowActive(calculator.window()));
        QTRY_COMPARE(reader->announced, QStringList{readout(calculator)});
    }

    // An assistive tool's press is carried out a moment later; a message box of another window
    // keeps the controls of a window closed meanwhile alive until it closes.
    void aPressCarriedOutAfterItsWindowClosedDoesNothing() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        ui::Form& pythagorean = windowtest::open(*program, FormId::Form2);
        auto* leg = control<QLineEdit>(pythagorean, "Text2");
        QAccessibleInterface* key = accessible(control<QPushButton>(calculator, "Number(7)"));
        // The action is only requested here. The steps below are timed so that the calculator
        // closes at about 10 ms, while the message of the other window is open, and the message is
        // answered at about 400 ms, which leaves the late press time to arrive in between.
        key->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        // The calculator's window is the timer's context, so the call is dropped if that window is
        // destroyed before the timer fires.
        QTimer::singleShot(10, calculator.window(), [&] { calculator.window()->close(); });
        // The press comes while the message shows; then the message is answered.
        QTimer::singleShot(400, [] {
            // The box is looked for when the timer fires, since it does not exist yet when the
            // timer is set.
            for (QWidget* top : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
                    box->button(QMessageBox::Ok)->click();
        });
        leg->setFocus();
        // The message runs an event loop of its own inside this call, and both timers fire in it.
        // The call returns once the box has been answered.
        QTest::keyClick(leg, Qt::Key_Return); // the legs are empty: a message
        // Getting this far means that the late press did no harm to the closed window. The
        // calculator must also not have been loaded again by it, and the window that showed the
        // message must still be there.
        QVERIFY(!program->isLoaded(FormId::Calculator));
        QVERIFY(pythagorean.isLoaded());
    }

    void calculatorDisplayIsTheWindowsStatusBar() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        for (const QString key : {"9", "*", "9", "Enter"})
            press(key);
        QAccessibleInterface* display = accessible(control<QLabel>(calculator, "Readout"));
        // A plain label would have the role of static text. As a status bar the display can be
        // found by a screen reader's own command for reading that bar, and its name has to be the
        // number itself, here 9 * 9 = 81.
        QCOMPARE(display->role(), QAccessible::StatusBar);
        QCOMPARE(display->text(QAccessible::Name), "81");
    }

    void enterSaysTheResultsWhereTheFocusStays_data() {
        QTest::addColumn<FormId>("window");
        // The boxes to type into, "name=text", in order; Enter goes to the last.
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("said");
        // The square root of 9 + 16 is 5. The label of the result is said before its value.
        QTest::newRow("Pythagorean theorem")
            << FormId::Form2 << QStringList{"Text1=3", "Text2=4"} << "Hypotenuse 5";
        // The third coordinates, Text3 and Text7, stay empty, and the distance is taken in the
        // plane: the root of 36 + 64 is 10. The next row fills them in, and the root of 4 + 9 + 36
        // is 7.
        QTest::newRow("distance in the plane")
            << FormId::Form4 << QStringList{"Text1=0", "Text2=0", "Text4=6", "Text6=8"}
            << "Distance Equals 10";
        QTest::newRow("distance in space")
            << FormId::Form4
            << QStringList{"Text1=0", "Text2=0", "Text3=0", "Text4=2", "Text6=3", "Text7=6"}
            << "Distance Equals 7";
        // Each coordinate is the mean of its two ends: (1 + 3) / 2 = 2 and (2 + 6) / 2 = 4. Both
        // go into a single announcement, joined by a comma.
        QTest::newRow("midpoint, both coordinates")
            << FormId::Form9 << QStringList{"Text1=1", "Text2=2", "Text3=3", "Text4=6"}
            << "Midpoint x 2, Midpoint y 4";
        QTest::newRow("circle") << FormId::Form18 << QStringList{"Text1=1"}
                                << "Area Equals 3.1415927, Circumference Equals 6.2831854";
        // At radius 3 the volume, 4/3 π 27, and the surface, 4 π 9, both come to 36 π, so the same
        // number is right in both places.
        QTest::newRow("sphere") << FormId::Form17 << QStringList{"Text5=3"}
                                << "Volume Equals 113.0973372, Surface Area Equals 113.0973372";
        // The box that Enter is pressed in decides the direction: 100 * 9 / 5 + 32 = 212 here, and
        // (212 - 32) * 5 / 9 = 100 in the next row.
        QTest::newRow("Celsius to Fahrenheit")
            << FormId::Form7 << QStringList{"Text1=100"} << "Fahrenheit 212";
        QTest::newRow("Fahrenheit to Celsius")
            << FormId::Form7 << QStringList{"Text2=212"} << "Celsius 100";
        QTest::newRow("length, the seven other units")
            << FormId::Form8 << QStringList{"Text7=1"}
            << "Inches 39.37007874, Feet 3.280839895, Yards 1.093613298, Miles 0.0006213711922, "
               "Millimeters 1000, Centimeters 100, Kilometers 0.001";
    }
    void enterSaysTheResultsWhereTheFocusStays() {
        QFETCH(FormId, window);
        QFETCH(QStringList, typed);
        QFETCH(QString, said);
        ui::Form& form = windowtest::open(*program, window);
        // After the loop this is the last box typed into, the one that gets Enter and has to keep
        // the focus. A row with no entries would leave it null.
        QLineEdit* box = nullptr;
        for (const QString& entry : typed) {
            box = control<QLineEdit>(form, entry.section(u'=', 0, 0));
            QVERIFY(box);
            box->setFocus();
            // Whatever the box already holds is removed, so that the typed text is not added to
            // it.
            box->clear();
            windowtest::type(box, entry.section(u'=', 1));
        }
        QTest::keyClick(box, Qt::Key_Return);
        // Exactly one announcement is expected however many results there are, and none for the
        // typing before it.
        QCOMPARE(reader->announced, QStringList{said});
        QCOMPARE(focusName(), box->objectName());
    }

    void aRefusedComputationSaysOnlyItsMessage() {
        // Only one leg is filled in, so Enter has nothing to compute from and brings up a message.
        // No result, not even an old or empty one, may be announced besides it.
        ui::Form& form = windowtest::open(*program, FormId::Form2);
        auto* other = control<QLineEdit>(form, "Text2");
        other->setFocus();
        windowtest::type(other, "4");
        const auto seen =
            windowtest::answerMessageBox([&] { QTest::keyClick(other, Qt::Key_Return); });
        QVERIFY(seen.shown);
        QCOMPARE(reader->announced, QStringList());
    }

    void everyWindowIsAFrameOrADialog_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::newRow("main menu") << FormId::Form1 << QAccessible::Window;
        QTest::newRow("Pythagorean theorem") << FormId::Form2 << QAccessible::Window;
        QTest::newRow("calculator") << FormId::Calculator << QAccessible::Window;
        QTest::newRow("length") << FormId::Form8 << QAccessible::Window;
        QTest::newRow("number system") << FormId::frmNumber << QAccessible::Window;
        QTest::newRow("conversions menu") << FormId::Form6 << QAccessible::Dialog;
        QTest::newRow("About") << FormId::Form11 << QAccessible::Dialog;
        QTest::newRow("shareware notice") << FormId::Form10 << QAccessible::Dialog;
        QTest::newRow("password prompt") << FormId::Form12 << QAccessible::Dialog;
        QTest::newRow("secret message") << FormId::Form16 << QAccessible::Dialog;
    }
    void everyWindowIsAFrameOrADialog() {
        QFETCH(FormId, window);
        QFETCH(QAccessible::Role, role);
        ui::Form& form = windowtest::open(*program, window);
        QCOMPARE(accessible(form.window())->role(), role);
        // The title is the accessible name as well, so a window is read by the same words that its
        // title bar shows.
        QCOMPARE(accessible(form.window())->text(QAccessible::Name), form.window()->windowTitle());
    }

    void companionWindowsAreFrames_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("name");
        QTest::newRow("figure, F2") << "F2"
                                    << "Figure";
        QTest::newRow("worksheet, F3") << "F3"
                                       << "Worksheet";
    }
    void companionWindowsAreFrames() {
        QFETCH(QString, key);
        QFETCH(QString, name);
        windowtest::open(*program, FormId::Form2);
        press(key);
        QWidget* companion = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == name && top->isVisible())
                companion = top;
        QVERIFY(companion);
        QCOMPARE(accessible(companion)->role(), QAccessible::Window);
    }

    // The Menu key and Shift+F10 open the focused control's right-click menu, and a screen reader
    // finds its commands in it.
    void menusOpenFromTheKeyboardAndListTheirCommands_data() {
        QTest::addColumn<QString>("in");
        QTest::addColumn<bool>("menuKey");
        QTest::addColumn<QStringList>("read");
        const QStringList box{"Show Figure, F2", "Show Worksheet, F3", "Help, F1"};
        QTest::newRow("a box, Menu key") << "box" << true << box;
        QTest::newRow("a box, Shift+F10") << "box" << false << box;
        QTest::newRow("the figure, Shift+F10")
            << "figure" << false
            << QStringList{"Copy Figure, Ctrl+C", "Save Figure…, Ctrl+S", "Help, F1"};
        QTest::newRow("the worksheet, Menu key") << "worksheet" << true
                                                 << QStringList{"Copy, Ctrl+C",
                                                                "Copy All, Alt+A",
                                                                "Delete, Del",
                                                                "Clear, Alt+l",
                                                                "Undo, Ctrl+Z (unavailable)",
                                                                "Use Result, Alt+R (unavailable)",
                                                                "Save As…, Ctrl+S",
                                                                "Print…, Ctrl+P"};
    }
    void menusOpenFromTheKeyboardAndListTheirCommands() {
        QFETCH(QString, in);
        QFETCH(bool, menuKey);
        QFETCH(QStringList, read);
        ui::Form& form = windowtest::open(*program, FormId::Form2);
        auto* leg = control<QLineEdit>(form, "Text1");
        auto* other = control<QLineEdit>(form, "Text2");
        // A right triangle with legs 3 and 4 is computed first in every row, so that the menus are
        // listed for a window that has a result.
        leg->setFocus();
        windowtest::type(leg, "3");
        other->setFocus();
        windowtest::type(other, "4");
        QTest::keyClick(other, Qt::Key_Return);
        if (in == QLatin1String("figure") || in == QLatin1String("worksheet")) {
            const QString key = in == QLatin1String("figure") ? "F2" : "F3";
            // One press is enough to show the companion, as companionWindowsAreFrames relies on.
            // This test also needs it active, because the menu is opened on the focused control;
            // hence the second press and the wait below.
            press(key);
            press(key);
            QWidget* companion =
                visibleWindow(in == QLatin1String("figure") ? "Figure" : "Worksheet");
            QVERIFY(companion);
            QTRY_COMPARE(QApplication::activeWindow(), companion);
        }
        QWidget* focused = QApplication::focusWidget();
        QVERIFY(focused);
        if (menuKey)
            QTest::keyClick(focused, Qt::Key_Menu);
        else
            QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
        // The result is null both when no popup is open and when the popup is not a menu, and the
        // next check catches either.
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        QVERIFY2(menu, "no menu opened");
        QCOMPARE(accessible(menu)->role(), QAccessible::PopupMenu);
        const QStringList commands = commandsAsRead(menu);
        // This keeps the start position in the comparison below from going negative when the menu
        // is shorter than expected. With ten commands and three expected, the comparison begins at
        // the eighth.
        QVERIFY2(commands.size() >= read.size(), qPrintable(commands.join(u'|')));
        // A box's menu begins with its edit commands; the window's own come last.
        QCOMPARE(commands.mid(commands.size() - read.size()), read);
        // An open popup takes the keyboard and mouse input, so it must not be left for the next
        // test.
        menu->close();
    }

    void noticesAreReadWhenTheyOpen_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("read");
        // The tool, the author and the address are the build's settings.
        QTest::newRow("main menu")
            << FormId::Form1
            << QStringLiteral("This program is for solving math problems.  It is most useful "
                              "for geometry.  If you notice any bugs with this program or "
                              "have any suggestions please send E-Mail to %1.")
                   .arg(settings::authorEmail);
        QTest::newRow("About") << FormId::Form11
                               << QStringLiteral("Mensuratrix was made with %1 by %2\n"
                                                 "Version : beta 5\n"
                                                 "Bugs and Suggestions go to : %3\n"
                                                 "Released : Wednesday , September 11th, 1996")
                                      .arg(QString::fromUtf8(settings::toolName),
                                           QString::fromUtf8(settings::authorName),
                                           QString::fromUtf8(settings::authorEmail));
        QTest::newRow("backdoor, two short lines")
            << FormId::Form13
            << "Welcome Master\nIf u aren't Brox then u found the secret backdoor";
        QTest::newRow("wrong password") << FormId::Form14 << "DIE SCUM";
    }
    void noticesAreReadWhenTheyOpen() {
        QFETCH(FormId, window);
        QFETCH(QString, read);
        ui::Form& form = windowtest::open(*program, window);
        // The same interface is asked again at the end, so the window has to remain the same
        // object while the calculator is opened over it and it is opened once more.
        QAccessibleInterface* opened = accessible(form.window());
        QCOMPARE(opened->text(QAccessible::Description), read);
        // Its labels are the window's message: a screen reader does not read them once more
        // among the labels it finds unrelated to any control.
        for (auto* label : form.window()->findChildren<QLabel*>())
            if (read.contains(label->text()))
                QVERIFY2(!accessible(label)->relations(QAccessible::Controller).isEmpty(),
                         qPrintable(label->objectName()));
        // Read once: active again, the window is read by its title alone.
        windowtest::open(*program, FormId::Calculator);
        windowtest::open(*program, window);
        // The description is there for the first reading only. If it stayed, the whole notice
        // would be read again whenever the user came back to the window.
        QCOMPARE(opened->text(QAccessible::Description), QString());
    }

    void toolWindowsSayNothingButTheirTitleWhenTheyOpen() {
        ui::Form& form = windowtest::open(*program, FormId::Form2);
        // The counterpart of the notices: a window made to work in has no description, not even
        // the first time.
        QCOMPARE(accessible(form.window())->text(QAccessible::Description), QString());
    }

    void helpPageIsReadLineByLineAndLinkByLink() {
        windowtest::open(*program, FormId::Form1);
        press("F1");
        QWidget* help = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QStringLiteral("Help") && top->isVisible())
                help = top;
        QVERIFY(help);
        // Until the page is active it need not have the focus, and the caret's line may not have
        // been said, so both are checked only after this wait.
        QVERIFY(QTest::qWaitForWindowActive(help));
        QCOMPARE(accessible(help)->role(), QAccessible::Window);
        // The page has the focus, and says the line its caret is on: the link to the contents.
        QCOMPARE(focusName(), "Page");
        QTRY_COMPARE(reader->announced, QStringList{"Contents"});
        auto* page = help->findChild<QTextBrowser*>(QStringLiteral("Page"));
        // Moving by lines is checked by where the caret lands, not by what the reader heard.
        press("Down");
        QCOMPARE(windowtest::caretLine(page), "The main menu");
        press("Down");
        QVERIFY2(windowtest::caretLine(page).startsWith("The main menu is the long, low window"),
                 qPrintable(windowtest::caretLine(page)));
        press("Ctrl+Home");
        QCOMPARE(windowtest::caretLine(page), "Contents");
        // What was said while moving by lines is dropped, so that the next comparison holds the
        // two links alone.
        reader->announced.clear();
        press("Tab");
        press("Tab");
        QCOMPARE(reader->announced, QStringList({"Contents link", "Pythagorean Theorem link"}));
        // Enter follows the link that the second Tab reached, not the one on the caret's earlier
        // line.
        press("Enter");
        QCOMPARE(page->source().fileName(), "pythagorean.html");
        // Only the last entry is compared, because the list still holds the two links. The new
        // page is announced by its first line, and the focus stays in the page so that reading can
        // go on.
        QCOMPARE(reader->announced.last(), "Pythagorean Theorem");
        QCOMPARE(focusName(), "Page");
    }
};

// This supplies main() with a QApplication, which the widgets need. The include after it brings in
// the generated code for Q_OBJECT, needed here because the class is declared in a source file and
// not in a header.
QTEST_MAIN(TestScreenReaderTold)
#include "test_screen_reader_told.moc"
