// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/form18.h"

#include "geometry/computingform.h"
#include "geometry/formulas.h"

using namespace ui;

// Builds a window of three frames in which only the circle has a computation behind it. Enter in
// the radius box leads through the key check and the reading of the number to two formulas, whose
// results go out in one call. Handlers and stacking list refer to controls by their name strings,
// so these must agree throughout. The stacking order matters in the trapezoid frame: its large
// label spans the area of the other controls there, so a control has to be listed ahead of
// "Label10" to be seen.
FormDescription Form18::description() const {
    // clang-format off
    return {.name = "Form18", .caption = "Two-Dimensional Figures", .place = {1005, 1455, 7335, 6735}, .controls = {
        //     name         caption                                                left  top   width height  tab
        frame("Frame1",     "Area and Circumference of a Circle",                  {120,  120,  2895, 2535}, 0),
        frame("Frame2",     "Triangles",                                           {120,  2760, 2895, 3375}, 7),
        frame("Frame3",     "Area of Trapizoids, Parallelograms, and Rhombuses",   {3120, 120,  4095, 6015}, 8),
        button("Command2",  "Close",                                               {6360, 6240, 855,  495},  6),

        label("Label1",     "Radius",                                              {120,  240,  975,  255},  5).in("Frame1"),
        line("Line2",                                                              120,   480,  600,  480).in("Frame1"),
        textBox("Text1",                                                           {120,  480,  2055, 285},  2).in("Frame1").labelledBy("Label1"),
        label("Label3",     "Area Equals",                                         {120,  960,  1095, 255},  4).in("Frame1"),
        textBox("Text2",                                                           {120,  1200, 2055, 285},  1).in("Frame1").labelledBy("Label3"),
        label("Label4",     "Circumference Equals",                                {120,  1680, 1815, 255},  3).in("Frame1"),
        textBox("Text3",                                                           {120,  1920, 2055, 285},  17).in("Frame1").labelledBy("Label4"),

        label("Label9",     "Still in development",                                {600,  1200, 1455, 495},  19).in("Frame2"),

        label("Label10",    "Still in Development",                                {120,  0,    3735, 3135}, 20).in("Frame3"),
        label("Label2",     "Trapizoids",                                          {120,  240,  1095, 255},  9).in("Frame3"),
        line("Line1",                                                              120,   480,  840,  480).in("Frame3"),
        label("Label5",     "Height",                                              {120,  600,  855,  255},  10).in("Frame3"),
        textBox("Text4",                                                           {120,  840,  3135, 285},  18).in("Frame3").labelledBy("Label5"),
        label("Label6",     "First base length",                                   {120,  1200, 1215, 255},  12).in("Frame3"),
        textBox("Text5",                                                           {120,  1440, 3135, 285},  11).in("Frame3").labelledBy("Label6"),
        label("Label7",     "Other base length",                                   {120,  1800, 1455, 255},  13).in("Frame3"),
        textBox("Text6",                                                           {120,  2040, 3135, 285},  14).in("Frame3").labelledBy("Label7"),
        label("Label8",     "Trapozoid Area Equals",                               {120,  2400, 1695, 255},  16).in("Frame3"),
        textBox("Text7",                                                           {120,  2640, 3135, 285},  15).in("Frame3").labelledBy("Label8"),
    },
    // The line underlines "Radius" beneath the radius box. In the trapezoid frame the large
    // "Still in Development" label hides the labels and the line behind it, while the four
    // boxes stand over it.
    .stackingTopmostFirst = {
        "Text3", "Text1", "Text2", "Line2", "Label1", "Label3", "Label4",
        "Text4", "Text7", "Text6", "Text5", "Label10", "Label8", "Label7", "Label6", "Label5", "Line1", "Label2",
    }};
    // clang-format on
}

// Of the trapezoid boxes only "Text6", the last of the three inputs, listens for keys; "Text4" and
// "Text5" have no handler, and the triangle frame has no box at all.
void Form18::connectHandlers() {
    onKeyPress("Text1", &Form18::text1KeyPress);
    onKeyPress("Text6", &Form18::text6KeyPress);
    onClick("Command2", &Form18::closeClick);
}

// The circle. Both results are checked before either is written.
void Form18::text1KeyPress(int& code) {
    // Any other key ends here. Enter is taken before the radius is read, so it is consumed even if
    // the box turns out to hold no number.
    if (!takeEnter(code))
        return;
    const auto r = numberIn("Text1");
    // Without a number the handler stops before writeResults, so the area and circumference boxes
    // keep what they showed.
    if (!r)
        return;
    // Radius 3 gives an area of 9 times pi and a circumference of 6 times pi. The two go in one
    // call because one can fail alone: for radius 1e200 the square is beyond the range of a double
    // while the circumference still fits, and then neither box should change. With a single input,
    // "Text1" is the box to name without any search for the largest.
    writeResults("Text1", {{"Text2", geometry::circleArea(*r)},
                           {"Text3", geometry::circleCircumference(*r)}});
}

// The trapezoid area is still in development: Enter is swallowed and nothing else happens.
void Form18::text6KeyPress(int& code) {
    // The answer whether the key was Enter is dropped, as no step depends on it. The three input
    // boxes are not read and "Text7" is not written.
    takeEnter(code);
}

// Nothing typed is read or kept on the way out.
void Form18::closeClick() {
    unload();
}
