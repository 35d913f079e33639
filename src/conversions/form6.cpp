// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/form6.h"

using namespace ui;

// Lays out the conversions menu and ties its buttons to their actions. The names in the
// description are the strings connectHandlers looks the buttons up by, so the two lists must
// change together.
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

// A click handler takes no arguments, so each tool button gets its own instance of open with the
// window id fixed at compile time.
void Form6::connectHandlers() {
    onClick("Command1", &Form6::open<FormId::Form7>);
    onClick("Command2", &Form6::open<FormId::Form8>);
    onClick("Command4", &Form6::open<FormId::frmNumber>);
    onClick("Command3", &Form6::command3Click);
}

void Form6::command3Click() {
    unload();
}
