// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "info/form16.h"

using namespace ui;

// Gives only name, caption and place; the control list is left out and keeps its default.
FormDescription Form16::description() const {
    return {.name = "Form16",
            .caption = "If u found this little secret then u must be c00l !!!",
            .place = {2070, 2175, 5715, 0}};
}
