// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/form.h"
#include "ui/msgbox.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The wrong-password window: its button answers with a message box, then closes the window.
class Form14 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form14)

public:
    using Form::Form;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    void moronClick();

    Label* label1 = nullptr;
    CommandButton* command1 = nullptr;
};

FormDescription Form14::description() {
    // clang-format off
    return {.caption = tr("U didn't enter the right Password"), .place = {3510, 3090, 3975, 1005}, .controls = {
        //     member     name         caption                                       left top  width height  tab
        label(label1,     "Label1",    tr("DIE SCUM"),                               {0,  120, 3975, 195},  0).centered().readWhenOpened(),
        button(command1,  "Command1",  tr("STUPID MORON DON\"T EVER DO THAT AGAIN"), {0,  360, 3975, 615},  1),
    }, .role = WindowRole::Dialog};
    // clang-format on
}

void Form14::connectHandlers() {
    onClick(command1, &Form14::moronClick);
}

// The window closes only once the message box has been dismissed.
void Form14::moronClick() {
    msgBox(tr("U SUCK"), MessageStyle::Stop, tr("DIE DIE DIE"));
    unload();
}

std::unique_ptr<Form> makeWrongPasswordWindow(FormHost& program) {
    return std::make_unique<Form14>(program);
}
