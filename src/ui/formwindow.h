// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The top-level widget of a loaded window, for the runtime's own files.

#include "ui/form.h"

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

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Form& form_;
};

} // namespace ui
