// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/wholefile.h"

#include <cerrno>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>

namespace files {

class WholeFileText {
    Q_DECLARE_TR_FUNCTIONS(files::WholeFile)
};

namespace {

// Why a write stopped: a full disk (or a used-up quota) by its name, else what the system said.
QString writeFailure(const QSaveFile& file, int error, qint64 stillToWrite) {
    const QStorageInfo disk(QFileInfo(file.fileName()).absolutePath());
    const bool full = error == ENOSPC || error == EDQUOT ||
                      (disk.isValid() && disk.bytesAvailable() < stillToWrite);
    if (full)
        return WholeFileText::tr("the disk is full");
    const QString said = file.errorString();
    return said.isEmpty() ? WholeFileText::tr("the file could not be written") : said;
}

} // namespace

QString writeWhole(QSaveFile& file, const QByteArray& bytes) {
    // Unbuffered, so that every write reaches the file now and a short one is seen here.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return file.errorString();
    qint64 done = 0;
    while (done < bytes.size()) {
        errno = 0;
        const qint64 wrote = file.write(bytes.constData() + done, bytes.size() - done);
        if (wrote <= 0) {
            const int error = errno;
            const QString why = writeFailure(file, error, bytes.size() - done);
            file.cancelWriting();
            file.commit(); // throws the temporary file away
            return why;
        }
        done += wrote;
    }
    errno = 0;
    if (!file.commit()) {
        // The last blocks may only fail when they are flushed to the disk.
        return writeFailure(file, errno, 0);
    }
    return {};
}

QString writeWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return writeWhole(file, bytes);
}

Read readAtMost(const QString& path, qint64 limit) {
    const QFileInfo info(path);
    // A device or a pipe (/dev/zero, a FIFO) in the file's place is never opened: it may not end.
    if (!info.isFile())
        return {std::nullopt, info.exists()};
    if (info.size() > limit)
        return {std::nullopt, true};
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QByteArray bytes = file.read(limit + 1);
    if (bytes.size() > limit)
        return {std::nullopt, true};
    return {std::move(bytes), false};
}

} // namespace files
