// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Right-click menus: every control's menu is built here from a list of commands.

#include <functional>
#include <QKeySequence>
#include <QPoint>
#include <QString>
#include <vector>

class QApplication;
class QMenu;
class QWidget;

namespace ui {

// One line of a menu: its text, the keys that do the same elsewhere (shown beside the text,
// may be empty), and what it does. A name lets tools and tests find the line; a command that
// cannot run now is shown greyed.
struct MenuCommand {
    QString text;
    QKeySequence keys;
    std::function<void()> run;
    QString name = {};
    bool enabled = true;
};

// Whether a text control's own edit commands (Undo, Cut, Copy, Paste, …) come first.
enum class EditCommands { Left, First };

// Opens the control's right-click menu at a point of the screen: its edit commands when asked
// (and the control has them), then the commands. Choosing one runs it; the menu closes when it
// is chosen from or clicked away.
QMenu* popupMenu(QWidget& control, const QPoint& at, const std::vector<MenuCommand>& commands,
                 EditCommands edit = EditCommands::Left);

// A right-click on the control opens a menu of these commands where the mouse is.
void contextMenu(QWidget& control, std::vector<MenuCommand> commands);

// The Menu key and Shift+F10 open the right-click menu of the control that has the focus, at its
// text cursor or current item, as a right-click there would. Call it once for the application.
void openMenusFromKeyboard(QApplication& app);

} // namespace ui
