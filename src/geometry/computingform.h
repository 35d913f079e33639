// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// What the computing windows of the geometry family share: reading several boxes for one
// computation, and the Enter key of a computing box (ui/enterkey.h).

#include "ui/enterkey.h"
#include "ui/form.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <optional>

namespace geometry {

class ComputingForm : public ui::Form {
protected:
    using Form::Form;

    // The numbers in the boxes, read in the order given. At the first box that holds no number
    // the message names it and the result is empty: the computation stops there.
    template <std::size_t N>
    std::optional<std::array<double, N>> numbersIn(const char* const (&boxes)[N]) {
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
    static QString boxWithLargest(const char* const (&boxes)[N],
                                  const std::array<double, N>& numbers) {
        std::size_t largest = 0;
        for (std::size_t i = 1; i < N; i++)
            if (std::abs(numbers[i]) > std::abs(numbers[largest]))
                largest = i;
        return boxes[largest];
    }
};

} // namespace geometry
