// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/form12.h"

#include "password.h"

#include <QCryptographicHash>

using namespace ui;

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

FormDescription Form12::description() const {
    // clang-format off
    return {.name = "Form12", .caption = "THE PASSWORD PLEASE!!!", .place = {3240, 2535, 4665, 2145}, .controls = {
        //     name         caption       left  top   width height  tab
        label("Label1",     "Password",   {120,  720,  735,  255},  0),
        textBox("Text1",                  {960,  720,  3015, 285},  1).labelledBy("Label1"),
        button("Command2",  "Ok",         {240,  1440, 1215, 615},  3),
        button("Command1",  "Exit",       {3120, 1440, 1215, 615},  2),
    }};
    // clang-format on
}

void Form12::connectHandlers() {
    onClick("Command2", &Form12::okClick);
    onClick("Command1", &Form12::exitClick);
}

void Form12::okClick() {
    program().show(isThePassword(box("Text1").text()) ? FormId::Form13 : FormId::Form14);
}

void Form12::exitClick() {
    unload();
}
