// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every file the program writes (the worksheet, its exports, the figures) is written whole or
// not at all: through a QSaveFile, every byte accounted for, the temporary file thrown away on
// any failure, so that an existing file is left exactly as it was. A full disk is named as such.

#include <optional>
#include <QByteArray>
#include <QString>

class QSaveFile;

namespace files {

// Writes the bytes into the save file (not yet open) and puts it in place; empty on success,
// else why it failed, for the user ("the disk is full"). On failure nothing is put in place.
QString writeWhole(QSaveFile& file, const QByteArray& bytes);
// The same for a file by its path.
QString writeWhole(const QString& path, const QByteArray& bytes);

// What reading a file up to a limit found.
struct Read {
    std::optional<QByteArray> bytes; // the whole file; none when it was not read
    bool tooLarge = false;           // larger than the limit, endless, or no regular file
};
// Reads the file whole if it is a regular file of at most `limit` bytes; never more than
// `limit` + 1 bytes are read, so a file that grows or never ends is refused, not read.
Read readAtMost(const QString& path, qint64 limit);

} // namespace files
