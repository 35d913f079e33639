// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// About: who made the program, its version and release date, where to send bugs. "Whatever"
// closes it.
class Form11 : public ui::Form {
public:
    explicit Form11(ui::Program& program)
        : Form(program, ui::FormId::Form11) {}

    // "Mensuratrix was made with <tool> by <author>".
    static QString creditLine();
    // "Bugs and Suggestions go to : <e-mail>".
    static QString feedbackLine();

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void whateverClick();
};
