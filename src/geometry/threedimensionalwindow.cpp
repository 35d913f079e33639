// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/computingform.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// Solid figures: Enter in the radius box writes the sphere's volume and surface area.
class Form17 : public ComputingForm {
    // Gives the class its own tr() with the translation context "Form17"; under another context
    // name the existing translations of its captions would no longer be found.
    Q_DECLARE_TR_FUNCTIONS(Form17)

public:
    using ComputingForm::ComputingForm;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    void text5KeyPress(int& code);

    // Each pointer is null until description() pairs it with its control's row, so
    // connectHandlers() can use text5 only once the controls exist.
    Frame* frame3 = nullptr;
    Label* label5 = nullptr;
    TextBox* text5 = nullptr;
    Label* label6 = nullptr;
    TextBox* text6 = nullptr;
    Label* label7 = nullptr;
    TextBox* text7 = nullptr;
    CommandButton* command2 = nullptr;
};

// The last number of a row is its tab position, which runs against the order on screen: surface
// area (1), volume (2), then radius (3). Rows with .in(frame3) are placed from the frame's corner
// and must fit its size: the lowest box ends at 1920 + 285 = 2205, within the height of 2535.
FormDescription Form17::description() {
    // clang-format off
    return {.caption = tr("Three-Dimensional Figures"), .place = {1140, 1515, 6690, 5940}, .controls = {
        //     member     name         caption                                    left  top   width height  tab
        frame(frame3,     "Frame3",    tr("Volume and Surface Area of a Sphere"), {120,  120,  2895, 2535}, 0),
        label(label5,     "Label5",    tr("Radius"),                              {120,  240,  1215, 255},  6).in(frame3),
        textBox(text5,    "Text5",                                                {120,  480,  2055, 285},  3).in(frame3).labeledBy(label5).tip(tr("Type the radius of the sphere, then press Enter to compute its volume and surface area.")),
        label(label6,     "Label6",    tr("Volume Equals"),                       {120,  960,  1215, 255},  5).in(frame3),
        textBox(text6,    "Text6",                                                {120,  1200, 2055, 285},  2).in(frame3).labeledBy(label6),
        label(label7,     "Label7",    tr("Surface Area Equals"),                 {120,  1680, 1575, 255},  4).in(frame3),
        textBox(text7,    "Text7",                                                {120,  1920, 2055, 285},  1).in(frame3).labeledBy(label7),
        button(command2,  "Command2",  tr("Close"),                               {2880, 5400, 855,  495},  7).closes().tip(tr("Closes this window.")),
    }};
    // clang-format on
}

// Only the radius box gets a handler here; the two result boxes have none.
void Form17::connectHandlers() {
    onKeyPress(text5, &Form17::text5KeyPress);
}

// The sphere. Both results are checked before either is written.
void Form17::text5KeyPress(int& code) {
    // Keys other than Enter leave here, so typing a radius computes nothing until Enter is
    // pressed.
    if (!takeEnter(code))
        return;
    // The computation is picked by this text, so a misspelt name would still compile.
    compute(u"sphere");
}

// The caller owns the window and knows it only as a Form, which keeps Form17 private to these
// lines.
std::unique_ptr<Form> makeThreeDimensionalWindow(FormHost& program) {
    return std::make_unique<Form17>(program);
}
