// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet as a document to hand in: plain text, or HTML with the figures of the geometry
// entries. Each computation is its window's caption, the boxes it read and its worked lines; the
// calculator's tape lines that follow one another stand under one "Calculator" heading, each C
// drawing a rule.

#include "worksheet/entry.h"

#include <functional>
#include <QString>
#include <span>
#include <vector>

namespace worksheet {

// Where each block of the documents ends: one computation, or tape lines in a row (a tape line
// with a task note begins a new one), as the index one past its last entry.
std::vector<std::size_t> blockEnds(std::span<const Entry> entries);

// The title of the documents: the header's, else "Worksheet".
QString documentTitle(const Header& header = {});

// Plain text, one block per computation or tape, a blank line between blocks; the header, when
// there is one, at the top. Notes stand above and below their entries, answers are rounded as
// the settings say.
QString plainText(std::span<const Entry> entries, const Settings& settings = {});

// Where an entry's figure is: the source of its picture, and its size in pixels. An empty source
// when the entry has no figure.
struct FigureSource {
    QString source;
    int width = 0;
    int height = 0;
};
using FigureSources = std::function<FigureSource(const Entry& entry, int index)>;

// A whole HTML document (UTF-8) with its title and the student's name and class as heading;
// `figures`, when given, names the picture of each entry, by its index in `entries`. `heading`
// false leaves out the heading and makes a fragment for the clipboard.
QString html(std::span<const Entry> entries, const FigureSources& figures = {}, bool heading = true,
             const Settings& settings = {});

} // namespace worksheet
