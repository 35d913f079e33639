// SPDX-FileCopyrightText: 2026 Alex Mensor
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/appearance.h"

#include <cmath>
#include <QApplication>
#include <QPixmapCache>
#include <QStyleFactory>

namespace ui {
namespace {
// Metric-compatible with the fonts the layouts were drawn with; fontconfig falls back to any
// sans serif face when it is not installed.
constexpr char sansSerifFace[] = "Liberation Sans";
// Its letters run wider than those of the bitmap faces the layouts were drawn with; at this
// share of the nominal size its captions take the room theirs did.
constexpr double widthMatch = 0.94;
} // namespace

int pixels(int twips) {
    return int(std::lround(twips / 15.0));
}

QRect pixelRect(Twips place) {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

QFont fontFor(const FontDescription& spec) {
    QFont font(sansSerifFace);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(spec.points * 96.0 / 72.0 * widthMatch)));
    font.setBold(spec.bold);
    return font;
}

QFont defaultFont() {
    return fontFor({"MS Sans Serif", 8.0, false});
}

void prepareApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(fusion);
    QApplication::setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false);
    // No pixmap cache. The style would keep a picture of each control it draws, keyed by the
    // control's palette; a window's palettes are new at every load, so the cache would fill with
    // pictures never drawn again, and their keys outlive even a clear. Drawing a control afresh
    // costs microseconds.
    QPixmapCache::setCacheLimit(0);
}

} // namespace ui
