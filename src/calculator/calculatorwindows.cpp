// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculator/calculatorwindows.h"

#include "calculator/calculator.h"

namespace calculator {

// Maps a window id to a newly built Calculator that the caller owns; any other id leaves the
// switch and gives null.
std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program) {
    switch (id) {
    case ui::FormId::Calculator:
        return std::make_unique<Calculator>(program);
    default:
        break;
    }
    return nullptr;
}

} // namespace calculator
