// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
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

// The menu's command of that text (what comes before a tab and the keys it names), or nullptr.
inline QAction* commandOf(QMenu* menu, const QString& text) {
    for (QAction* action : menu->actions())
        if (action->text().section(u'\t', 0, 0) == text)
            return action;
    return nullptr;
}

// The line as the menu draws it: the command's text, then a tab and the keys shown beside it
// (whether they are part of the text or the command's shortcut).
inline QString shownLine(const QAction* action) {
    const QString text = action->text();
    if (text.contains(u'\t') || action->shortcut().isEmpty())
        return text;
    return text + u'\t' + action->shortcut().toString(QKeySequence::NativeText);
}

// Clicks the menu's command of that text; false when the menu has none.
inline bool choose(QMenu* menu, const QString& text) {
    QAction* action = commandOf(menu, text);
    if (!action)
        return false;
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
    return true;
}

} // namespace rightclick
