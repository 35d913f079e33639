// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/form2.h"

#include "geometry/formulas.h"

using namespace ui;

namespace {

// The legs, in the order they are read.
constexpr const char* legBoxes[] = {"Text1", "Text2"};

} // namespace

FormDescription Form2::description() const {
    // clang-format off
    return {.name = "Form2", .caption = "Pythagorean Theorem", .place = {1725, 1860, 4545, 2865}, .controls = {
        //     name         caption                left  top   width height  tab
        label("Label1",     "One Leg",             {240,  120,  1215, 255},  3),
        textBox("Text1",                           {240,  360,  3255, 285},  0).labelledBy("Label1"),
        label("Label2",     "Other Leg",           {240,  720,  1215, 255},  4),
        textBox("Text2",                           {240,  960,  3255, 285},  1).labelledBy("Label2"),
        label("Label3",     "Hypotenuse",          {240,  1560, 1335, 255},  5),
        textBox("Text3",                           {240,  1800, 3255, 285},  2).labelledBy("Label3"),
        button("Command2",  "Close",               {3480, 2280, 975,  495},  6),
        // Beyond the 4545 x 2865 client area: seen only in an enlarged window, yet a tab stop.
        button("Command1",  "SECRET",              {6600, 5880, 855,  255},  7),
    }};
    // clang-format on
}

void Form2::connectHandlers() {
    onKeyPress("Text2", &Form2::text2KeyPress);
    onClick("Command2", &Form2::closeClick);
    onClick("Command1", &Form2::secretClick);
}

void Form2::text2KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    const auto legs = numbersIn(legBoxes);
    if (!legs)
        return;
    const auto [a, b] = *legs;
    writeResults(boxWithLargest(legBoxes, *legs), {{"Text3", geometry::hypotenuse(a, b)}});
}

void Form2::closeClick() {
    unload();
}

void Form2::secretClick() {
    program().show(FormId::Form16);
    unload();
}
