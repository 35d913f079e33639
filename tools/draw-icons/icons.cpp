// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "icons.h"

#include <cmath>
#include <QPainter>
#include <QTransform>

namespace icons {

namespace {

// The 16 standard VGA colors.
namespace vga {
// clang-format off
const QColor black    {0x00, 0x00, 0x00}, maroon   {0x80, 0x00, 0x00}, green    {0x00, 0x80, 0x00},
             olive    {0x80, 0x80, 0x00}, navy     {0x00, 0x00, 0x80}, purple   {0x80, 0x00, 0x80},
             teal     {0x00, 0x80, 0x80}, lightGray{0xc0, 0xc0, 0xc0}, darkGray {0x80, 0x80, 0x80},
             red      {0xff, 0x00, 0x00}, lime     {0x00, 0xff, 0x00}, yellow   {0xff, 0xff, 0x00},
             blue     {0x00, 0x00, 0xff}, fuchsia  {0xff, 0x00, 0xff}, aqua     {0x00, 0xff, 0xff},
             white    {0xff, 0xff, 0xff};
const QColor all[] = {black,    maroon, green, olive,  navy, purple,  teal, lightGray,
                      darkGray, red,    lime,  yellow, blue, fuchsia, aqua, white};
// clang-format on
} // namespace vga

// Pixel art is painted with smoothing off, one whole pixel at a time.
class PixelPainter {
public:
    explicit PixelPainter(int size)
        : image_(size, size, QImage::Format_ARGB32) {
        image_.fill(Qt::transparent);
        painter_.begin(&image_);
    }
    void dot(int x, int y, QColor color) { painter_.fillRect(x, y, 1, 1, color); }
    void fill(const QRect& rect, QColor color) { painter_.fillRect(rect, color); }
    // A raised (or, swapped, sunken) edge one pixel wide just inside the rectangle.
    void bevel(const QRect& rect, QColor topLeft, QColor bottomRight) {
        fill({rect.left(), rect.top(), rect.width(), 1}, topLeft);
        fill({rect.left(), rect.top(), 1, rect.height()}, topLeft);
        fill({rect.left(), rect.bottom(), rect.width(), 1}, bottomRight);
        fill({rect.right(), rect.top(), 1, rect.height()}, bottomRight);
    }
    // A black outline one pixel wide around a filled rectangle.
    void outlined(const QRect& rect, QColor color) {
        fill(rect, vga::black);
        fill(rect.adjusted(1, 1, -1, -1), color);
    }
    QImage finish() {
        painter_.end();
        return image_;
    }

private:
    QImage image_;
    QPainter painter_;
};

// ----- rulers, pixel art -----
//
// A ruler lies along a diagonal. In its own pixel coordinates, d = x - y counts the diagonals
// across it and s = x + y the steps along it (a pixel exists where d and s have the same parity).
// The second ruler is the first mirrored left to right, so it lies beneath along the other
// diagonal.

struct RulerPixels {
    int halfWidth;  // diagonals from the middle to the outline
    int firstStep;  // s of the first end
    int lastStep;   // s of the other end
    int tickStep;   // steps between ticks
    int shortTick;  // pixels of a tick
    int longTick;   // pixels of every second tick
    int tickInset;  // diagonals between the shaded outline and the ticks
    bool shade;     // an olive line along the shaded edge
    bool highlight; // a white line along the lit edge
};

RulerPixels rulerPixelsFor(int size) {
    if (size == 16)
        return {2, 4, 26, 4, 1, 1, 1, false, false};
    return {4, 5, 57, 4, 2, 3, 0, true, true};
}

// The color of the ruler's pixel at (d, s).
QColor rulerPixel(const RulerPixels& r, int d, int s) {
    const int fromFirstEnd = s - r.firstStep;
    const int fromLastEnd = r.lastStep - s;
    if (std::abs(d) == r.halfWidth || fromFirstEnd <= 1 || fromLastEnd <= 1)
        return vga::black; // the outline
    // Ticks run in from the shaded edge (d < 0 faces down and left), clear of the ends.
    const int tickNumber = (fromFirstEnd - 1) / r.tickStep;
    const bool onTick = (fromFirstEnd - 1) % r.tickStep <= 1 && fromFirstEnd > 3 && fromLastEnd > 3;
    const int intoTick = d + r.halfWidth - 1 - r.tickInset;
    const int tickLength = tickNumber % 2 ? r.longTick : r.shortTick;
    if (onTick && intoTick >= 0 && intoTick < tickLength)
        return vga::black;
    if (r.shade && d == -r.halfWidth + 1)
        return vga::olive;
    if (r.highlight && d == r.halfWidth - 1)
        return vga::white;
    return vga::yellow;
}

void drawRulerPixels(PixelPainter& pixels, int size, bool mirrored) {
    const RulerPixels r = rulerPixelsFor(size);
    for (int s = r.firstStep; s <= r.lastStep; s++) {
        for (int d = -r.halfWidth; d <= r.halfWidth; d++) {
            if ((s + d) % 2 != 0)
                continue;
            const int x = (s + d) / 2;
            const int y = (s - d) / 2;
            pixels.dot(mirrored ? size - 1 - x : x, y, rulerPixel(r, d, s));
        }
    }
}

// ----- computer, pixel art -----

void drawComputerPixels16(PixelPainter& p) {
    p.outlined({3, 0, 10, 9}, vga::lightGray);  // monitor
    p.fill({5, 2, 6, 5}, vga::navy);            // screen
    p.dot(6, 3, vga::white);                    // glare
    p.fill({6, 9, 4, 1}, vga::darkGray);        // stand
    p.outlined({1, 10, 14, 4}, vga::lightGray); // system unit
    p.fill({8, 11, 5, 1}, vga::black);          // drive slot
    p.dot(3, 11, vga::lime);                    // power light
    p.fill({2, 12, 12, 1}, vga::darkGray);
    p.fill({0, 14, 16, 2}, vga::black); // keyboard
    p.fill({1, 14, 14, 1}, vga::lightGray);
    for (int x = 2; x < 14; x += 2)
        p.dot(x, 14, vga::darkGray);
}

void drawComputerPixels32(PixelPainter& p) {
    // Monitor with a sunken screen.
    p.outlined({5, 1, 22, 17}, vga::lightGray);
    p.bevel({6, 2, 20, 15}, vga::white, vga::darkGray);
    p.bevel({8, 4, 16, 11}, vga::darkGray, vga::white);
    p.fill({9, 5, 14, 9}, vga::navy);
    p.fill({10, 6, 3, 1}, vga::white);
    p.dot(10, 7, vga::white);
    p.dot(20, 12, vga::darkGray);
    p.dot(21, 11, vga::darkGray);
    // Stand.
    p.fill({12, 18, 8, 2}, vga::black);
    p.fill({13, 18, 6, 1}, vga::darkGray);
    // System unit with a drive and a power light.
    p.outlined({2, 20, 28, 7}, vga::lightGray);
    p.bevel({3, 21, 26, 5}, vga::white, vga::darkGray);
    p.fill({17, 22, 10, 2}, vga::darkGray);
    p.fill({18, 22, 8, 1}, vga::black);
    p.fill({5, 23, 2, 1}, vga::lime);
    // Keyboard with two rows of keys.
    p.outlined({1, 27, 30, 5}, vga::lightGray);
    for (int row = 0; row < 2; row++)
        for (int x = 3 + row; x < 28; x += 2)
            p.dot(x, 28 + row, vga::darkGray);
    p.fill({2, 30, 28, 1}, vga::darkGray);
}

// ----- smooth drawings -----

QPainterPath roundedRect(const QRectF& rect, qreal radius) {
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath rect(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

QGradientStops stops(std::initializer_list<QGradientStop> list) {
    return QGradientStops(list);
}

// One ruler in its own frame: along x from -length/2 to length/2, across y from -width/2 (the lit
// edge) to width/2. `place` turns it into the picture; its shadow falls inside `ground` only.
void addRuler(Scene& scene, qreal length, qreal width, qreal outline, qreal unit,
              const QTransform& place, const QPainterPath& ground) {
    const QRectF body(-length / 2, -width / 2, length, width);
    const QTransform down = place * QTransform::fromTranslate(0, unit * 1.5);
    scene.push_back(
        {down.map(roundedRect(body, outline)).intersected(ground), solid(QColor(0, 0, 0, 80))});
    scene.push_back({place.map(roundedRect(body, outline * 1.5)), solid(QColor(0x5a, 0x44, 0x00))});
    const QRectF inner = body.adjusted(outline, outline, -outline, -outline);
    scene.push_back({place.map(rect(inner)), gradient(place.map(QPointF(0, inner.top())),
                                                      place.map(QPointF(0, inner.bottom())),
                                                      stops({{0, QColor(0xff, 0xf4, 0x8a)},
                                                             {0.18, QColor(0xff, 0xe0, 0x2e)},
                                                             {0.8, QColor(0xf6, 0xc3, 0x00)},
                                                             {1, QColor(0xc9, 0x92, 0x00)}}))});
    // Ticks along the shaded edge: every tenth one long, every fifth one middling.
    const qreal tickWidth = std::max<qreal>(1, unit * 0.75);
    const int ticks = int((inner.width() - 2 * unit) / unit);
    QPainterPath marks;
    for (int i = 1; i <= ticks; i++) {
        const qreal x = inner.left() + unit * i - tickWidth / 2;
        const qreal length = inner.height() * (i % 10 == 0 ? 0.5 : i % 5 == 0 ? 0.36 : 0.22);
        marks.addRect(QRectF(x, inner.bottom() - length, tickWidth, length));
    }
    scene.push_back({place.map(marks), solid(QColor(0x3d, 0x2c, 0x00))});
}

// A gray tile with a darker rim, lit from above. Returns the outline of its face.
QPainterPath addTile(Scene& scene, int size, int margin, qreal radius) {
    const QRectF outer(margin, margin, size - 2 * margin, size - 2 * margin);
    const qreal rim = std::max(1, size / 64);
    scene.push_back({roundedRect(outer.translated(0, rim), radius), solid(QColor(0, 0, 0, 60))});
    scene.push_back({roundedRect(outer, radius), solid(QColor(0x4a, 0x4e, 0x54))});
    const QRectF inner = outer.adjusted(rim, rim, -rim, -rim);
    const QPainterPath face = roundedRect(inner, radius - rim);
    scene.push_back({face, gradient(inner.topLeft(), inner.bottomLeft(),
                                    stops({{0, QColor(0xc4, 0xc8, 0xcc)},
                                           {0.5, QColor(0xa2, 0xa6, 0xab)},
                                           {1, QColor(0x84, 0x88, 0x8e)}}))});
    return face;
}

} // namespace

bool isPixelArtSize(int size) {
    return size <= 32;
}

QImage rulersPixelArt(int size) {
    PixelPainter pixels(size);
    const QRect tile(0, 0, size, size);
    pixels.fill(tile, vga::darkGray);
    pixels.bevel(tile, vga::lightGray, vga::black);
    drawRulerPixels(pixels, size, true);
    drawRulerPixels(pixels, size, false);
    return pixels.finish();
}

Scene rulersScene(int size) {
    Scene scene;
    const int margin = std::max(2, size / 16);
    const QPainterPath face = addTile(scene, size, margin, size / 8.0);
    const qreal unit = size / 48.0;
    const qreal width = size * 0.2;
    // Long enough that the ends' outer corners stay a little inside the tile.
    const qreal reach = size / 2.0 - margin - size / 20.0;
    const qreal length = 2 * (reach * std::sqrt(2.0) - width / 2);
    const qreal outline = std::max<qreal>(1, size / 64.0);
    const QPointF center(size / 2.0, size / 2.0);
    for (qreal angle : {-45.0, 45.0}) {
        QTransform place;
        place.translate(center.x(), center.y());
        place.rotate(angle);
        addRuler(scene, length, width, outline, unit, place, face);
    }
    return scene;
}

QImage computerPixelArt(int size) {
    PixelPainter pixels(size);
    if (size == 16)
        drawComputerPixels16(pixels);
    else
        drawComputerPixels32(pixels);
    return pixels.finish();
}

Scene computerScene(int size) {
    Scene scene;
    const qreal u = size / 32.0; // one pixel of the 32-pixel drawing
    const qreal line = std::max<qreal>(1, std::round(u));
    const QColor outline(0x2a, 0x2c, 0x30);
    const auto casing = [&](QRectF r) {
        return gradient(r.topLeft(), r.bottomLeft(),
                        stops({{0, QColor(0xe6, 0xe7, 0xe8)}, {1, QColor(0xa8, 0xaa, 0xae)}}));
    };
    const auto snapped = [&](qreal x, qreal y, qreal w, qreal h) {
        return QRectF(std::round(x * u), std::round(y * u), std::round(w * u), std::round(h * u));
    };
    const auto box = [&](QRectF r, qreal radius) {
        scene.push_back({roundedRect(r, radius), solid(outline)});
        const QRectF inner = r.adjusted(line, line, -line, -line);
        scene.push_back({roundedRect(inner, std::max<qreal>(0, radius - line)), casing(inner)});
    };
    // Shadow on the desk.
    scene.push_back({roundedRect(snapped(1, 28, 30, 4).translated(0, line), 2 * u),
                     solid(QColor(0, 0, 0, 50))});
    // Monitor.
    const QRectF monitor = snapped(5, 1, 22, 17);
    box(monitor, 2 * u);
    const QRectF bezel = snapped(8, 4, 16, 11);
    scene.push_back({roundedRect(bezel, u), solid(QColor(0x6e, 0x71, 0x76))});
    const QRectF screen = bezel.adjusted(line, line, -line, -line);
    scene.push_back({roundedRect(screen, u), gradient(screen.topLeft(), screen.bottomRight(),
                                                      stops({{0, QColor(0x2a, 0x34, 0x9a)},
                                                             {1, QColor(0x00, 0x00, 0x60)}}))});
    QPainterPath glare;
    glare.moveTo(screen.topLeft() + QPointF(line, line));
    glare.lineTo(screen.topLeft() + QPointF(screen.width() * 0.45, line));
    glare.lineTo(screen.topLeft() + QPointF(line, screen.height() * 0.6));
    glare.closeSubpath();
    scene.push_back({glare, solid(QColor(255, 255, 255, 70))});
    // Stand.
    scene.push_back({rect(snapped(12, 18, 8, 2)), solid(outline)});
    scene.push_back({rect(snapped(13, 18, 6, 1.5)), solid(QColor(0x8a, 0x8d, 0x92))});
    // System unit with a drive slot and a power light.
    box(snapped(2, 20, 28, 7), u);
    scene.push_back({roundedRect(snapped(17, 22, 10, 2), u / 2), solid(QColor(0x8a, 0x8d, 0x92))});
    scene.push_back({rect(snapped(18, 22.5, 8, 1)), solid(outline)});
    scene.push_back(
        {roundedRect(snapped(5, 22.5, 2.5, 1.5), u / 2), solid(QColor(0x2e, 0xd8, 0x3a))});
    // Keyboard with two rows of keys.
    const QRectF keyboard = snapped(1, 27.5, 30, 4.5);
    box(keyboard, u);
    QPainterPath keys;
    const int keysPerRow = size >= 64 ? 13 : 9;
    const qreal keyWidth = (keyboard.width() - 4 * line) / keysPerRow;
    for (int row = 0; row < 2; row++)
        for (int i = 0; i < keysPerRow; i++)
            keys.addRect(
                QRectF(keyboard.left() + 2 * line + i * keyWidth + line / 2,
                       keyboard.top() + 1.5 * line + row * (keyboard.height() - 3 * line) / 2,
                       keyWidth - line, (keyboard.height() - 3 * line) / 2 - line / 2));
    scene.push_back({keys, solid(QColor(0x7a, 0x7d, 0x82))});
    return scene;
}

QImage inVgaColors(const QImage& image) {
    QList<QRgb> table;
    for (const QColor& color : vga::all)
        table << color.rgb();
    const int transparent = int(table.size());
    table << qRgba(0, 0, 0, 0);
    QImage indexed(image.size(), QImage::Format_Indexed8);
    indexed.setColorTable(table);
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            const QRgb pixel = image.pixel(x, y);
            const int index = qAlpha(pixel) == 0 ? transparent : int(table.indexOf(pixel));
            if (index < 0 || (qAlpha(pixel) != 0 && qAlpha(pixel) != 255))
                return {};
            indexed.setPixel(x, y, uint(index));
        }
    }
    return indexed;
}

} // namespace icons
