// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The wrong-password window: its button answers with a message box, then closes the window.
class Form14 : public ui::Form {
public:
    explicit Form14(ui::Program& program)
        : Form(program, ui::FormId::Form14) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void moronClick();
};
