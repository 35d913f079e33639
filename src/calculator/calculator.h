// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculator/calcengine.h"
#include "ui/form.h"

// The pocket calculator: a display strip over a keypad of digit, operator and clear keys. The
// keys only pass their clicks to the engine, which keeps the display text and the calculator's
// variables; the engine lives with the window object, so its values survive Close.
class Calculator : public ui::Form {
public:
    explicit Calculator(ui::Program& program)
        : Form(program, ui::FormId::Calculator) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;
    void load() override;

private:
    void numberClick(int index);
    void decimalClick();
    void cancelClick();
    void cancelEntryClick();
    void operatorClick(int index);
    void percentClick();
    void command1Click();

    // Shows the message of a refused computation, then the engine's display.
    void showOutcome(calculator::Refusal refusal);
    void showDisplay();
    void showDecimalCaption();

    calculator::CalcEngine engine_;
};
