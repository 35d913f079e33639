// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/figures.h"

namespace worksheet {

QImage figureOf(const Entry&, double) {
    return {};
}

} // namespace worksheet
