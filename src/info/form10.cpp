// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/form10.h"

#include "buildsettings.h"

using namespace ui;

namespace {

// Lays out the contribution notice and wires its three buttons. The request, name and address come
// from the build settings as byte strings that setting() decodes as UTF-8, so accented letters
// survive only if the settings are stored that way. description() names the controls, and
// connectHandlers() attaches the click handlers by those same names.
QString setting(const char* text) {
    return QString::fromUtf8(text);
}

} // namespace

FormDescription Form10::description() const {
    // clang-format off
    return {.name = "Form10", .caption = "Register Info", .place = {2850, 2175, 5355, 2940}, .controls = {
        //     name         caption                                   left  top   width height  tab
        label("Label1",     setting(settings::contributionRequest),   {480,  240,  4455, 615},  0),
        label("Label2",     setting(settings::authorName),            {480,  960,  4215, 255},  1),
        label("Label3",     setting(settings::street),                {480,  1200, 4335, 255},  2),
        label("Label4",     setting(settings::city),                  {480,  1440, 4335, 255},  3),
        label("Label5",     "Thank you!",                             {480,  1800, 4455, 255},  4),
        button("Command2",  "Sure I'll register",                     {1080, 2400, 1215, 495},  6),
        button("Command3",  "No Way",                                 {3120, 2400, 1335, 495},  7),
        // Its top 60 twips show in the bottom-left corner, in the window's own colour.
        button("Command1",  "",                                       {0,    2880, 75,   195},  5)
            .notTabStop().windowBackColor().spoken("Corner"),
    }};
    // clang-format on
}

// A button renamed in description() must be renamed here too, or its handler no longer matches it.
void Form10::connectHandlers() {
    onClick("Command2", &Form10::sureClick);
    onClick("Command3", &Form10::noWayClick);
    onClick("Command1", &Form10::cornerClick);
}

void Form10::sureClick() {
    unload();
}

// There is no unload() here, so the notice stays open while Form15 is shown.
void Form10::noWayClick() {
    program().show(FormId::Form15);
}

// program() is called on this form after unload(), so the form object has to outlive that call.
void Form10::cornerClick() {
    unload();
    program().show(FormId::Form12);
}
