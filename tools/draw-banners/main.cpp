// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the two banners of the mocking window as 24-bit uncompressed BMP files:
//   up-yours.bmp        277 x 58  "Up Yours!" in red lettering on a gray textured ground
//   powered-by-hate.bmp 245 x 50  a dark strip, a shotgun at its left, "powered by HATE"
// Usage: banner-painter <output folder>
//
// The picture boxes that show them cut off the bottom five rows, so everything that matters
// stands in the upper part. With the same fonts installed the drawing comes out the same every
// time: the texture's noise comes from a fixed hash, not from a random generator.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace {

// Rows of a banner that its picture box leaves visible.
constexpr int hiddenRows = 5;

// A value in [0, 1) that depends only on the cell and the seed.
double hashNoise(int x, int y, unsigned seed) {
    unsigned h = unsigned(x) * 374761393u + unsigned(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return double(h & 0xffffff) / double(0x1000000);
}

// Smooth noise: the hash on a grid of `cell` pixels, blended between the grid points.
double valueNoise(double x, double y, double cellWidth, double cellHeight, unsigned seed) {
    const double gx = x / cellWidth;
    const double gy = y / cellHeight;
    const int x0 = int(std::floor(gx));
    const int y0 = int(std::floor(gy));
    const auto smooth = [](double t) { return t * t * (3 - 2 * t); };
    const double tx = smooth(gx - x0);
    const double ty = smooth(gy - y0);
    const double top = std::lerp(hashNoise(x0, y0, seed), hashNoise(x0 + 1, y0, seed), tx);
    const double bottom =
        std::lerp(hashNoise(x0, y0 + 1, seed), hashNoise(x0 + 1, y0 + 1, seed), tx);
    return std::lerp(top, bottom, ty);
}

int clampChannel(double value) {
    return std::clamp(int(std::lround(value)), 0, 255);
}

// A gray ground like brushed, mottled stone: coarse blotches, fine grain and faint horizontal
// streaks, with a raised edge.
void paintGrayTexture(QImage& image) {
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            double gray = 150;
            gray += 34 * (valueNoise(x, y, 11, 9, 1) - 0.5);
            gray += 16 * (valueNoise(x, y, 3, 3, 2) - 0.5);
            gray += 18 * (hashNoise(x, y, 3) - 0.5);
            gray += 12 * (valueNoise(x, y, 37, 1.5, 4) - 0.5);
            if (x < 2 || y < 2)
                gray += 38;
            else if (x >= w - 2 || y >= h - 2)
                gray -= 48;
            image.setPixel(x, y,
                           qRgb(clampChannel(gray), clampChannel(gray), clampChannel(gray + 3)));
        }
    }
}

// A dark strip with a faint grain and thin red rules along its edges.
void paintDarkStrip(QImage& image) {
    const int w = image.width();
    const int h = image.height();
    for (int y = 0; y < h; y++) {
        for (int x = 0; x < w; x++) {
            double dark = 40 - 28.0 * y / (h - hiddenRows);
            dark += 7 * (hashNoise(x, y, 5) - 0.5);
            dark += 6 * (valueNoise(x, y, 41, 2, 6) - 0.5);
            image.setPixel(x, y,
                           qRgb(clampChannel(dark + 2), clampChannel(dark), clampChannel(dark)));
        }
    }
    QPainter painter(&image);
    painter.setPen(QColor(150, 14, 10));
    painter.drawLine(0, 1, w - 1, 1);
    painter.drawLine(0, h - hiddenRows - 2, w - 1, h - hiddenRows - 2);
}

// The outline of a text, moved and, where it is too big, shrunk to stand centered in `room`.
QPainterPath lettering(const QString& text, const QFont& font, const QRectF& room) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const double scale =
        std::min({1.0, room.width() / bounds.width(), room.height() / bounds.height()});
    QTransform place;
    place.translate(room.center().x(), room.center().y());
    place.scale(scale, scale);
    place.translate(-bounds.center().x(), -bounds.center().y());
    return place.map(path);
}

QFont heavyFont(int pixelSize) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setWeight(QFont::Black);
    return font;
}

