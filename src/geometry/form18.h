// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// Plane figures: Enter in the radius box writes the circle's area and circumference. The
// triangle and trapezoid frames are still in development: the trapezoid boxes take typing but
// nothing is computed into them.
class Form18 : public ui::Form {
public:
    explicit Form18(ui::Program& program)
        : Form(program, ui::FormId::Form18) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void text1KeyPress(int& code);
    void text6KeyPress(int& code);
    void closeClick();
};
