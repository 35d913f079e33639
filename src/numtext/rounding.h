// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The rounding a student chooses for the answers of a worksheet: none, to a number of decimal
// places, or to a number of significant figures. It is handed to whatever shows an answer (the
// worksheet's lines, its documents, a figure's labels) as a value; the boxes keep every digit.

#include <optional>
#include <QString>

namespace numtext {

struct Rounding {
    enum class Kind { None, DecimalPlaces, SignificantFigures };
    Kind kind = Kind::None;
    int digits = 2;

    static constexpr int mostDigits = 12;

    bool rounds() const { return kind != Kind::None; }
    friend bool operator==(const Rounding&, const Rounding&) = default;
};

// The number rounded as chosen; the number itself without rounding.
double rounded(double value, Rounding rounding);
// The rounded number as toText writes it, only when it differs from the number: the text that
// follows "≈" after an exact answer. None without rounding, or when nothing is lost.
std::optional<QString> roundedText(double value, Rounding rounding);

} // namespace numtext
