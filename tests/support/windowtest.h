// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What a window test needs to act as a user and read what a user sees.

#include "ui/form.h"
#include "ui/program.h"

#include <functional>
#include <QApplication>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTest>
#include <source_location>

namespace windowtest {

// Settings of the program's own start (style, fonts), and a data folder of the test's own without
// a worksheet; call once in initTestCase.
void prepare();

// What a message box showed before the test dismissed it.
struct MessageBoxSeen {
    bool shown = false;
    QString text;
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    bool applicationModal = false;
    int width = 0; // of the box's client area, as it showed
};

// Runs the action; a message box it opens is read and dismissed with OK (or the button given),
// like a user would.
MessageBoxSeen answerMessageBox(const std::function<void()>& action,
                                QMessageBox::StandardButton answer = QMessageBox::Ok);

// Runs the action; the file dialog it opens is answered with the file name, typed and Enter
// pressed. False when no file dialog came.
bool answerFileDialog(const QString& file, const std::function<void()>& action);

// Runs the action, answers its file dialog with the file name and the message box that follows
// (the question whether to replace a file) with `answer`. What the box showed.
MessageBoxSeen saveAnswering(const QString& file, QMessageBox::StandardButton answer,
                             const std::function<void()>& action);
// Whether the box was the question whether to replace the file at `path`.
bool askedToReplace(const MessageBoxSeen& seen, const QString& path);

// The control with this object name in the window of a form. When it is missing the test fails
// at the caller's line, and the result is null.
template <class Widget = QWidget>
Widget* control(ui::Form& form, const QString& name,
                std::source_location where = std::source_location::current()) {
    QWidget* window = form.window();
    Widget* found = window ? window->findChild<Widget*>(name) : nullptr;
    if (!found) {
        const QString why =
            window ? QStringLiteral("no control %1 in %2").arg(name, window->objectName())
                   : QStringLiteral("no control %1: the window is not loaded").arg(name);
        QTest::qFail(qPrintable(why), where.file_name(), int(where.line()));
    }
    return found;
}

// Clicks the control with the left mouse button, in its middle; fails the test when it is missing.
void click(ui::Form& form, const QString& name,
           std::source_location where = std::source_location::current());

// The object name of the widget that has the keyboard focus ("" if none).
QString focusName();

// Presses Tab on the focused widget `presses` times; after each press the caption of the focused
// button, or the object name of the focused control that is no button.
QStringList tabCaptions(int presses);

// Presses the key (Tab or Backtab) on the focused widget `presses` times; after each press the
// object name of the focused control.
QStringList tabNames(int presses, Qt::Key key = Qt::Key_Tab);

// How many top-level windows are visible; with a name, only the windows of that object name.
int visibleWindows(const QString& name = QString());

// Shows a window through the program and waits until it is exposed and active.
ui::Form& open(ui::Program& program, ui::FormId id);

// Types the text into the widget key by key.
void type(QWidget* widget, const QString& text);

// Types the text into the widget key by key, then presses Enter on it.
void typeAndEnter(QWidget* widget, const QString& text);

} // namespace windowtest
