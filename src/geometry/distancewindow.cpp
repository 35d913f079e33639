// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "figure/figurewindow.h"
#include "ui/computingform.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The distance between two points: Enter in the y2 box gives the distance in the plane, Enter
// in the z2 box the distance in space. Unlike the other geometry windows, the Enter key is not
// consumed: after the computation the box receives it as usual.
class Form4 : public ComputingForm {
    // Gives the class a static tr() whose translation context is "Form4". Translated texts are
    // looked up under that name, so changing it here would cut them off from their translations.
    Q_DECLARE_TR_FUNCTIONS(Form4)

public:
    using ComputingForm::ComputingForm;

protected:
    // Not const, because it passes the control pointers below into the description by name.
    FormDescription description() override;
    void connectHandlers() override;

private:
    void text6KeyPress(int& code);
    void text7KeyPress(int& code);

    // These all start null. The description mentions every one of them, and connectHandlers and
    // the figure's callback rely on their pointing at real controls by the time they run.
    Frame* frame1 = nullptr;
    Label* label1 = nullptr;
    Label* label2 = nullptr;
    Label* label6 = nullptr;
    TextBox* text1 = nullptr;
    TextBox* text2 = nullptr;
    TextBox* text3 = nullptr;
    Label* label3 = nullptr;
    Label* label4 = nullptr;
    Label* label7 = nullptr;
    TextBox* text4 = nullptr;
    TextBox* text6 = nullptr;
    TextBox* text7 = nullptr;
    Label* label5 = nullptr;
    TextBox* text5 = nullptr;
    CommandButton* command1 = nullptr;
};

// The digits in the member names do not follow the layout: text6 is y2, text7 is z2 and text5 is
// the result. Going by the tab column, the boxes come in the order x1, y1, z1, x2, y2, z2, result
// (2, 3, 10, 11, 12, 13, 14), then Close at 15; the labels take numbers in between.
FormDescription Form4::description() {
    // clang-format off
    return {.caption = tr("Distance"), .place = {1140, 1515, 5730, 3480}, .controls = {
        //     member     name         caption                          left  top   width height  tab
        frame(frame1,     "Frame1",    tr("Distance between two points"), {120,  120,  4335, 2655}, 0),
        label(label1,     "Label1",    "x1",                            {120,  240,  1095, 255},  1).in(frame1),
        label(label2,     "Label2",    "y1",                            {1560, 240,  1215, 255},  4).in(frame1),
        label(label6,     "Label6",    "z1",                            {3000, 240,  975,  255},  8).in(frame1),
        textBox(text1,    "Text1",                                      {120,  480,  1215, 285},  2).in(frame1).labeledBy(label1).tip(tr("Type the x coordinate of the first point.")),
        textBox(text2,    "Text2",                                      {1560, 480,  1215, 285},  3).in(frame1).labeledBy(label2).tip(tr("Type the y coordinate of the first point.")),
        textBox(text3,    "Text3",                                      {3000, 480,  1215, 285},  10).in(frame1).labeledBy(label6).tip(tr("Type the z coordinate of the first point (for the distance in space).")),
        label(label3,     "Label3",    "x2",                            {120,  840,  1215, 255},  5).in(frame1),
        label(label4,     "Label4",    "y2",                            {1560, 840,  1095, 255},  6).in(frame1),
        label(label7,     "Label7",    "z2",                            {3000, 840,  855,  255},  9).in(frame1),
        textBox(text4,    "Text4",                                      {120,  1080, 1215, 285},  11).in(frame1).labeledBy(label3).tip(tr("Type the x coordinate of the second point.")),
        textBox(text6,    "Text6",                                      {1560, 1080, 1215, 285},  12).in(frame1).labeledBy(label4).tip(tr("Type the y coordinate of the second point, then press Enter to compute the distance in the plane (the z boxes are not used).")),
        textBox(text7,    "Text7",                                      {3000, 1080, 1215, 285},  13).in(frame1).labeledBy(label7).tip(tr("Type the z coordinate of the second point, then press Enter to compute the distance in space.")),
        label(label5,     "Label5",    tr("Distance Equals"),           {120,  1680, 1815, 255},  7).in(frame1),
        textBox(text5,    "Text5",                                      {120,  1920, 4095, 285},  14).in(frame1).labeledBy(label5),
        button(command1,  "Command1",  tr("Close"),                     {4560, 2880, 1095, 495},  15).closes().tip(tr("Closes this window.")),
    }};
    // clang-format on
}

void Form4::connectHandlers() {
    onKeyPress(text6, &Form4::text6KeyPress);
    onKeyPress(text7, &Form4::text7KeyPress);
}

// The distance in the plane; the z boxes are not read.
void Form4::text6KeyPress(int& code) {
    if (code != enterKey)
        return;
    // The figure shows the distance last asked for: the plane's until Enter in z2.
    figure::shows(window(), figure::Shape::PlaneDistance);
    compute(u"plane distance");
}

// The distance in space.
void Form4::text7KeyPress(int& code) {
    if (code != enterKey)
        return;
    figure::shows(window(), figure::Shape::SpaceDistance);
    compute(u"space distance");
}

// The class is defined in this source file, so callers create the window through this function and
// handle it as a Form, which they own.
std::unique_ptr<Form> makeDistanceWindow(FormHost& program) {
    return std::make_unique<Form4>(program);
}
