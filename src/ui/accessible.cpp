// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/accessible.h"

#include "ui/controls.h"
#include "ui/msgbox.h"

#include <QAccessibleWidget>
#include <QKeySequence>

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

QAccessibleInterface* accessibleControl(const QString& className, QObject* object) {
    if (className == QLatin1String(CommandButton::staticMetaObject.className()) ||
        className == QLatin1String(OptionButton::staticMetaObject.className()))
        return new AccessibleButton(static_cast<QAbstractButton*>(object));
    return nullptr;
}

} // namespace

void installAccessibleControls() {
    QAccessible::installFactory(accessibleControl);
}

} // namespace ui
