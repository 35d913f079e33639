// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text of every window reads under the desktop's palette, light, dark or high contrast: as
// drawn, its letters stand out from what lies behind them by a contrast of at least 4.5 : 1 (what
// the accessibility guidelines ask of ordinary text). A background the window's description fixes
// (the calculator's light grey "=" key, its dark blue display) gets a text colour that reads on
// it; the display keeps its white text.

#include "app/windowlist.h"
#include "help/helpwindow.h"
#include "programtest.h"
#include "windowtest.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <optional>
#include <QAbstractButton>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBrowser>

using ui::FormId;

Q_DECLARE_METATYPE(QPalette)

namespace {

// The relative luminance of a colour, as the accessibility guidelines define it.
double relativeLuminance(QRgb rgb) {
    const auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(QRgb a, QRgb b) {
    const double la = relativeLuminance(a);
    const double lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A control drawn on what lies behind it (the background of the nearest control that fills its
// own), without the controls inside it: a frame's title shows even where a label on it hides it.
QImage drawn(QWidget* widget) {
    QWidget* behind = widget;
    while (behind->parentWidget() && !behind->autoFillBackground() && !behind->isWindow())
        behind = behind->parentWidget();
    const qreal ratio = widget->devicePixelRatioF();
    QImage image(widget->size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(behind->palette().color(behind->backgroundRole()));
    widget->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// A control's text as drawn: the control is drawn with its text and again without it; where the
// two pictures differ lie the letters. The strongest of their pixels against the pixel behind it.
struct Ink {
    bool found = false;
    double contrast = 0;
    QRgb letters = 0;
    QRgb behind = 0;
};

Ink inkOf(QWidget* widget, const std::function<void(bool withText)>& showText) {
    showText(true);
    const QImage with = drawn(widget);
    showText(false);
    const QImage without = drawn(widget);
    showText(true);
    Ink ink;
    for (int y = 0; y < with.height(); y++)
        for (int x = 0; x < with.width(); x++) {
            const QRgb letter = with.pixel(x, y);
            const QRgb back = without.pixel(x, y);
            if (letter == back)
                continue;
            ink.found = true;
            if (const double c = contrast(letter, back); c > ink.contrast)
                ink = {true, c, letter, back};
        }
    return ink;
}

// The ink of any control that shows a text: a button's or a label's caption, a frame's title, a
// text box's number (one is typed in for the test when the box is empty).
std::optional<Ink> inkOfText(QWidget* widget) {
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        const QString text = button->text();
        if (text.isEmpty())
            return std::nullopt;
        return inkOf(button, [&](bool with) { button->setText(with ? text : QString()); });
    }
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        const QString text = label->text();
        if (text.isEmpty())
            return std::nullopt;
        return inkOf(label, [&](bool with) { label->setText(with ? text : QString()); });
    }
    if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
        const QString title = frame->title();
        if (title.isEmpty())
            return std::nullopt;
        return inkOf(frame, [&](bool with) { frame->setTitle(with ? title : QString()); });
    }
    if (auto* box = qobject_cast<QLineEdit*>(widget)) {
        const QString text = box->text();
        const QString shown = text.isEmpty() ? QStringLiteral("-1234.5") : text;
        const auto ink = inkOf(box, [&](bool with) { box->setText(with ? shown : QString()); });
        box->setText(text);
        return ink;
    }
    return std::nullopt;
}

QString colorName(QRgb rgb) {
    return QColor(rgb).name();
}

// How a text was drawn, for a failure's message.
QString drawnAs(const QString& what, const Ink& ink) {
    return QStringLiteral("%1 drawn in %2 on %3: contrast %4")
        .arg(what, colorName(ink.letters), colorName(ink.behind))
        .arg(ink.contrast);
}

// Palettes a desktop gives: the style's own light one, a dark theme's (as GNOME's Adwaita dark),
// and the high-contrast themes, white on black and black on white.
QPalette darkPalette() {
    QPalette palette(QColor(53, 53, 53), QColor(53, 53, 53));
    const QColor text(238, 238, 236);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, QColor(45, 45, 45));
    palette.setColor(QPalette::PlaceholderText, QColor(146, 149, 149));
    return palette;
}

QPalette highContrast(const QColor& back, const QColor& text) {
    QPalette palette(back, back);
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, text);
    palette.setColor(QPalette::Base, back);
    palette.setColor(QPalette::Highlight, QColor(255, 255, 0));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    return palette;
}

void addPalettes() {
    QTest::addColumn<QPalette>("palette");
    QTest::newRow("light") << QApplication::style()->standardPalette();
    QTest::newRow("dark") << darkPalette();
    QTest::newRow("high contrast, white on black") << highContrast(Qt::black, Qt::white);
    QTest::newRow("high contrast, black on white") << highContrast(Qt::white, Qt::black);
}

constexpr double readable = 4.5;
// What the guidelines ask of a control's outline and of an indicator.
constexpr double findable = 3.0;

// The strongest contrast, against the colour around, of the pixels of the picture within the
// area that lie on its edge, `ring` pixels deep (0: every pixel of the area).
double strongestAgainst(const QImage& picture, const QRect& area, QColor around, int ring = 0) {
    double strongest = 1;
    const QRect inner = area.adjusted(ring, ring, -ring, -ring);
    for (int y = area.top(); y <= area.bottom(); y++)
        for (int x = area.left(); x <= area.right(); x++)
            if (ring == 0 || !inner.contains(x, y))
                strongest = std::max(strongest, contrast(picture.pixel(x, y), around.rgb()));
    return strongest;
}

} // namespace

