// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/computingform.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The midpoint of the segment from (a,b) to (c,d): Enter in the d box writes the midpoint's two
// coordinates between a printed parenthesis, comma and parenthesis.
class Form9 : public ComputingForm {
    // Gives the class its own tr() with "Form9" as the translation context, so renaming the class
    // cuts its captions off from translations stored under that name.
    Q_DECLARE_TR_FUNCTIONS(Form9)

public:
    using ComputingForm::ComputingForm;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    // Takes the key code by reference, so handling Enter can change what the caller sees
    // afterwards.
    void text4KeyPress(int& code);

    // The control pointers start null and are named in description(). connectHandlers() and the
    // key handler use them without a null test, so the controls must exist before either runs.
    Frame* frame1 = nullptr;
    Label* label1 = nullptr;
    Label* label2 = nullptr;
    TextBox* text1 = nullptr;
    Label* label3 = nullptr;
    TextBox* text2 = nullptr;
    Label* label4 = nullptr;
    TextBox* text3 = nullptr;
    Label* label5 = nullptr;
    TextBox* text4 = nullptr;
    Line* line1 = nullptr;
    Label* label6 = nullptr;
    Label* label8 = nullptr;
    // Holds the midpoint's x, and text6 its y. Both are written by compute() and are never read as
    // input to the formula.
    TextBox* text5 = nullptr;
    Label* label7 = nullptr;
    TextBox* text6 = nullptr;
    Label* label9 = nullptr;
    CommandButton* command1 = nullptr;
};

FormDescription Form9::description() {
    // clang-format off
    return {.caption = tr("Midpoint Formulas"), .place = {1140, 1515, 3525, 3870}, .controls = {
        //     member     name         caption                                          left  top   width height  tab
        frame(frame1,     "Frame1",    tr("Midpoint formula in 2D"),                    {120,  0,    3255, 3255}, 0),
        label(label1,     "Label1",    tr("For segment with endpoints (a,b) and (c,d)"), {120,  240,  3015, 255},  2).in(frame1),
        label(label2,     "Label2",    tr("Endpoint (a)"),                              {120,  720,  1095, 255},  3).in(frame1),
        textBox(text1,    "Text1",                                                      {1200, 720,  1935, 285},  1).in(frame1).labeledBy(label2).tip(tr("Type the x coordinate of the first endpoint.")),
        label(label3,     "Label3",    tr("Endpoint (b)"),                              {120,  1200, 975,  255},  5).in(frame1),
        textBox(text2,    "Text2",                                                      {1200, 1200, 1935, 285},  4).in(frame1).labeledBy(label3).tip(tr("Type the y coordinate of the first endpoint.")),
        label(label4,     "Label4",    tr("Endpoint (c)"),                              {120,  1680, 975,  255},  8).in(frame1),
        textBox(text3,    "Text3",                                                      {1200, 1680, 1935, 285},  6).in(frame1).labeledBy(label4).tip(tr("Type the x coordinate of the second endpoint.")),
        label(label5,     "Label5",    tr("Endpoint (d)"),                              {120,  2160, 975,  255},  9).in(frame1),
        textBox(text4,    "Text4",                                                      {1200, 2160, 1935, 285},  7).in(frame1).labeledBy(label5).tip(tr("Type the y coordinate of the second endpoint, then press Enter to compute the midpoint.")),
        line(line1,       "Line1",                                                      120,   2640, 3120, 2640).in(frame1),
        label(label6,     "Label6",    tr("Midpoint Equals"),                           {120,  2760, 975,  375},  11).in(frame1),
        label(label8,     "Label8",    "(",                                             {1200, 2880, 135,  255},  14).in(frame1).centered(),
        textBox(text5,    "Text5",                                                      {1320, 2880, 735,  285},  10).in(frame1).spoken(tr("Midpoint x")),
        //: Between the midpoint's two coordinates, "( 1.5 , 2 )": beside a decimal comma write
        //: what your schools write between coordinates ("|", ";").
        label(label7,     "Label7",    tr(",", "between the coordinates of a point"),   {2040, 3000, 255,  255},  12).in(frame1).centered(),
        textBox(text6,    "Text6",                                                      {2280, 2880, 735,  285},  13).in(frame1).spoken(tr("Midpoint y")),
        label(label9,     "Label9",    ")",                                             {3000, 2880, 135,  255},  15).in(frame1).centered(),
        button(command1,  "Command1",  tr("Close"),                                     {1200, 3480, 855,  375},  16).closes().tip(tr("Closes this window.")),
    }};
    // clang-format on
}

void Form9::connectHandlers() {
    onKeyPress(text4, &Form9::text4KeyPress);
}

// All four coordinates are read before either result is written, so that a box without a
// number leaves both results as they were: a and c for x, then b and d for y.
void Form9::text4KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    compute(u"midpoint");
}

std::unique_ptr<Form> makeMidpointWindow(FormHost& program) {
    return std::make_unique<Form9>(program);
}
