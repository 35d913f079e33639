// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// Solid figures: Enter in the radius box writes the sphere's volume and surface area.
class Form17 : public ui::Form {
public:
    explicit Form17(ui::Program& program)
        : Form(program, ui::FormId::Form17) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void text5KeyPress(int& code);
    void closeClick();
};
