// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/form17.h"

#include "geometry/computingform.h"
#include "geometry/formulas.h"

using namespace ui;

// Builds the sphere window and computes its two results from one radius. Enter in the radius box
// runs the whole path: the key is taken, the radius read, both formulas applied and the pair
// handed over in one call. Controls are found by the name strings of the description, so a renamed
// control must be renamed in the handlers too.
FormDescription Form17::description() const {
    // clang-format off
    return {.name = "Form17", .caption = "Three-Dimensional Figures", .place = {1140, 1515, 6690, 5940}, .controls = {
        //     name         caption                                    left  top   width height  tab
        frame("Frame3",     "Volume and Surface Area of a Sphere",     {120,  120,  2895, 2535}, 0),
        label("Label5",     "Radius",                                  {120,  240,  1215, 255},  6).in("Frame3"),
        textBox("Text5",                                               {120,  480,  2055, 285},  3).in("Frame3").labelledBy("Label5"),
        label("Label6",     "Volume Equals",                           {120,  960,  1215, 255},  5).in("Frame3"),
        textBox("Text6",                                               {120,  1200, 2055, 285},  2).in("Frame3").labelledBy("Label6"),
        label("Label7",     "Surface Area Equals",                     {120,  1680, 1575, 255},  4).in("Frame3"),
        textBox("Text7",                                               {120,  1920, 2055, 285},  1).in("Frame3").labelledBy("Label7"),
        button("Command2",  "Close",                                   {2880, 5400, 855,  495},  7),
    }};
    // clang-format on
}

void Form17::connectHandlers() {
    onKeyPress("Text5", &Form17::text5KeyPress);
    onClick("Command2", &Form17::closeClick);
}

// The sphere. Both results are checked before either is written.
void Form17::text5KeyPress(int& code) {
    // Enter is taken before the radius is read, so it is consumed even when the box holds no
    // number.
    if (!takeEnter(code))
        return;
    const auto r = numberIn("Text5");
    if (!r)
        return;
    // Radius 2 gives a volume of 32/3 times pi and a surface area of 16 times pi. The first
    // argument names the input box behind the results, here the only one.
    writeResults("Text5", {{"Text6", geometry::sphereVolume(*r)},
                           {"Text7", geometry::sphereSurfaceArea(*r)}});
}

void Form17::closeClick() {
    unload();
}
