// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The banner pictures as they are compiled into the program: Windows bitmaps of the right size,
// 24 bits per pixel, uncompressed, with nothing but the two headers before the pixel rows.

#include <QFile>
#include <QtEndian>
#include <QTest>

namespace {

quint32 dword(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}
quint16 word(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}

} // namespace

class TestBannerFiles : public QObject {
    Q_OBJECT

private slots:
    void bannerIsAnUncompressed24BitBitmap_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<int>("fileSize");
        QTest::newRow("Up Yours!") << ":/banners/up-yours.bmp" << 277 << 58 << 48310;
        QTest::newRow("powered by HATE") << ":/banners/powered-by-hate.bmp" << 245 << 50 << 36854;
    }
    void bannerIsAnUncompressed24BitBitmap() {
        QFETCH(QString, resource);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(int, fileSize);
        QFile file(resource);
        QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(resource));
        const QByteArray bytes = file.readAll();
        QCOMPARE(bytes.size(), fileSize);
        QCOMPARE(bytes.left(2), "BM");
        QCOMPARE(dword(bytes, 2), quint32(fileSize)); // the size the file header gives
        QCOMPARE(dword(bytes, 10), 54u);              // pixels right after the two headers
        QCOMPARE(dword(bytes, 14), 40u);              // the plain information header
        QCOMPARE(qint32(dword(bytes, 18)), width);
        QCOMPARE(qint32(dword(bytes, 22)), height); // positive: rows stored bottom-up
        QCOMPARE(word(bytes, 26), quint16(1));      // planes
        QCOMPARE(word(bytes, 28), quint16(24));     // bits per pixel
        QCOMPARE(dword(bytes, 30), 0u);             // no compression
        QCOMPARE(dword(bytes, 46), 0u);             // no color table
    }
};

QTEST_GUILESS_MAIN(TestBannerFiles)
#include "test_banner_files.moc"
