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
public:
    FormWindow(Form& form, std::span<const Companion> companions);
    const Form& form() const { return form_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    Form& form_;
};

} // namespace ui
