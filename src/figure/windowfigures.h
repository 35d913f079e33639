// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which window draws which figure, from which of its boxes: one row per figure. A window with
// more than one (the distance in the plane and in space) shows the one of its newest
// computation, and its first row before it has computed.

#include "core/computed.h"
#include "figure/figure.h"

#include <array>
#include <functional>
#include <optional>
#include <QString>

namespace figure {

struct WindowFigure {
    const char* window; // the window's object name
    Shape shape;
    // The boxes the shape's inputs and results are in, in the shape's order (figure.h); the
    // unused places are null.
    std::array<const char*, 6> inputs;
    std::array<const char*, 2> results;
    // The numbers of the example on the window's help page, in the inputs' boxes: the program's
    // screenshots draw the figure of its computation.
    std::array<double, 6> example;
};

// clang-format off
inline constexpr WindowFigure windowFigures[] = {
    //  window    shape                   inputs                                               results             example
    {"Form2",  Shape::RightTriangle, {"Text1", "Text2"},                                   {"Text3"},          {3, 4}},
    {"Form4",  Shape::PlaneDistance, {"Text1", "Text2", "Text4", "Text6"},                 {"Text5"},          {1, 2, 4, 6}},
    {"Form4",  Shape::SpaceDistance, {"Text1", "Text2", "Text3", "Text4", "Text6", "Text7"}, {"Text5"},        {1, 2, 0, 4, 6, 12}},
    {"Form9",  Shape::Midpoint,      {"Text1", "Text2", "Text3", "Text4"},                 {"Text5", "Text6"}, {1, 2, 5, 8}},
    {"Form18", Shape::Circle,        {"Text1"},                                            {"Text2", "Text3"}, {1}},
    {"Form17", Shape::Sphere,        {"Text5"},                                            {"Text6", "Text7"}, {2}},
};
// clang-format on

// The window's figure of that shape, or its first one without a shape; null when it has none.
const WindowFigure* figureOfWindow(const QString& window, std::optional<Shape> shape = {});

// The numbers of the figure from its boxes' texts, each read once: `input(box)` and `result(box)`
// give the text
// of the box of that name (a result's is empty while it is not current); `name(box)`, when
// given, the box's name as its label reads.
Numbers numbersOf(const WindowFigure& drawn, const std::function<QString(const QString&)>& input,
                  const std::function<QString(const QString&)>& result,
                  const std::function<QString(const QString&)>& name = {});

// The figure of a computation: the window's figure whose inputs are the boxes it read, with the
// texts it read and wrote; none for a computation that draws no figure.
std::optional<Numbers> numbersOf(const core::Computed& computed);

} // namespace figure
