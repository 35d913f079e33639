// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The mocking answer to "No Way": two banner pictures and a button that closes it.
class Form15 : public ui::Form {
public:
    explicit Form15(ui::Program& program)
        : Form(program, ui::FormId::Form15) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void tryAgainClick();
};
