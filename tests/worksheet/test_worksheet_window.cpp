// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The worksheet window in the real program: F3 opens one without taking the focus, entries
// arrive as the windows compute and are read entry by entry, Copy All gives text and HTML, Use
// Result puts a tape line's number on the calculator, Clear is undone, and the worksheet is
// there again after a restart, while an unreadable file is moved aside with one message.

#include "app/windowlist.h"
#include "heard.h"
#include "programtest.h"
#include "rightclick.h"
#include "windowtest.h"
#include "worksheet/companion.h"

#include <memory>
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>

using ui::FormId;
using windowtest::click;
using windowtest::control;

namespace {

// The top-level widgets are searched afresh on each call and a hidden one does not count, so the
// result follows the window through closing and restart. Null means no worksheet is on screen,
// which lets a test poll this with QTRY_VERIFY.
QWidget* worksheetWindow() {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("Worksheet") && top->isVisible())
            return top;
    return nullptr;
}

// Null while no worksheet is visible, so waiting for this waits for the window and its list
// together.
QListView* entryList() {
    QWidget* window = worksheetWindow();
    return window ? window->findChild<QListView*>("Entries") : nullptr;
}

// The entries as a screen reader reads them: the list's items, one by one.
QStringList spokenEntries() {
    // A missing window and an empty worksheet both give an empty list. A test that expects no
    // entries therefore waits for entryList() first, or it would pass before the window is there.
    QListView* list = entryList();
    if (!list)
        return {};
    // Without an assistive tool listening (headless) Qt does not tell the list's accessible items
    // of changes, as it tells a listening one: read them afresh.
    if (QAccessibleInterface* cached = QAccessible::queryAccessibleInterface(list))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(cached));
    // With the cached interface deleted, this query builds a new one whose children match the
    // model as it is now. The loop condition covers a null interface, and the role check leaves
    // out children that are not list items.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(list);
    QStringList spoken;
    for (int i = 0; accessible && i < accessible->childCount(); i++)
        if (QAccessibleInterface* item = accessible->child(i);
            item && item->role() == QAccessible::ListItem)
            spoken << item->text(QAccessible::Name);
    return spoken;
}

// What F3 does depends on where the keyboard is, so callers pass the widget that has the focus.
// The first press opens the worksheet and leaves the focus alone, and a second one moves the
// keyboard into it. Tests that type into the worksheet press twice and then wait for it to be the
// active window.
void pressF3(QWidget* in) {
    QTest::keyClick(in, Qt::Key_F3);
}

// The worksheet must be open already. A failed QVERIFY2 returns from this helper and marks the
// test as failed, but the calling test function runs on from the next line.
void clickButton(const QString& name) {
    auto* button = worksheetWindow()->findChild<QPushButton*>(name);
    QVERIFY2(button, qPrintable(name));
    QVERIFY2(button->isEnabled(), qPrintable(name + " is disabled"));
    QTest::mouseClick(button, Qt::LeftButton);
}

// Rows count from 0 with the oldest entry first, so row 3 is the fourth entry. The click goes to
// the viewport because visualRect gives its rectangle in viewport coordinates.
void selectEntry(int row) {
    QListView* list = entryList();
    const QRect place = list->visualRect(list->model()->index(row, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, place.center());
}

// Types the keys into the window's focused control; the calculator takes them whatever key has
// the focus.
void typeKeys(ui::Form& form, const QString& keys) {
    // The focus is asked for again before each key, so a key that moves it does not send the rest
    // to the wrong control.
    for (const QChar key : keys)
        QTest::keyClick(form.window()->focusWidget(), key.toLatin1());
}

// Answers the dialog of that name once it is up, as a user does: `keys` types into it. True
// in the flag once answered (an access key clicks its button a moment after the key).
template <class Keys> std::shared_ptr<bool> answerDialog(const QString& name, Keys keys) {
    // The flag is shared because this function returns long before the timer sets it: the lambda
    // and the test each hold a reference.
    auto answered = std::make_shared<bool>(false);
    // The timer has no parent and outlives this call. It frees itself once the dialog is answered.
    auto* waiting = new QTimer;
    // A modal dialog holds its caller in an event loop of its own, so the answer has to come from
    // a timer that fires inside that loop. Call this before the key or click that opens the
    // dialog.
    QObject::connect(waiting, &QTimer::timeout, [waiting, name, keys, answered] {
        QWidget* dialog = QApplication::activeModalWidget();
        // A tick that finds no dialog, another dialog, or one without a focused field yet does
        // nothing, and the next tick tries again.
        if (!dialog || dialog->objectName() != name || !dialog->focusWidget())
            return;
        // The timer stops before any key goes in, so a tick that arrives while the keys are being
        // handled cannot answer a second time. deleteLater is needed because this code runs inside
        // the timer's own signal.
        waiting->stop();
        waiting->deleteLater();
        keys(dialog);
        *answered = true;
    });
    waiting->start(20);
    return answered;
}

// Types the text into the dialog's focused field, then presses the key.
void typeThen(QWidget* dialog, const QString& text, Qt::Key then) {
    // An empty text means "press the key alone", which callers use for Down and Delete.
    if (!text.isEmpty())
        QTest::keyClicks(dialog->focusWidget(), text);
    // The focused field is looked up at each call, so with Tab as the closing key a row of calls
    // walks through the dialog's fields in tab order.
    QTest::keyClick(dialog->focusWidget(), then);
}

QString readout(ui::Form& calculator) {
    return control<QLabel>(calculator, "Readout")->text();
}

} // namespace

