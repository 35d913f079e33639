// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a PNG of every window of the program, as it looks when it opens, into the folder named
// on the command line. Runs headless (QT_QPA_PLATFORM=offscreen); a plain title bar with the
// window's caption is drawn above each picture, since no window manager draws one. Then the
// figure of each geometry window, for the numbers of its help page's example, as Copy Figure
// makes it but at screen resolution.

#include "app/windowlist.h"
#include "core/computations.h"
#include "core/computed.h"
#include "figure/figure.h"
#include "figure/figurepainter.h"
#include "figure/windowfigures.h"
#include "numtext/numtext.h"
#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/program.h"

#include <map>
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

// The computation of a figure's example, as its window would conclude it: the example's
// numbers in the figure's input boxes, its results from the window's own row of the table of
// computations; and that row.
struct Example {
    core::Computed value;
    const core::Computation* row = nullptr;
};

Example exampleOf(const figure::WindowFigure& drawn) {
    Example example;
    core::Computed& value = example.value;
    value.window = QString::fromLatin1(drawn.window);
    std::map<QString, double> read;
    for (std::size_t i = 0; i < drawn.inputs.size() && drawn.inputs[i]; i++) {
        const QString box = QString::fromLatin1(drawn.inputs[i]);
        const double number = drawn.example[i];
        value.read.push_back({box, {}, numtext::toText(number).value_or(QString()), number});
        read[box] = number;
    }
    const auto solution = core::solve(value.window, read);
    if (!solution)
        return example;
    example.row = solution->row;
    for (std::size_t i = 0; i < solution->solved.written.size(); i++) {
        const numtext::Worked& result = solution->solved.written[i];
        value.written.push_back({QString::fromLatin1(solution->row->writes[i].box),
                                 {},
                                 result.value,
                                 numtext::toText(result.value).value_or(QString()),
                                 result.working});
    }
    value.figure = figure::numbersOf(value);
    return example;
}

// The picture's name: "Figure-Form4" for a window's first figure, "Figure-Form4-space" for the
// next, by the first word of its computation's name.
QString pictureName(const figure::WindowFigure& drawn, const core::Computation& row) {
    QString name = QStringLiteral("Figure-") + QString::fromLatin1(drawn.window);
    if (figure::figureOfWindow(QString::fromLatin1(drawn.window)) != &drawn)
        name += u'-' + QString::fromLatin1(row.name).section(u' ', 0, 0);
    return name;
}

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
    for (const figure::WindowFigure& drawn : figure::windowFigures) {
        const auto [value, row] = exampleOf(drawn);
        if (!value.figure) {
            err << "no computation draws the figure of " << drawn.window << "\n";
            return 1;
        }
        // The caption of the window the figure belongs to, in the language of the pictures.
        const figure::Style style{font, figure::Colours(),
                                  program.formNamed(value.window)->words().caption};
        const QString file = folder.filePath(pictureName(drawn, *row) + QStringLiteral(".png"));
        if (!figure::figureImage(figure::figureOf(*value.figure), style, QSizeF(440, 380), 96)
                 .save(file)) {
            err << "cannot write " << file << "\n";
            return 1;
        }
        written++;
    }
    QTextStream(stdout) << written << " windows and figures written to " << folder.path() << "\n";
    return 0;
}
