// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that computes from the numbers in its boxes. A box that holds no number, or a result
// that does not fit in a double, stops the computation before anything is written: a message
// names the box to change, and the focus goes back to that box with its text selected.
//
// Each result box carries the worked line of its number (ui::TextBox::setWorking) from the
// moment it is written; a refused computation leaves none in the boxes it would have written.
// Every computation written goes on the worksheet with the boxes it read and its worked lines.

#include "ui/enterkey.h"
#include "ui/form.h"
#include "worksheet/entry.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <QString>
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

    // A computation of these result boxes begins: the working they carry goes, so that a
    // computation refused from here on leaves them none.
    void computing(std::initializer_list<TextBox*> results);

    // A result: its box, its number, the worked line that gives it and the boxes it was worked
    // out from (a change of one of them takes the working away).
    struct Result {
        TextBox* box;
        double value;
        QString working;
        std::vector<const TextBox*> workedFrom;
    };

    // Writes each result into its box, in order, as text, with its working; but first checks
    // that every one of them fits in a double. If one does not, nothing is written, the result
    // boxes keep the no working that computing() left them, and the message names `inputBox`,
    // the box whose number to change. Call computing() on the same boxes first.
    bool writeResults(TextBox* inputBox, const std::vector<Result>& results);

private:
    void refuse(TextBox* box, const QString& message);

    // The boxes read since the computation began, in the order read, for the worksheet.
    std::vector<worksheet::Input> read_;
};

} // namespace ui
