// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "conversions/length.h"
#include "core/windowids.h"
#include "ui/computingform.h"

#include <array>
#include <memory>
#include <QCoreApplication>

using namespace ui;
using conversions::LengthUnit;

// Length: Enter in any of the eight unit boxes writes the same length, in its own unit, into each
// of the seven others.
class Form8 : public ComputingForm {
    // Gives the class its own static tr() with the context "Form8". Translations are looked up
    // under that name, so changing it here would leave the window's texts untranslated.
    Q_DECLARE_TR_FUNCTIONS(Form8)

public:
    using ComputingForm::ComputingForm;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    // The KeyPress of the box of one unit (Text1 for inches ... Text8 for kilometers).
    template <LengthUnit source> void textKeyPress(int& code);
    // Takes the unit as an ordinary argument, so the eight textKeyPress() instances share one
    // body.
    void convertFrom(LengthUnit source);
    // The boxes in the order of the units.
    std::array<TextBox*, conversions::lengthUnitCount> unitBoxes() const {
        // convertFrom() indexes this array with int(unit), so the order here has to follow the
        // values of LengthUnit. With text2 and text3 swapped, feet would land in the box labeled
        // "Yards".
        return {text1, text2, text3, text4, text5, text6, text7, text8};
    }

    Frame* frame1 = nullptr;
    Frame* frame2 = nullptr;
    // Has no entry in connectHandlers(); closes() in description() gives the button its action.
    CommandButton* command1 = nullptr;
    Label* label1 = nullptr;
    TextBox* text1 = nullptr;
    Label* label2 = nullptr;
    TextBox* text2 = nullptr;
    Label* label3 = nullptr;
    TextBox* text3 = nullptr;
    Label* label4 = nullptr;
    TextBox* text4 = nullptr;
    Label* label5 = nullptr;
    TextBox* text5 = nullptr;
    Label* label6 = nullptr;
    TextBox* text6 = nullptr;
    Label* label7 = nullptr;
    TextBox* text7 = nullptr;
    Label* label8 = nullptr;
    TextBox* text8 = nullptr;
};

// Positions inside a frame count from that frame: text1 and text5 both stand at {120, 480}, one in
// each frame. Tab numbers run through the whole window, from 0 for the first frame to 18 for the
// button, and each box comes directly before its label (text1 is 2, label1 is 3).
FormDescription Form8::description() {
    // clang-format off
    return {.caption = tr("Length"), .place = {1110, 1455, 5895, 4050}, .controls = {
        //      member    name         caption         left  top   width height  tab
        //: The frame of the US customary units: inches, feet, yards, miles.
        frame(frame1,     "Frame1",    tr("Customary"), {120,  120,  2655, 3135}, 0),
        frame(frame2,     "Frame2",    tr("Metric"),   {3000, 120,  2655, 3135}, 1),
        button(command1,  "Command1",  tr("Close"),    {2520, 3480, 735,  495},  18).closes().tip(tr("Closes this window.")),
        label(label1,     "Label1",    tr("Inches"),   {120,  240,  855,  255},  3).in(frame1),
        textBox(text1,    "Text1",                     {120,  480,  2415, 285},  2).in(frame1).labeledBy(label1).tip(tr("Type a length in inches, then press Enter to compute it in the seven other units.")),
        label(label2,     "Label2",    tr("Feet"),     {120,  960,  975,  255},  5).in(frame1),
        textBox(text2,    "Text2",                     {120,  1200, 2415, 285},  4).in(frame1).labeledBy(label2).tip(tr("Type a length in feet, then press Enter to compute it in the seven other units.")),
        label(label3,     "Label3",    tr("Yards"),    {120,  1680, 975,  255},  7).in(frame1),
        textBox(text3,    "Text3",                     {120,  1920, 2415, 285},  6).in(frame1).labeledBy(label3).tip(tr("Type a length in yards, then press Enter to compute it in the seven other units.")),
        label(label4,     "Label4",    tr("Miles"),    {120,  2400, 1095, 255},  9).in(frame1),
        textBox(text4,    "Text4",                     {120,  2640, 2415, 285},  8).in(frame1).labeledBy(label4).tip(tr("Type a length in miles, then press Enter to compute it in the seven other units.")),
        label(label5,     "Label5",    tr("Millimeters"), {120,  240,  1095, 255},  11).in(frame2),
        textBox(text5,    "Text5",                     {120,  480,  2415, 285},  10).in(frame2).labeledBy(label5).tip(tr("Type a length in millimeters, then press Enter to compute it in the seven other units.")),
        label(label6,     "Label6",    tr("Centimeters"), {120,  960,  975,  255},  13).in(frame2),
        textBox(text6,    "Text6",                     {120,  1200, 2415, 285},  12).in(frame2).labeledBy(label6).tip(tr("Type a length in centimeters, then press Enter to compute it in the seven other units.")),
        label(label7,     "Label7",    tr("Meters"),   {120,  1680, 1095, 255},  15).in(frame2),
        textBox(text7,    "Text7",                     {120,  1920, 2415, 285},  14).in(frame2).labeledBy(label7).tip(tr("Type a length in meters, then press Enter to compute it in the seven other units.")),
        label(label8,     "Label8",    tr("Kilometers"), {120,  2400, 1335, 255},  17).in(frame2),
        textBox(text8,    "Text8",                     {120,  2640, 2415, 285},  16).in(frame2).labeledBy(label8).tip(tr("Type a length in kilometers, then press Enter to compute it in the seven other units.")),
    }};
    // clang-format on
}

// The template argument ties a box to its unit while the handler keeps the plain int& signature.
// The pairs must agree with unitBoxes(): if text2 were bound to Yards, Enter in it would read
// text3 and overwrite text2.
void Form8::connectHandlers() {
    onKeyPress(text1, &Form8::textKeyPress<LengthUnit::Inches>);
    onKeyPress(text2, &Form8::textKeyPress<LengthUnit::Feet>);
    onKeyPress(text3, &Form8::textKeyPress<LengthUnit::Yards>);
    onKeyPress(text4, &Form8::textKeyPress<LengthUnit::Miles>);
    onKeyPress(text5, &Form8::textKeyPress<LengthUnit::Millimeters>);
    onKeyPress(text6, &Form8::textKeyPress<LengthUnit::Centimeters>);
    onKeyPress(text7, &Form8::textKeyPress<LengthUnit::Meters>);
    onKeyPress(text8, &Form8::textKeyPress<LengthUnit::Kilometers>);
}

template <LengthUnit source> void Form8::textKeyPress(int& code) {
    // Other keys start no computation, so a half-typed number is not converted.
    if (takeEnter(code))
        convertFrom(source);
}

// The source box is read once and never written; the seven others are written in box order, and
// only when every one of their values fits in a double.
void Form8::convertFrom(LengthUnit source) {
    // The computation is named as the box it reads.
    compute(unitBoxes()[int(source)]->objectName());
}

// Form8 is defined in this source file, so callers get the window as a Form and own it through the
// returned pointer.
std::unique_ptr<Form> makeLengthWindow(FormHost& program) {
    return std::make_unique<Form8>(program);
}
