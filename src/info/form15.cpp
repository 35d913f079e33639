// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/form15.h"

using namespace ui;

// Lays out two banners among lines of text, with one button that unloads the window. The pictures
// come from Qt resource paths, so the bitmaps must be built into the program under exactly these
// names. Each picture carries its wording as spoken text too.
FormDescription Form15::description() const {
    // clang-format off
    return {.name = "Form15", .caption = "Lamer", .place = {2850, 2070, 5310, 3255}, .controls = {
        //         name         caption or picture                  left  top   width height  tab
        label(     "Label1",    "Are u REALLY that CHEAP ?",        {1440, 240,  2175, 375},  0),
        pictureBox("Picture1",  ":/banners/up-yours.bmp",           {480,  720,  4215, 855},  1).spoken("Up Yours!"),
        label(     "Label2",    "You must be ",                     {720,  1680, 3615, 255},  3).centred(),
        pictureBox("Picture2",  ":/banners/powered-by-hate.bmp",    {840,  2040, 3735, 735},  2).spoken("powered by HATE"),
        button(    "Command1",  "Now lets try AGAIN",               {1200, 2880, 3015, 375},  4),
    }};
    // clang-format on
}

void Form15::connectHandlers() {
    onClick("Command1", &Form15::tryAgainClick);
}

// Only this window closes; Form10, which opens it, is left as it was.
void Form15::tryAgainClick() {
    unload();
}
