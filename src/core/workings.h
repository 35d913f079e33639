// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The worked lines of a window's computation, made again from the numbers it read, in the
// language in use: a computation's entry on the worksheet keeps its numbers, not its lines, and
// reads in the language of the day. One case per computation of the computing windows.

#include <map>
#include <optional>
#include <QString>
#include <QStringList>

namespace core {

// The lines of the computation of `window` that read these boxes (object name and number): its
// results' worked lines in the order written, then those of what it found besides. None for a
// computation not known here.
std::optional<QStringList> workedLines(const QString& window,
                                       const std::map<QString, double>& read);

} // namespace core
