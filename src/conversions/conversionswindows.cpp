// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "conversions/conversionswindows.h"

#include "conversions/form6.h"
#include "conversions/form7.h"
#include "conversions/form8.h"
#include "conversions/frmnumber.h"

namespace conversions {

// Maps a window id to a newly built conversion window, either the menu or one of its three tools,
// and gives the caller ownership. An id outside these four leaves the switch and yields a null
// pointer.
std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program) {
    switch (id) {
    case ui::FormId::Form6:
        return std::make_unique<Form6>(program);
    case ui::FormId::Form7:
        return std::make_unique<Form7>(program);
    case ui::FormId::Form8:
        return std::make_unique<Form8>(program);
    case ui::FormId::frmNumber:
        return std::make_unique<frmNumber>(program);
    default:
        break;
    }
    return nullptr;
}

} // namespace conversions
