// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/windowfigures.h"

#include "core/workings.h"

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
    return {drawn.shape, textsOf(drawn.inputs, input), textsOf(drawn.results, result),
            name ? textsOf(drawn.inputs, name) : QStringList()};
}

std::optional<Numbers> numbersOf(const core::Computed& computed) {
    // Where the boxes named units, every length in the computation's one unit, with its symbol.
    std::vector<core::Measured> measured;
    for (const core::Read& read : computed.read)
        measured.push_back({read.box, read.number, read.unit});
    const core::InOneUnit inOneUnit = core::inOneUnit(computed.window, measured);
    // The text of a box the computation read or wrote; none for a box it did not touch.
    const auto textOf = [&](const QString& box) -> std::optional<QString> {
        for (std::size_t i = 0; i < computed.read.size(); i++)
            if (computed.read[i].box == box) {
                if (!inOneUnit.unit)
                    return computed.read[i].text;
                return numtext::toText(inOneUnit.numbers[i]).value_or(QString()) + u' ' +
                       conversions::lengthSymbol(*inOneUnit.unit);
            }
        for (const core::Written& written : computed.written)
            if (written.box == box)
                return written.unit.isEmpty() ? written.text : written.text + u' ' + written.unit;
        return std::nullopt;
    };
    const auto touched = computed.read.size() + computed.written.size();
    for (const WindowFigure& drawn : windowFigures) {
        if (computed.window != QLatin1String(drawn.window))
            continue;
        // The figure whose boxes are exactly those the computation read and wrote: a side of
        // the triangle from the other two, whichever it is; the distance in the plane or in space.
        std::size_t boxes = 0;
        bool all = true;
        const auto count = [&](const auto& list) {
            for (const char* box : list)
                if (box) {
                    boxes++;
                    all = all && textOf(QString::fromLatin1(box)).has_value();
                }
        };
        count(drawn.inputs);
        count(drawn.results);
        if (!all || boxes != touched)
            continue;
        const auto text = [&textOf](const QString& box) { return textOf(box).value_or(QString()); };
        return numbersOf(drawn, text, text);
    }
    return std::nullopt;
}

} // namespace figure
