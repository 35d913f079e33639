// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/document.h"

#include "worksheet/figures.h"
#include "worksheet/writers.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>
#include <QUrl>
#include <vector>

namespace worksheet {

class DocumentText {
    Q_DECLARE_TR_FUNCTIONS(worksheet::Document)
};

namespace {

// clang-format off
struct Extension {
    const char* suffix;
    Format format;
};
constexpr Extension extensions[] = {
    {"txt",  Format::Text},
    {"html", Format::Html},
    {"htm",  Format::Html},
    {"pdf",  Format::Pdf},
};
// clang-format on

QString suffixOf(Format format) {
    for (const Extension& known : extensions)
        if (known.format == format)
            return QString::fromLatin1(known.suffix);
    return {};
}

// The figures as PNG pictures inside the HTML, so that the file stands alone.
FigureSources embeddedFigures() {
    return [](const Entry& entry, int) -> FigureSource {
        // Drawn at twice its size, sharp on a screen of high resolution and on paper.
        const QImage figure = figureOf(entry, 2.0);
        if (figure.isNull())
            return {};
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        figure.save(&buffer, "PNG");
        return {QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64()),
                figureSize.width(), figureSize.height()};
    };
}

QString written(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) < 0 || !file.commit())
        return file.errorString();
    return {};
}

// A4, or Letter where the locale measures in inches.
QPageSize paperOfLocale() {
    return QPageSize(QLocale().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                                : QPageSize::A4);
}

} // namespace

Destination destinationOf(const QString& path, Format chosen) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    for (const Extension& known : extensions)
        if (suffix == QLatin1String(known.suffix))
            return {path, known.format};
    return {path + u'.' + suffixOf(chosen), chosen};
}

QString save(std::span<const Entry> entries, const Destination& destination) {
    switch (destination.format) {
    case Format::Text:
        return written(destination.path, plainText(entries).toUtf8());
    case Format::Html:
        return written(destination.path, html(entries, embeddedFigures()).toUtf8());
    case Format::Pdf:
        break;
    }
    // The PDF goes through a save file too: a failed write leaves any older file as it was.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(documentTitle());
        writer.setCreator(QStringLiteral("Mensuratrix"));
        writer.setResolution(300);
        writer.setPageSize(paperOfLocale());
        paint(entries, writer);
    }
    return written(destination.path, pdf);
}

void paint(std::span<const Entry> entries, QPagedPaintDevice& device) {
    device.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    QPainter painter(&device);
    const double toDevice = device.logicalDpiY() / 72.0; // device pixels per point
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11);

    QTextDocument document;
    document.documentLayout()->setPaintDevice(&device);
    document.setDefaultFont(font);
    // Figures at their size on screen (96 pixels to the inch), drawn sharp for the device.
    const double figureScale = device.logicalDpiX() / 96.0;
    std::vector<QImage> figures;
    const QString text = html(entries, [&](const Entry& entry, int) -> FigureSource {
        const QImage figure = figureOf(entry, figureScale);
        if (figure.isNull())
            return {};
        const QString name = QStringLiteral("figure%1.png").arg(figures.size());
        document.addResource(QTextDocument::ImageResource, QUrl(name), figure);
        figures.push_back(figure);
        // In pixels at 96 per inch: the document scales them to the device.
        return {name, figureSize.width(), figureSize.height()};
    });
    document.setHtml(text);

    const QRect page = painter.viewport();
    const double footerHeight = 24 * toDevice;
    const QSizeF body(page.width(), page.height() - footerHeight);
    document.setPageSize(body);
    const int pages = document.pageCount();
    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    QFont footerFont = font;
    footerFont.setPointSizeF(9);
    for (int number = 0; number < pages; number++) {
        if (number > 0)
            device.newPage();
        painter.save();
        painter.translate(0, -number * body.height());
        document.drawContents(&painter, QRectF(QPointF(0, number * body.height()), body));
        painter.restore();
        painter.setFont(footerFont);
        const QRectF footer(0, body.height(), body.width(), footerHeight);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, date);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         //: Under every page of the worksheet: "Page 1 of 3".
                         DocumentText::tr("Page %1 of %2").arg(number + 1).arg(pages));
    }
}

QMimeData* clipboardData(std::span<const Entry> entries) {
    auto* data = new QMimeData;
    data->setText(plainText(entries));
    data->setHtml(html(entries, embeddedFigures(), false));
    return data;
}

} // namespace worksheet
