// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/windowfigures.h"

#include "core/units.h"

namespace figure {
namespace {

QStringList textsOf(const auto& boxes, const std::function<QString(const QString&)>& text) {
    QStringList texts;
    for (const char* box : boxes)
        if (box)
            texts << text(QString::fromLatin1(box));
    return texts;
}

} // namespace

const WindowFigure* figureOfWindow(const QString& window, std::optional<Shape> shape) {
    for (const WindowFigure& drawn : windowFigures)
        if (window == QLatin1String(drawn.window) && (!shape || *shape == drawn.shape))
            return &drawn;
    return nullptr;
}

Numbers numbersOf(const WindowFigure& drawn, const std::function<QString(const QString&)>& input,
                  const std::function<QString(const QString&)>& result,
                  const std::function<QString(const QString&)>& name) {
    return typedNumbers(drawn.shape, textsOf(drawn.inputs, input), textsOf(drawn.results, result),
                        name ? textsOf(drawn.inputs, name) : QStringList());
}

std::optional<Numbers> numbersOf(const core::Computed& computed) {
    // Where the boxes named units, every length in the computation's one unit, with its symbol.
    std::vector<core::Measured> measured;
    for (const core::Read& read : computed.read)
        measured.push_back({read.box, read.number, read.unit});
    const core::InOneUnit inOneUnit = core::inOneUnit(computed.window, measured);
    // The number of a box the computation read or wrote, with its text; none for a box it did
    // not touch.
    const auto numberOf = [&](const char* box) -> std::optional<Number> {
        for (std::size_t i = 0; i < computed.read.size(); i++) {
            const core::Read& read = computed.read[i];
            if (read.box != QLatin1String(box))
                continue;
            if (!inOneUnit.unit)
                return computedNumber(read.text, read.number);
            const double number = inOneUnit.numbers[i];
            return computedNumber(numtext::toText(number).value_or(QString()) + u' ' +
                                      conversions::lengthSymbol(*inOneUnit.unit),
                                  number);
        }
        for (const core::Written& written : computed.written)
            if (written.box == QLatin1String(box))
                return computedNumber(written.unit.isEmpty() ? written.text
                                                             : written.text + u' ' + written.unit,
                                      written.number);
        return std::nullopt;
    };
    const auto touched = computed.read.size() + computed.written.size();
    for (const WindowFigure& drawn : windowFigures) {
        if (computed.window != QLatin1String(drawn.window))
            continue;
        // The figure whose boxes are exactly those the computation read and wrote: a side of
        // the triangle from the other two, whichever it is; the distance in the plane or in space.
        Numbers numbers{drawn.shape, {}, {}};
        std::size_t boxes = 0;
        bool all = true;
        const auto take = [&](const auto& list, QList<Number>& into) {
            for (const char* box : list)
                if (box) {
                    boxes++;
                    const auto number = numberOf(box);
                    all = all && number.has_value();
                    into << number.value_or(Number());
                }
        };
        take(drawn.inputs, numbers.inputs);
        take(drawn.results, numbers.results);
        if (all && boxes == touched)
            return numbers;
    }
    return std::nullopt;
}

} // namespace figure
