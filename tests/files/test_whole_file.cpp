// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every file is written whole or not at all: a write that stops (a writer that fails on purpose,
// a really full disk) leaves the old file as it was and no temporary file behind, and says the
// disk is full; a read stops at its limit, and a device or pipe in a file's place is not read.

#include "files/wholefile.h"
#include "fulldisk.h"

#include <algorithm>
#include <cerrno>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTest>
#include <sys/stat.h>

namespace {

// A save file on a disk with `room` bytes left: it takes that many, then fails as a full disk.
class FillingSaveFile : public QSaveFile {
public:
    FillingSaveFile(const QString& path, qint64 room)
        : QSaveFile(path)
        , room_(room) {}

protected:
    qint64 writeData(const char* data, qint64 length) override {
        if (room_ <= 0) {
            errno = ENOSPC;
            return -1;
        }
        const qint64 taken = QSaveFile::writeData(data, std::min(length, room_));
        room_ -= taken;
        return taken;
    }

private:
    qint64 room_;
};

QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

const QByteArray oldText = "the worksheet as it was\n";
const QByteArray newText(300 * 1024, 'n');

} // namespace

class TestWholeFile : public QObject {
    Q_OBJECT
private slots:
    void aWholeWriteIsPutInPlace() {
        QTemporaryDir folder;
        const QString path = folder.filePath("worksheet.json");
        write(path, oldText);
        QCOMPARE(files::writeWhole(path, newText), QString());
        QCOMPARE(readAll(path), newText);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"worksheet.json"});
    }

    void aStoppedWriteLeavesTheOldFile_data() {
        QTest::addColumn<qint64>("room");
        QTest::newRow("no room at all") << qint64(0);
        QTest::newRow("a short write, then none") << qint64(16384);
        QTest::newRow("all but the last byte") << qint64(newText.size() - 1);
    }
    void aStoppedWriteLeavesTheOldFile() {
        QFETCH(qint64, room);
        QTemporaryDir folder;
        const QString path = folder.filePath("worksheet.json");
        write(path, oldText);
        FillingSaveFile file(path, room);
        QCOMPARE(files::writeWhole(file, newText), "the disk is full");
        QCOMPARE(readAll(path), oldText);
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{"worksheet.json"});
    }

    void aReallyFullDiskLeavesTheOldFile_data() {
        QTest::addColumn<qint64>("room");
        QTest::newRow("full") << qint64(0);
        QTest::newRow("room for a few blocks") << qint64(16384);
    }
    void aReallyFullDiskLeavesTheOldFile() {
        QFETCH(qint64, room);
        FullDisk disk;
        if (!disk.whyNot().isEmpty())
            QSKIP(qPrintable(disk.whyNot()));
        const QString path = disk.filePath("worksheet.json");
        write(path, oldText);
        disk.fill(room);
        QCOMPARE(files::writeWhole(path, newText), "the disk is full");
        QCOMPARE(readAll(path), oldText);
        QDir folder(disk.path());
        QCOMPARE(folder.entryList(QDir::Files), QStringList({"filler", "worksheet.json"}));
    }

    void readsStopAtTheLimit_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("a file of the limit") << "limit" << true;
        QTest::newRow("a byte more") << "limit+1" << false;
        QTest::newRow("a link to /dev/zero, which never ends") << "zero" << false;
        QTest::newRow("a pipe, which may never end") << "fifo" << false;
    }
    void readsStopAtTheLimit() {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        constexpr qint64 limit = 100000;
        QTemporaryDir folder;
        const QString path = folder.filePath("worksheet.json");
        if (kind == "limit")
            write(path, QByteArray(limit, '{'));
        else if (kind == "limit+1")
            write(path, QByteArray(limit + 1, '{'));
        else if (kind == "zero")
            QVERIFY(QFile::link("/dev/zero", path));
        else
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        const files::Read got = files::readAtMost(path, limit);
        QCOMPARE(got.bytes.has_value(), read);
        QCOMPARE(got.tooLarge, !read);
        if (read)
            QCOMPARE(got.bytes->size(), limit);
    }
};

QTEST_GUILESS_MAIN(TestWholeFile)
#include "test_whole_file.moc"
