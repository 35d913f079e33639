// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Message boxes on the real program, as an assistive tool (a screen reader, an automation tool)
// meets them: its Press action on a window's button while a box is open is refused like a mouse
// click; and whatever still ends a window while its box is open (a press made a moment before the
// box came up, the close box, Exit, the last window closing) closes the box first, lets the
// handler that showed it return, and frees nothing twice.

#include "app/windowlist.h"
#include "programtest.h"
#include "ui/appearance.h"
#include "windowtest.h"

#include <functional>
#include <QAbstractButton>
#include <QAccessible>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QKeySequence>
#include <QLineEdit>
#include <QPointer>
#include <QProcess>
#include <QSignalSpy>
#include <QTimer>

using ui::FormId;
using windowtest::control;

namespace {

// The command line of this test program run as the whole program would be (see main below).
constexpr char exitScenario[] = "--exit-while-a-box-is-open";

// The action an assistive tool sends to press a button.
void pressByAssistiveTool(QWidget* button) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
    if (!accessible || !accessible->actionInterface())
        qFatal("%s has no accessible actions", qPrintable(button->objectName()));
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

// The button that closes a window: Close, or the main menu's Exit.
QString closingButtonOf(FormId id) {
    switch (id) {
    case FormId::Form2:
        return QStringLiteral("Command2");
    case FormId::frmNumber:
        return QStringLiteral("cmdClose");
    default:
        return QStringLiteral("Command1");
    }
}

// Makes the window show a message box, as a user would: 5 / 0 = in the calculator, Enter with an
// empty Other Leg, a number too large for hexadecimal in the number system window. Returns when
// the box is gone and the handler that showed it has returned.
void causeMessageBox(ui::Program& program, FormId id) {
    ui::Form& form = *program.form(id);
    switch (id) {
    case FormId::Calculator:
        for (const char* key : {"Number(5)", "Operator(0)", "Number(0)", "Operator(4)"})
            windowtest::click(form, key);
        break;
    case FormId::Form2:
        windowtest::type(control(form, "Text1"), "3");
        windowtest::click(form, "Text2");
        QTest::keyClick(control(form, "Text2"), Qt::Key_Return);
        break;
    case FormId::frmNumber:
        windowtest::type(control(form, "txtNumber"), "2147483648");
        windowtest::click(form, "optHexButton");
        break;
    default:
        QFAIL("this window shows no message box");
    }
}

QString messageOf(FormId id) {
    switch (id) {
    case FormId::Calculator:
        return QStringLiteral("Can't divide by zero");
    case FormId::Form2:
        return QStringLiteral("Type a number in the Other Leg box.");
    default:
        return QStringLiteral("Only whole numbers from -2147483648 to 2147483647 can be shown in "
                              "hexadecimal. The number stays as it is.");
    }
}

// What happened to the message box that an action brought up.
struct BoxLife {
    QString text;              // what it said; empty if none came
    bool closedByTest = false; // still open after the wait: the test closed it with OK
};

// Runs `cause`; once its message box shows, runs `whileOpen` and then waits up to `wait` ms
// (events flowing) for the box to close. A box still open then is answered with OK.
BoxLife watchBox(const std::function<void()>& cause, const std::function<void()>& whileOpen,
                 int wait) {
    BoxLife life;
    QPointer<QMessageBox> box;
    QElapsedTimer open;
    QTimer watcher;
    watcher.setInterval(5);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (!box) {
            box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            life.text = box->text();
            open.start();
            whileOpen();
        } else if (box->isVisible() && open.elapsed() > wait) {
            life.closedByTest = true;
            box->button(QMessageBox::Ok)->click();
            if (box && box->isVisible()) // its button may no longer answer
                box->done(QMessageBox::Ok);
        }
    });
    watcher.start();
    cause();
    watcher.stop();
    return life;
}

// No message box is left, shown or hidden, once the deferred deletions have run.
bool noMessageBoxLeft() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (qobject_cast<QMessageBox*>(top))
            return false;
    return true;
}

} // namespace

class TestModalBoxes : public windowtest::MainMenuTest {
    Q_OBJECT

    // Longer than the moment a pressed button takes to click.
    static constexpr int pressLands = 400;

