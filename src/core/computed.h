// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One computation of a window, as the window concluded it: the one value the result boxes, the
// spoken result, the worksheet and the figure all read. It is made once, after the computation,
// from the numbers the computation read and wrote; nothing reads the boxes' texts again.

#include "figure/figure.h"

#include <optional>
#include <QString>
#include <QStringList>
#include <vector>

namespace core {

// A box the computation read: its object name ("Text1"), its label as shown ("One Leg"), its
// text as typed and the number it held; and the symbol of the length unit typed after the number
// ("cm", empty where none was).
struct Read {
    QString box;
    QString label;
    QString text;
    double number = 0;
    QString unit = {};

    friend bool operator==(const Read&, const Read&) = default;
};

// A box the computation wrote: its object name, its label, the number, the text written and the
// worked line that leads to it; and the unit of the number where the boxes read named one ("cm²"
// for an area), which the box does not write.
struct Written {
    QString box;
    QString label;
    double number = 0;
    QString text;
    QString working;
    QString unit = {};

    friend bool operator==(const Written&, const Written&) = default;
};

struct Computed {
    QString window;               // the window's object name ("Form2")
    QString caption;              // its caption as shown
    std::vector<Read> read;       // in the window's box order, the order its keyboard visits them
    std::vector<Written> written; // in the order written
    // The lines that convert the boxes read in another unit than the first one's, shown before
    // the results' worked lines ("b = 50 cm = 0.5 m").
    QStringList converted = {};
    // The worked lines of what was found besides the results (a triangle's area and angles),
    // shown in the working only.
    QStringList found;
    // What the window's figure shows of it; none for a window without a figure.
    std::optional<figure::Numbers> figure;

    friend bool operator==(const Computed&, const Computed&) = default;
};

} // namespace core
