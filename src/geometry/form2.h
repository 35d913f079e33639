// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/computingform.h"

// The Pythagorean theorem: Enter in the second leg box writes the hypotenuse. A "SECRET" button
// lies beyond the client area of the opening size; it leads to the secret message.
class Form2 : public geometry::ComputingForm {
public:
    explicit Form2(ui::Program& program)
        : ComputingForm(program, ui::FormId::Form2) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void text2KeyPress(int& code);
    void closeClick();
    void secretClick();
};
