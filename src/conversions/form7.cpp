// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/form7.h"

#include "conversions/temperature.h"
#include "ui/enterkey.h"

using namespace ui;

// Converts a temperature typed in either of two boxes. Enter reaches that box's key handler, which
// reads the number, converts it and passes the other box's name with the result to writeResults.
// The handlers find the boxes by the names given in the description, so a rename must be made in
// both places.
FormDescription Form7::description() const {
    // clang-format off
    return {.name = "Form7", .caption = "Temperature", .place = {1620, 1845, 4770, 2295}, .controls = {
        //      name        caption        left  top   width height  tab
        label("Label1",     "Celsius",     {360,  360,  1215, 255},  1),
        textBox("Text1",                   {1800, 360,  2535, 285},  0).labelledBy("Label1"),
        label("Label2",     "Fahrenheit",  {360,  960,  1215, 255},  3),
        textBox("Text2",                   {1800, 960,  2535, 285},  2).labelledBy("Label2"),
        button("Command1",  "Close",       {3840, 1800, 855,  495},  4),
    }};
    // clang-format on
}

void Form7::connectHandlers() {
    onKeyPress("Text1", &Form7::text1KeyPress);
    onKeyPress("Text2", &Form7::text2KeyPress);
    onClick("Command1", &Form7::command1Click);
}

void Form7::text1KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    // The test is whether a number was read, not what it is, so an entry of 0 is still converted.
    if (const auto celsius = numberIn("Text1"))
        writeResults("Text1", {{"Text2", conversions::celsiusToFahrenheit(*celsius)}});
}

void Form7::text2KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    if (const auto fahrenheit = numberIn("Text2"))
        writeResults("Text2", {{"Text1", conversions::fahrenheitToCelsius(*fahrenheit)}});
}

void Form7::command1Click() {
    unload();
}