    ui::Form& button(FormId id, QWidget*& closing) {
        ui::Form& form = windowtest::open(*program, id);
        closing = control(form, closingButtonOf(id));
        return form;
    }

private slots:
    // The desktops' decorations cut a title that does not fit: weston's and Qt's own on Wayland
    // centre it on the whole bar in a 14-pixel sans serif (bold for weston) and cut it where
    // their three buttons begin, 75 pixels before the right edge.
    void boxIsAsWideAsItsTitleNeeds_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QString>("title");
        QTest::newRow("calculator: division by zero") << FormId::Calculator << "Calculator";
        QTest::newRow("Pythagorean window: no number") << FormId::Form2 << "Pythagorean Theorem";
        QTest::newRow("number system window: too large for hexadecimal")
            << FormId::frmNumber << "Number System";
    }
    void boxIsAsWideAsItsTitleNeeds() {
        QFETCH(FormId, id);
        QFETCH(QString, title);
        windowtest::open(*program, id);
        const windowtest::MessageBoxSeen seen =
            windowtest::answerMessageBox([&] { causeMessageBox(*program, id); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.title, title);
        QFont titleFont(QStringLiteral("Sans Serif"));
        titleFont.setBold(true);
        titleFont.setPixelSize(14);
        const int buttons = 75;
        const int needed = QFontMetrics(titleFont).horizontalAdvance(title) + 2 * buttons;
        QVERIFY2(
            seen.width >= needed,
            qPrintable(QStringLiteral("%1 pixels wide, %2 needed").arg(seen.width).arg(needed)));
    }

    // Rows: the window whose box is open, and the window whose closing button the tool presses.
    void pressOnAWindowUnderABoxIsRefused_data() {
        QTest::addColumn<FormId>("boxOf");
        QTest::addColumn<FormId>("pressed");
        QTest::newRow("Close of the calculator") << FormId::Calculator << FormId::Calculator;
        QTest::newRow("Close of the Pythagorean window") << FormId::Form2 << FormId::Form2;
        QTest::newRow("Close of the number system window")
            << FormId::frmNumber << FormId::frmNumber;
        QTest::newRow("Exit of the main menu") << FormId::Calculator << FormId::Form1;
        QTest::newRow("Close of another window") << FormId::Form2 << FormId::Calculator;
    }
    void pressOnAWindowUnderABoxIsRefused() {
        QFETCH(FormId, boxOf);
        QFETCH(FormId, pressed);
        QWidget* closing = nullptr;
        button(pressed, closing);
        ui::Form& form = windowtest::open(*program, boxOf);
        const BoxLife life = watchBox([&] { causeMessageBox(*program, boxOf); },
                                      [&] { pressByAssistiveTool(closing); }, pressLands);
        QCOMPARE(life.text, messageOf(boxOf));
        QVERIFY2(life.closedByTest, "the box closed without being answered");
        QVERIFY(!program->hasEnded());
        QVERIFY(program->isLoaded(pressed));
        QVERIFY(program->form(pressed)->window()->isVisible());
        QVERIFY(form.isLoaded());
        QVERIFY(noMessageBoxLeft());
        // Once the box is answered the same press goes through.
        pressByAssistiveTool(control(*program->form(pressed), closingButtonOf(pressed)));
        QTRY_VERIFY(!program->isLoaded(pressed));
    }

    void toggleOfAnOptionButtonUnderABoxIsRefused() {
        ui::Form& numbers = windowtest::open(*program, FormId::frmNumber);
        auto* hexadecimal = control<QAbstractButton>(numbers, "optHexButton");
        windowtest::open(*program, FormId::Calculator);
        const BoxLife life =
            watchBox([&] { causeMessageBox(*program, FormId::Calculator); },
                     [&] {
                         QAccessible::queryAccessibleInterface(hexadecimal)
                             ->actionInterface()
                             ->doAction(QAccessibleActionInterface::toggleAction());
                     },
                     pressLands);
        QVERIFY(life.closedByTest);
        QVERIFY(!hexadecimal->isChecked());
        QVERIFY(control<QAbstractButton>(numbers, "optDecButton")->isChecked());
    }

    // An assistive tool reads the buttons as it reads any button of the toolkit.
    void buttonsReadAsButtons_data() {
        QTest::addColumn<FormId>("window");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("accessKey");
        QTest::addColumn<bool>("checked");
        const QString press = QAccessibleActionInterface::pressAction();
        const QString toggle = QAccessibleActionInterface::toggleAction();
        QTest::newRow("key named apart from its caption")
            << FormId::Calculator << "Operator(2)" << int(QAccessible::Button) << "Multiply"
            << press << "" << false;
        QTest::newRow("button named by its caption")
            << FormId::Form2 << "Command2" << int(QAccessible::Button) << "Close" << press << ""
            << false;
        QTest::newRow("selected option button with an access key")
            << FormId::frmNumber << "optDecButton" << int(QAccessible::RadioButton) << "Use decimal"
            << toggle << QKeySequence("Alt+D").toString(QKeySequence::NativeText) << true;
        QTest::newRow("option button not selected")
            << FormId::frmNumber << "optOctButton" << int(QAccessible::RadioButton) << "Use octal"
            << toggle << QKeySequence("Alt+O").toString(QKeySequence::NativeText) << false;
    }
    void buttonsReadAsButtons() {
        QFETCH(FormId, window);
        QFETCH(QString, button);
        QFETCH(int, role);
        QFETCH(QString, name);
        QFETCH(QString, action);
        QFETCH(QString, accessKey);
        QFETCH(bool, checked);
        ui::Form& form = windowtest::open(*program, window);
        QAccessibleInterface* read = QAccessible::queryAccessibleInterface(control(form, button));
        QCOMPARE(int(read->role()), role);
        QCOMPARE(read->text(QAccessible::Name), name);
        QCOMPARE(read->text(QAccessible::Accelerator), accessKey);
        QCOMPARE(read->actionInterface()->actionNames().value(0), action);
        QCOMPARE(bool(read->state().checked), checked);
        QCOMPARE(bool(read->state().checkable), role == int(QAccessible::RadioButton));
        QVERIFY(read->state().focusable);
    }

    // Rows: the window whose box is open; how the window ends while it is open: a press of its
    // Close made a moment before the box came up, which clicks while the box is open, or its close
    // box.
    void windowThatEndsWhileItsBoxIsOpenClosesTheBoxFirst_data() {
        QTest::addColumn<FormId>("boxOf");
        QTest::addColumn<bool>("byCloseBox");
        for (const auto& [id, name] : {std::pair{FormId::Calculator, "calculator"},
                                       std::pair{FormId::Form2, "Pythagorean window"},
                                       std::pair{FormId::frmNumber, "number system window"}}) {
            QTest::addRow("%s, Close pressed just before", name) << id << false;
            QTest::addRow("%s, close box", name) << id << true;
        }
    }
    void windowThatEndsWhileItsBoxIsOpenClosesTheBoxFirst() {
        QFETCH(FormId, boxOf);
        QFETCH(bool, byCloseBox);
        QWidget* closing = nullptr;
        ui::Form& form = button(boxOf, closing);
        QPointer<QWidget> window = form.window();
        bool returned = false;
        const BoxLife life = watchBox(
            [&] {
                if (!byCloseBox)
                    pressByAssistiveTool(closing);
                causeMessageBox(*program, boxOf);
                returned = true;
            },
            [&] {
                if (byCloseBox)
                    window->close();
            },
            pressLands);
        QVERIFY(returned);
        QCOMPARE(life.text, messageOf(boxOf));
        QVERIFY2(!life.closedByTest, "the box stayed open after its window closed");
        QVERIFY(!form.isLoaded());
        QVERIFY(!program->hasEnded());
        QVERIFY(noMessageBoxLeft());
        QVERIFY(!window);
        // The window opens again as new.
        windowtest::open(*program, boxOf);
        QVERIFY(form.window()->isVisible());
    }

    void exitWhileABoxIsOpenClosesTheBoxAndEnds() {
        windowtest::open(*program, FormId::Calculator);
        QSignalSpy finished(program.get(), &ui::Program::finished);
        const BoxLife life = watchBox(
            [&] {
                pressByAssistiveTool(control(*menu, "Command1"));
                causeMessageBox(*program, FormId::Calculator);
            },
            [] {}, pressLands);
        QCOMPARE(life.text, messageOf(FormId::Calculator));
        QVERIFY2(!life.closedByTest, "the box stayed open after Exit");
        QCOMPARE(finished.count(), 1);
        QVERIFY(program->hasEnded());
        QVERIFY(noMessageBoxLeft());
        QCOMPARE(windowtest::visibleWindows(), 0);
    }

    void lastWindowClosingWhileItsBoxIsOpenEndsTheProgram() {
        QWidget* closing = nullptr;
        button(FormId::Calculator, closing);
        menu->window()->close();
        QSignalSpy finished(program.get(), &ui::Program::finished);
        const BoxLife life = watchBox(
            [&] {
                pressByAssistiveTool(closing);
                causeMessageBox(*program, FormId::Calculator);
            },
            [] {}, pressLands);
        QVERIFY2(!life.text.isEmpty() && !life.closedByTest, "the box stayed open");
        QTRY_COMPARE(finished.count(), 1);
        QVERIFY(noMessageBoxLeft());
    }

    // The whole program, started as from its menu, ends with status 0 and says nothing when Exit
    // comes while a box is open.
    void exitWhileABoxIsOpenEndsTheProgramWithStatusZero() {
        QProcess run;
        run.start(QCoreApplication::applicationFilePath(), {exitScenario});
        QVERIFY(run.waitForFinished(60000));
        const QByteArray said = run.readAllStandardError();
        QVERIFY2(run.exitStatus() == QProcess::NormalExit, said.constData());
        QVERIFY2(run.exitCode() == 0, said.constData());
        QVERIFY2(!said.contains("Sanitizer") && !said.contains("runtime error"), said.constData());
    }
};

// As main() of the program: the main menu under the event loop, which quits when the program
// finishes. Exit is pressed, and before it clicks the calculator shows a box.
int runExitScenario(QApplication& app) {
    ui::prepareApplication(app);
    ui::Program program(windowList, companionList);
    QObject::connect(&program, &ui::Program::finished, &app, &QCoreApplication::quit);
    program.show(FormId::Form1);
    QTimer::singleShot(0, &app, [&] {
        windowtest::open(program, FormId::Calculator);
        pressByAssistiveTool(control(*program.form(FormId::Form1), "Command1"));
        causeMessageBox(program, FormId::Calculator);
    });
    // The program has not ended by itself: a status that says so.
    QTimer::singleShot(20000, &app, [] { QCoreApplication::exit(3); });
    return QApplication::exec();
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc == 2 && qstrcmp(argv[1], exitScenario) == 0)
        return runExitScenario(app);
    TestModalBoxes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "test_modal_boxes.moc"
