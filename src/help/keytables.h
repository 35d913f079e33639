// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The help pages' key tables as a screen reader reads them best: one line a key. A page in a
// text view is read line by line, and a table there is one cell a line, so that the key and what
// it does were never heard together. Each row of a table becomes one paragraph, the keyboard's
// key first, then the button it stands for (when the table names both), then what it does:
// "Esc (C): Clear: start again from 0."; the heading row goes.

#include <QString>

namespace help {

// The page (HTML) with every table written as one paragraph a row.
QString withKeyLines(const QString& page);

} // namespace help
