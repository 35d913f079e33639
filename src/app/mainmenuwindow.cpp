// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildsettings.h"
#include "core/windowids.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The main menu: a notice on the left, a button for every tool window, and Exit. The tool
// windows open beside it; Exit ends the program.
class Form1 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    using Form::Form;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    void exitClick();

    Label* label1 = nullptr;
    CommandButton* command2 = nullptr;
    CommandButton* command4 = nullptr;
    CommandButton* command10 = nullptr;
    CommandButton* command6 = nullptr;
    CommandButton* command9 = nullptr;
    CommandButton* command5 = nullptr;
    CommandButton* command7 = nullptr;
    CommandButton* command11 = nullptr;
    CommandButton* command8 = nullptr;
    Label* label2 = nullptr;
    CommandButton* command1 = nullptr;
};

namespace {

// The notice: what the program is for and where to send bug reports.
QString noticeText() {
    //: %1 is the address for bug reports.
    return QCoreApplication::translate(
               "Form1", "This program is for solving math problems.  It is most useful for "
                        "geometry.  If you notice any bugs with this program or have any "
                        "suggestions please send E-Mail to %1.")
        .arg(QLatin1String(settings::authorEmail));
}

} // namespace

FormDescription Form1::description() {
    // clang-format off
    FormDescription menu = {.caption = tr("Mensuratrix"), .place = {195, 450, 10350, 1425}, .controls = {
        //     member      name          caption                 left  top  width height  tab
        label(label1,      "Label1",     noticeText(),           {0,    120, 2895, 1095}, 0).readWhenOpened(),
        //: Misspelled in English on purpose, part of the program's character: translate the meaning.
        button(command2,   "Command2",   tr("Pyhagorean Theorem"), {3000, 120, 1095, 495},  2).opens(FormId::Form2).tip(tr("Opens the Pythagorean Theorem window: the hypotenuse of a right triangle from its two legs.")),
        button(command4,   "Command4",   tr("Calculator"),       {4200, 120, 1095, 495},  3).opens(FormId::Calculator).tip(tr("Opens the calculator.")),
        button(command10,  "Command10",  tr("2-D Figures"),      {5400, 120, 1095, 495},  10).opens(FormId::Form18).tip(tr("Opens the Two-Dimensional Figures window: the area and circumference of a circle.")),
        button(command6,   "Command6",   tr("Conversions"),      {6600, 120, 1095, 495},  5).opens(FormId::Form6).tip(tr("Opens the Conversions window: temperature, length and number systems.")),
        button(command9,   "Command9",   tr("About"),            {9480, 120, 735,  375},  8).opens(FormId::Form11).tip(tr("Shows who made the program.")),
        button(command5,   "Command5",   tr("Distance Formula"), {3000, 720, 1095, 495},  4).opens(FormId::Form4).tip(tr("Opens the Distance window: the distance between two points, in the plane or in space.")),
        button(command7,   "Command7",   tr("Midpoint Formulas"), {4200, 720, 1095, 495},  6).opens(FormId::Form9).tip(tr("Opens the Midpoint Formulas window: the point halfway between two points.")),
        button(command11,  "Command11",  tr("3-D Figures"),      {5400, 720, 1095, 495},  11).opens(FormId::Form17).tip(tr("Opens the Three-Dimensional Figures window: the volume and surface area of a sphere.")),
        button(command8,   "Command8",   tr("Registering Info"), {6600, 720, 1095, 495},  7).opens(FormId::Form10).tip(tr("Opens the shareware notice.")),
        //: An arrow pointing left, at the notice beside the buttons.
        label(label2,      "Label2",     tr("<----Please Read"), {7680, 840, 1215, 255},  9),
        button(command1,   "Command1",   tr("Exit"),             {9480, 840, 735,  375},  1).tip(tr("Closes every window and ends the program.")),
    }, .icon = ":/icons/mensuratrix"};
    // clang-format on
    // Built for schools: no shareware notice, so neither its button nor the arrow at it.
    if constexpr (settings::forSchools)
        std::erase_if(menu.controls, [](const ControlDescription& control) {
            return control.name == u"Command8" || control.name == u"Label2";
        });
    return menu;
}

void Form1::connectHandlers() {
    onClick(command1, &Form1::exitClick);
}

void Form1::exitClick() {
    unload();
    program().end();
}

std::unique_ptr<Form> makeMainMenuWindow(FormHost& program) {
    return std::make_unique<Form1>(program);
}
