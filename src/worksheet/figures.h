// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The figure of a geometry entry, drawn from the numbers its window's boxes held when it was
// made, for the worksheet's HTML and printed forms. Both are drawn as lines and text, never as
// pictures of pixels, so that a worksheet of thousands of figures is written in moments.

#include "worksheet/entry.h"

#include <QByteArray>
#include <QRectF>
#include <QSize>

class QPainter;

namespace worksheet {

// The one typeface of the printed page, and the size of its body text in points: the figures'
// labels are in the same.
inline constexpr char paperTypeface[] = "Liberation Sans";
inline constexpr double bodyPoints = 11;

// The size a figure takes in a document, in pixels at 96 per inch.
inline constexpr QSize figureSize(384, 288);

// Whether the entry has a figure that can be drawn.
bool hasFigure(const Entry& entry);

// The entry's figure as an SVG drawing of figureSize, its results' labels rounded as chosen;
// empty for an entry without a figure.
QByteArray figureSvgOf(const Entry& entry, numtext::Rounding rounding = {});

// Paints the entry's figure into the area, whose units are pixels at 96 per inch (a painter
// scaled to the device); false for an entry without a figure.
bool paintFigureOf(QPainter& painter, const Entry& entry, const QRectF& area,
                   numtext::Rounding rounding = {});

} // namespace worksheet
