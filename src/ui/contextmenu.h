// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A control's right-click menu.

#include <functional>
#include <QKeySequence>
#include <QString>
#include <vector>

class QWidget;

namespace ui {

// One line of a menu: its text, the keys that do the same elsewhere (shown beside the text,
// may be empty), and what it does.
struct MenuCommand {
    QString text;
    QKeySequence keys;
    std::function<void()> run;
};

// A right-click on the control opens a menu of these commands where the mouse is; choosing one
// runs it. The menu closes when it is chosen from or clicked away.
void contextMenu(QWidget& control, std::vector<MenuCommand> commands);

} // namespace ui
