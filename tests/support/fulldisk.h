// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A really full disk: a tiny filesystem of the test's own (tmpfs, which only root may mount),
// filled up but for `room` bytes. A test without one skips, saying why.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <unistd.h>

class FullDisk {
public:
    // Mounts a filesystem of `size` bytes; whyNot() tells what stopped it.
    explicit FullDisk(qint64 size = 256 * 1024) {
        if (geteuid() != 0) {
            whyNot_ = "mounting a small full filesystem needs root";
            return;
        }
        if (QStandardPaths::findExecutable("mount").isEmpty()) {
            whyNot_ = "mount is not installed";
            return;
        }
        const int status =
            QProcess::execute("mount", {"-t", "tmpfs", "-o", QStringLiteral("size=%1").arg(size),
                                        "tmpfs", place_.path()});
        if (status != 0)
            whyNot_ = "tmpfs cannot be mounted here (no CAP_SYS_ADMIN?)";
        else
            mounted_ = true;
    }
    ~FullDisk() {
        if (mounted_)
            QProcess::execute("umount", {place_.path()});
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    QString whyNot() const { return whyNot_; }
    QString path() const { return place_.path(); }
    QString filePath(const QString& name) const { return QDir(place_.path()).filePath(name); }

    // Fills the filesystem so that no more than `room` bytes are left.
    void fill(qint64 room = 0) {
        QFile filler(filePath("filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size()) {
        }
        filler.close();
        if (room > 0)
            QVERIFY(filler.resize(std::max<qint64>(0, filler.size() - room)));
    }

private:
    QTemporaryDir place_;
    bool mounted_ = false;
    QString whyNot_;
};
