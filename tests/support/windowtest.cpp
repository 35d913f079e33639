// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowtest.h"

#include "ui/appearance.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>

namespace windowtest {

void prepare() {
    ui::prepareApplication(*qApp);
    // The program keeps its worksheet in the data folder: in a test, the test's own (CTest gives
    // each test one in the build tree; run by hand, Qt's test folders). Every run starts without.
    if (qEnvironmentVariableIsEmpty("XDG_DATA_HOME"))
        QStandardPaths::setTestModeEnabled(true);
    // The path depends on the test mode, so this must come after the switch above; in the other
    // order the removal would hit the user's own data folder.
    QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).removeRecursively();
}

MessageBoxSeen answerMessageBox(const std::function<void()>& action,
                                QMessageBox::StandardButton answer) {
    MessageBoxSeen seen;
    QTimer watcher;
    watcher.setInterval(5);
    // A modal box runs its own event loop inside action(), which does not return until the box is
    // closed. The timer ticks in that loop, and so can reach the box while the action is still
    // waiting.
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        QMessageBox* box = nullptr;
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* candidate = qobject_cast<QMessageBox*>(top);
                candidate && candidate->isVisible())
                box = candidate;
        if (!box)
            return;
        // Everything is read before the click, because the click closes the box. If the action
        // opens several boxes in turn, a later one overwrites what was noted of the earlier.
        seen.shown = true;
        seen.text = box->text();
        seen.title = box->windowTitle();
        seen.icon = box->icon();
        seen.applicationModal = box->windowModality() == Qt::ApplicationModal;
        seen.width = box->width();
        // A box without the wanted button is rejected instead; left open, it would keep action()
        // from returning and hang the test.
        if (QAbstractButton* ok = box->button(answer))
            ok->click();
        else
            box->reject();
    });
    watcher.start();
    action();
    watcher.stop();
    return seen;
}

bool answerFileDialog(const QString& file, const std::function<void()>& action) {
    bool answered = false;
    // Fires once, on the first pass of the event loop that the dialog runs inside action(). The
    // dialog must be the active modal widget by then, for there is no second look.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name)
            return;
        name->setText(file);
        QTest::keyClick(name, Qt::Key_Return);
        answered = true;
    });
    action();
    return answered;
}

MessageBoxSeen saveAnswering(const QString& file, QMessageBox::StandardButton answer,
                             const std::function<void()>& action) {
    bool answered = false;
    const MessageBoxSeen seen =
        answerMessageBox([&] { answered = answerFileDialog(file, action); }, answer);
    if (!answered)
        QTest::qFail("no file dialog came", __FILE__, __LINE__);
    return seen;
}

bool askedToReplace(const MessageBoxSeen& seen, const QString& path) {
    return seen.shown && seen.text.contains(QDir::toNativeSeparators(path)) &&
           seen.text.contains(QStringLiteral("already exists"));
}

void click(ui::Form& form, const QString& name, std::source_location where) {
    if (QWidget* target = control(form, name, where))
        QTest::mouseClick(target, Qt::LeftButton);
}

QString focusName() {
    QWidget* focused = QApplication::focusWidget();
    return focused ? focused->objectName() : QString();
}

QStringList tabCaptions(int presses) {
    QStringList walked;
    for (int i = 0; i < presses; i++) {
        // The focused widget is asked for again before each press, since the press before has
        // moved the focus.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget());
        walked << (button ? button->text() : focusName());
    }
    return walked;
}

QStringList tabNames(int presses, Qt::Key key) {
    QStringList walked;
    for (int i = 0; i < presses; i++) {
        QTest::keyClick(QApplication::focusWidget(), key);
        walked << focusName();
    }
    return walked;
}

int visibleWindows(const QString& name) {
    int visible = 0;
    for (QWidget* top : QApplication::topLevelWidgets())
        visible += top->isVisible() && (name.isNull() || top->objectName() == name) ? 1 : 0;
    return visible;
}

ui::Form& open(ui::Program& program, ui::FormId id) {
    program.show(id);
    ui::Form* form = program.form(id);
    if (form && form->window()) {
        QApplication::setActiveWindow(form->window());
        // A wait that times out just leaves a warning in the log; the form is returned all the
        // same, and the test's own checks decide.
        if (!QTest::qWaitForWindowExposed(form->window()))
            qWarning("window %d was not exposed", int(id));
        if (!QTest::qWaitForWindowActive(form->window(), 1000))
            qWarning("window %d did not become active", int(id));
    }
    return *form;
}

void type(QWidget* widget, const QString& text) {
    QTest::keyClicks(widget, text);
}

void typeAndEnter(QWidget* widget, const QString& text) {
    type(widget, text);
    QTest::keyClick(widget, Qt::Key_Return);
}

} // namespace windowtest
