// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-level widget of a loaded window, for the runtime's own files.

#include "ui/form.h"

#include <QStringList>
#include <QWidget>
#include <span>

namespace ui {

struct Companion;

// The top-level widget of a loaded window: its close box unloads the window, and the key of each
// companion window shows that companion for it (F1 the help at the window's page).
class FormWindow : public QWidget {
    Q_OBJECT
public:
    // Assistive tools see it with the role (ui/accessible.h).
    FormWindow(Form& form, std::span<const Companion> companions, WindowRole role);
    const Form& form() const { return form_; }
    // The window's buttons that show another window, as "Command2=1": the button's object name
    // and the id of the window it shows (Form::openers), for a tool that sees only widgets, such
    // as the on-screen tour, which asks by name. Read from the table when asked, never before.
    Q_INVOKABLE QStringList openers() const;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Form& form_;
};

} // namespace ui
