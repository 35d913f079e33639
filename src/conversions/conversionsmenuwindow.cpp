// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include <memory>

using namespace ui;

// The conversions menu: one button per conversion window, and Close. A tool button shows its
// window and then closes the menu.
class Form6 : public ui::Form {
public:
    explicit Form6(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    // The tool window is shown first, so that the program still has a window when the menu goes.
    template <ui::FormId tool> void open() {
        program().show(tool);
        unload();
    }
    void command3Click();
};

FormDescription Form6::description() const {
    // clang-format off
    return {.name = "Form6", .caption = "Conversions", .place = {4035, 1380, 4920, 750}, .controls = {
        //     name         caption                    left  top  width height  tab
        button("Command1",  "Temperature",             {120,  120, 1095, 495},  0),
        button("Command2",  "Length",                  {1320, 120, 1095, 495},  1),
        button("Command4",  "Oct, hex, and decimal",   {2520, 120, 1095, 495},  3),
        button("Command3",  "Close",                   {4080, 120, 735,  375},  2),
    }};
    // clang-format on
}

void Form6::connectHandlers() {
    onClick("Command1", &Form6::open<FormId::Form7>);
    onClick("Command2", &Form6::open<FormId::Form8>);
    onClick("Command4", &Form6::open<FormId::frmNumber>);
    onClick("Command3", &Form6::command3Click);
}

void Form6::command3Click() {
    unload();
}

std::unique_ptr<ui::Form> makeConversionsMenuWindow(ui::FormHost& program) {
    return std::make_unique<Form6>(program);
}
