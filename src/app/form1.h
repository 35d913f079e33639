// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

// The main menu: a notice on the left, a button for every tool window, and Exit.
class Form1 : public ui::Form {
public:
    explicit Form1(ui::Program& program)
        : Form(program, ui::FormId::Form1) {}

    // The notice: what the program is for and where to send bug reports.
    static QString noticeText();

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void exitClick();
    template <ui::FormId target> void open() { program().show(target); }
};