class TestPalettes : public windowtest::ProgramTest {
    Q_OBJECT

    QPalette original_;

    void setUp() override { original_ = QApplication::palette(); }
    void tearDown() override { QApplication::setPalette(original_); }

    // The window opened under the palette, the main menu keeping the program running.
    ui::Form& openUnder(const QPalette& palette, FormId id) {
        QApplication::setPalette(palette);
        program->show(FormId::Form1);
        return windowtest::open(*program, id);
    }

private slots:
    void equalsKeyReads_data() { addPalettes(); }
    void equalsKeyReads() {
        QFETCH(QPalette, palette);
        ui::Form& calculator = openUnder(palette, FormId::Calculator);
        auto* equals = windowtest::control<QAbstractButton>(calculator, "Operator(4)");
        QVERIFY(equals);
        QCOMPARE(equals->text(), "=");
        const auto ink = inkOfText(equals);
        QVERIFY(ink && ink->found);
        QVERIFY2(ink->contrast >= readable, qPrintable(drawnAs("\"=\"", *ink)));
    }

    void displayKeepsItsWhiteText_data() { addPalettes(); }
    void displayKeepsItsWhiteText() {
        QFETCH(QPalette, palette);
        ui::Form& calculator = openUnder(palette, FormId::Calculator);
        auto* display = windowtest::control<QLabel>(calculator, "Readout");
        QVERIFY(display);
        const auto ink = inkOfText(display);
        QVERIFY(ink && ink->found);
        QVERIFY2(ink->contrast >= readable, qPrintable(QString::number(ink->contrast)));
        QCOMPARE(colorName(ink->letters), "#ffffff");
    }

