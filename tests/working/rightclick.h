// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box's right-click menu, opened and chosen from as a user does.

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

namespace rightclick {

// Opens the control's right-click menu at its middle; nullptr when none opens.
inline QMenu* menuOf(QWidget* control) {
    const QPoint middle = control->rect().center();
    QContextMenuEvent rightClick(QContextMenuEvent::Mouse, middle, control->mapToGlobal(middle));
    QApplication::sendEvent(control, &rightClick);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Clicks the menu's command of that object name; false when the menu has none.
inline bool choose(QMenu* menu, const QString& command) {
    auto* action = menu->findChild<QAction*>(command);
    if (!action)
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

} // namespace rightclick
