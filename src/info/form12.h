// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The hidden password prompt. "Ok" opens the welcome window for the right password and the
// wrong-password window for any other text; the prompt stays open through every attempt.
class Form12 : public ui::Form {
public:
    explicit Form12(ui::Program& program)
        : Form(program, ui::FormId::Form12) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void okClick();
    void exitClick();
};
