// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Draws the window icons into the given folder (normally assets/icons):
//   mensuratrix-<size>.png  the program icon at 16, 32, 48, 64, 128 and 256 pixels
//   mensuratrix.svg         the program icon, scalable, for installation
//   calculator-<size>.png   the calculator's icon at 16, 32, 48 and 64 pixels
// Every size is drawn for itself, so a window shown at twice the scale gets a picture drawn at
// twice the size rather than a stretched one. The drawing is deterministic.
// Usage: draw-icons <output folder>

#include "icons.h"

#include <cstdio>
#include <functional>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

bool write(const QImage& image, const QString& path) {
    if (image.isNull() || !image.save(path, "PNG")) {
        std::fprintf(stderr, "draw-icons: could not write %s\n", qPrintable(path));
        return false;
    }
    return true;
}

// Writes <prefix>-<size>.png for each size: pixel art (kept to the 16 colors) for the small
// sizes, the smooth drawing for the others.
bool writeSizes(const QDir& folder, const QString& prefix, std::initializer_list<int> sizes,
                const std::function<QImage(int)>& pixelArt,
                const std::function<icons::Scene(int)>& scene) {
    bool ok = true;
    for (int size : sizes) {
        const QImage image = icons::isPixelArtSize(size) ? icons::inVgaColors(pixelArt(size))
                                                         : icons::render(scene(size), size);
        ok &= write(image, folder.filePath(QStringLiteral("%1-%2.png").arg(prefix).arg(size)));
    }
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: draw-icons <output folder>\n");
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "draw-icons: cannot create %s\n", argv[1]);
        return 1;
    }
    bool ok = writeSizes(folder, "mensuratrix", {16, 32, 48, 64, 128, 256}, icons::rulersPixelArt,
                         icons::rulersScene);
    ok &= writeSizes(folder, "calculator", {16, 32, 48, 64}, icons::computerPixelArt,
                     icons::computerScene);

    constexpr int svgSize = 256;
    QFile svg(folder.filePath("mensuratrix.svg"));
    if (!svg.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        svg.write(icons::svg(icons::rulersScene(svgSize), svgSize).toUtf8()) < 0) {
        std::fprintf(stderr, "draw-icons: could not write %s\n", qPrintable(svg.fileName()));
        ok = false;
    }
    return ok ? 0 : 1;
}
