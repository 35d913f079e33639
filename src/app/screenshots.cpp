// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a PNG of every window of the program, as it looks when it opens, into the folder named
// on the command line. Runs headless (QT_QPA_PLATFORM=offscreen); a plain title bar with the
// window's caption is drawn above each picture, since no window manager draws one. Then the
// figure of each geometry window, for the numbers of its help page's example, as Copy Figure
// makes it but at screen resolution.

#include "app/windowlist.h"
#include "figure/figure.h"
#include "figure/figurepainter.h"
#include "numtext/numtext.h"
#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/program.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFontMetrics>
#include <QPainter>
#include <QPixmap>
#include <QTextStream>
#include <QWidget>

namespace {

QPixmap withTitleBar(QWidget& window) {
    const QPixmap client = window.grab();
    const QFont font = ui::defaultFont();
    const int barHeight = QFontMetrics(font).height() + 8;
    const qreal ratio = client.devicePixelRatio();
    const QSize logical = window.size(); // a window may have no client area at all
    QPixmap picture(QSize(qMax(logical.width(), 120), logical.height() + barHeight) * ratio);
    picture.setDevicePixelRatio(ratio);
    picture.fill(QColor(192, 192, 192));
    QPainter painter(&picture);
    painter.fillRect(QRect(0, 0, picture.width(), barHeight), QColor(0, 0, 128));
    painter.setPen(Qt::white);
    QFont bold = font;
    bold.setBold(true);
    painter.setFont(bold);
    painter.drawText(QRect(6, 0, picture.width(), barHeight), Qt::AlignVCenter,
                     window.windowTitle());
    painter.drawPixmap(0, barHeight, client);
    return picture;
}

// The geometry figures for the examples of the help pages.
struct FigureExample {
    const char* file;
    const char* caption;
    figure::Numbers numbers;
};

const FigureExample figureExamples[] = {
    {"Figure-Form2", "Pythagorean Theorem", {figure::Shape::RightTriangle, {"3", "4"}, {"5"}}},
    {"Figure-Form4", "Distance", {figure::Shape::PlaneDistance, {"1", "2", "4", "6"}, {"5"}}},
    {"Figure-Form4-space",
     "Distance",
     {figure::Shape::SpaceDistance, {"1", "2", "0", "4", "6", "12"}, {"13"}}},
    {"Figure-Form9",
     "Midpoint Formulas",
     {figure::Shape::Midpoint, {"1", "2", "5", "8"}, {"3", "5"}}},
    {"Figure-Form18",
     "Two-Dimensional Figures",
     {figure::Shape::Circle, {"1"}, {"3.1415927", "6.2831854"}}},
    {"Figure-Form17",
     "Three-Dimensional Figures",
     {figure::Shape::Sphere, {"2"}, {"33.5103221333333", "50.2654832"}}},
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: mensuratrix-screenshots FOLDER\n";
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    if (!folder.mkpath(QStringLiteral("."))) {
        err << "cannot create " << folder.path() << "\n";
        return 1;
    }
    ui::Program program(windowList, companionList);
    program.start(); // keeps the program running while the others come and go
    int written = 0;
    for (const ui::WindowEntry& entry : windowList) {
        program.show(entry.id);
        QApplication::processEvents();
        if (QWidget* window = program.form(entry.id)->window()) {
            const QString file =
                folder.filePath(QString::fromLatin1(entry.name) + QStringLiteral(".png"));
            if (!withTitleBar(*window).save(file)) {
                err << "cannot write " << file << "\n";
                return 1;
            }
            written++;
        }
        if (!entry.shownAtStart)
            program.unload(entry.id);
    }
    QFont font = ui::defaultFont();
    font.setPixelSize(font.pixelSize() > 0 ? font.pixelSize() * 5 / 4 : 14);
    for (const FigureExample& example : figureExamples) {
        // The caption of the window the figure belongs to ("Figure-Form4-space": Form4's), in the
        // language of the pictures.
        const QString window = QString::fromLatin1(example.file).section(u'-', 1, 1);
        const figure::Style style{font, figure::Colours(),
                                  QCoreApplication::translate(qPrintable(window), example.caption)};
        const QString file =
            folder.filePath(QString::fromLatin1(example.file) + QStringLiteral(".png"));
        // The examples' results are written with a point: shown with the locale's separator.
        figure::Numbers numbers = example.numbers;
        for (QString& result : numbers.results)
            result.replace(u'.', numtext::decimalSeparator());
        if (!figure::figureImage(figure::figureOf(numbers), style, QSizeF(440, 380), 96)
                 .save(file)) {
            err << "cannot write " << file << "\n";
            return 1;
        }
        written++;
    }
    QTextStream(stdout) << written << " windows and figures written to " << folder.path() << "\n";
    return 0;
}
