// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A window that computes from the numbers in its boxes. A handler says in one call which boxes it
// reads, which it writes and with which formula:
//
//   compute({text1, text2}, {text3}, [](double a, double b) { return hypotenuse(a, b); });
//
// or, for the program's windows, names its row of the table of computations, which says the same
// for the window and for the worksheet's worked lines (core/computations.h):
//
//   compute(u"hypotenuse");
//
// and the call does the rest, always in this order: the result boxes lose the working they
// carry; the boxes are read in the order given; a box that holds no number, or a result that
// does not fit in a double, refuses the computation before anything is written (a message names
// the box to change, and the focus goes back to that box with its text selected); otherwise
// every result is written, in order, as text with its worked line. A written result keeps its
// working while its box holds the text written and the boxes it was worked out from hold theirs.
// Once one of those boxes changes, the result is stale: its box keeps the text, drawn in the
// placeholder colour, and its tooltip says it came from earlier numbers and where to press Enter,
// until a computation writes it again. A change of the result's own box makes it the user's text.
// Every computation written is handed, as one value (core/computed.h), to the program's companion
// windows: the worksheet keeps it, the figure draws it.

#include "core/computations.h"
#include "core/computed.h"
#include "core/units.h"
#include "numtext/numtext.h"
#include "ui/enterkey.h"
#include "ui/form.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <initializer_list>
#include <optional>
#include <QString>
#include <QStringList>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace ui {

// A box a computation writes, with the boxes read that its result is worked out from: all of
// them unless it names some. A change of one of those takes the result's working away; and when
// the result does not fit in a double, the message names the one of them with the number of
// largest magnitude, the one to make smaller.
struct Output {
    Output(TextBox* written) // implicit, so that a list of boxes reads as a list
        : box(written) {}
    Output(TextBox* written, std::initializer_list<TextBox*> workedFrom)
        : box(written)
        , from(workedFrom) {}

    TextBox* box;
    std::vector<TextBox*> from{}; // empty: every box read
};

// What one computation came to: what it read, and either the box it was refused at with the
// message that says why, or the results it wrote.
struct Computation {
    std::vector<TextBox*> inputs{};
    std::vector<double> numbers{}; // of the inputs read, in order; all of them unless refused
    // In a geometry window: the inputs' numbers as typed, with their units, in the order of
    // `inputs` (`numbers` holds them in the computation's one unit), the unit and the lines that
    // convert to it.
    std::vector<core::Measured> measured{};
    std::optional<conversions::LengthUnit> unit{};
    QStringList converted{};
    std::vector<Output> outputs{};
    std::vector<numtext::Worked> results{}; // one per output; none when refused while reading
    std::vector<numtext::Worked> also{};    // found besides, shown in the working only
    TextBox* refusedAt = nullptr;           // null when the results were written
    QString refusal{};                      // the message shown when refused
    TextBox* enteredIn = nullptr;           // the box whose Enter computes it again
    bool withControl = false;               // Ctrl+Enter there, in the box it writes

    bool refused() const { return refusedAt != nullptr; }
};

class ComputingForm : public Form {
public:
    // What a box's text is: no result (never written, or the user's own text since it was), the
    // current result of the boxes it was worked out from, or a stale one, worked out from numbers
    // those boxes no longer hold.
    enum class Result { None, Current, Stale };
    static Result resultIn(const TextBox* box);

protected:
    using Form::Form;

    // Reads the input boxes, gives their numbers to the formula in that order and writes what it
    // returns (one numtext::Worked per output, as one value, an array or a vector) into the
    // output boxes. True when the results were written, false when the computation was refused.
    template <std::size_t N, class Formula>
    bool compute(TextBox* const (&inputs)[N], std::vector<Output> outputs, Formula formula) {
        Computation computation{.inputs = {inputs, inputs + N}, .outputs = std::move(outputs)};
        return run<N>(computation, formula);
    }
    // The same for the box the user pressed Ctrl+Enter in, which the computation writes: a stale
    // result of it says that Ctrl+Enter there computes it again.
    template <std::size_t N, class Formula>
    bool computeInto(TextBox* box, TextBox* const (&inputs)[N], Formula formula) {
        Computation computation{.inputs = {inputs, inputs + N},
                                .outputs = {box},
                                .enteredIn = box,
                                .withControl = true};
        return run<N>(computation, formula);
    }

    // The window's computation of that name, as the table of computations gives it
    // (core/computations.h): the boxes it reads and writes, by name, and its formula.
    bool compute(QStringView name);
    // The same for a computation that writes the box the user pressed Ctrl+Enter in.
    bool computeInto(QStringView name);

private:
    bool run(const core::Computation& row, Computation& computation);
    const core::Computation& rowOf(QStringView name) const;
    TextBox* boxNamed(const char* name) const;
    template <std::size_t N, class Formula> bool run(Computation& computation, Formula& formula) {
        if (!read(computation))
            return conclude(computation);
        std::array<double, N> numbers{};
        std::copy_n(computation.numbers.begin(), N, numbers.begin());
        take(computation, std::apply(formula, numbers));
        return conclude(computation);
    }

    template <class Results> static void take(Computation& computation, Results&& results) {
        if constexpr (std::is_same_v<std::decay_t<Results>, numtext::Worked>) {
            computation.results = {std::forward<Results>(results)};
        } else if constexpr (std::is_same_v<std::decay_t<Results>, numtext::Solved>) {
            computation.results = std::move(results.written);
            computation.also = std::move(results.also);
        } else {
            computation.results = {std::begin(results), std::end(results)};
        }
    }

    // Takes the working from the output boxes, then reads the inputs in order; at the first that
    // holds no number the computation is refused there. True when every input was read.
    bool read(Computation& computation);
    // Every computation of the window ends here, refused or written: the one place that knows
    // what came of it. A result that does not fit in a double refuses the whole computation;
    // otherwise each is written into its box with its working. True when they were written.
    bool conclude(Computation& computation);
    // Whether the window's boxes take lengths with units: those of the geometry windows, which
    // draw figures.
    bool takesLengths() const;
    // The places of those boxes in the window's order, the order its keyboard visits them.
    std::vector<std::size_t> windowOrder(const std::vector<TextBox*>& boxes) const;
    // The value of a computation written with these texts: what it read, in the window's box
    // order, what it wrote, and its figure.
    core::Computed valueOf(const Computation& computation, const std::vector<QString>& texts) const;
    // One of the boxes a written result was worked out from changed: the one place that knows a
    // result no longer follows from what the boxes hold. Its working goes; it is drawn stale.
    static void outdated(TextBox* result);
    // The box carries the worked line of its result: as its tooltip and accessible description,
    // and its right-click menu offers to copy it. The empty line takes it away.
    static void setWorking(TextBox* result, const QString& line);
    // The result box carries no working, is not drawn stale, and nothing watches it.
    static void forget(TextBox* result);
    // From now on a change of one of the boxes the result was worked out from makes the result
    // outdated, one of its own box's text forgets it. The computation says where Enter (or
    // Ctrl+Enter) computes it again.
    static void watch(TextBox* result, const std::vector<TextBox*>& workedFrom,
                      const Computation& computation);
    // The message for a refused computation, then the focus to the box it names.
    void refuse(TextBox* box, const QString& message);
};

} // namespace ui
