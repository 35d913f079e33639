// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// A tour of the real program, preloaded into it by tests/screen/tour.sh (LD_PRELOAD); it is built
// for the tests only and never installed, so the program itself carries no test mode. Once the
// event loop runs, it opens every window from its button, as a user would (the buttons each
// window's table gives, asked of the program's windows), and after each one
// is shown (as the toolkit sees it) it says so on stdout and waits for a line on stdin: meanwhile
// the runner asks the X server or the compositor whether the window is really on screen. Then it
// shows an open window once more, and ends the program with the main menu's "Exit".
//
// Lines written: "window <name> <width>x<height> <caption>" for a window just opened, with its
// client size in pixels; "again <name> <width>x<height> <caption>" for an open window shown
// again; "exit" before clicking "Exit"; "failed <what>" when the tour cannot go on.
//
// Where the runner asks for it (TOUR_FIGURE=1, on an X server whose window manager makes a window
// shown again the active one), the tour then brings the Pythagorean Theorem window forward and
// presses F2 in it, and says the figure window like any other; then F3, and says the worksheet;
// and checks, from the frames the window manager drew, that the window, its figure and the
// worksheet lie wholly on the screen and over none of the others. "Exit" comes with both open.

#include "core/windowids.h"
#include "testpassword.h"

#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <poll.h>
#include <QApplication>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// One press of a button: the window it is on, the button, what to type first into `box`, and
// the window it opens.
struct Press {
    std::string on;
    std::string button;
    std::string opens;
    std::string box = {};
    std::string typed = {};
};

// The windows' names by their ids, from the program's rows.
constexpr const char* windowNames[] = {
#define MENSURATRIX_NAME(id, shows, atStart, helpPage, contents, title, maker) #id,
    MENSURATRIX_WINDOWS(MENSURATRIX_NAME)
#undef MENSURATRIX_NAME
};

// The presses whose window is shown by the button's handler, not by the window's table: after
// the window they are on has been toured. (A button beyond the client area, such as "SECRET",
// is pressed by Space.)
// clang-format off
const Press byHandlers[] = {
    {"Form12", "Command2",  "Form14", "Text1", "not the password"},
    {"Form12", "Command2",  "Form13", "Text1", configuredPassword},
};
// clang-format on

// Shown again while open: it is only brought forward.
const Press again{"Form1", "Command4", "Calculator"};
// A geometry window brought forward, in which F2 shows its figure.
const Press geometry{"Form1", "Command2", "Form2"};

QWidget* openWindow(const std::string& name) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible() && top->objectName() == QString::fromStdString(name))
            return top;
    return nullptr;
}

void say(const std::string& line) {
    std::fputs((line + '\n').c_str(), stdout);
    std::fflush(stdout);
}

[[noreturn]] void fail(const std::string& what) {
    say("failed " + what);
    std::_Exit(3);
}

std::string describe(const char* kind, QWidget* window) {
    return std::string(kind) + ' ' + window->objectName().toStdString() + ' ' +
           std::to_string(window->width()) + 'x' + std::to_string(window->height()) + ' ' +
           window->windowTitle().toStdString();
}

// Waits for the runner's line, the event loop running meanwhile, so that the window is painted
// and the compositor can map it.
void awaitAnswer() {
    const bool answered = QTest::qWaitFor(
        [] {
            pollfd input{0, POLLIN, 0};
            return poll(&input, 1, 0) > 0;
        },
        60000);
    std::string line;
    if (!answered || !std::getline(std::cin, line) || line != "ok")
        fail("no answer from the runner");
}

// The window once the toolkit counts it as shown; whether it is on screen is for the runner to
// find out from the server.
QWidget* shown(const std::string& name) {
    QWidget* window = nullptr;
    if (!QTest::qWaitFor([&] { return (window = openWindow(name)) != nullptr; }, 5000))
        fail(std::string(name) + " did not open");
    return window;
}

QWidget* pressButton(const Press& press) {
    QWidget* from = openWindow(press.on);
    if (!from)
        fail(std::string(press.on) + " is not open");
    if (!press.box.empty()) {
        auto* box = from->findChild<QLineEdit*>(QString::fromStdString(press.box));
        if (!box)
            fail("no box " + press.box);
        // Set, not typed: Qt 6.4's Wayland plugin crashes on a key event in a text box when the
        // compositor has no seat at all (no keyboard), as weston's headless backend has none.
        box->setText(QString::fromStdString(press.typed));
    }
    auto* button = from->findChild<QWidget*>(QString::fromStdString(press.button));
    if (!button)
        fail("no button " + press.button + " on " + press.on);
    // A button outside the client area cannot be clicked; it is pressed from the keyboard.
    if (from->rect().contains(button->geometry()))
        QTest::mouseClick(button, Qt::LeftButton);
    else
        QTest::keyClick(button, Qt::Key_Space);
    return shown(press.opens);
}

