// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/form.h"

#include <memory>

using namespace ui;

// The welcome window behind the right password.
class Form13 : public ui::Form {
public:
    explicit Form13(ui::FormHost& program)
        : Form(program) {}

protected:
    ui::FormDescription description() const override;
    void connectHandlers() override;

private:
    void closeClick();
};

FormDescription Form13::description() const {
    // clang-format off
    return {.name = "Form13", .caption = "Backdoor", .place = {2850, 2040, 5430, 2325}, .controls = {
        //     name         caption                                                left  top   width height  tab
        label("Label1",     "Welcome Master",                                      {600,  600,  4095, 255},  0).centred(),
        // Drawn over the opaque label above it: it underlines the centred words.
        line("Line1",       2040, 840, 3240, 840),
        label("Label2",     "If u aren't Brox then u found the secret backdoor",   {600,  1200, 4215, 375},  1).centred(),
        button("Command1",  "Close",                                               {2160, 1800, 975,  375},  2),
    }};
    // clang-format on
}

void Form13::connectHandlers() {
    onClick("Command1", &Form13::closeClick);
}

void Form13::closeClick() {
    unload();
}

std::unique_ptr<ui::Form> makeWelcomeWindow(ui::FormHost& program) {
    return std::make_unique<Form13>(program);
}
