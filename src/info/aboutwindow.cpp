// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "buildsettings.h"
#include "core/windowids.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>

using namespace ui;

// About: who made the program, its version and release date, where to send bugs. "Whatever"
// closes it.
class Form11 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form11)

public:
    using Form::Form;

protected:
    FormDescription description() override;

private:
    Label* label1 = nullptr;
    Label* label2 = nullptr;
    Label* label3 = nullptr;
    Label* label5 = nullptr;
    CommandButton* command1 = nullptr;
};

namespace {

// The default tool of the build settings, in the user's language; a tool the builder chose is
// shown as written.
[[maybe_unused]] constexpr const char* defaultTool = QT_TRANSLATE_NOOP("Form11", "C++ and Qt");
// The default holder's name likewise: it is a phrase of the sentence that names it.
//: The program's authors, as they stand for %2 in "Mensuratrix was made with %1 by %2".
[[maybe_unused]] constexpr const char* defaultAuthors =
    QT_TRANSLATE_NOOP("Form11", "The Mensuratrix authors");

// "Mensuratrix was made with <tool> by <author>".
QString creditLine() {
    //: %1 is the tool the program was made with, %2 its authors.
    return QCoreApplication::translate("Form11", "Mensuratrix was made with %1 by %2")
        .arg(QCoreApplication::translate("Form11", settings::toolName),
             QCoreApplication::translate("Form11", settings::authorName));
}

// "Bugs and Suggestions go to : <e-mail>".
QString feedbackLine() {
    //: %1 is the address for bug reports.
    return QCoreApplication::translate("Form11", "Bugs and Suggestions go to : %1")
        .arg(QString::fromUtf8(settings::authorEmail));
}

} // namespace

FormDescription Form11::description() {
    // clang-format off
    return {.caption = tr("About"), .place = {2715, 465, 5190, 2040}, .controls = {
        //     member     name         caption                                           left  top   width height  tab
        label(label1,     "Label1",    creditLine(),                                     {120,  120,  4935, 255},  0).readWhenOpened(),
        label(label2,     "Label2",    tr("Version : beta 5"),                           {1680, 600,  1455, 255},  1).readWhenOpened(),
        // As wide as their texts need at this program's font, with room to spare: the feedback
        // line reaches the credit line's right edge, so a longer address fits as well; the
        // release line stops at the button's left edge.
        label(label3,     "Label3",    feedbackLine(),                                   {600,  960,  4455, 255},  2).readWhenOpened(),
        label(label5,     "Label5",    tr("Released : Wednesday , September 11th, 1996"), {840,  1320, 3240, 255},  4).readWhenOpened(),
        //: The About window's close button: a shrug.
        button(command1,  "Command1",  tr("Whatever"),                                   {4080, 1560, 975,  375},  5).closes().tip(tr("Closes this window.")),
    }, .role = WindowRole::Dialog};
    // clang-format on
}

std::unique_ptr<Form> makeAboutWindow(FormHost& program) {
    return std::make_unique<Form11>(program);
}
