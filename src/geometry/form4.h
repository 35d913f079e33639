// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "geometry/computingform.h"

// The distance between two points: Enter in the y2 box gives the distance in the plane, Enter
// in the z2 box the distance in space. Unlike the other geometry windows, the Enter key is not
// consumed: after the computation the box receives it as usual.
class Form4 : public geometry::ComputingForm {
public:
    explicit Form4(ui::Program& program)
        : ComputingForm(program, ui::FormId::Form4) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void text6KeyPress(int& code);
    void text7KeyPress(int& code);
    void closeClick();
};
