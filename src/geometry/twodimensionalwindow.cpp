// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/computingform.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// Plane figures: Enter in the radius box writes the circle's area and circumference. The
// triangle and trapezoid frames are still in development: the trapezoid boxes take typing but
// nothing is computed into them.
class Form18 : public ComputingForm {
    Q_DECLARE_TR_FUNCTIONS(Form18)

public:
    using ComputingForm::ComputingForm;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    void text1KeyPress(int& code);
    void text6KeyPress(int& code);

    Frame* frame1 = nullptr;
    Frame* frame2 = nullptr;
    Frame* frame3 = nullptr;
    CommandButton* command2 = nullptr;
    Label* label1 = nullptr;
    Line* line2 = nullptr;
    TextBox* text1 = nullptr;
    Label* label3 = nullptr;
    TextBox* text2 = nullptr;
    Label* label4 = nullptr;
    TextBox* text3 = nullptr;
    Label* label9 = nullptr;
    Label* label10 = nullptr;
    Label* label2 = nullptr;
    Line* line1 = nullptr;
    Label* label5 = nullptr;
    TextBox* text4 = nullptr;
    Label* label6 = nullptr;
    TextBox* text5 = nullptr;
    Label* label7 = nullptr;
    TextBox* text6 = nullptr;
    Label* label8 = nullptr;
    TextBox* text7 = nullptr;
};

FormDescription Form18::description() {
    // clang-format off
    return {.caption = tr("Two-Dimensional Figures"), .place = {1005, 1455, 7335, 6735}, .controls = {
        //     member     name         caption                                                left  top   width height  tab
        frame(frame1,     "Frame1",    tr("Area and Circumference of a Circle"),              {120,  120,  2895, 2535}, 0),
        frame(frame2,     "Frame2",    tr("Triangles"),                                       {120,  2760, 2895, 3375}, 7),
        //: "Trapizoids" is misspelled in English on purpose: translate the meaning.
        frame(frame3,     "Frame3",    tr("Area of Trapizoids, Parallelograms, and Rhombuses"), {3120, 120,  4095, 6015}, 8),
        button(command2,  "Command2",  tr("Close"),                                           {6360, 6240, 855,  495},  6).closes().tip(tr("Closes this window.")),

        label(label1,     "Label1",    tr("Radius"),                                          {120,  240,  975,  255},  5).in(frame1),
        line(line2,       "Line2",                                                            120,   480,  600,  480).in(frame1),
        textBox(text1,    "Text1",                                                            {120,  480,  2055, 285},  2).in(frame1).labeledBy(label1).tip(tr("Type the radius of the circle, then press Enter to compute its area and circumference.")),
        label(label3,     "Label3",    tr("Area Equals"),                                     {120,  960,  1095, 255},  4).in(frame1),
        textBox(text2,    "Text2",                                                            {120,  1200, 2055, 285},  1).in(frame1).labeledBy(label3),
        label(label4,     "Label4",    tr("Circumference Equals"),                            {120,  1680, 1815, 255},  3).in(frame1),
        textBox(text3,    "Text3",                                                            {120,  1920, 2055, 285},  17).in(frame1).labeledBy(label4),

        label(label9,     "Label9",    tr("Still in development"),                            {600,  1200, 1455, 495},  19).in(frame2),

        label(label10,    "Label10",   tr("Still in Development"),                            {120,  0,    3735, 3135}, 20).in(frame3),
        label(label2,     "Label2",    tr("Trapizoids"),                                      {120,  240,  1095, 255},  9).in(frame3),
        line(line1,       "Line1",                                                            120,   480,  840,  480).in(frame3),
        label(label5,     "Label5",    tr("Height"),                                          {120,  600,  855,  255},  10).in(frame3),
        textBox(text4,    "Text4",                                                            {120,  840,  3135, 285},  18).in(frame3).labeledBy(label5).tip(tr("Still in development: the trapezoid area is not computed yet.")),
        label(label6,     "Label6",    tr("First base length"),                               {120,  1200, 1215, 255},  12).in(frame3),
        textBox(text5,    "Text5",                                                            {120,  1440, 3135, 285},  11).in(frame3).labeledBy(label6).tip(tr("Still in development: the trapezoid area is not computed yet.")),
        label(label7,     "Label7",    tr("Other base length"),                               {120,  1800, 1455, 255},  13).in(frame3),
        textBox(text6,    "Text6",                                                            {120,  2040, 3135, 285},  14).in(frame3).labeledBy(label7).tip(tr("Still in development: the trapezoid area is not computed yet.")),
        label(label8,     "Label8",    tr("Trapozoid Area Equals"),                           {120,  2400, 1695, 255},  16).in(frame3),
        textBox(text7,    "Text7",                                                            {120,  2640, 3135, 285},  15).in(frame3).labeledBy(label8).tip(tr("Still in development: no trapezoid area is written here yet.")),
    },
    // The line underlines "Radius" beneath the radius box. In the trapezoid frame the large
    // "Still in Development" label hides the labels and the line behind it, while the four
    // boxes stand over it.
    .stackingTopmostFirst = {
        text3, text1, text2, line2, label1, label3, label4,
        text4, text7, text6, text5, label10, label8, label7, label6, label5, line1, label2,
    }};
    // clang-format on
}

void Form18::connectHandlers() {
    onKeyPress(text1, &Form18::text1KeyPress);
    onKeyPress(text6, &Form18::text6KeyPress);
}

// The circle. Both results are checked before either is written.
void Form18::text1KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    compute(u"circle");
}

// The trapezoid area is still in development: Enter is swallowed and nothing else happens.
void Form18::text6KeyPress(int& code) {
    takeEnter(code);
}

std::unique_ptr<Form> makeTwoDimensionalWindow(FormHost& program) {
    return std::make_unique<Form18>(program);
}
