// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the companion windows open, worked out from rectangles alone: the figure beside its
// window, then the worksheet beside the same window and clear of the figure, wholly on screens
// of 1280×1024 and 1920×1080 at scales 1 and 2, with the window at each edge.

#include "ui/placement.h"

#include <QTest>

namespace {

// Frame sizes in device-independent pixels, as the windows open: the figure, the worksheet, a
// geometry window.
constexpr QSize figure(448, 409);
constexpr QSize worksheet(648, 449);
constexpr QSize served(319, 220);
constexpr QSize smallest(160, 120);

bool inside(const QRect& place, const QRect& screen) {
    return screen.contains(place);
}

// Room for the whole size to the right or the left of the window, on the screen.
bool roomBeside(const QRect& screen, const QRect& window, QSize size) {
    const bool tall = screen.height() >= size.height();
    return tall && (screen.right() - window.right() - ui::companionGap >= size.width() ||
                    window.left() - screen.left() - ui::companionGap >= size.width());
}

} // namespace

class TestPlacement : public QObject {
    Q_OBJECT

private slots:
    void companionsOpenBesideTheirWindowAndEachOther_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("window");
        const struct {
            const char* name;
            QSize pixels;
        } screens[] = {{"1280×1024", {1280, 1024}}, {"1920×1080", {1920, 1080}}};
        for (const auto& screen : screens)
            for (int scale : {1, 2}) {
                // The desktop in device-independent pixels, less a panel at the top.
                const QRect room(0, 24 / scale, screen.pixels.width() / scale,
                                 screen.pixels.height() / scale - 24 / scale);
                const int midX = room.center().x() - served.width() / 2;
                const int midY = room.center().y() - served.height() / 2;
                const struct {
                    const char* edge;
                    QPoint at;
                } places[] = {
                    {"where its description puts it", {115, 124}},
                    {"at the left edge", {room.left(), midY}},
                    {"at the right edge", {room.right() + 1 - served.width(), midY}},
                    {"at the top edge", {midX, room.top()}},
                    {"at the bottom edge", {midX, room.bottom() + 1 - served.height()}},
                    {"in the bottom right corner",
                     {room.right() + 1 - served.width(), room.bottom() + 1 - served.height()}},
                };
                for (const auto& place : places)
                    QTest::addRow("%s, scale %d, %s", screen.name, scale, place.edge)
                        << room << QRect(place.at, served);
            }
    }
    void companionsOpenBesideTheirWindowAndEachOther() {
        QFETCH(QRect, screen);
        QFETCH(QRect, window);
        QVERIFY(inside(window, screen));
        const QRect shown = ui::companionPlace(screen, window, figure);
        QVERIFY2(inside(shown, screen), "the figure goes off the screen");
        QVERIFY2(!shown.intersects(window), "the figure covers its window");
        if (roomBeside(screen, window, figure))
            QCOMPARE(shown.size(), figure);
        QVERIFY(shown.width() >= smallest.width() && shown.height() >= smallest.height());

        const QRect listed = ui::companionPlace(screen, window, worksheet, {shown});
        QVERIFY2(inside(listed, screen), "the worksheet goes off the screen");
        QVERIFY2(!listed.intersects(window), "the worksheet covers its window");
        QVERIFY2(!listed.intersects(shown), "the worksheet covers the figure");
        QVERIFY(listed.width() >= smallest.width() && listed.height() >= smallest.height());
    }

    // Beside means next to it: the figure's edge a gap from the window's, its top in line.
    void theFigureGoesRightOfItsWindowWhereThereIsRoomElseLeft_data() {
        QTest::addColumn<QRect>("window");
        QTest::addColumn<QRect>("expected");
        const int gap = ui::companionGap;
        QTest::newRow("room on the right")
            << QRect(QPoint(100, 100), served)
            << QRect(QPoint(100 + served.width() + gap, 100), figure);
        QTest::newRow("against the right edge")
            << QRect(QPoint(1280 - served.width(), 100), served)
            << QRect(QPoint(1280 - served.width() - gap - figure.width(), 100), figure);
        QTest::newRow("near the bottom: raised to stay on screen")
            << QRect(QPoint(100, 1024 - served.height()), served)
            << QRect(QPoint(100 + served.width() + gap, 1024 - figure.height()), figure);
    }
    void theFigureGoesRightOfItsWindowWhereThereIsRoomElseLeft() {
        QFETCH(QRect, window);
        QFETCH(QRect, expected);
        QCOMPARE(ui::companionPlace(QRect(0, 0, 1280, 1024), window, figure), expected);
    }

    void withNoRoomBesideTheCompanionTakesTheFreeSpace() {
        // 640×512 (1280×1024 at scale 2) with the window on the left: the figure is narrower.
        const QRect screen(0, 0, 640, 512);
        const QRect window(QPoint(0, 100), served);
        const QRect shown = ui::companionPlace(screen, window, figure);
        QCOMPARE(shown.left(), window.right() + 1 + ui::companionGap);
        QCOMPARE(shown.right(), screen.right());
        QCOMPARE(shown.height(), figure.height());
        QVERIFY(inside(shown, screen));
    }
};

QTEST_GUILESS_MAIN(TestPlacement)
#include "test_placement.moc"
