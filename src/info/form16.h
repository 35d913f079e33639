// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The secret message: the caption is the whole message, over a client area 0 twips high.
class Form16 : public ui::Form {
public:
    explicit Form16(ui::Program& program)
        : Form(program, ui::FormId::Form16) {}

protected:
    ui::FormDescription description() const override;
};
