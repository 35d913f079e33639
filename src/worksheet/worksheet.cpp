// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/worksheet.h"

#include <map>

#include <algorithm>
#include <QCoreApplication>
#include <QDir>
#include <QTimer>
#include <utility>

namespace worksheet {

class WorksheetText {
    Q_DECLARE_TR_FUNCTIONS(worksheet::Worksheet)
};

Worksheet::Worksheet() = default;

Worksheet::Worksheet(std::unique_ptr<Storage> storage, std::function<void(const QString&)> tell,
                     const Words& words)
    : storage_(std::move(storage))
    , tell_(std::move(tell)) {
    writer_.setMaxThreadCount(1);
    Storage::Loaded loaded = storage_->load();
    entries_ = std::move(loaded.entries);
    // Each window's words looked up once, however many of its entries there are.
    std::map<QString, std::optional<WindowWords>> found;
    for (Entry& entry : entries_) {
        if (!words || entry.kind != Entry::Kind::Computation || !wordsFromWindow(entry))
            continue;
        auto known = found.find(entry.window);
        if (known == found.end())
            known = found.emplace(entry.window, words(entry.window)).first;
        putWords(entry, known->second);
    }
    if (entries_.size() > std::size_t(cap))
        entries_.erase(entries_.begin(), entries_.end() - cap);
    if (!loaded.problem.isEmpty() && tell_)
        tell_(loaded.problem);
}

// The last change is written before the worksheet goes.
Worksheet::~Worksheet() {
    flush();
    writer_.waitForDone();
}

bool Worksheet::add(Entry entry) {
    if (entry.kind == Entry::Kind::Computation) {
        const auto newestOfWindow =
            std::find_if(entries_.rbegin(), entries_.rend(),
                         [&](const Entry& made) { return made.window == entry.window; });
        if (newestOfWindow != entries_.rend() && *newestOfWindow == entry)
            return false;
    }
    if (entry.kind == Entry::Kind::Rule &&
        (entries_.empty() || entries_.back().kind != Entry::Kind::Tape))
        return false;
    insertAt(rowCount(), std::move(entry));
    dropBeyondCap();
    changed();
    return true;
}

void Worksheet::remove(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    Removed removed;
    // From the last row up, so that the rows still to go keep their numbers.
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) {
        if (*row < 0 || *row >= rowCount())
            continue;
        beginRemoveRows({}, *row, *row);
        removed.entries.emplace_back(*row, std::move(entries_[std::size_t(*row)]));
        entries_.erase(entries_.begin() + *row);
        endRemoveRows();
    }
    if (removed.entries.empty())
        return;
    std::reverse(removed.entries.begin(), removed.entries.end());
    undo_.push_back(std::move(removed));
    changed();
}

void Worksheet::clear() {
    if (entries_.empty())
        return;
    Removed removed;
    beginResetModel();
    for (std::size_t row = 0; row < entries_.size(); row++)
        removed.entries.emplace_back(int(row), std::move(entries_[row]));
    entries_.clear();
    endResetModel();
    undo_.push_back(std::move(removed));
    changed();
}

bool Worksheet::undo() {
    if (undo_.empty())
        return false;
    Removed removed = std::move(undo_.back());
    undo_.pop_back();
    for (auto& [row, entry] : removed.entries)
        insertAt(std::min(row, rowCount()), std::move(entry));
    dropBeyondCap();
    changed();
    return true;
}

void Worksheet::insertAt(int row, Entry entry) {
    beginInsertRows({}, row, row);
    entries_.insert(entries_.begin() + row, std::move(entry));
    endInsertRows();
}

void Worksheet::dropBeyondCap() {
    const int beyond = rowCount() - cap;
    if (beyond <= 0)
        return;
    beginRemoveRows({}, 0, beyond - 1);
    entries_.erase(entries_.begin(), entries_.begin() + beyond);
    endRemoveRows();
}

// Changes made in one turn of the event loop (a Clear, a key that adds a tape line and a rule)
// are written once, at its end.
void Worksheet::changed() {
    if (!storage_ || writePending_)
        return;
    writePending_ = true;
    QTimer::singleShot(0, this, [this] { flush(); });
}

void Worksheet::flush() {
    if (!storage_ || !writePending_)
        return;
    writePending_ = false;
    // The entries share their texts with the copy; the writer encodes and writes it.
    writer_.start([this, storage = storage_.get(), written = entries_] {
        if (const QString error = storage->save(written); !error.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, error] { writeFailed(error); }, Qt::QueuedConnection);
    });
}

void Worksheet::writeFailed(const QString& error) {
    if (writeFailureTold_)
        return;
    writeFailureTold_ = true;
    if (tell_)
        tell_(WorksheetText::tr("The worksheet cannot be saved in %1: %2. This session's "
                                "worksheet is kept while the program runs.")
                  .arg(QDir::toNativeSeparators(storage_->path()), error));
}

int Worksheet::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : int(entries_.size());
}

QVariant Worksheet::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const Entry& shown = entry(index.row());
    switch (role) {
    case Qt::DisplayRole:
        return listedText(shown);
    case Qt::AccessibleTextRole:
        return spokenText(shown);
    default:
        break;
    }
    return {};
}

} // namespace worksheet
