// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/windowfigures.h"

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
    // The text of a box the computation read or wrote; none for a box it did not touch.
    const auto textOf = [&computed](const QString& box) -> std::optional<QString> {
        for (const core::Read& read : computed.read)
            if (read.box == box)
                return read.text;
        for (const core::Written& written : computed.written)
            if (written.box == box)
                return written.text;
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
