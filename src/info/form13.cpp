// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/form13.h"

using namespace ui;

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
