// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "conversions/length.h"
#include "ui/form.h"

// Length: Enter in any of the eight unit boxes writes the same length, in its own unit, into each
// of the seven others.
class Form8 : public ui::Form {
public:
    explicit Form8(ui::Program& program)
        : Form(program, ui::FormId::Form8) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    // The KeyPress of the box of one unit (Text1 for inches ... Text8 for kilometers).
    template <conversions::LengthUnit source> void textKeyPress(int& code);
    void convertFrom(conversions::LengthUnit source);
    void command1Click();
};
