// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/infowindows.h"

#include "info/form10.h"
#include "info/form11.h"
#include "info/form12.h"
#include "info/form13.h"
#include "info/form14.h"
#include "info/form15.h"
#include "info/form16.h"

namespace info {

// Turns a window id into a newly built form, owned by the caller through the returned pointer.
// Repeated calls with one id give separate objects. Ids other than Form10 to Form16 yield nullptr,
// so test the result before using it.
std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program) {
    switch (id) {
    case ui::FormId::Form10:
        return std::make_unique<Form10>(program);
    case ui::FormId::Form11:
        return std::make_unique<Form11>(program);
    case ui::FormId::Form12:
        return std::make_unique<Form12>(program);
    case ui::FormId::Form13:
        return std::make_unique<Form13>(program);
    case ui::FormId::Form14:
        return std::make_unique<Form14>(program);
    case ui::FormId::Form15:
        return std::make_unique<Form15>(program);
    case ui::FormId::Form16:
        return std::make_unique<Form16>(program);
    // A window added to this group needs its own case above; without one its id ends here.
    default:
        break;
    }
    return nullptr;
}

} // namespace info