// The tests drive `program`, which comes from the base class, through its windows as a user would.
// Two of them destroy and rebuild it to play a restart. Since setUp removes the stored worksheet,
// a test can count entries from zero.
class TestWorksheetWindow : public windowtest::MainMenuTest {
    Q_OBJECT

    ui::Form& pythagoreanWith(const QString& a, const QString& b) {
        ui::Form& form = windowtest::open(*program, FormId::Form2);
        auto* one = control<QLineEdit>(form, "Text1");
        auto* other = control<QLineEdit>(form, "Text2");
        // Tests call this several times in a row, so both boxes are emptied first and the numbers
        // typed stand alone, whether the window is fresh or still holds the last ones.
        one->clear();
        other->clear();
        // Enter comes only after both legs are in, so one call asks for one computation.
        windowtest::type(one, a);
        windowtest::typeAndEnter(other, b);
        return form;
    }

private slots:
    // Each row names a window and the object name of the control that has the focus when that
    // window opens.
    void f3OpensOneWorksheetWithoutTakingTheFocus_data() {
        QTest::addColumn<FormId>("from");
        QTest::addColumn<QString>("focused");
        QTest::newRow("main menu") << FormId::Form1 << "Command1";
        QTest::newRow("calculator") << FormId::Calculator << "Number(0)";
        QTest::newRow("a box of the Pythagorean window") << FormId::Form2 << "Text1";
    }
    void f3OpensOneWorksheetWithoutTakingTheFocus() {
        QFETCH(FormId, from);
        QFETCH(QString, focused);
        ui::Form& form = windowtest::open(*program, from);
        // The starting focus is checked too. Without this, the same comparison after F3 would not
        // show that the focus stayed where it was.
        QCOMPARE(windowtest::focusName(), focused);
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(worksheetWindow());
        QVERIFY(QTest::qWaitForWindowExposed(worksheetWindow()));
        // The focus is right from the start, so a retrying check would pass at once. The fixed
        // wait gives a late activation time to happen before the comparisons below.
        QTest::qWait(50);
        QCOMPARE(worksheetWindow()->windowTitle(), "Worksheet");
        QCOMPARE(QApplication::activeWindow(), form.window());
        QCOMPARE(windowtest::focusName(), focused);
        // F3 again gives the worksheet the keyboard; there is still one.
        pressF3(QApplication::focusWidget());
        QTRY_COMPARE(QApplication::activeWindow(), worksheetWindow());
        // Activating the first window and opening a second one could look alike from the focus
        // alone, so the windows are counted.
        QCOMPARE(windowtest::visibleWindows("Worksheet"), 1);
    }

