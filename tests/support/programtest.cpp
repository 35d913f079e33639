// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "programtest.h"

#include "app/windowlist.h"
#include "windowtest.h"

namespace windowtest {

void ProgramTest::initTestCase() {
    prepare();
}

void ProgramTest::init() {
    program = std::make_unique<ui::Program>(windowList, companionList);
    setUp();
}

void ProgramTest::cleanup() {
    program.reset();
    tearDown();
}

ui::Form& ProgramTest::openByClicking(ui::Form& form, const QString& button, ui::FormId opens) {
    click(form, button);
    return open(*program, opens);
}

void MainMenuTest::setUp() {
    // init() calls this right after making the program, so the pointer is set here. The menu
    // belongs to that program, so it is looked up anew for the next test function.
    menu = &open(*program, ui::FormId::Form1);
}

} // namespace windowtest
