// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "figure/windowfigures.h"

#include <algorithm>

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
                  const std::function<QString(const QString&)>& result) {
    return {drawn.shape, textsOf(drawn.inputs, input), textsOf(drawn.results, result)};
}

std::optional<Numbers> numbersOf(const core::Computed& computed) {
    const auto readIn = [&computed](const QString& box) {
        return std::any_of(computed.read.begin(), computed.read.end(),
                           [&box](const core::Read& read) { return read.box == box; });
    };
    for (const WindowFigure& drawn : windowFigures) {
        if (computed.window != QLatin1String(drawn.window))
            continue;
        const auto used = std::count_if(drawn.inputs.begin(), drawn.inputs.end(),
                                        [](const char* box) { return box != nullptr; });
        const bool readAll =
            std::all_of(drawn.inputs.begin(), drawn.inputs.end(),
                        [&](const char* box) { return !box || readIn(QString::fromLatin1(box)); });
        if (!readAll || used != qsizetype(computed.read.size()))
            continue;
        return numbersOf(
            drawn,
            [&computed](const QString& box) {
                for (const core::Read& read : computed.read)
                    if (read.box == box)
                        return read.text;
                return QString();
            },
            [&computed](const QString& box) {
                for (const core::Written& written : computed.written)
                    if (written.box == box)
                        return written.text;
                return QString();
            });
    }
    return std::nullopt;
}

} // namespace figure
