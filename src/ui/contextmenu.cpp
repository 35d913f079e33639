// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contextmenu.h"

#include <QMenu>
#include <QWidget>

namespace ui {

void contextMenu(QWidget& control, std::vector<MenuCommand> commands) {
    control.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&control, &QWidget::customContextMenuRequested, &control,
                     [&control, commands = std::move(commands)](const QPoint& at) {
                         auto* menu = new QMenu(&control);
                         menu->setAttribute(Qt::WA_DeleteOnClose);
                         for (const MenuCommand& command : commands) {
                             QAction* action = menu->addAction(command.text, command.run);
                             action->setShortcut(command.keys);
                             // The keys are shown only; the window handles them itself.
                             action->setShortcutContext(Qt::WidgetShortcut);
                         }
                         menu->popup(control.mapToGlobal(at));
                     });
}

} // namespace ui
