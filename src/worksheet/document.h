// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet handed in: saved as plain text, HTML or PDF, printed, or put on the clipboard as
// text and HTML. The HTML and the printed forms carry each geometry entry's figure.

#include "worksheet/entry.h"

#include <QString>
#include <span>

class QMimeData;
class QPagedPaintDevice;

namespace worksheet {

enum class Format { Text, Html, Pdf };

// The format a file name asks for by its extension (".txt", ".html" or ".htm", ".pdf", in any
// case); `chosen` for a name without one of these, which then gets the extension of `chosen`.
struct Destination {
    QString path;
    Format format = Format::Text;
};
Destination destinationOf(const QString& path, Format chosen);

// Writes the entries to the file in the format, with the header and rounding of the settings;
// the error says why it failed, empty on success.
QString save(std::span<const Entry> entries, const Destination& destination,
             const Settings& settings = {});

// Lays out the entries on the pages of the device (a PDF writer or a printer): the title and
// the student's name and class at the top of the first page, the entries with their notes and
// figures, and under every page its number of all and the date.
void paint(std::span<const Entry> entries, QPagedPaintDevice& device,
           const Settings& settings = {});

// The entries as plain text and as HTML, for the clipboard, their answers rounded as chosen.
QMimeData* clipboardData(std::span<const Entry> entries, numtext::Rounding rounding = {});

} // namespace worksheet
