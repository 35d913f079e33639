// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The welcome window behind the right password.
class Form13 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form13)

public:
    using Form::Form;

protected:
    FormDescription description() override;

private:
    Label* label1 = nullptr;
    Line* line1 = nullptr;
    Label* label2 = nullptr;
    CommandButton* command1 = nullptr;
};

FormDescription Form13::description() {
    // clang-format off
    return {.caption = tr("Backdoor"), .place = {2850, 2040, 5430, 2325}, .controls = {
        //     member     name         caption                                                left  top   width height  tab
        label(label1,     "Label1",    tr("Welcome Master"),                                  {600,  600,  4095, 255},  0).centered().readWhenOpened(),
        // Drawn over the opaque label above it: it underlines the centered words.
        line(line1,       "Line1",     2040, 840, 3240, 840),
        label(label2,     "Label2",    tr("If u aren't Brox then u found the secret backdoor"), {600,  1200, 4215, 375},  1).centered().readWhenOpened(),
        button(command1,  "Command1",  tr("Close"),                                           {2160, 1800, 975,  375},  2).closes(),
    }, .role = WindowRole::Dialog};
    // clang-format on
}

std::unique_ptr<Form> makeWelcomeWindow(FormHost& program) {
    return std::make_unique<Form13>(program);
}
