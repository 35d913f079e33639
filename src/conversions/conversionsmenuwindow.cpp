// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The conversions menu: one button per conversion window, and Close. A tool button shows its
// window first and then closes the menu, so that the program still has a window when the menu
// goes.
class Form6 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form6)

public:
    using Form::Form;

protected:
    FormDescription description() override;

private:
    CommandButton* command1 = nullptr;
    CommandButton* command2 = nullptr;
    CommandButton* command4 = nullptr;
    CommandButton* command3 = nullptr;
};

FormDescription Form6::description() {
    // clang-format off
    return {.caption = tr("Conversions"), .place = {4035, 1380, 4920, 750}, .controls = {
        //     member     name         caption                    left  top  width height  tab
        button(command1,  "Command1",  tr("Temperature"),         {120,  120, 1095, 495},  0).opens(FormId::Form7).closes().tip(tr("Opens the Temperature window and closes this one.")),
        button(command2,  "Command2",  tr("Length"),              {1320, 120, 1095, 495},  1).opens(FormId::Form8).closes().tip(tr("Opens the Length window and closes this one.")),
        button(command4,  "Command4",  tr("Oct, hex, and decimal"), {2520, 120, 1095, 495},  3).opens(FormId::frmNumber).closes().tip(tr("Opens the Number System window and closes this one.")),
        button(command3,  "Command3",  tr("Close"),               {4080, 120, 735,  375},  2).closes().tip(tr("Closes this window.")),
    }, .role = WindowRole::Dialog};
    // clang-format on
}

std::unique_ptr<Form> makeConversionsMenuWindow(FormHost& program) {
    return std::make_unique<Form6>(program);
}
