// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/form1.h"

#include "buildsettings.h"

using namespace ui;

// Fills %1 with the address from the build settings each time it is called, so a build with
// another address needs no change to the text. It uses no form state, and description() takes its
// result as the caption of Label1.
QString Form1::noticeText() {
    return QStringLiteral("This program is for solving math problems.  It is most useful for "
                          "geometry.  If you notice any bugs with this program or have any "
                          "suggestions please send E-Mail to %1.")
        .arg(QLatin1String(settings::authorEmail));
}

// The names are the keys by which connectHandlers() finds the buttons, so rename in both places.
// The tab numbers, 0 to 11 with each used once, are independent of the order of the rows. Columns
// and rows of large buttons lie 105 apart: 3000 + 1095 + 105 = 4200 across, 120 + 495 + 105 = 720
// down.
FormDescription Form1::description() const {
    // clang-format off
    return {.name = "Form1", .caption = "Mensuratrix", .place = {195, 450, 10350, 1425}, .controls = {
        //     name          caption                 left  top  width height  tab
        label("Label1",      noticeText(),           {0,    120, 2895, 1095}, 0),
        button("Command2",   "Pyhagorean Theorem",   {3000, 120, 1095, 495},  2),
        button("Command4",   "Calculator",           {4200, 120, 1095, 495},  3),
        button("Command10",  "2-D Figures",          {5400, 120, 1095, 495},  10),
        button("Command6",   "Conversions",          {6600, 120, 1095, 495},  5),
        button("Command9",   "About",                {9480, 120, 735,  375},  8),
        button("Command5",   "Distance Formula",     {3000, 720, 1095, 495},  4),
        button("Command7",   "Midpoint Formulas",    {4200, 720, 1095, 495},  6),
        button("Command11",  "3-D Figures",          {5400, 720, 1095, 495},  11),
        button("Command8",   "Registering Info",     {6600, 720, 1095, 495},  7),
        label("Label2",      "<----Please Read",     {7680, 840, 1215, 255},  9),
        button("Command1",   "Exit",                 {9480, 840, 735,  375},  1),
    }, .icon = ":/icons/mensuratrix"};
    // clang-format on
}

// The compiler can't check these strings against description(). Button and form numbers don't
// correspond: Command7 opens Form9. Each open<...> is its own member function without parameters,
// so the target travels in the type.
void Form1::connectHandlers() {
    onClick("Command2", &Form1::open<FormId::Form2>);
    onClick("Command4", &Form1::open<FormId::Calculator>);
    onClick("Command5", &Form1::open<FormId::Form4>);
    onClick("Command6", &Form1::open<FormId::Form6>);
    onClick("Command7", &Form1::open<FormId::Form9>);
    onClick("Command8", &Form1::open<FormId::Form10>);
    onClick("Command9", &Form1::open<FormId::Form11>);
    onClick("Command10", &Form1::open<FormId::Form18>);
    onClick("Command11", &Form1::open<FormId::Form17>);
    onClick("Command1", &Form1::exitClick);
}

// program() is still called after unload(), so this object must outlive its own unloading.
void Form1::exitClick() {
    unload();
    program().end();
}