    // A text box's outline and an option button's ring stand out from the window, so that the
    // student finds them, under every palette; a stale result stays readable, in italics; the
    // help's links read as well as its text.
    void outlinesLinksAndStaleResultsRead_data() { addPalettes(); }
    void outlinesLinksAndStaleResultsRead() {
        QFETCH(QPalette, palette);
        ui::Form& numbers = openUnder(palette, FormId::frmNumber);
        const QColor window = numbers.window()->palette().color(QPalette::Window);
        auto* box = windowtest::control<QLineEdit>(numbers, "txtNumber");
        QVERIFY(box);
        box->clearFocus();
        const QImage boxDrawn = drawn(box);
        const double outline = strongestAgainst(boxDrawn, QRect(QPoint(), box->size()), window, 2);
        QVERIFY2(outline >= findable, qPrintable(QStringLiteral("box outline %1").arg(outline)));
        for (auto* option : numbers.window()->findChildren<QRadioButton*>()) {
            if (option->isChecked())
                continue;
            QStyleOptionButton look;
            look.initFrom(option);
            const QRect ring =
                option->style()->subElementRect(QStyle::SE_RadioButtonIndicator, &look, option);
            const double indicator = strongestAgainst(drawn(option), ring, window);
            QVERIFY2(
                indicator >= findable,
                qPrintable(QStringLiteral("%1: ring %2").arg(option->objectName()).arg(indicator)));
        }

        ui::Form& pythagorean = windowtest::open(*program, FormId::Form2);
        auto* leg = windowtest::control<QLineEdit>(pythagorean, "Text1");
        auto* other = windowtest::control<QLineEdit>(pythagorean, "Text2");
        auto* hypotenuse = windowtest::control<QLineEdit>(pythagorean, "Text3");
        leg->setFocus();
        windowtest::type(leg, "3");
        other->setFocus();
        windowtest::typeAndEnter(other, "4");
        windowtest::type(other, "0");
        QVERIFY(hypotenuse->font().italic());
        const auto ink = inkOfText(hypotenuse);
        QVERIFY(ink && ink->found);
        QVERIFY2(ink->contrast >= readable, qPrintable(drawnAs("the stale result", *ink)));

        help::showHelp(QStringLiteral("index.html"));
        QVERIFY(help::helpWindow());
        auto* page = help::helpWindow()->findChild<QTextBrowser*>(QStringLiteral("Page"));
        QVERIFY(page);
        for (const auto role : {QPalette::Link, QPalette::LinkVisited}) {
            const double link = contrast(page->palette().color(role).rgb(),
                                         page->palette().color(QPalette::Base).rgb());
            QVERIFY2(link >= readable, qPrintable(QStringLiteral("link %1").arg(link)));
        }
        help::closeHelp();
    }

    // Every caption, title and box text of every window, under every palette.
    void everyTextOfEveryWindowReads_data() {
        QTest::addColumn<FormId>("id");
        QTest::addColumn<QPalette>("palette");
        const std::array palettes{
            std::pair{"light", QApplication::style()->standardPalette()},
            std::pair{"dark", darkPalette()},
            std::pair{"high contrast, white on black", highContrast(Qt::black, Qt::white)},
            std::pair{"high contrast, black on white", highContrast(Qt::white, Qt::black)},
        };
        for (const ui::WindowEntry& window : windowList)
            for (const auto& [name, palette] : palettes)
                QTest::addRow("%s, %s", window.shows, name) << window.id << palette;
    }
    void everyTextOfEveryWindowReads() {
        QFETCH(FormId, id);
        QFETCH(QPalette, palette);
        ui::Form& form = openUnder(palette, id);
        QStringList unreadable;
        for (QWidget* child : form.window()->findChildren<QWidget*>()) {
            if (!child->isVisibleTo(form.window()))
                continue;
            const auto ink = inkOfText(child);
            if (!ink)
                continue;
            if (!ink->found || ink->contrast < readable)
                unreadable << QStringLiteral("%1 (%2 on %3, %4)")
                                  .arg(child->objectName(), colorName(ink->letters),
                                       colorName(ink->behind))
                                  .arg(ink->contrast, 0, 'f', 2);
        }
        QVERIFY2(unreadable.isEmpty(), qPrintable("unreadable: " + unreadable.join("; ")));
    }
};

QTEST_MAIN(TestPalettes)
#include "test_palettes.moc"
