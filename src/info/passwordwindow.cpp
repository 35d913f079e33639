// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/windowids.h"
#include "password.h"
#include "ui/form.h"

#include <memory>
#include <QCoreApplication>
#include <QCryptographicHash>

using namespace ui;

// The hidden password prompt. "Ok" opens the welcome window for the right password and the
// wrong-password window for any other text; the prompt stays open through every attempt.
class Form12 : public Form {
    Q_DECLARE_TR_FUNCTIONS(Form12)

public:
    using Form::Form;

protected:
    FormDescription description() override;
    void connectHandlers() override;

private:
    void okClick();

    Label* label1 = nullptr;
    TextBox* text1 = nullptr;
    CommandButton* command2 = nullptr;
    CommandButton* command1 = nullptr;
};

namespace {

// Only the password's SHA-256 digest is built in, so the program never holds it as text. Equal
// digests mean the same characters in the same order, letter case and spaces included: nothing
// is trimmed or folded before the comparison.
bool isThePassword(const QString& typed) {
    const QByteArray digest =
        QCryptographicHash::hash(typed.toUtf8(), QCryptographicHash::Sha256).toHex();
    return digest == secret::passwordSha256;
}

} // namespace

FormDescription Form12::description() {
    // clang-format off
    return {.caption = tr("THE PASSWORD PLEASE!!!"), .place = {3240, 2535, 4665, 2145}, .controls = {
        //     member     name         caption       left  top   width height  tab
        label(label1,     "Label1",    tr("Password"), {120,  720,  735,  255},  0),
        textBox(text1,    "Text1",                   {960,  720,  3015, 285},  1).labeledBy(label1),
        button(command2,  "Command2",  tr("Ok"),     {240,  1440, 1215, 615},  3),
        button(command1,  "Command1",  tr("Exit"),   {3120, 1440, 1215, 615},  2).closes(),
    }, .role = WindowRole::Dialog};
    // clang-format on
}

void Form12::connectHandlers() {
    onClick(command2, &Form12::okClick);
}

void Form12::okClick() {
    program().show(isThePassword(text1->text()) ? FormId::Form13 : FormId::Form14);
}

std::unique_ptr<Form> makePasswordWindow(FormHost& program) {
    return std::make_unique<Form12>(program);
}
