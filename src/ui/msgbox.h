// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The message box: a prompt, a style and a title, modal to the whole program.
//
// A box lives on the heap, watched, while its msgBox runs: whatever destroys its window cannot
// free it a second time. A window that unloads, or the program's end, closes the boxes it showed
// first (closeMessageBoxes); the handler that showed one then returns from msgBox and must check
// that its window is still loaded before it goes on.

#include <functional>
#include <QString>

class QWidget;

namespace ui {

// The styles in use: a stop icon or an exclamation icon, each with an OK button.
enum class MessageStyle { Stop, Exclamation };

// Shows the box over `parent` (may be null) and returns when it is dismissed, or closed by
// closeMessageBoxes.
void msgBox(QWidget* parent, const QString& prompt, MessageStyle style, const QString& title);

// Asks whether the existing file at `path` may be written over: Yes, or No (the default). True
// for Yes. It is a message box as msgBox's: closeMessageBoxes answers No.
bool askToReplace(QWidget* parent, const QString& path, const QString& title);

// True while a msgBox has not returned: its handler is on the stack, under the box's event loop.
bool messageBoxShowing();

// Closes the message boxes shown over `window`, or every one when it is null, as if dismissed.
// Each msgBox returns once the event being handled is done.
void closeMessageBoxes(const QWidget* window = nullptr);

// Runs the action once no msgBox is running: at once, or when the last one returns.
void whenNoMessageBoxShows(std::function<void()> action);

// Whether a modal box keeps input from the widget, as it keeps the mouse and the keys: a box is
// open and the widget is not in it.
bool isBlockedByModalBox(const QWidget& widget);

} // namespace ui
