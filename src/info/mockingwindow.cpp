// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The mocking answer to "No Way": two banner pictures and a button that closes it.
class Form15 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form15)

public:
    using Form::Form;

protected:
    FormDescription description() override;

private:
    Label* label1 = nullptr;
    PictureBox* picture1 = nullptr;
    Label* label2 = nullptr;
    PictureBox* picture2 = nullptr;
    CommandButton* command1 = nullptr;
};

FormDescription Form15::description() {
    // clang-format off
    //: The title of the window that mocks a user who will not pay for the shareware.
    return {.caption = tr("Lamer"), .place = {2850, 2070, 5310, 3255}, .controls = {
        //         member     name         caption or picture                  left  top   width height  tab
        label(     label1,    "Label1",    tr("Are u REALLY that CHEAP ?"),    {1440, 240,  2175, 375},  0).readWhenOpened(),
        pictureBox(picture1,  "Picture1",  ":/banners/up-yours.bmp",           {480,  720,  4215, 855},  1).spoken(tr("Up Yours!")),
        label(     label2,    "Label2",    tr("You must be "),                 {720,  1680, 3615, 255},  3).centered().readWhenOpened(),
        pictureBox(picture2,  "Picture2",  ":/banners/powered-by-hate.bmp",    {840,  2040, 3735, 735},  2).spoken(tr("powered by HATE")),
        button(    command1,  "Command1",  tr("Now lets try AGAIN"),           {1200, 2880, 3015, 375},  4).closes().tip(tr("Closes this window.")),
    }, .role = WindowRole::Dialog};
    // clang-format on
}

std::unique_ptr<Form> makeMockingWindow(FormHost& program) {
    return std::make_unique<Form15>(program);
}
