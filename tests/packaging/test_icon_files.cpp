// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The window icons as the program loads them from its resources: each file is drawn at the size
// its name gives (so a window at twice the scale gets a picture of twice the size, not a
// stretched one), and the small program and calculator icons keep to the 16 standard colors.

#include <QImage>
#include <QSet>
#include <QTest>

namespace {

const QSet<QRgb> vgaColors = {
    qRgb(0x00, 0x00, 0x00), qRgb(0x80, 0x00, 0x00), qRgb(0x00, 0x80, 0x00), qRgb(0x80, 0x80, 0x00),
    qRgb(0x00, 0x00, 0x80), qRgb(0x80, 0x00, 0x80), qRgb(0x00, 0x80, 0x80), qRgb(0xc0, 0xc0, 0xc0),
    qRgb(0x80, 0x80, 0x80), qRgb(0xff, 0x00, 0x00), qRgb(0x00, 0xff, 0x00), qRgb(0xff, 0xff, 0x00),
    qRgb(0x00, 0x00, 0xff), qRgb(0xff, 0x00, 0xff), qRgb(0x00, 0xff, 0xff), qRgb(0xff, 0xff, 0xff)};

// Pixels that are neither fully transparent nor one of the 16 colors.
int pixelsOutsideTheSixteenColors(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int outside = 0;
    for (int y = 0; y < argb.height(); y++)
        for (int x = 0; x < argb.width(); x++) {
            const QRgb pixel = argb.pixel(x, y);
            if (qAlpha(pixel) != 0 && (qAlpha(pixel) != 255 || !vgaColors.contains(pixel)))
                outside++;
        }
    return outside;
}

} // namespace

class TestIconFiles : public QObject {
    Q_OBJECT
private slots:
    void iconIsDrawnForItsSize_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<int>("size");
        QTest::addColumn<bool>("sixteenColors");
        for (int size : {16, 32, 48, 64, 128, 256})
            QTest::addRow("program icon %d", size) << ":/icons/mensuratrix" << size << (size <= 32);
        for (int size : {16, 32, 48, 64})
            QTest::addRow("calculator icon %d", size)
                << ":/icons/calculator" << size << (size <= 32);
    }
    void iconIsDrawnForItsSize() {
        QFETCH(QString, prefix);
        QFETCH(int, size);
        QFETCH(bool, sixteenColors);
        const QImage image(QStringLiteral("%1-%2.png").arg(prefix).arg(size));
        QVERIFY2(!image.isNull(), "not among the resources");
        QCOMPARE(image.size(), QSize(size, size));
        if (sixteenColors)
            QCOMPARE(pixelsOutsideTheSixteenColors(image), 0);
    }
};

QTEST_GUILESS_MAIN(TestIconFiles)
#include "test_icon_files.moc"
