// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible.h"

#include "ui/controls.h"
#include "ui/msgbox.h"

#include <QAccessibleWidget>
#include <QKeySequence>
#include <QMenu>

namespace ui {
namespace {

// The access key of a caption ("Alt+O" for "Use &octal"), empty without one.
QString accessKeyOf(const QAbstractButton& button) {
    return QKeySequence::mnemonic(button.text()).toString(QKeySequence::NativeText);
}

// A command button or option button. Assistive tools press a button (it clicks a moment later,
// as the toolkit's own buttons do, so that the tool's call returns at once) and toggle an option
// button; either is refused while a message box blocks the button's window.
class AccessibleButton : public QAccessibleWidget {
public:
    explicit AccessibleButton(QAbstractButton* button)
        : QAccessibleWidget(button, button->isCheckable() ? QAccessible::RadioButton
                                                          : QAccessible::Button) {
        addControllingSignal(button->isCheckable() ? QStringLiteral("toggled(bool)")
                                                   : QStringLiteral("clicked()"));
    }

    QString text(QAccessible::Text kind) const override {
        QString text;
        if (kind == QAccessible::Name) {
            text = widget()->accessibleName();
            if (text.isEmpty())
                text = button()->text().remove(u'&');
        } else if (kind == QAccessible::Accelerator) {
            text = accessKeyOf(*button());
        }
        return text.isEmpty() ? QAccessibleWidget::text(kind) : text;
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = button()->isCheckable();
        state.checked = button()->isChecked();
        state.pressed = button()->isDown();
        if (auto* push = qobject_cast<QPushButton*>(button()))
            state.defaultButton = push->isDefault();
        return state;
    }

    QStringList actionNames() const override {
        QStringList names;
        if (widget()->isEnabled())
            names << (button()->isCheckable() ? toggleAction() : pressAction());
        return names + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& action) override {
        if (!widget()->isEnabled() || isBlockedByModalBox(*widget()))
            return;
        if (action == pressAction())
            button()->animateClick();
        else if (action == toggleAction())
            button()->toggle();
        else
            QAccessibleWidget::doAction(action);
    }

    QStringList keyBindingsForAction(const QString& action) const override {
        const QString key = accessKeyOf(*button());
        if ((action == pressAction() || action == toggleAction()) && !key.isEmpty())
            return {key};
        return QAccessibleWidget::keyBindingsForAction(action);
    }

private:
    QAbstractButton* button() const { return static_cast<QAbstractButton*>(widget()); }
};

// The role a window was given, as a property of the window.
constexpr char windowRoleProperty[] = "mensuratrixWindowRole";
// Set on a label that is its window's message.
constexpr char messageProperty[] = "mensuratrixMessage";

// A label that is its window's message: static text, named by its text, and controlled by its
// window. Qt 6.4 knows no "description for" relation; any relation keeps screen readers (Orca)
// from counting the label among the window's unrelated labels, which they would read besides the
// window's description, which holds the label's text already.
class AccessibleMessage : public QAccessibleWidget {
public:
    explicit AccessibleMessage(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name)
            return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(kind);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        if (match & QAccessible::Controller)
            if (QAccessibleInterface* window =
                    QAccessible::queryAccessibleInterface(widget()->window()))
                found.append({window, QAccessible::Controller});
        return found;
    }
};

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (object->property(messageProperty).toBool() && qobject_cast<QLabel*>(object))
        return new AccessibleMessage(static_cast<QLabel*>(object));
    // A window given a role; else one of a class made straight from QWidget (the help, the figure),
    // which Qt would present as a "filler": a frame. A menu is made straight from QWidget too, but
    // keeps the toolkit's own interface, which lists its commands.
    if (object->isWidgetType() && static_cast<QWidget*>(object)->isWindow() &&
        !qobject_cast<QMenu*>(object)) {
        const QVariant role = object->property(windowRoleProperty);
        if (role.isValid() || object->metaObject()->superClass() == &QWidget::staticMetaObject)
            return new QAccessibleWidget(static_cast<QWidget*>(object),
                                         role.isValid() &&
                                                 role.value<WindowRole>() == WindowRole::Dialog
                                             ? QAccessible::Dialog
                                             : QAccessible::Window);
    }
    if (className == QLatin1String(CommandButton::staticMetaObject.className()) ||
        className == QLatin1String(OptionButton::staticMetaObject.className()))
        return new AccessibleButton(static_cast<QAbstractButton*>(object));
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

void setAccessibleRole(QWidget& window, WindowRole role) {
    window.setProperty(windowRoleProperty, QVariant::fromValue(role));
}

void markAsMessage(QWidget& label) {
    label.setProperty(messageProperty, true);
}

} // namespace ui
