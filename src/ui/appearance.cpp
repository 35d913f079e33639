// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/appearance.h"

#include "language/language.h"
#include "ui/contextmenu.h"

#include <algorithm>
#include <cmath>
#include <QApplication>
#include <QPainter>
#include <QPixmapCache>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>

namespace ui {
namespace {
// A sans serif face with the letter widths of the common desktop faces, so that the captions
// keep to the room the window descriptions give them; fontconfig falls back to any sans serif
// face when it is not installed.
constexpr char sansSerifFace[] = "Liberation Sans";
// At its nominal size its letters are a little too wide for the narrowest captions' controls;
// at this share of it every caption fits.
constexpr double widthMatch = 0.94;
} // namespace

int pixels(int twips) {
    return int(std::lround(twips / 15.0));
}

QRect pixelRect(Twips place) {
    return {pixels(place.left), pixels(place.top), pixels(place.width), pixels(place.height)};
}

QFont fontFor(const FontDescription& described) {
    QFont font(sansSerifFace);
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(std::lround(described.points * 96.0 / 72.0 * widthMatch)));
    font.setBold(described.bold);
    return font;
}

namespace {

// The outline of a control that the student must find: a text box, an option button, a check
// box. The guidelines ask 3 : 1 against what lies around it; the outline is drawn at 4.5 : 1, so
// that the smoothed edge of a ring keeps 3 : 1 too.
constexpr double outlineContrast = 4.5;

// Fusion, with the outlines of text boxes and the rings of option buttons drawn so that they
// stand out from the window under any palette: Fusion's own, a shade of the window colour, all
// but vanishes under a dark palette (1.2 : 1) and is faint under the light one.
class ReadableOutlines : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_PanelLineEdit && element != PE_IndicatorRadioButton &&
            element != PE_IndicatorCheckBox)
            return;
        const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
        if (element == PE_PanelLineEdit && (!frame || frame->lineWidth <= 0))
            return;
        // With the focus, the style draws the outline in the highlight colour.
        if (element == PE_PanelLineEdit && (option->state & State_HasFocus))
            return;
        const QPalette& palette = option->palette;
        const QColor around = palette.color(QPalette::Window);
        const QColor outline = readableOn(around, around.darker(140),
                                          palette.color(QPalette::WindowText), outlineContrast);
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing, element == PE_IndicatorRadioButton);
        painter->setBrush(Qt::NoBrush);
        painter->setPen(QPen(outline, 1));
        const QRectF edge = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
        if (element == PE_IndicatorRadioButton)
            painter->drawEllipse(edge);
        else
            painter->drawRect(edge);
        painter->restore();
    }
};

} // namespace

int riseAboveAscent(const QFontMetrics& metrics, const QString& text) {
    if (text.isEmpty())
        return 0;
    return std::max(0, -metrics.tightBoundingRect(text).top() - metrics.ascent());
}

QFont defaultFont() {
    return fontFor({"MS Sans Serif", 8.0, false});
}

void prepareApplication(QApplication& app) {
    if (QStyle* fusion = QStyleFactory::create(QStringLiteral("Fusion")))
        QApplication::setStyle(new ReadableOutlines(fusion));
    QApplication::setFont(defaultFont());
    app.setQuitOnLastWindowClosed(false);
    // No pixmap cache. The style would keep a picture of each control it draws, keyed by the
    // control's palette; a window's palettes are new at every load, so the cache would fill with
    // pictures never drawn again, and their keys outlive even a clear. Drawing a control afresh
    // costs microseconds.
    QPixmapCache::setCacheLimit(0);
    openMenusFromKeyboard(app);
    // The words in the user's language, before any window is described.
    language::install();
}

} // namespace ui
