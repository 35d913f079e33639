// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// How the windows look on this platform: the style, the default font, named fonts, units.

#include "ui/colours.h"
#include "ui/description.h"

#include <QFont>
#include <QFontMetrics>
#include <QRect>

class QApplication;

namespace ui {

// Twips to device-independent pixels (15 twips each); Qt's high-DPI scaling does the rest.
int pixels(int twips);
QRect pixelRect(Twips place);

// A named font ("MS Sans Serif", "System") on the installed sans-serif face, sized in pixels as
// the points would be at 96 dpi.
QFont fontFor(const FontDescription& font);
// The font of a window that names none: an 8-point sans serif, the size the window
// descriptions' controls are measured for.
QFont defaultFont();

// How many pixels the glyphs of a text rise above the font's ascent: the accents of capitals
// ("Á", "À") do in many fonts, and a text drawn from the top of its rectangle loses them. Zero
// for a text without such glyphs.
int riseAboveAscent(const QFontMetrics& metrics, const QString& text);

// Settings every run of the windows needs, the program's and the tests': the style, the default
// font, no quitting when the last window closes (the runtime decides when to end), right-click
// menus opened by the Menu key and Shift+F10, and the translation of the user's language.
void prepareApplication(QApplication& app);

} // namespace ui
