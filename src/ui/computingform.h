// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that computes from the numbers in its boxes. A box that holds no number, or a result
// that does not fit in a double, stops the computation before anything is written: a message
// names the box to change, and the focus goes back to that box with its text selected.

#include "ui/enterkey.h"
#include "ui/form.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace ui {

class ComputingForm : public Form {
protected:
    using Form::Form;

    // The number in a box. When the box does not hold one, the message names the box and the
    // result is empty: the handler stops.
    std::optional<double> numberIn(TextBox* box);

    // The numbers in the boxes, read in the order given. At the first box that holds no number
    // the message names it and the result is empty: the computation stops there.
    template <std::size_t N>
    std::optional<std::array<double, N>> numbersIn(const std::array<TextBox*, N>& boxes) {
        std::array<double, N> numbers{};
        for (std::size_t i = 0; i < N; i++) {
            const auto number = numberIn(boxes[i]);
            if (!number)
                return std::nullopt;
            numbers[i] = *number;
        }
        return numbers;
    }

    // Of the boxes read, the one holding the number of largest magnitude: the one to make
    // smaller when a result does not fit in a double.
    template <std::size_t N>
    static TextBox* boxWithLargest(const std::array<TextBox*, N>& boxes,
                                   const std::array<double, N>& numbers) {
        std::size_t largest = 0;
        for (std::size_t i = 1; i < N; i++)
            if (std::abs(numbers[i]) > std::abs(numbers[largest]))
                largest = i;
        return boxes[largest];
    }

    // Writes each result into its box, in order, as text; but first checks that every one of
    // them fits in a double. If one does not, nothing is written and the message names
    // `inputBox`, the box whose number to change.
    bool writeResults(TextBox* inputBox, const std::vector<std::pair<TextBox*, double>>& results);

private:
    void refuse(TextBox* box, const QString& message);
};

} // namespace ui
