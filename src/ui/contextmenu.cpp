// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contextmenu.h"

#include <QLineEdit>
#include <QMenu>
#include <QWidget>

namespace ui {

// Builds right-click menus from lists of commands and shows them without waiting for a choice.
// popup() returns at once and the menu deletes itself when it closes, so the returned pointer must
// not be used after that. contextMenu() installs a handler that keeps its own copy of the commands
// and calls popupMenu() at each request, with the point mapped to the screen.
QMenu* popupMenu(QWidget& control, const QPoint& at, const std::vector<MenuCommand>& commands,
                 EditCommands edit) {
    QMenu* menu = nullptr;
    if (auto* line = qobject_cast<QLineEdit*>(&control); line && edit == EditCommands::First) {
        menu = line->createStandardContextMenu();
        menu->addSeparator();
    } else {
        menu = new QMenu(&control);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    for (const MenuCommand& command : commands) {
        QAction* action = menu->addAction(command.text);
        // The control is the connection's context, so a command cannot run after its control is
        // destroyed.
        QObject::connect(action, &QAction::triggered, &control, command.run);
        action->setShortcut(command.keys);
        // The keys are shown only; the window handles them itself.
        action->setShortcutContext(Qt::WidgetShortcut);
        if (!command.name.isEmpty())
            action->setObjectName(command.name);
        action->setEnabled(command.enabled);
    }
    menu->popup(at);
    return menu;
}

void contextMenu(QWidget& control, std::vector<MenuCommand> commands) {
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&control, &QWidget::customContextMenuRequested, &control,
                     [&control, commands = std::move(commands)](const QPoint& at) {
                         popupMenu(control, control.mapToGlobal(at), commands);
                     });
}

} // namespace ui
