// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every computation of the computing windows, once, in one row: the boxes it reads, the boxes it
// writes and its formula. A window's handler names its row (ui::ComputingForm::compute), and the
// worksheet works a stored computation's lines out again from the same row, from the numbers it
// read, in the language in use: the file keeps the numbers, not the lines.

#include "numtext/numtext.h"

#include <array>
#include <map>
#include <optional>
#include <QString>
#include <QStringList>
#include <span>

namespace core {

// A box a computation writes, with the boxes read that its result is worked out from (none
// named: every box read).
struct WrittenBox {
    const char* box = nullptr;
    std::array<const char*, 2> from{};
};

struct Computation {
    const char* window = nullptr; // the window's object name ("Form2")
    const char* name = nullptr;   // the row's name, as the window's handler calls it
    // The boxes read, in the order read (the first that holds no number refuses the
    // computation), and given to the formula in that order; the unused places are null.
    std::array<const char*, 6> reads{};
    std::array<WrittenBox, 7> writes{}; // in the order written; the unused places are null
    // The results, one per box written, and what is found besides (shown in the working only),
    // from the numbers of the boxes read.
    numtext::Solved (*formula)(std::span<const double> numbers) = nullptr;
};

// The row of that window of that name; null when there is none.
const Computation* computationOf(const QString& window, QStringView name);

// The row of `window` that reads exactly these boxes (object name and number), with what its
// formula makes of their numbers; none when no row reads them.
struct Solution {
    const Computation* row = nullptr;
    numtext::Solved solved;
};
std::optional<Solution> solve(const QString& window, const std::map<QString, double>& read);

// The lines of the computation of `window` that read these boxes (object name and number): its
// results' worked lines in the order written, then those of what it found besides. None for a
// computation not in the table.
std::optional<QStringList> workedLines(const QString& window,
                                       const std::map<QString, double>& read);

} // namespace core
