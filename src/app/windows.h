// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"
#include "ui/program.h"

#include <memory>

// Makes any window of the program by its id.
std::unique_ptr<ui::Form> makeAnyForm(ui::FormId id, ui::Program& program);
