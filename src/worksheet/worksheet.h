// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worksheet of the session: every computation the windows made, in the order made, as a list
// model a view shows entry by entry. It holds at most `cap` entries, dropping the oldest first.
// With a storage it reads the kept worksheet when it is made and writes it after every change,
// once per turn of the event loop (and when it goes), on a thread of its own so that a large
// worksheet never holds up the windows. Writes coalesce: while one is being made, at most one
// more waits, the newest state, so that a flood of entries never piles up copies. What goes wrong
// is told once through `tell`, and the worksheet stays in memory.

#include "worksheet/entry.h"
#include "worksheet/storage.h"

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <QAbstractListModel>
#include <QThreadPool>
#include <span>
#include <vector>

namespace worksheet {

class Worksheet : public QAbstractListModel {
public:
    // The most entries kept; a new one beyond drops the oldest.
    static constexpr int cap = entryCap;

    // A worksheet kept in memory only.
    Worksheet();
    // A worksheet kept in the storage: read now, written after every change. `tell` shows the
    // user a problem with the file: one that could not be read, and the first write that failed.
    // `words` names a window's caption and boxes in the language in use, for the entries read
    // that kept their window and boxes, not their words.
    using Words = std::function<std::optional<WindowWords>(const QString& window)>;
    Worksheet(std::unique_ptr<Storage> storage, std::function<void(const QString&)> tell,
              const Words& words = {});
    ~Worksheet() override;

    // Adds the entry as the newest. A computation equal to the newest one of its window is not
    // added again; a rule is added only under a tape line. True when it was added.
    bool add(Entry entry);
    // Removes the entries of these rows; Undo puts them back.
    void remove(std::vector<int> rows);
    // Removes every entry; Undo puts them back.
    void clear();
    // Puts back what the last Delete or Clear removed, in their places; false when there is none.
    bool undo();
    bool canUndo() const { return !undo_.empty(); }
    // Forgets what Undo could put back.
    void forgetUndo() { undo_.clear(); }

    const std::vector<Entry>& entries() const { return entries_; }
    const Entry& entry(int row) const { return entries_[std::size_t(row)]; }

    // Starts writing a change not written yet, now.
    void flush();
    // Waits until what has been flushed is written.
    void waitForWritten();

    int rowCount(const QModelIndex& parent = {}) const override;
    // The listed text (display), the spoken text (accessible text).
    QVariant data(const QModelIndex& index, int role) const override;

private:
    struct Removed {
        std::vector<std::pair<int, Entry>> entries; // row and entry, in ascending rows
    };
    void insertAt(int row, Entry entry);
    // Runs the writes waiting, on the writer's thread, until none is left.
    void writeWaiting();
    void dropBeyondCap();
    void changed();
    void writeFailed(const QString& error);

    std::vector<Entry> entries_;
    std::vector<Removed> undo_;
    std::unique_ptr<Storage> storage_;
    std::function<void(const QString&)> tell_;
    bool writePending_ = false;
    // The worksheet as it is to be written next, and whether the writer is at work; the writer's
    // thread takes it under the lock.
    std::mutex writeLock_;
    std::optional<std::vector<Entry>> nextWrite_;
    bool writing_ = false;
    QThreadPool writer_;
    bool writeFailureTold_ = false;
};

} // namespace worksheet
