// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The two icons of the program, each drawn for the size it is shown at.
//
// At 16 and 32 pixels they are pixel art in the 16 standard VGA colors, every pixel placed on
// the grid; from 48 pixels up they are smooth drawings whose edges are snapped to whole pixels.
#pragma once

#include "scene.h"

#include <QImage>

namespace icons {

// Sizes that are pixel art in the 16 colors.
bool isPixelArtSize(int size);

// The program icon: two crossed yellow rulers on a gray tile.
QImage rulersPixelArt(int size);
Scene rulersScene(int size);

// The calculator's icon: a desktop computer in grays (monitor, system unit, keyboard).
QImage computerPixelArt(int size);
Scene computerScene(int size);

// The image as an indexed picture of the 16 VGA colors plus transparent. Fails (returns a null
// image) when a pixel is not exactly one of those colors.
QImage inVgaColors(const QImage& image);

} // namespace icons
