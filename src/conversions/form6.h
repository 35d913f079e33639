// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The conversions menu: one button per conversion window, and Close. A tool button shows its
// window and then closes the menu.
class Form6 : public ui::Form {
public:
    explicit Form6(ui::Program& program)
        : Form(program, ui::FormId::Form6) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    // The tool window is shown first, so that the program still has a window when the menu goes.
    template <ui::FormId tool> void open() {
        program().show(tool);
        unload();
    }
    void command3Click();
};
