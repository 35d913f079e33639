// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildsettings.h"
#include "core/windowids.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// The shareware notice: a request for a contribution and the author's postal address. "Sure
// I'll register" closes it, "No Way" answers with the mocking window, and a caption-less button
// almost wholly below the client area closes the notice and leads to the hidden password prompt.
class Form10 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form10)

public:
    using Form::Form;

protected:
    FormDescription description() override;

private:
    Label* label1 = nullptr;
    Label* label2 = nullptr;
    Label* label3 = nullptr;
    Label* label4 = nullptr;
    Label* label5 = nullptr;
    CommandButton* command2 = nullptr;
    CommandButton* command3 = nullptr;
    CommandButton* command1 = nullptr;
};

namespace {

QString setting(const char* text) {
    return QString::fromUtf8(text);
}

// The default request of the build settings, in the user's language; a request the builder
// chose is shown as written.
//: The shareware notice's joke: the author asks for a contribution of 5 dollars; the postal
//: address follows.
[[maybe_unused]] constexpr const char* defaultRequest = QT_TRANSLATE_NOOP(
    "Form10", "If you find this program useful, please send a shareware contribution of $5 to:");

QString request() {
    return QCoreApplication::translate("Form10", settings::contributionRequest);
}

} // namespace

FormDescription Form10::description() {
    // clang-format off
    return {.caption = tr("Register Info"), .place = {2850, 2175, 5355, 2940}, .controls = {
        //     member     name         caption                                   left  top   width height  tab
        label(label1,     "Label1",    request(),                                {480,  240,  4455, 615},  0).readWhenOpened(),
        label(label2,     "Label2",    setting(settings::authorName),            {480,  960,  4215, 255},  1).readWhenOpened(),
        label(label3,     "Label3",    setting(settings::street),                {480,  1200, 4335, 255},  2).readWhenOpened(),
        label(label4,     "Label4",    setting(settings::city),                  {480,  1440, 4335, 255},  3).readWhenOpened(),
        label(label5,     "Label5",    tr("Thank you!"),                         {480,  1800, 4455, 255},  4).readWhenOpened(),
        button(command2,  "Command2",  tr("Sure I'll register"),                 {1080, 2400, 1215, 495},  6).closes().tip(tr("Closes this notice.")),
        button(command3,  "Command3",  tr("No Way"),                             {3120, 2400, 1335, 495},  7).opens(FormId::Form15).tip(tr("Opens the author's answer.")),
        // Its top 60 twips show in the bottom-left corner, in the window's own color.
        button(command1,  "Command1",  "",                                       {0,    2880, 75,   195},  5).closes().opens(FormId::Form12)
            .notTabStop().windowBackColor().spoken(tr("Corner")),
    }, .role = WindowRole::Dialog};
    // clang-format on
}

std::unique_ptr<Form> makeSharewareWindow(FormHost& program) {
    return std::make_unique<Form10>(program);
}
