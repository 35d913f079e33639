// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// Temperature: Enter in the Celsius box writes Fahrenheit, Enter in the Fahrenheit box writes
// Celsius. The box typed into is never written.
class Form7 : public ui::Form {
public:
    explicit Form7(ui::Program& program)
        : Form(program, ui::FormId::Form7) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void text1KeyPress(int& code);
    void text2KeyPress(int& code);
    void command1Click();
};
