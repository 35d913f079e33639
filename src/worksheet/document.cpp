// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/document.h"

#include "files/wholefile.h"
#include "worksheet/figures.h"
#include "worksheet/writers.h"

#include <memory>
#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QMimeData>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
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

// The figures as SVG drawings inside the HTML, so that the file stands alone. Equal figures are
// drawn once.
FigureSources embeddedFigures() {
    auto drawn = std::make_shared<QHash<QByteArray, QString>>();
    return [drawn](const Entry& entry, int) -> FigureSource {
        const QByteArray svg = figureSvgOf(entry);
        if (svg.isEmpty())
            return {};
        QString& source = (*drawn)[svg];
        if (source.isEmpty())
            source =
                QStringLiteral("data:image/svg+xml;base64,") + QString::fromLatin1(svg.toBase64());
        return {source, figureSize.width(), figureSize.height()};
    };
}

// A figure in the printed document: an object of the text that paints the entry's figure in
// lines and text where the layout puts it, at the size it has on screen.
constexpr int figureObject = QTextFormat::UserObject + 1;
constexpr int figureEntryProperty = QTextFormat::UserProperty + 1;
const QString figureSourcePrefix = QStringLiteral("figure:");

class FigureObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    FigureObject(std::span<const Entry> entries, double pixelsPer96)
        : entries_(entries)
        , scale_(pixelsPer96) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat&) override {
        return QSizeF(figureSize) * scale_;
    }
    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int,
                    const QTextFormat& format) override {
        const auto index = std::size_t(format.intProperty(figureEntryProperty));
        if (index >= entries_.size())
            return;
        painter->save();
        painter->translate(rect.topLeft());
        painter->scale(scale_, scale_);
        paintFigureOf(*painter, entries_[index], QRectF(QPointF(0, 0), QSizeF(figureSize)));
        painter->restore();
    }

private:
    std::span<const Entry> entries_;
    double scale_;
};

// The pictures the HTML names "figure:<entry>" become figure objects.
void putFigureObjects(QTextDocument& document) {
    std::vector<std::pair<int, int>> figures; // position, entry
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            if (name.startsWith(figureSourcePrefix))
                figures.emplace_back(fragment.fragment().position(),
                                     name.mid(figureSourcePrefix.size()).toInt());
        }
    for (const auto& [position, entry] : figures) {
        QTextCursor cursor(&document);
        cursor.setPosition(position);
        cursor.setPosition(position + 1, QTextCursor::KeepAnchor);
        QTextCharFormat object;
        object.setObjectType(figureObject);
        object.setProperty(figureEntryProperty, entry);
        cursor.setCharFormat(object);
    }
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
        return files::writeWhole(destination.path, plainText(entries).toUtf8());
    case Format::Html:
        return files::writeWhole(destination.path, html(entries, embeddedFigures()).toUtf8());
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
    return files::writeWhole(destination.path, pdf);
}

void paint(std::span<const Entry> entries, QPagedPaintDevice& device) {
    device.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    QPainter painter(&device);
    const double toDevice = device.logicalDpiY() / 72.0; // device pixels per point
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPointSizeF(11);
    const QRect page = painter.viewport();
    const double footerHeight = 24 * toDevice;
    const QSizeF body(page.width(), page.height() - footerHeight);

    // The entries are laid out in parts, each from a new page: a text document draws a page by
    // going through all its blocks, so one document of thousands of entries would take as long
    // for each of its hundreds of pages.
    constexpr std::size_t entriesPerPart = 250;
    struct Part {
        std::unique_ptr<QTextDocument> document;
        std::unique_ptr<FigureObject> figures;
    };
    std::vector<Part> parts;
    int pages = 0;
    for (std::size_t start = 0; start == 0 || start < entries.size(); start += entriesPerPart) {
        const auto some = entries.subspan(start, std::min(entriesPerPart, entries.size() - start));
        Part part{std::make_unique<QTextDocument>(), nullptr};
        QTextDocument& document = *part.document;
        document.documentLayout()->setPaintDevice(&device);
        document.setDefaultFont(font);
        // Figures at their size on screen (96 pixels to the inch), drawn in lines for the device.
        part.figures = std::make_unique<FigureObject>(some, device.logicalDpiX() / 96.0);
        document.documentLayout()->registerHandler(figureObject, part.figures.get());
        document.setHtml(html(
            some,
            [](const Entry& entry, int index) -> FigureSource {
                if (!hasFigure(entry))
                    return {};
                return {figureSourcePrefix + QString::number(index), figureSize.width(),
                        figureSize.height()};
            },
            start == 0));
        putFigureObjects(document);
        document.setPageSize(body);
        pages += document.pageCount();
        parts.push_back(std::move(part));
    }

    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    QFont footerFont = font;
    footerFont.setPointSizeF(9);
    int number = 0;
    for (const Part& part : parts)
        for (int inPart = 0; inPart < part.document->pageCount(); inPart++, number++) {
            if (number > 0)
                device.newPage();
            painter.save();
            painter.translate(0, -inPart * body.height());
            part.document->drawContents(&painter, QRectF(QPointF(0, inPart * body.height()), body));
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

#include "document.moc"
