// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program's windows by name. The window list (app/windowlist.h) says which file makes each.

namespace ui {

enum class FormId {
    Form1,      // main menu
    Form2,      // Pythagorean theorem
    Calculator, // pocket calculator
    Form4,      // distance
    Form6,      // conversions menu
    Form7,      // temperature
    Form8,      // length
    frmNumber,  // number system
    Form9,      // midpoint
    Form10,     // shareware notice
    Form11,     // About
    Form12,     // password prompt
    Form13,     // welcome
    Form14,     // wrong password
    Form15,     // mocking answer
    Form16,     // secret message
    Form17,     // three-dimensional figures
    Form18,     // two-dimensional figures
};

} // namespace ui
