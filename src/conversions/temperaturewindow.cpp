// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/computingform.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// Temperature: Enter in the Celsius box writes Fahrenheit, Enter in the Fahrenheit box writes
// Celsius. The box typed into is never written.
class Form7 : public ComputingForm {
    Q_DECLARE_TR_FUNCTIONS(Form7)

public:
    using ComputingForm::ComputingForm;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    void text1KeyPress(int& code);
    void text2KeyPress(int& code);

    Label* label1 = nullptr;
    TextBox* text1 = nullptr;
    Label* label2 = nullptr;
    TextBox* text2 = nullptr;
    // Needs no handler, since closes() in description() makes it close the window.
    CommandButton* command1 = nullptr;
};

// The tab numbers lead from the Celsius box (0) to the Fahrenheit box (2) and then to the button
// (4), with each label directly after its box.
FormDescription Form7::description() {
    // clang-format off
    return {.caption = tr("Temperature"), .place = {1620, 1845, 4770, 2295}, .controls = {
        //      member    name         caption        left  top   width height  tab
        label(label1,     "Label1",    tr("Celsius"), {360,  360,  1215, 255},  1),
        textBox(text1,    "Text1",                    {1800, 360,  2535, 285},  0).labeledBy(label1).tip(tr("Type a temperature in degrees Celsius, then press Enter to compute it in Fahrenheit.")),
        label(label2,     "Label2",    tr("Fahrenheit"), {360,  960,  1215, 255},  3),
        textBox(text2,    "Text2",                    {1800, 960,  2535, 285},  2).labeledBy(label2).tip(tr("Type a temperature in degrees Fahrenheit, then press Enter to compute it in Celsius.")),
        button(command1,  "Command1",  tr("Close"),   {3840, 1800, 855,  495},  4).closes().tip(tr("Closes this window.")),
    }};
    // clang-format on
}

// Each box has its own handler, because the handler decides the direction of the conversion.
void Form7::connectHandlers() {
    onKeyPress(text1, &Form7::text1KeyPress);
    onKeyPress(text2, &Form7::text2KeyPress);
}

void Form7::text1KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    compute(u"Celsius");
}

void Form7::text2KeyPress(int& code) {
    if (!takeEnter(code))
        return;
    compute(u"Fahrenheit");
}

// Hands the window over as a Form that the caller owns; program goes to the inherited constructor.
std::unique_ptr<Form> makeTemperatureWindow(FormHost& program) {
    return std::make_unique<Form7>(program);
}
