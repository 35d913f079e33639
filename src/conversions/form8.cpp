// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/form8.h"

#include "ui/enterkey.h"

using namespace ui;
using conversions::LengthUnit;

namespace {

// The box of a unit: Text1 to Text8, in the order of the units.
QString boxOf(LengthUnit unit) {
    // Units count from 0 and boxes from 1: Inches (0) gives "Text1" and Kilometers (7) gives
    // "Text8". Reordering LengthUnit would therefore send lengths to the wrong boxes.
    return QStringLiteral("Text%1").arg(int(unit) + 1);
}

} // namespace

// Positions inside a frame count from that frame, which is why Text1 and Text5 can both stand at
// 120, 480. The box names must stay Text1 to Text8, because boxOf builds them from the unit.
FormDescription Form8::description() const {
    // clang-format off
    return {.name = "Form8", .caption = "Length", .place = {1110, 1455, 5895, 4050}, .controls = {
        //      name        caption         left  top   width height  tab
        frame("Frame1",     "Customary",    {120,  120,  2655, 3135}, 0),
        frame("Frame2",     "Metric",       {3000, 120,  2655, 3135}, 1),
        button("Command1",  "Close",        {2520, 3480, 735,  495},  18),
        label("Label1",     "Inches",       {120,  240,  855,  255},  3).in("Frame1"),
        textBox("Text1",                    {120,  480,  2415, 285},  2).in("Frame1").labelledBy("Label1"),
        label("Label2",     "Feet",         {120,  960,  975,  255},  5).in("Frame1"),
        textBox("Text2",                    {120,  1200, 2415, 285},  4).in("Frame1").labelledBy("Label2"),
        label("Label3",     "Yards",        {120,  1680, 975,  255},  7).in("Frame1"),
        textBox("Text3",                    {120,  1920, 2415, 285},  6).in("Frame1").labelledBy("Label3"),
        label("Label4",     "Miles",        {120,  2400, 1095, 255},  9).in("Frame1"),
        textBox("Text4",                    {120,  2640, 2415, 285},  8).in("Frame1").labelledBy("Label4"),
        label("Label5",     "Millimeters",  {120,  240,  1095, 255},  11).in("Frame2"),
        textBox("Text5",                    {120,  480,  2415, 285},  10).in("Frame2").labelledBy("Label5"),
        label("Label6",     "Centimeters",  {120,  960,  975,  255},  13).in("Frame2"),
        textBox("Text6",                    {120,  1200, 2415, 285},  12).in("Frame2").labelledBy("Label6"),
        label("Label7",     "Meters",       {120,  1680, 1095, 255},  15).in("Frame2"),
        textBox("Text7",                    {120,  1920, 2415, 285},  14).in("Frame2").labelledBy("Label7"),
        label("Label8",     "Kilometers",   {120,  2400, 1335, 255},  17).in("Frame2"),
        textBox("Text8",                    {120,  2640, 2415, 285},  16).in("Frame2").labelledBy("Label8"),
    }};
    // clang-format on
}

// Each pairing must agree with boxOf. If Text2 were bound to a unit other than Feet, Enter there
// would read a different box and treat Text2 as a target, writing over what was just typed.
void Form8::connectHandlers() {
    onKeyPress("Text1", &Form8::textKeyPress<LengthUnit::Inches>);
    onKeyPress("Text2", &Form8::textKeyPress<LengthUnit::Feet>);
    onKeyPress("Text3", &Form8::textKeyPress<LengthUnit::Yards>);
    onKeyPress("Text4", &Form8::textKeyPress<LengthUnit::Miles>);
    onKeyPress("Text5", &Form8::textKeyPress<LengthUnit::Millimeters>);
    onKeyPress("Text6", &Form8::textKeyPress<LengthUnit::Centimeters>);
    onKeyPress("Text7", &Form8::textKeyPress<LengthUnit::Meters>);
    onKeyPress("Text8", &Form8::textKeyPress<LengthUnit::Kilometers>);
    onClick("Command1", &Form8::command1Click);
}

// The handler receives the key code but not the box it came from, so the unit is fixed as a
// template argument, one instance per box. The shared work is in convertFrom.
template <LengthUnit source> void Form8::textKeyPress(int& code) {
    if (takeEnter(code))
        convertFrom(source);
}

// The source box is read once and never written; the seven others are written in box order, and
// only when every one of their values fits in a double.
void Form8::convertFrom(LengthUnit source) {
    const QString sourceBox = boxOf(source);
    const auto length = numberIn(sourceBox);
    // Without a readable number nothing has been written yet, so the other boxes keep their
    // contents.
    if (!length)
        return;
    // Gathers the results before any box is touched, so that writeResults can judge them together.
    // For 18 in the Inches box, Feet gets 18 / 12 = 1.5 and Yards 18 / 36 = 0.5.
    std::vector<std::pair<QString, double>> results;
    // Relies on the units being numbered from 0 without gaps. Each target is converted straight
    // from the source length, so rounding in one result does not carry into the next.
    for (int target = 0; target < conversions::lengthUnitCount; target++)
        if (target != int(source))
            results.emplace_back(boxOf(LengthUnit(target)),
                                 conversions::convertLength(*length, source, LengthUnit(target)));
    writeResults(sourceBox, results);
}

void Form8::command1Click() {
    unload();
}