// F2 in the geometry window, once the window manager has made it the active one (the key
// belongs to the active window, as a user's key does).
void showTheFigure() {
    QWidget* window = pressButton(geometry);
    if (!QTest::qWaitFor([window] { return window->isActiveWindow(); }, 10000))
        fail("Form2 did not become the active window");
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, Qt::Key_F2);
    QWidget* figure = shown("Figure");
    say(describe("window", figure));
    awaitAnswer();
    focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : window, Qt::Key_F3);
    QWidget* worksheet = shown("Worksheet");
    say(describe("window", worksheet));
    awaitAnswer();
    // Beside, not over: by the frames the window manager has drawn by now.
    const QRect screen = window->screen()->availableGeometry();
    const auto placed = [&] {
        const QRect frames[] = {window->frameGeometry(), figure->frameGeometry(),
                                worksheet->frameGeometry()};
        for (const QRect& frame : frames)
            if (!screen.contains(frame))
                return false;
        return !frames[0].intersects(frames[1]) && !frames[0].intersects(frames[2]) &&
               !frames[1].intersects(frames[2]);
    };
    if (!QTest::qWaitFor(placed, 3000)) {
        const auto text = [](const QRect& r) {
            return std::to_string(r.width()) + 'x' + std::to_string(r.height()) + '+' +
                   std::to_string(r.x()) + '+' + std::to_string(r.y());
        };
        fail("companions over their window or each other or off the screen " + text(screen) +
             ": window " + text(window->frameGeometry()) + ", figure " +
             text(figure->frameGeometry()) + ", worksheet " + text(worksheet->frameGeometry()));
    }
}

// The buttons of an open window that show another window, as its table gives them, each with
// the window it shows.
std::vector<std::pair<std::string, std::string>> openersOf(const std::string& name) {
    QWidget* window = openWindow(name);
    QStringList found;
    if (!window || !QMetaObject::invokeMethod(window, "openers", Q_RETURN_ARG(QStringList, found)))
        fail("the buttons of " + name + " cannot be asked for");
    std::vector<std::pair<std::string, std::string>> openers;
    for (const QString& opener : found) {
        const auto id = std::size_t(opener.section(u'=', 1).toInt());
        if (id >= std::size(windowNames))
            fail("a button of " + name + " shows no window of the program");
        openers.emplace_back(opener.section(u'=', 0, 0).toStdString(), windowNames[id]);
    }
    return openers;
}

void pressAndWait(const Press& step) {
    say(describe("window", pressButton(step)));
    awaitAnswer();
}

// Every window from its button, as a user reaches it: each button of the main menu, then each
// button of the window it showed, and so on; a window that has closed meanwhile (the conversions
// menu closes as it shows a conversion) is shown again from the main menu first. Then the
// windows that closed on the way are shown again from their buttons.
class Tour {
public:
    void take() {
        say(describe("window", shown(mainMenu)));
        awaitAnswer();
        fromMainMenu_ = openersOf(mainMenu);
        for (const auto& [button, opens] : fromMainMenu_) {
            pressAndWait({mainMenu, button, opens});
            visit(opens);
        }
        for (const auto& [button, opens] : fromMainMenu_)
            if (!openWindow(opens))
                pressAndWait({mainMenu, button, opens});
    }

private:
    void visit(const std::string& window) {
        if (!visited_.insert(window).second)
            return;
        for (const auto& [button, opens] : openersOf(window)) {
            reopen(window);
            pressAndWait({window, button, opens});
            visit(opens);
        }
        for (const Press& byHandler : byHandlers)
            if (byHandler.on == window) {
                reopen(window);
                pressAndWait(byHandler);
            }
    }
    void reopen(const std::string& window) {
        if (openWindow(window))
            return;
        for (const auto& [button, opens] : fromMainMenu_)
            if (opens == window)
                return pressAndWait({mainMenu, button, opens});
        fail(window + " has closed and no main menu button shows it");
    }

    const std::string mainMenu = "Form1";
    std::vector<std::pair<std::string, std::string>> fromMainMenu_;
    std::set<std::string> visited_;
};

void takeTheTour() {
    Tour().take();
    say(describe("again", pressButton(again)));
    awaitAnswer();
    if (qEnvironmentVariableIntValue("TOUR_FIGURE") == 1)
        showTheFigure();
    say("exit");
    awaitAnswer();
    QTest::mouseClick(openWindow("Form1")->findChild<QWidget*>("Command1"), Qt::LeftButton);
}

void startTheTour() {
    QTimer::singleShot(0, qApp, takeTheTour);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(startTheTour)
