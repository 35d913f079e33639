// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Writes a PNG of every window of the program, as it looks when it opens, into the folder named
// on the command line. Runs headless (QT_QPA_PLATFORM=offscreen); a plain title bar with the
// window's caption is drawn above each picture, since no window manager draws one.

#include "app/windowlist.h"
#include "ui/appearance.h"
#include "ui/form.h"
#include "ui/program.h"

#include <QApplication>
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
    QTextStream(stdout) << written << " windows written to " << folder.path() << "\n";
    return 0;
}
