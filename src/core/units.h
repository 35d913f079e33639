// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lengths typed with their units in the geometry windows' boxes ("1.4 m", "50 cm"): a
// computation takes every number in the unit of the first box that names one, says which boxes
// it converted, and ends each result's worked line in its unit (cm, cm², cm³).

#include "conversions/length.h"
#include "numtext/numtext.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace core {

// A box a computation read: its object name, the number typed and the symbol of the length unit
// typed after it ("cm"; empty where none was).
struct Measured {
    QString box;
    double number = 0;
    QString unit = {};
};

// The numbers of the boxes read, in the order given (the window's), each in the unit of the
// first box that names one: a box in another unit is converted, and a line says so ("b = 50 cm
// = 0.5 m"); a box without a unit is taken as in that unit.
struct InOneUnit {
    std::vector<double> numbers;
    std::optional<conversions::LengthUnit> unit; // none where no box names one
    QStringList lines;                           // one per box converted
};
InOneUnit inOneUnit(const QString& window, const std::vector<Measured>& read);

// A result's worked line ending in its unit: the computation's unit raised to the power the result
// measures ("A = π·r² = … = 38.484510575 cm²"); the line as it stands without a unit.
QString withUnit(const numtext::Worked& result, std::optional<conversions::LengthUnit> unit);

// The lines of a computation that read boxes with units: the conversions, then its worked lines
// ending in their units; the same as core::workedLines (computations.h) where no box names a
// unit. None for a computation not in the table.
std::optional<QStringList> workedLines(const QString& window, const std::vector<Measured>& read);

} // namespace core
