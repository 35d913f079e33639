// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/computingform.h"

// The midpoint of the segment from (a,b) to (c,d): Enter in the d box writes the midpoint's two
// coordinates between a printed parenthesis, comma and parenthesis.
class Form9 : public geometry::ComputingForm {
public:
    explicit Form9(ui::Program& program)
        : ComputingForm(program, ui::FormId::Form9) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void text4KeyPress(int& code);
    void closeClick();
};
