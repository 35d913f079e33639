// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ui/form.h"

#include <memory>

namespace calculator {

// Makes the window with the given id if it belongs here; nothing otherwise.
std::unique_ptr<ui::Form> makeForm(ui::FormId id, ui::Program& program);

} // namespace calculator
