// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet's file: where it is kept between runs and its format (docs/worksheet-file.md).
// A file that cannot be read is moved aside under a name with the time it was found, never
// overwritten; a file that cannot be written leaves the worksheet in memory.

#include "worksheet/entry.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace worksheet {

// The name of the file in its folder.
inline constexpr char fileName[] = "worksheet.json";
// The format's name and version, written at the top of every file.
inline constexpr char formatName[] = "Mensuratrix worksheet";
// Version 2 keeps a computation's window and boxes, not its words; version 1 files, which kept
// the words as shown, are still read.
inline constexpr int formatVersion = 2;
// The most entries the file keeps: a longer worksheet drops its oldest.
inline constexpr int entryCap = 10000;
// The largest file read (64 MiB, far above 10,000 long entries): a larger one, or one that does
// not end (a device such as /dev/zero in its place), is refused as unreadable, never read whole.
inline constexpr qint64 readLimit = qint64(64) << 20;

// The file's text for these entries.
QByteArray encode(const std::vector<Entry>& entries);

// How a file's text reads.
enum class Reading {
    Read,    // the entries
    Damaged, // not a worksheet of ours, or not whole
    Newer,   // written by a later version of the format
};
struct Decoded {
    Reading reading = Reading::Damaged;
    std::vector<Entry> entries;
};
Decoded decode(const QByteArray& text);

// The entries to write, each as its line of the file, when other running copies of the program
// may have written since: the file's entries as they are now, less those this copy took away
// since its last write (`lastOwn` then, `own` now), with those it added after them, newest last;
// the oldest beyond the cap dropped.
std::vector<QByteArray> merged(const std::vector<QByteArray>& inFile,
                               const std::vector<QByteArray>& lastOwn,
                               const std::vector<QByteArray>& own);

// The worksheet file in a folder: folder/worksheet.json.
class Storage {
public:
    explicit Storage(QString folder);

    // What load found.
    struct Loaded {
        std::vector<Entry> entries; // empty unless the file was read
        QString problem;            // for the user; empty when the file was read or is not there
    };
    // Reads the file. One that cannot be read is moved aside with a timestamp in its name and
    // the worksheet starts empty; if it cannot be moved either, nothing is ever written over it.
    Loaded load();

    // Writes the file atomically: a complete new file, or the old one untouched. What other
    // running copies wrote since this one last read or wrote it is kept (see merged()), the file
    // locked meanwhile. The error says why it could not be written; empty on success.
    QString save(const std::vector<Entry>& entries);

    QString path() const;

private:
    QString folder_;
    bool keepOff_ = false; // an unreadable file is in the way: never write over it
    // This copy's entries as it last read or wrote them, each as its line of the file.
    std::vector<QByteArray> lastOwn_;
};

} // namespace worksheet
