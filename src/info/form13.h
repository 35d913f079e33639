// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The welcome window behind the right password.
class Form13 : public ui::Form {
public:
    explicit Form13(ui::Program& program)
        : Form(program, ui::FormId::Form13) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void closeClick();
};
