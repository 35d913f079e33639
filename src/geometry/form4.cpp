// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/form4.h"

#include "geometry/formulas.h"

using namespace ui;

namespace {

// The coordinates each computation reads, in the order it reads them.
constexpr const char* planeBoxes[] = {"Text4", "Text1", "Text6", "Text2"};
// The order must match the names unpacked in text7KeyPress: x and y have the second point first, z
// has the first point first. It also settles which box a message names: with x1 and z2 both empty,
// "Text1" is reached first.
constexpr const char* spaceBoxes[] = {"Text4", "Text1", "Text6", "Text2", "Text3", "Text7"};

} // namespace

// The name strings are what the two box lists and the handlers refer to. They do not follow the
// layout: "Text6" is y2, "Text7" is z2 and "Text5" is the result.
FormDescription Form4::description() const {
    // clang-format off
    return {.name = "Form4", .caption = "Distance", .place = {1140, 1515, 5730, 3480}, .controls = {
        //     name         caption                          left  top   width height  tab
        frame("Frame1",     "Distance between two points",   {120,  120,  4335, 2655}, 0),
        label("Label1",     "x1",                            {120,  240,  1095, 255},  1).in("Frame1"),
        label("Label2",     "y1",                            {1560, 240,  1215, 255},  4).in("Frame1"),
        label("Label6",     "z1",                            {3000, 240,  975,  255},  8).in("Frame1"),
        textBox("Text1",                                     {120,  480,  1215, 285},  2).in("Frame1").labelledBy("Label1"),
        textBox("Text2",                                     {1560, 480,  1215, 285},  3).in("Frame1").labelledBy("Label2"),
        textBox("Text3",                                     {3000, 480,  1215, 285},  10).in("Frame1").labelledBy("Label6"),
        label("Label3",     "x2",                            {120,  840,  1215, 255},  5).in("Frame1"),
        label("Label4",     "y2",                            {1560, 840,  1095, 255},  6).in("Frame1"),
        label("Label7",     "z2",                            {3000, 840,  855,  255},  9).in("Frame1"),
        textBox("Text4",                                     {120,  1080, 1215, 285},  11).in("Frame1").labelledBy("Label3"),
        textBox("Text6",                                     {1560, 1080, 1215, 285},  12).in("Frame1").labelledBy("Label4"),
        textBox("Text7",                                     {3000, 1080, 1215, 285},  13).in("Frame1").labelledBy("Label7"),
        label("Label5",     "Distance Equals",               {120,  1680, 1815, 255},  7).in("Frame1"),
        textBox("Text5",                                     {120,  1920, 4095, 285},  14).in("Frame1").labelledBy("Label5"),
        button("Command1",  "Close",                         {4560, 2880, 1095, 495},  15),
    }};
    // clang-format on
}

// Only the y2 and z2 boxes listen for keys; which of them gets Enter decides between the two
// distances.
void Form4::connectHandlers() {
    onKeyPress("Text6", &Form4::text6KeyPress);
    onKeyPress("Text7", &Form4::text7KeyPress);
    onClick("Command1", &Form4::closeClick);
}

// The distance in the plane; the z boxes are not read.
void Form4::text6KeyPress(int& code) {
    if (code != enterKey)
        return;
    // The array's length fixes how many numbers come back, so a box added to the list needs a name
    // added to the unpacking below.
    const auto read = numbersIn(planeBoxes);
    if (!read)
        return;
    // Unpacked by position, then passed on point by point. From (1, 2) to (4, 6) the numbers read
    // are 4, 1, 6, 2, the differences 3 and 4, and the distance 5.
    const auto [x2, x1, y2, y1] = *read;
    // With 4, -9, 6, 2 read, the box named is "Text1", since magnitude counts and not sign; on a
    // tie the earlier box in the list is taken.
    writeResults(boxWithLargest(planeBoxes, *read),
                 {{"Text5", geometry::planeDistance(x1, y1, x2, y2)}});
}

// The distance in space.
void Form4::text7KeyPress(int& code) {
    if (code != enterKey)
        return;
    // Stops at the first box without a number, z boxes included, and leaves the old result
    // standing.
    const auto read = numbersIn(spaceBoxes);
    if (!read)
        return;
    // Here z1 comes before z2, the reverse of the x and y pairs. All are doubles, so the compiler
    // would not notice a swap.
    const auto [x2, x1, y2, y1, z1, z2] = *read;
    writeResults(boxWithLargest(spaceBoxes, *read),
                 {{"Text5", geometry::spaceDistance(x1, y1, z1, x2, y2, z2)}});
}

void Form4::closeClick() {
    unload();
}
