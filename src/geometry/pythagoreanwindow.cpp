// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildsettings.h"
#include "core/windowids.h"
#include "ui/computingform.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The Pythagorean theorem: Enter in the second leg box writes the hypotenuse; Ctrl+Enter in any
// of the three boxes computes that side from the other two. A "SECRET" button lies beyond the
// client area of the opening size; it leads to the secret message.
class Form2 : public ComputingForm {
    Q_DECLARE_TR_FUNCTIONS(Form2)

public:
    using ComputingForm::ComputingForm;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    void text2KeyPress(int& code);
    // Ctrl+Enter, or the menu's Compute This Side, in each box.
    void computeOneLeg();
    void computeOtherLeg();
    void computeHypotenuse();

    Label* label1 = nullptr;
    TextBox* text1 = nullptr;
    Label* label2 = nullptr;
    TextBox* text2 = nullptr;
    Label* label3 = nullptr;
    TextBox* text3 = nullptr;
    CommandButton* command2 = nullptr;
    CommandButton* command1 = nullptr;
};

FormDescription Form2::description() {
    // clang-format off
    FormDescription form = {.caption = tr("Pythagorean Theorem"), .place = {1725, 1860, 4545, 2865}, .controls = {
        //     member     name         caption         left  top   width height  tab
        label(label1,     "Label1",    tr("One Leg"),  {240,  120,  1215, 255},  3),
        textBox(text1,    "Text1",                     {240,  360,  3255, 285},  0).labeledBy(label1).tip(tr("Type the length of one leg of the right triangle, or press Ctrl+Enter to compute it from the other leg and the hypotenuse.")),
        label(label2,     "Label2",    tr("Other Leg"), {240,  720,  1215, 255},  4),
        textBox(text2,    "Text2",                     {240,  960,  3255, 285},  1).labeledBy(label2).tip(tr("Type the length of the other leg, then press Enter to compute the hypotenuse. Ctrl+Enter computes this leg from the first leg and the hypotenuse.")),
        label(label3,     "Label3",    tr("Hypotenuse"), {240,  1560, 1335, 255},  5),
        textBox(text3,    "Text3",                     {240,  1800, 3255, 285},  2).labeledBy(label3).tip(tr("Press Ctrl+Enter to compute the hypotenuse from the two legs.")),
        button(command2,  "Command2",  tr("Close"),    {3480, 2280, 975,  495},  6).closes().tip(tr("Closes this window.")),
        // Beyond the 4545 x 2865 client area: seen only in an enlarged window, yet a tab stop.
        //: A hidden button that leads to a secret message.
        button(command1,  "Command1",  tr("SECRET"),   {6600, 5880, 855,  255},  7).opens(FormId::Form16).closes(),
    }};
    // clang-format on
    // Built for schools: no way to the secret message.
    if constexpr (settings::forSchools)
        std::erase_if(form.controls, [](const ControlDescription& control) {
            return control.name == u"Command1";
        });
    return form;
}

void Form2::connectHandlers() {
    onKeyPress(text2, &Form2::text2KeyPress);
    const auto computeThisSide = [this](TextBox* box, void (Form2::*handler)()) {
        box->addMenuCommand({tr("Compute This Side"), QKeySequence(Qt::CTRL | Qt::Key_Enter),
                             [this, handler] { (this->*handler)(); },
                             QStringLiteral("ComputeThisSide")});
    };
    computeThisSide(text1, &Form2::computeOneLeg);
    computeThisSide(text2, &Form2::computeOtherLeg);
    computeThisSide(text3, &Form2::computeHypotenuse);
}

void Form2::text2KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    compute(u"hypotenuse");
}

void Form2::computeOneLeg() {
    computeInto(u"leg a");
}

void Form2::computeOtherLeg() {
    computeInto(u"leg b");
}

void Form2::computeHypotenuse() {
    computeInto(u"hypotenuse");
}

std::unique_ptr<Form> makePythagoreanWindow(FormHost& program) {
    return std::make_unique<Form2>(program);
}
