// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/form11.h"

#include "buildsettings.h"

using namespace ui;

QString Form11::creditLine() {
    return QStringLiteral("Mensuratrix was made with %1 by %2")
        .arg(QString::fromUtf8(settings::toolName), QString::fromUtf8(settings::authorName));
}

QString Form11::feedbackLine() {
    return QStringLiteral("Bugs and Suggestions go to : %1")
        .arg(QString::fromUtf8(settings::authorEmail));
}

FormDescription Form11::description() const {
    // clang-format off
    return {.name = "Form11", .caption = "About", .place = {2715, 465, 5190, 2040}, .controls = {
        //     name         caption                                           left  top   width height  tab
        label("Label1",     creditLine(),                                     {120,  120,  4935, 255},  0),
        label("Label2",     "Version : beta 5",                               {1680, 600,  1455, 255},  1),
        // Wider than the 3375 and 3135 twips these two were drawn with: at this program's font
        // both texts run a pixel longer. The feedback line reaches the credit line's right edge,
        // so a longer address fits as well; the release line stops at the button's left edge.
        label("Label3",     feedbackLine(),                                   {600,  960,  4455, 255},  2),
        label("Label5",     "Released : Wednesday , September 11th, 1996",    {840,  1320, 3240, 255},  4),
        button("Command1",  "Whatever",                                       {4080, 1560, 975,  375},  5),
    }};
    // clang-format on
}

void Form11::connectHandlers() {
    onClick("Command1", &Form11::whateverClick);
}

void Form11::whateverClick() {
    unload();
}
