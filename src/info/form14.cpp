// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/form14.h"

#include "ui/msgbox.h"

using namespace ui;

FormDescription Form14::description() const {
    // clang-format off
    return {.name = "Form14", .caption = "U didn't enter the right Password", .place = {3510, 3090, 3975, 1005}, .controls = {
        //     name         caption                                       left top  width height  tab
        label("Label1",     "DIE SCUM",                                   {0,  120, 3975, 195},  0).centred(),
        button("Command1",  "STUPID MORON DON\"T EVER DO THAT AGAIN",     {0,  360, 3975, 615},  1),
    }};
    // clang-format on
}

void Form14::connectHandlers() {
    onClick("Command1", &Form14::moronClick);
}

// The window closes only once the message box has been dismissed.
void Form14::moronClick() {
    msgBox("U SUCK", stopStyle, "DIE DIE DIE");
    unload();
}
