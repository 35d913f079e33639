// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "geometry/geometrywindows.h"

#include "geometry/form17.h"
#include "geometry/form18.h"
#include "geometry/form2.h"
#include "geometry/form4.h"
#include "geometry/form9.h"

namespace geometry {

// Turns a form id into a newly built form that the caller owns. Five ids have a geometry form
// here; every other id reaches the null pointer at the end, so the caller has to test the result
// before using it.
std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program) {
    switch (id) {
    case ui::FormId::Form2:
        return std::make_unique<Form2>(program);
    case ui::FormId::Form4:
        return std::make_unique<Form4>(program);
    case ui::FormId::Form9:
        return std::make_unique<Form9>(program);
    case ui::FormId::Form17:
        return std::make_unique<Form17>(program);
    case ui::FormId::Form18:
        return std::make_unique<Form18>(program);
    default:
        break;
    }
    return nullptr;
}

} // namespace geometry