// Red letters with a soft shadow and a rim, lit from above.
void paintRedLetters(QPainter& painter, const QPainterPath& letters, QColor rim) {
    for (int spread = 3; spread >= 1; spread--)
        painter.fillPath(letters.translated(spread, spread), QColor(0, 0, 0, 55));
    const QRectF bounds = letters.boundingRect();
    QLinearGradient red(bounds.topLeft(), bounds.bottomLeft());
    red.setColorAt(0.0, QColor(255, 110, 90));
    red.setColorAt(0.45, QColor(225, 12, 8));
    red.setColorAt(1.0, QColor(120, 0, 0));
    painter.setPen(QPen(rim, 1.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(red);
    painter.drawPath(letters);
}

QImage upYours() {
    QImage image(277, 58, QImage::Format_RGB32);
    paintGrayTexture(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF room(10, 6, image.width() - 20, image.height() - hiddenRows - 12);
    paintRedLetters(painter, lettering(QStringLiteral("Up Yours!"), heavyFont(44), room),
                    QColor(45, 0, 0));
    return image;
}

QLinearGradient verticalGradient(double top, double bottom, QColor light, QColor dark) {
    QLinearGradient gradient(0, top, 0, bottom);
    gradient.setColorAt(0.0, light);
    gradient.setColorAt(1.0, dark);
    return gradient;
}

// A pump shotgun seen from its side, muzzle to the right, drawn in a 100 x 20 box whose
// top-left corner is at the painter's origin.
void paintShotgun(QPainter& painter) {
    const QPen rim(QColor(5, 5, 5), 0.8);
    const QColor woodLight(176, 104, 52);
    const QColor woodDark(92, 46, 18);
    const QColor steelLight(196, 198, 204);
    const QColor steelDark(52, 54, 60);
    painter.setPen(rim);

    // Stock and grip, with the rubber butt pad.
    QPainterPath stock;
    stock.moveTo(3, 4);
    stock.lineTo(26, 7.5);
    stock.lineTo(36, 7.5);
    stock.lineTo(36, 12);
    stock.cubicTo(33, 12, 31, 13.5, 30, 16);
    stock.lineTo(26, 14);
    stock.lineTo(3, 18);
    stock.closeSubpath();
    painter.setBrush(verticalGradient(4, 18, woodLight, woodDark));
    painter.drawPath(stock);
    painter.setBrush(QColor(28, 28, 28));
    painter.drawRoundedRect(QRectF(0.5, 3.5, 3, 15), 1, 1);

    // Magazine tube under the barrel, then the barrel with its bead sight.
    painter.setBrush(verticalGradient(10.5, 13.5, steelLight, steelDark));
    painter.drawRect(QRectF(52, 10.5, 40, 3));
    painter.setBrush(verticalGradient(6.5, 10, steelLight, steelDark));
    painter.drawRect(QRectF(52, 6.5, 47, 3.5));
    painter.setBrush(steelLight);
    painter.drawEllipse(QRectF(97, 5, 2, 2));

    // Receiver, trigger guard and trigger.
    QPainterPath receiver;
    receiver.moveTo(35, 7);
    receiver.lineTo(40, 5.5);
    receiver.lineTo(54, 5.5);
    receiver.lineTo(54, 13.5);
    receiver.lineTo(35, 13.5);
    receiver.closeSubpath();
    painter.setBrush(verticalGradient(5.5, 13.5, QColor(120, 122, 130), QColor(28, 28, 32)));
    painter.drawPath(receiver);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(70, 72, 78), 1.3));
    painter.drawArc(QRectF(36.5, 10.5, 10, 7), 180 * 16, 180 * 16);
    painter.drawLine(QPointF(41.5, 13.5), QPointF(40.5, 16));

    // Pump forend, ribbed.
    painter.setPen(rim);
    painter.setBrush(verticalGradient(9.5, 15.5, woodLight, woodDark));
    painter.drawRoundedRect(QRectF(62, 9.5, 21, 6), 2, 2);
    painter.setPen(QPen(QColor(60, 30, 10), 0.7));
    for (double x = 65; x < 81; x += 2.5)
        painter.drawLine(QPointF(x, 10.5), QPointF(x, 14.5));
}

QImage poweredByHate() {
    QImage image(245, 50, QImage::Format_RGB32);
    paintDarkStrip(image);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);

    painter.save();
    painter.translate(5, 12);
    paintShotgun(painter);
    painter.restore();

    QFont small(QStringLiteral("Liberation Sans"));
    small.setStyleHint(QFont::SansSerif);
    small.setPixelSize(12);
    small.setItalic(true);
    const QPainterPath powered = lettering(QStringLiteral("powered by"), small, {114, 4, 72, 12});
    painter.fillPath(powered, QColor(200, 200, 200));
    // A dark rim would vanish on the dark strip: a glowing one outlines the letters there.
    paintRedLetters(painter, lettering(QStringLiteral("HATE"), heavyFont(34), {112, 17, 128, 24}),
                    QColor(255, 96, 64));
    return image;
}

bool writeBmp(const QImage& image, const QString& path) {
    QImageWriter writer(path, "bmp");
    if (!writer.write(image)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        return false;
    }
    // 24 bits per pixel, rows padded to whole 32-bit words, after the 54-byte headers.
    const qint64 expected = 54 + qint64((image.width() * 3 + 3) / 4 * 4) * image.height();
    if (QFileInfo(path).size() != expected) {
        std::fprintf(stderr, "%s is not a 24-bit uncompressed bitmap of %lld bytes\n",
                     qPrintable(path), expected);
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.exists() && !QDir().mkpath(folder.path())) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    const bool written =
        writeBmp(upYours(), folder.filePath(QStringLiteral("up-yours.bmp"))) &&
        writeBmp(poweredByHate(), folder.filePath(QStringLiteral("powered-by-hate.bmp")));
    return written ? 0 : 1;
}
