// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/windows.h"

#include "app/form1.h"
#include "calculator/calculatorwindows.h"
#include "conversions/conversionswindows.h"
#include "geometry/geometrywindows.h"
#include "info/infowindows.h"

// Form1 is made here; for another id the four makers are asked in turn, and the caller owns the
// window returned.
std::unique_ptr<ui::Form> makeAnyForm(ui::FormId id, ui::Program& program) {
    if (id == ui::FormId::Form1)
        return std::make_unique<Form1>(program);
    // A null from one maker only moves the search on, so the first that returns a window wins.
    for (auto make :
         {&calculator::makeForm, &geometry::makeForm, &conversions::makeForm, &info::makeForm})
        if (auto form = make(id, program))
            return form;
    // Reached when all four returned null for this id.
    return nullptr;
}
