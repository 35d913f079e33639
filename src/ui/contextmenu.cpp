// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/contextmenu.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QWidget>

namespace ui {
namespace {

// Where a menu opened from the keyboard appears in the control: at the text cursor of a box, at
// the current item of a list, else in the middle.
QPoint menuPointIn(const QWidget& control) {
    if (auto* line = qobject_cast<const QLineEdit*>(&control))
        return line->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
    if (auto* view = qobject_cast<const QAbstractItemView*>(&control))
        if (const QModelIndex current = view->currentIndex(); current.isValid())
            return view->viewport()->mapTo(&control, view->visualRect(current).center());
    return control.rect().center();
}

// Turns the Menu key and Shift+F10 into a keyboard context menu event for the focused control.
// The platform's own event for the Menu key (X11 sends one besides the key) is dropped, so that
// one menu opens, not two.
class KeyboardMenus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ContextMenu && event->spontaneous())
            return static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard;
        if (event->type() != QEvent::KeyPress)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        const bool menuKey = key->key() == Qt::Key_Menu && modifiers == Qt::NoModifier;
        const bool shiftF10 = key->key() == Qt::Key_F10 && modifiers == Qt::ShiftModifier;
        QWidget* focused = QApplication::focusWidget();
        if (!(menuKey || shiftF10) || !focused || QApplication::activePopupWidget())
            return false;
        if (!key->isAutoRepeat()) {
            const QPoint at = menuPointIn(*focused);
            QContextMenuEvent open(QContextMenuEvent::Keyboard, at, focused->mapToGlobal(at));
            QApplication::sendEvent(focused, &open);
        }
        return true;
    }
};

} // namespace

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

void openMenusFromKeyboard(QApplication& app) {
    static QPointer<KeyboardMenus> installed;
    if (installed)
        return;
    installed = new KeyboardMenus(&app);
    app.installEventFilter(installed);
}

} // namespace ui