    void showWorksheetIsInTheRightClickMenus() {
        ui::Form& form = windowtest::open(*program, FormId::Form2);
        auto* box = control<QLineEdit>(form, "Text1");
        const QPoint middle = box->rect().center();
        // The context menu event is built and sent by hand, with the position both in the box and
        // on the screen, because a simulated mouse press does not bring one about by itself.
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, middle, box->mapToGlobal(middle));
        QApplication::sendEvent(box, &rightClick);
        QMenu* menu = nullptr;
        // The assignment sits inside the retried condition, so `menu` is set again on each try
        // until a menu is up. The extra parentheses mark the assignment as meant.
        QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())));
        QAction* show = menu->findChild<QAction*>("ShowWorksheet");
        QVERIFY(show);
        QCOMPARE(rightclick::shownLine(show), "Show Worksheet\tF3");
        // Clicking where the line is drawn goes through the menu's own mouse handling, which
        // calling trigger() on the action would skip.
        QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(show).center());
        QTRY_VERIFY(worksheetWindow());
        QCOMPARE(windowtest::visibleWindows("Worksheet"), 1);
    }

    void entriesArriveAsWindowsCompute() {
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(entryList());
        QCOMPARE(spokenEntries(), QStringList());

        pythagoreanWith("3", "4");
        // The same numbers again add nothing; a refused computation adds nothing either.
        pythagoreanWith("3", "4");
        // The message box is modal and would block the typing, so the computation runs inside the
        // helper that answers it.
        const auto refused = windowtest::answerMessageBox([&] { pythagoreanWith("3", "x"); });
        QVERIFY(refused.shown);

        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        // The calculator works from left to right: 2 + 3 = 5 is done when * arrives, then 5 × 4 =
        // 20 at the equals sign. That makes two tape lines, and the result is 20, not 14.
        typeKeys(calculator, "2+3*4=");
        // Unlike the refused triangle above, a division by zero does leave an entry, which records
        // the refusal in words.
        const auto divided = windowtest::answerMessageBox([&] { typeKeys(calculator, "7/0="); });
        QCOMPARE(divided.text, "Can't divide by zero");

        ui::Form& numbers = windowtest::open(*program, FormId::frmNumber);
        windowtest::type(control<QLineEdit>(numbers, "txtNumber"), "255");
        click(numbers, "optHexButton");

        // Five entries are expected: one triangle from three tries, two tape lines, the refused
        // division and the conversion. The two angles add up to 90: 36.869897645844 +
        // 53.130102354156.
        QCOMPARE(spokenEntries(),
                 QStringList({"Pythagorean Theorem. One Leg: 3; Other Leg: 4. c = √(a² + b²) = "
                              "√(3² + 4²) = √25 = 5. A = a·b ÷ 2 = 3 × 4 ÷ 2 = 6. P = a + b + "
                              "c = 3 + 4 + 5 = 12. α = tan⁻¹(a ÷ b) = tan⁻¹(3 ÷ 4) = "
                              "36.869897645844°. β = tan⁻¹(b ÷ a) = tan⁻¹(4 ÷ 3) = "
                              "53.130102354156°",
                              "Calculator: 2 + 3 = 5", "Calculator: 5 × 4 = 20",
                              "Calculator: 7 ÷ 0: can't divide by zero",
                              "Number System. 255 (decimal) = FF (hexadecimal)"}));
        // The newest entry is in view.
        QListView* list = entryList();
        // Rows are added at the end, so the newest entry is the last row. A rectangle that meets
        // the viewport's shows that the list has scrolled far enough.
        const QModelIndex newest = list->model()->index(list->model()->rowCount() - 1, 0);
        QVERIFY(list->viewport()->rect().intersects(list->visualRect(newest)));
    }

    // The boxes read are listed in the window's order, whatever order the formula takes them in.
    void theInputsAreListedInTheWindowsBoxOrder_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QStringList>("typed"); // box, text, box, text, ...
        QTest::addColumn<QString>("enterIn");
        QTest::addColumn<QString>("spoken");
        // Text3 and Text7 stay empty in this row and the entry then names no z1 or z2. The next
        // row fills them, and the 0 typed for z1 is listed like any other input.
        QTest::newRow("distance in the plane")
            << FormId::Form4
            << QStringList{"Text1", "-2", "Text2", "3", "Text4", "4", "Text6", "-5"} << "Text6"
            << "Distance. x1: -2; y1: 3; x2: 4; y2: -5. ";
        QTest::newRow("distance in space")
            << FormId::Form4 << QStringList{"Text1", "1", "Text2", "2", "Text3", "0",
                                            "Text4", "4", "Text6", "6", "Text7", "12"}
            << "Text7"
            << "Distance. x1: 1; y1: 2; z1: 0; x2: 4; y2: 6; z2: 12. ";
        QTest::newRow("midpoint")
            << FormId::Form9 << QStringList{"Text1", "1", "Text2", "2", "Text3", "3", "Text4", "4"}
            << "Text4"
            << "Midpoint Formulas. Endpoint (a): 1; Endpoint (b): 2; Endpoint (c): 3; "
               "Endpoint (d): 4. ";
    }
    void theInputsAreListedInTheWindowsBoxOrder() {
        QFETCH(FormId, window);
        QFETCH(QStringList, typed);
        QFETCH(QString, enterIn);
        QFETCH(QString, spoken);
        ui::Form& form = windowtest::open(*program, window);
        // The list is taken two strings at a time, box name and then text. The bound i + 1 < size
        // passes over a last name that has no text.
        for (qsizetype i = 0; i + 1 < typed.size(); i += 2) {
            auto* box = control<QLineEdit>(form, typed[i]);
            QVERIFY(box);
            QTest::mouseClick(box, Qt::LeftButton);
            windowtest::type(box, typed[i + 1]);
        }
        // Enter is pressed once, after all the boxes are filled, which is why exactly one entry is
        // expected below.
        QTest::keyClick(control<QLineEdit>(form, enterIn), Qt::Key_Return);
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(entryList());
        const QStringList entries = spokenEntries();
        QCOMPARE(entries.size(), 1);
        // Only the start of the entry is compared. As `spoken` ends with the period after the last
        // input, an extra input at the end would fail here too.
        QVERIFY2(entries.front().startsWith(spoken), qPrintable(entries.front()));
        // The same order in the text and HTML forms of the worksheet.
        clickButton("CopyAll");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // For "Distance. x1: -2; y1: 3; x2: 4; y2: -5. " the part between the first and second ".
        // " is the list of inputs. Cut at the semicolons, its first piece is "x1: -2" and its last
        // " y2: -5", hence the trimming below.
        const QString firstRead = spoken.section(QStringLiteral(". "), 1, 1).section(u';', 0, 0);
        const QString lastRead = spoken.section(QStringLiteral(". "), 1, 1).section(u';', -1);
        for (const QString& form : {copied->text(), copied->html()}) {
            QVERIFY2(form.contains(firstRead.trimmed()), qPrintable(form));
            // If the last input were missing, indexOf would give -1 for it and the comparison
            // would fail as well, so its presence needs no check of its own.
            QVERIFY2(form.indexOf(firstRead.trimmed()) < form.indexOf(lastRead.trimmed()),
                     qPrintable(form));
        }
    }

    void copyAllPutsTextAndHtmlOnTheClipboard() {
        pythagoreanWith("6", "8");
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(worksheetWindow());
        // The clipboard is emptied first, so what is read afterwards can only come from the
        // button.
        QGuiApplication::clipboard()->clear();
        clickButton("CopyAll");
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QVERIFY(copied->hasText());
        QVERIFY(copied->hasHtml());
        // The title stands at the margin, the other lines are indented by two spaces, and the text
        // ends with a line break. The numbers: 36 + 64 = 100, whose root is 10; the area 6 × 8 ÷ 2
        // and the perimeter 6 + 8 + 10 are both 24.
        QCOMPARE(copied->text(), "Pythagorean Theorem\n  One Leg: 6; Other Leg: 8\n"
                                 "  c = √(a² + b²) = √(6² + 8²) = √100 = 10\n"
                                 "  A = a·b ÷ 2 = 6 × 8 ÷ 2 = 24\n"
                                 "  P = a + b + c = 6 + 8 + 10 = 24\n"
                                 "  α = tan⁻¹(a ÷ b) = tan⁻¹(6 ÷ 8) = 36.869897645844°\n"
                                 "  β = tan⁻¹(b ÷ a) = tan⁻¹(8 ÷ 6) = 53.130102354156°\n");
        QVERIFY(copied->html().contains("<h2>Pythagorean Theorem</h2>"));
        QVERIFY(copied->html().contains("c = √(a² + b²) = √(6² + 8²) = √100 = 10"));
        // With the figure of the triangle, drawn from the window's numbers.
        QVERIFY(copied->html().contains("<img src=\"data:image/svg+xml;base64,"));
    }

    // Save As "report" with the text filter writes report.txt: when that file is there, the
    // question comes, as it does for "report.txt" typed in full; No leaves the file as it was.
    void saveAsAsksBeforeReplacingTheFileItNames_data() {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("replaced");
        QTest::newRow("No") << QMessageBox::No << false;
        QTest::newRow("Yes") << QMessageBox::Yes << true;
    }
    void saveAsAsksBeforeReplacingTheFileItNames() {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, replaced);
        const QTemporaryDir folder;
        const QString path = folder.filePath("report.txt");
        {
            // The inner block closes the file, so its text is on disk before the program comes to
            // the same path.
            QFile old(path);
            QVERIFY(old.open(QIODevice::WriteOnly));
            old.write("last week's report");
        }
        pythagoreanWith("6", "8");
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(worksheetWindow());
        const windowtest::MessageBoxSeen asked = windowtest::saveAnswering(
            folder.filePath("report"), answer, [&] { clickButton("SaveAs"); });
        QVERIFY2(windowtest::askedToReplace(asked, path), qPrintable(asked.text));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        // Both comparisons are needed. After No the file must hold the old text exactly, and after
        // Yes it must hold the new computation and no longer equal the old text.
        QCOMPARE(text.contains("c = √(a² + b²) = √(6² + 8²) = √100 = 10"), replaced);
        QCOMPARE(text == "last week's report", !replaced);
    }

    void ctrlCCopiesTheSelectedEntries() {
        pythagoreanWith("3", "4");
        pythagoreanWith("6", "8");
        pressF3(QApplication::focusWidget());
        pressF3(QApplication::focusWidget());
        QTRY_COMPARE(QApplication::activeWindow(), worksheetWindow());
        // Row 1 is the 6 and 8 triangle. The exact text below shows that the 3 and 4 triangle,
        // which is not selected, is left out.
        selectEntry(1);
        QGuiApplication::clipboard()->clear();
        QTest::keyClick(entryList(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QGuiApplication::clipboard()->mimeData();
        QCOMPARE(copied->text(), "Pythagorean Theorem\n  One Leg: 6; Other Leg: 8\n"
                                 "  c = √(a² + b²) = √(6² + 8²) = √100 = 10\n"
                                 "  A = a·b ÷ 2 = 6 × 8 ÷ 2 = 24\n"
                                 "  P = a + b + c = 6 + 8 + 10 = 24\n"
                                 "  α = tan⁻¹(a ÷ b) = tan⁻¹(6 ÷ 8) = 36.869897645844°\n"
                                 "  β = tan⁻¹(b ÷ a) = tan⁻¹(8 ÷ 6) = 53.130102354156°\n");
        QVERIFY(copied->hasHtml());
    }

    void enteringTheListSelectsTheNewestAndEveryCommandSaysWhatItDid() {
        pythagoreanWith("3", "4");
        pythagoreanWith("6", "8");
        // The listener is set up before the worksheet opens, so the announcements checked further
        // down include anything said on opening.
        windowtest::ScreenReader reader;
        pressF3(QApplication::focusWidget());
        QTRY_COMPARE(spokenEntries().size(), 2);
        // The entries as the list reads them, one by one.
        const QString first = spokenEntries()[0];
        // Both texts are kept now, because the announcements are compared with them after the
        // first entry has been deleted.
        const QString second = spokenEntries()[1];
        QVERIFY(first.contains("One Leg: 3; Other Leg: 4."));
        pressF3(QApplication::focusWidget());
        QTRY_COMPARE(QApplication::activeWindow(), worksheetWindow());
        QCOMPARE(windowtest::focusName(), "Entries");
        // The comparison is with the whole list: opening the worksheet said nothing, and entering
        // the list says one thing, the newest entry with its place.
        QTRY_COMPARE(reader.announced, QStringList{second + ", 2 of 2"});
        // The entry is selected: the commands act on it at once.
        for (const char* command : {"Copy", "Delete"})
            QVERIFY2(worksheetWindow()->findChild<QPushButton*>(command)->isEnabled(), command);

        // The entry the student moves to stays chosen when the keyboard comes back to the list.
        QTest::keyClick(entryList(), Qt::Key_Up);
        QTest::keyClick(entryList(), Qt::Key_Tab);
        QVERIFY(windowtest::focusName() != "Entries");
        // Moving up and tabbing away may have been announced too. Dropping that leaves only what
        // coming back to the list says.
        reader.announced.clear();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        QCOMPARE(windowtest::focusName(), "Entries");
        QTRY_COMPARE(reader.announced, QStringList{first + ", 1 of 2"});

        // The order of these commands matters, since each works on what the one before left. The
        // first entry is copied, then deleted, which leaves the second as "1 of 1", and Ctrl+Z
        // brings it back.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
            QString said;
        } commands[] = {
            {Qt::Key_C, Qt::ControlModifier, "Copied: " + first},
            {Qt::Key_Delete, Qt::NoModifier, "Deleted: " + first + ". " + second + ", 1 of 1"},
            {Qt::Key_Z, Qt::ControlModifier, "Brought back: " + first},
        };
        for (const auto& command : commands) {
            reader.announced.clear();
            QTest::keyClick(entryList(), command.key, command.modifiers);
            // There is no retry here: each command has to be announced by the time its key has
            // been handled.
            QCOMPARE(reader.announced, QStringList{command.said});
        }
        // The entry brought back takes its old place in front, not the end of the list.
        QCOMPARE(spokenEntries(), QStringList({first, second}));
        reader.announced.clear();
        clickButton("CopyAll");
        clickButton("Clear");
        QCOMPARE(reader.announced,
                 QStringList({"Copied the whole worksheet",
                              "Worksheet cleared. Undo brings the entries back."}));
    }

    void saveAsSaysTheFileAndItsFolder() {
        pythagoreanWith("3", "4");
        pressF3(QApplication::focusWidget());
        pressF3(QApplication::focusWidget());
        QTRY_COMPARE(QApplication::activeWindow(), worksheetWindow());
        QTemporaryDir folder;
        const QString file = QDir(folder.path()).filePath("homework.txt");
        windowtest::ScreenReader reader;
        // The file dialog is answered as a user does, once it is up.
        QTimer answer;
        // The timer repeats until Qt's own file dialog is up, whose name field is called
        // "fileNameEdit". It is stopped before Return so that the dialog is answered once.
        QObject::connect(&answer, &QTimer::timeout, [&answer, file] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            auto* name = dialog ? dialog->findChild<QLineEdit*>("fileNameEdit") : nullptr;
            if (!name)
                return;
            answer.stop();
            name->setText(file);
            QTest::keyClick(name, Qt::Key_Return);
        });
        answer.start(20);
        // The dialog runs inside this key press, so the timer has to be started before it, and the
        // file can be looked for as soon as the call returns.
        QTest::keyClick(entryList(), Qt::Key_S, Qt::ControlModifier);
        QVERIFY(QFile::exists(file));
        // Said once the worksheet is the active window again, the dialog gone.
        QApplication::setActiveWindow(worksheetWindow());
        // The announcement names the folder by its last part, not by its whole path.
        QTRY_VERIFY2(
            reader.announced.contains("Saved homework.txt in " + QDir(folder.path()).dirName()),
            qPrintable(reader.announced.join(u'|')));
    }

    void theLadderOnTheCalculatorAndUseResult() {
        ui::Form& calculator = windowtest::open(*program, FormId::Calculator);
        // A leg from the hypotenuse: √(5² − 1.4²), with Q for Square and @ for Square Root.
        typeKeys(calculator, "5q-1.4q=@");
        // 25 − 1.96 = 23.04, whose square root is 4.8.
        QCOMPARE(readout(calculator), "4.8");
        // Escape sets the display back to "0." but leaves the tape: the four lines stay and the
        // clearing itself becomes the fifth.
        QTest::keyClick(calculator.window()->focusWidget(), Qt::Key_Escape);
        QCOMPARE(readout(calculator), "0.");
        pressF3(calculator.window()->focusWidget());
        QTRY_VERIFY(entryList());
        QCOMPARE(spokenEntries(), QStringList({"Calculator: 5² = 25", "Calculator: 1.4² = 1.96",
                                               "Calculator: 25 − 1.96 = 23.04",
                                               "Calculator: √23.04 = 4.8", "Calculator cleared"}));
        // Row 3, counted from 0, is the square root line. The last row, "Calculator cleared",
        // holds no result to use.
        selectEntry(3);
        windowtest::ScreenReader reader;
        clickButton("UseResult");
        QCOMPARE(readout(calculator), "4.8");
        // The calculator, active again, says what its display now shows.
        QTRY_COMPARE(reader.announced, QStringList{"4.8"});
        // As a typed entry: the next operator takes it.
        typeKeys(calculator, "+1=");
        // 4.8 + 1 = 5.8 shows that the number counts as an operand and is not merely shown on the
        // display.
        QCOMPARE(readout(calculator), "5.8");
    }

    // The student writes the header once, chooses two decimal places, and gives the circle a
    // task and an answer, all by keyboard: the list reads them with the entry, the answer rounded
    // after its exact value, and the file keeps them.
    void headerRoundingAndNotesByKeyboard() {
        ui::Form& circle = windowtest::open(*program, FormId::Form18);
        windowtest::typeAndEnter(control<QLineEdit>(circle, "Text1"), "3.5");
        // The area is taken from the box instead of being written out here, so the test does not
        // depend on how many digits the box shows.
        const QString exact = control<QLineEdit>(circle, "Text2")->text();
        pressF3(QApplication::focusWidget());
        pressF3(QApplication::focusWidget());
        QTRY_COMPARE(QApplication::activeWindow(), worksheetWindow());

        auto answered = answerDialog("HeaderDialog", [](QWidget* dialog) {
            typeThen(dialog, "Ada Lovelace", Qt::Key_Tab);
            typeThen(dialog, "9b", Qt::Key_Tab);
            typeThen(dialog, "Homework 3", Qt::Key_Tab);
            // Round answers: "To decimal places", then two places.
            typeThen(dialog, "", Qt::Key_Down);
            // Tab leads on to the number of places, and Ctrl+A selects what is there so that the 2
            // replaces it.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::ControlModifier);
            typeThen(dialog, "2", Qt::Key_Return);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(*answered);
        // The flag says that the keys were sent, which can be a moment before the dialog closes,
        // so the test waits for the dialog to go as well.
        QTRY_VERIFY(!QApplication::activeModalWidget());
        const QString roundedArea = exact + " ≈ 38.48";
        // value(0) gives an empty string when there are no entries, so the check then fails with
        // its message where an index would go out of range.
        QVERIFY2(spokenEntries().value(0).contains(roundedArea),
                 qPrintable(spokenEntries().join(u'|')));
        // The box keeps every digit.
        QCOMPARE(control<QLineEdit>(circle, "Text2")->text(), exact);

        // Back in the worksheet, as the window manager makes it once the dialog is gone.
        QApplication::setActiveWindow(worksheetWindow());
        // Notes works on a selected entry. End selects the last one, and the button is enabled
        // after that.
        QTest::keyClick(entryList(), Qt::Key_End);
        QVERIFY(worksheetWindow()->findChild<QPushButton*>("Notes")->isEnabled());
        windowtest::ScreenReader reader;
        answered = answerDialog("NotesDialog", [](QWidget* dialog) {
            typeThen(dialog, "3. Find the area of a circle of radius 3.5 cm.", Qt::Key_Tab);
            typeThen(dialog, "The area is 38.48 cm².", Qt::Key_Return);
        });
        QTest::keyClick(entryList(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(*answered);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QApplication::setActiveWindow(worksheetWindow());
        const QString spoken = spokenEntries().value(0);
        // The task is read before the entry's title and the answer after everything else. Both end
        // with a period of their own and no second one is added.
        QVERIFY2(spoken.startsWith(
                     "3. Find the area of a circle of radius 3.5 cm. Two-Dimensional Figures. "),
                 qPrintable(spoken));
        QVERIFY2(spoken.endsWith(". The area is 38.48 cm²."), qPrintable(spoken));
        QTRY_VERIFY2(reader.announced.join(u'|').contains("The area is 38.48 cm²., 1 of 1"),
                     qPrintable(reader.announced.join(u'|')));

        // Emptied, the notes are gone.
        answered = answerDialog("NotesDialog", [](QWidget* dialog) {
            // Selecting everything and pressing Delete empties the task, and the same is then done
            // for the answer after Tab.
            QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::ControlModifier);
            typeThen(dialog, "", Qt::Key_Delete);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::ControlModifier);
            typeThen(dialog, "", Qt::Key_Delete);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Return);
        });
        QTest::keyClick(entryList(), Qt::Key_N, Qt::AltModifier);
        QTRY_VERIFY(*answered);
        QTRY_VERIFY(!QApplication::activeModalWidget());
        QVERIFY2(spokenEntries().value(0).startsWith("Two-Dimensional Figures. "),
                 qPrintable(spokenEntries().join(u'|')));

        // The header and the rounding are there again after a restart.
        program.reset();
        program = std::make_unique<ui::Program>(windowList, companionList);
        windowtest::open(*program, FormId::Form1);
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(entryList());
        QVERIFY(spokenEntries().value(0).contains(roundedArea));
        pressF3(QApplication::focusWidget());
        QTRY_COMPARE(QApplication::activeWindow(), worksheetWindow());
        QString name;
        // `name` is captured by reference, so it has to outlive the wait below. Escape leaves the
        // dialog without changing the header.
        answered = answerDialog("HeaderDialog", [&name](QWidget* dialog) {
            name = qobject_cast<QLineEdit*>(dialog->focusWidget())->text();
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        });
        QTest::mouseClick(worksheetWindow()->findChild<QPushButton*>("Header"), Qt::LeftButton);
        QTRY_VERIFY(*answered);
        QCOMPARE(name, "Ada Lovelace");
    }

    // The figure open beside takes the rounding chosen on the worksheet at once, and keeps it for
    // the next computation; the box keeps every digit.
    void theFigureShowsTheAnswersRounded() {
        ui::Form& circle = windowtest::open(*program, FormId::Form18);
        windowtest::typeAndEnter(control<QLineEdit>(circle, "Text1"), "3.5");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        const auto described = [] {
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->objectName() == QStringLiteral("Figure") && top->isVisible())
                    if (auto* drawing = top->findChild<QWidget*>(QStringLiteral("Drawing")))
                        return drawing->accessibleDescription();
            return QStringLiteral("(no figure)");
        };
        QTRY_VERIFY2(described().contains("A = 38.484510575"), qPrintable(described()));
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(entryList());
        // Into the worksheet, as the window manager makes it when the student clicks it.
        QApplication::setActiveWindow(worksheetWindow());
        entryList()->setFocus(Qt::MouseFocusReason);
        auto answered = answerDialog("HeaderDialog", [](QWidget* dialog) {
            // Three Tabs pass the text fields without typing into them and reach the choice of
            // rounding.
            for (int field = 0; field < 3; field++)
                QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            typeThen(dialog, "", Qt::Key_Down); // to decimal places
            QTest::keyClick(dialog->focusWidget(), Qt::Key_Tab);
            QTest::keyClick(dialog->focusWidget(), Qt::Key_A, Qt::ControlModifier);
            typeThen(dialog, "2", Qt::Key_Return);
        });
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_H, Qt::AltModifier);
        QTRY_VERIFY(*answered);
        // The " and" after the number matters: "38.48" alone would also match the unrounded
        // 38.484510575.
        QTRY_VERIFY2(described().contains("area A = 38.48 and"), qPrintable(described()));
        QLineEdit* radius = control<QLineEdit>(circle, "Text1");
        radius->setFocus(Qt::MouseFocusReason);
        radius->selectAll();
        // With radius 2 the area is 4π, about 12.5663708, so the figure shows 12.57 while the box
        // keeps the longer number.
        windowtest::typeAndEnter(radius, "2");
        QTRY_VERIFY2(described().contains("area A = 12.57 and"), qPrintable(described()));
        QCOMPARE(control<QLineEdit>(circle, "Text2")->text(), "12.5663708");
    }

    void clearIsUndoneUntilTheWindowCloses() {
        pythagoreanWith("3", "4");
        pythagoreanWith("5", "12");
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(entryList());
        clickButton("Clear");
        QCOMPARE(spokenEntries(), QStringList());
        clickButton("Undo");
        QCOMPARE(spokenEntries().size(), 2);
        // Row 0 is the 3 and 4 triangle, so the 5 and 12 one must be left.
        selectEntry(0);
        clickButton("Delete");
        QCOMPARE(spokenEntries().size(), 1);
        QVERIFY2(spokenEntries()[0].contains("√(5² + 12²)"),
                 qPrintable(spokenEntries().join(u'|')));
        worksheetWindow()->close();
        QTRY_VERIFY(!worksheetWindow());
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(worksheetWindow());
        // Closing the window ends the chance to undo but not the deletion: one entry is still
        // there when it opens again.
        QVERIFY(!worksheetWindow()->findChild<QPushButton*>("Undo")->isEnabled());
        QCOMPARE(spokenEntries().size(), 1);
    }

    void worksheetSurvivesARestart() {
        // The worksheet is not opened before the restart, so this also shows that entries are kept
        // without its window ever having been up.
        pythagoreanWith("8", "15");
        program.reset();
        QVERIFY(!worksheetWindow());
        program = std::make_unique<ui::Program>(windowList, companionList);
        windowtest::open(*program, FormId::Form1);
        pressF3(QApplication::focusWidget());
        QTRY_VERIFY(entryList());
        // 64 + 225 = 289, whose root is 17. The area is 8 × 15 ÷ 2 = 60 and the perimeter 8 + 15 +
        // 17 = 40.
        QCOMPARE(spokenEntries(), QStringList({"Pythagorean Theorem. One Leg: 8; Other Leg: 15. "
                                               "c = √(a² + b²) = √(8² + 15²) = √289 = 17. "
                                               "A = a·b ÷ 2 = 8 × 15 ÷ 2 = 60. "
                                               "P = a + b + c = 8 + 15 + 17 = 40. "
                                               "α = tan⁻¹(a ÷ b) = tan⁻¹(8 ÷ 15) = "
                                               "28.072486935853°. "
                                               "β = tan⁻¹(b ÷ a) = tan⁻¹(15 ÷ 8) = "
                                               "61.927513064147°"}));
    }

    void unreadableFileIsMovedAsideWithOneMessage() {
        const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
        QVERIFY(QDir().mkpath(folder));
        QFile damaged(QDir(folder).filePath("worksheet.json"));
        QVERIFY(damaged.open(QIODevice::WriteOnly));
        // The JSON breaks off in the middle of a key, so it cannot be parsed. It has to be in
        // place before the first computation, during which the message is expected.
        damaged.write("{\"format\": \"Mensuratrix worksheet\", \"version\": 1, \"entr");
        damaged.close();
        const auto told = windowtest::answerMessageBox([&] {
            pythagoreanWith("3", "4");
            // The wait is inside the helper's call, so a message that comes shortly after the
            // computation is still caught and answered.
            QTest::qWait(100);
        });
        QVERIFY(told.shown);
        QCOMPARE(told.title, "Worksheet");
        QVERIFY2(told.text.contains("moved aside"), qPrintable(told.text));
        // A second computation must bring no message. The same wait is allowed, so that a late one
        // would be noticed.
        const auto again = windowtest::answerMessageBox([&] {
            pythagoreanWith("6", "8");
            QTest::qWait(100);
        });
        QVERIFY(!again.shown);
        QCOMPARE(QDir(folder).entryList({"worksheet-unreadable-*.json"}).size(), 1);
        pressF3(QApplication::focusWidget());
        // Both triangles are there: the one computed while the file was being moved aside was not
        // lost.
        QTRY_COMPARE(spokenEntries().size(), 2);
    }

protected:
    // Every test begins without a worksheet file.
    void setUp() override {
        windowtest::MainMenuTest::setUp();
        // The whole data folder goes, moved-aside files included, so the count of exactly one such
        // file in the test above holds on repeated runs.
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
    }
};

// The class with Q_OBJECT is defined in a source file and not in a header, so the generated moc
// code has to be included after it.
QTEST_MAIN(TestWorksheetWindow)
#include "test_worksheet_window.moc"
