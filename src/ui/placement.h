// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Where a companion window (the figure, the worksheet) opens: beside the window it serves, over
// neither that window nor the other companions, and wholly on the screen. Plain rectangles in
// the desktop's device-independent pixels, frames included, so that it is worked out and tested
// without a display.

#include <QList>
#include <QRect>
#include <QSize>

namespace ui {

// The room between a companion and its neighbours.
inline constexpr int companionGap = 8;

// The frame rectangle for a companion of frame size `size` beside `served`, on `screen` (its
// available area), clear of `taken` (the companions open already).
//
// Beside means to the right, else to the left, else below, else above, as near the served
// window as the others allow, its top (or left) edge in line with the served window's where the
// screen lets it. Where no place clear of everything holds the whole size, the companion takes
// the largest free room beside (smaller, down to `smallest`); with no such room clear of the
// others, it may lie over them but still not over the served window; with no room at all, it goes
// to the side with more room, wholly on the screen.
QRect companionPlace(const QRect& screen, const QRect& served, QSize size,
                     const QList<QRect>& taken = {}, QSize smallest = {160, 120});

} // namespace ui
