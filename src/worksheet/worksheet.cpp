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

// Holds the session's entries as a list model and mirrors them to the storage. Adding, removing,
// clearing and undoing each alter the entries between the model's begin and end calls, so that
// attached views stay in step, and then report the change. The first change reported in a turn of
// the event loop arms a zero timer, whose flush hands a copy of the entries to the writer thread.
// A failed write comes back as a queued call, so the user is told from this object's own thread.
// Removed entries wait on a stack for undo, while those dropped for the cap are gone.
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
    waitForWritten();
}

bool Worksheet::add(Entry entry) {
    if (entry.kind == Entry::Kind::Computation) {
        // Searched from the back, past entries of other windows. After Form2 made A and another
        // window made B, A from Form2 is refused; after Form2 made A and then B, A is added again.
        const auto newestOfWindow =
            std::find_if(entries_.rbegin(), entries_.rend(),
                         [&](const Entry& made) { return made.window == entry.window; });
        if (newestOfWindow != entries_.rend() && *newestOfWindow == entry)
            return false;
    }
    // The empty test must come first, since back() on an empty vector is undefined. A second C in
    // a row finds a rule as the last entry and adds nothing.
    if (entry.kind == Entry::Kind::Rule &&
        (entries_.empty() || entries_.back().kind != Entry::Kind::Tape))
        return false;
    insertAt(rowCount(), std::move(entry));
    dropBeyondCap();
    changed();
    return true;
}

namespace {

// A few separate rows are told to the view one run at a time, so that it keeps its place; more
// are told as one reset, since each run would make the view lay out every row again.
constexpr std::size_t mostRunsTold = 8;

// The runs of consecutive numbers in ascending rows: first row and count.
std::vector<std::pair<int, int>> runsOf(const std::vector<int>& rows) {
    std::vector<std::pair<int, int>> runs;
    for (int row : rows)
        if (!runs.empty() && runs.back().first + runs.back().second == row)
            runs.back().second++;
        else
            runs.emplace_back(row, 1);
    return runs;
}

} // namespace

void Worksheet::remove(std::vector<int> rows) {
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    std::erase_if(rows, [this](int row) { return row < 0 || row >= rowCount(); });
    if (rows.empty())
        return;
    Removed removed;
    removed.entries.reserve(rows.size());
    for (int row : rows)
        removed.entries.emplace_back(row, std::move(entries_[std::size_t(row)]));
    const auto runs = runsOf(rows);
    if (runs.size() <= mostRunsTold) {
        // From the last run up, so that the rows still to go keep their numbers.
        for (auto run = runs.rbegin(); run != runs.rend(); ++run) {
            beginRemoveRows({}, run->first, run->first + run->second - 1);
            entries_.erase(entries_.begin() + run->first,
                           entries_.begin() + run->first + run->second);
            endRemoveRows();
        }
    } else {
        beginResetModel();
        std::vector<Entry> kept;
        kept.reserve(entries_.size() - rows.size());
        auto next = rows.begin();
        for (std::size_t row = 0; row < entries_.size(); row++)
            if (next != rows.end() && std::size_t(*next) == row)
                ++next;
            else
                kept.push_back(std::move(entries_[row]));
        entries_ = std::move(kept);
        endResetModel();
    }
    undo_.push_back(std::move(removed));
    changed();
}

void Worksheet::clear() {
    if (entries_.empty())
        return;
    Removed removed;
    removed.entries.reserve(entries_.size());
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
    // Each entry goes back to its row, or after the last when the worksheet is shorter now: the
    // rows it ends up in, ascending.
    std::vector<int> rows;
    rows.reserve(removed.entries.size());
    for (std::size_t i = 0; i < removed.entries.size(); i++)
        rows.push_back(std::min(removed.entries[i].first, rowCount() + int(i)));
    const auto runs = runsOf(rows);
    if (runs.size() <= mostRunsTold) {
        auto entry = removed.entries.begin();
        for (const auto& [first, count] : runs) {
            beginInsertRows({}, first, first + count - 1);
            std::vector<Entry> run;
            run.reserve(std::size_t(count));
            for (int i = 0; i < count; i++, ++entry)
                run.push_back(std::move(entry->second));
            entries_.insert(entries_.begin() + first, std::make_move_iterator(run.begin()),
                            std::make_move_iterator(run.end()));
            endInsertRows();
        }
    } else {
        beginResetModel();
        std::vector<Entry> all;
        all.reserve(entries_.size() + rows.size());
        auto staying = entries_.begin();
        for (std::size_t i = 0; i < rows.size(); i++) {
            while (int(all.size()) < rows[i])
                all.push_back(std::move(*staying++));
            all.push_back(std::move(removed.entries[i].second));
        }
        all.insert(all.end(), std::make_move_iterator(staying),
                   std::make_move_iterator(entries_.end()));
        entries_ = std::move(all);
        endResetModel();
    }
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
    // The last row is inclusive: 3 too many removes rows 0 to 2.
    beginRemoveRows({}, 0, beyond - 1);
    entries_.erase(entries_.begin(), entries_.begin() + beyond);
    endRemoveRows();
}

// Changes made in one turn of the event loop (a Clear, a key that adds a tape line and a rule)
// are written once, at its end.
void Worksheet::changed() {
    // While a write is pending, further changes need no timer of their own, because flush copies
    // the entries as they stand when it runs.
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
    std::vector<Entry> toWrite = entries_;
    const std::lock_guard lock(writeLock_);
    // A write that waited is replaced by this newer one: at most one waits.
    nextWrite_ = std::move(toWrite);
    if (writing_)
        return;
    writing_ = true;
    writer_.start([this] { writeWaiting(); });
}

void Worksheet::writeWaiting() {
    for (;;) {
        std::vector<Entry> entries;
        {
            const std::lock_guard lock(writeLock_);
            if (!nextWrite_) {
                writing_ = false;
                return;
            }
            entries = std::move(*nextWrite_);
            nextWrite_.reset();
        }
        if (const QString error = storage_->save(entries); !error.isEmpty())
            QMetaObject::invokeMethod(
                this, [this, error] { writeFailed(error); }, Qt::QueuedConnection);
    }
}

void Worksheet::waitForWritten() {
    writer_.waitForDone();
}

void Worksheet::writeFailed(const QString& error) {
    if (writeFailureTold_)
        return;
    // Set before telling, so that a failure arriving while tell_ is still showing its message is
    // not told as well.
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
