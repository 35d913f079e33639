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
FigureSources embeddedFigures(numtext::Rounding rounding) {
    auto drawn = std::make_shared<QHash<QByteArray, QString>>();
    return [drawn, rounding](const Entry& entry, int) -> FigureSource {
        const QByteArray svg = figureSvgOf(entry, rounding);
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
    FigureObject(std::span<const Entry> entries, double pixelsPer96, numtext::Rounding rounding)
        : entries_(entries)
        , scale_(pixelsPer96)
        , rounding_(rounding) {}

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
        paintFigureOf(*painter, entries_[index], QRectF(QPointF(0, 0), QSizeF(figureSize)),
                      rounding_);
        painter->restore();
    }

private:
    std::span<const Entry> entries_;
    double scale_;
    numtext::Rounding rounding_;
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

QString save(std::span<const Entry> entries, const Destination& destination,
             const Settings& settings) {
    switch (destination.format) {
    case Format::Text:
        return files::writeWhole(destination.path, plainText(entries, settings).toUtf8());
    case Format::Html:
        return files::writeWhole(
            destination.path,
            html(entries, embeddedFigures(settings.rounding), true, settings).toUtf8());
    case Format::Pdf:
        break;
    }
    // The PDF goes through a save file too: a failed write leaves any older file as it was.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(documentTitle(settings.header));
        writer.setCreator(QStringLiteral("Mensuratrix"));
        writer.setResolution(300);
        writer.setPageSize(paperOfLocale());
        paint(entries, writer, settings);
    }
    return files::writeWhole(destination.path, pdf);
}

namespace {

// A piece of the printed document: the title, or one block of entries (a computation, or tape
// lines in a row), from `top` in its document, `height` high, measured without pages; `pages`
// counts its own pages when it is taller than a page and was laid out alone, with pages.
struct Piece {
    std::size_t document;
    double top = 0;
    double height = 0;
    int pages = 0;
};

// What a page shows of a document: from `from`, `height` of it, at `at` on the page.
struct Slice {
    std::size_t document;
    double from;
    double height;
    double at;
};

} // namespace

void paint(std::span<const Entry> entries, QPagedPaintDevice& device, const Settings& settings) {
    device.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    QPainter painter(&device);
    const double toDevice = device.logicalDpiY() / 72.0; // device pixels per point
    QFont font(QString::fromLatin1(paperTypeface));
    font.setPointSizeF(bodyPoints);
    const QRect page = painter.viewport();
    const double footerHeight = 24 * toDevice;
    const QSizeF body(page.width(), page.height() - footerHeight);

    // Figures at their size on screen (96 pixels to the inch), drawn in lines for the device.
    FigureObject figures(entries, device.logicalDpiX() / 96.0, settings.rounding);
    std::vector<std::unique_ptr<QTextDocument>> documents;
    const auto laidOut = [&](std::span<const Entry> some, std::size_t first,
                             bool title) -> QTextDocument& {
        auto& document = *documents.emplace_back(std::make_unique<QTextDocument>());
        document.documentLayout()->setPaintDevice(&device);
        document.documentLayout()->registerHandler(figureObject, &figures);
        document.setDefaultFont(font);
        document.setHtml(html(
            some,
            [first](const Entry& entry, int index) -> FigureSource {
                if (!hasFigure(entry))
                    return {};
                return {figureSourcePrefix + QString::number(first + std::size_t(index)),
                        figureSize.width(), figureSize.height()};
            },
            title, settings));
        putFigureObjects(document);
        document.setTextWidth(body.width());
        return document;
    };

    // The blocks are laid out in parts, without pages, and measured there: each begins with its
    // heading. A text document draws any part of itself by going through all its blocks, so one
    // document of thousands of entries would take as long for each of its hundreds of pages.
    constexpr std::size_t blocksPerPart = 250;
    const std::vector<std::size_t> ends = blockEnds(entries);
    const auto startOf = [&](std::size_t block) { return block == 0 ? 0 : ends[block - 1]; };
    std::vector<Piece> pieces;
    for (std::size_t part = 0; part == 0 || part < ends.size(); part += blocksPerPart) {
        const std::size_t last = std::min(part + blocksPerPart, ends.size());
        const std::size_t from = startOf(part), to = startOf(last);
        const bool title = part == 0;
        QTextDocument& document = laidOut(entries.subspan(from, to - from), from, title);
        const std::size_t index = documents.size() - 1;
        std::vector<double> tops;
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
            if (block.blockFormat().headingLevel() > 0)
                tops.push_back(document.documentLayout()->blockBoundingRect(block).top());
        if (tops.empty())
            tops.push_back(0);
        tops.front() = 0;
        const bool oneHeadingEach = tops.size() == last - part + (title ? 1 : 0);
        for (std::size_t k = 0; k < tops.size(); k++) {
            const double bottom = k + 1 < tops.size() ? tops[k + 1] : document.size().height();
            Piece piece{index, tops[k], bottom - tops[k], 0};
            if (piece.height > body.height() && oneHeadingEach && !(title && k == 0)) {
                // Taller than a page: laid out alone on pages, its layout breaks it between lines.
                const std::size_t block = part + k - (title ? 1 : 0);
                const std::size_t start = startOf(block);
                QTextDocument& alone =
                    laidOut(entries.subspan(start, ends[block] - start), start, false);
                alone.setPageSize(body);
                piece = {documents.size() - 1, 0, 0, alone.pageCount()};
                piece.height =
                    alone.documentLayout()->blockBoundingRect(alone.lastBlock()).bottom() +
                    alone.documentMargin();
            }
            pieces.push_back(piece);
        }
    }

    // Each piece whole on a page: one that does not fit below the last begins the next page;
    // only a piece taller than a page goes on over pages of its own.
    std::vector<std::vector<Slice>> pages(1);
    double filled = 0;
    for (const Piece& piece : pieces) {
        const bool fits = filled + piece.height <= body.height();
        if (!fits && filled > 0) {
            pages.emplace_back();
            filled = 0;
        }
        if (piece.pages == 0) {
            pages.back().push_back({piece.document, piece.top, piece.height, filled});
            filled += piece.height;
            continue;
        }
        for (int own = 0; own < piece.pages; own++) {
            if (own > 0)
                pages.emplace_back();
            pages.back().push_back({piece.document, own * body.height(), body.height(), 0});
        }
        filled = piece.height - (piece.pages - 1) * body.height();
    }

    const QString date = QLocale().toString(QDate::currentDate(), QLocale::LongFormat);
    QFont footerFont = font;
    footerFont.setPointSizeF(9);
    for (std::size_t number = 0; number < pages.size(); number++) {
        if (number > 0)
            device.newPage();
        for (const Slice& slice : pages[number]) {
            painter.save();
            painter.translate(0, slice.at - slice.from);
            // Just inside the slice: the blocks that only touch its edges belong to the slices
            // before and after it, and a block drawn clipped would still be in the PDF's text.
            documents[slice.document]->drawContents(
                &painter, QRectF(0, slice.from + 0.5, body.width(), slice.height - 1));
            painter.restore();
        }
        painter.setFont(footerFont);
        const QRectF footer(0, body.height(), body.width(), footerHeight);
        painter.drawText(footer, Qt::AlignLeft | Qt::AlignBottom, date);
        painter.drawText(footer, Qt::AlignRight | Qt::AlignBottom,
                         //: Under every page of the worksheet: "Page 1 of 3".
                         DocumentText::tr("Page %1 of %2").arg(number + 1).arg(pages.size()));
    }
}

QMimeData* clipboardData(std::span<const Entry> entries, numtext::Rounding rounding) {
    auto* data = new QMimeData;
    const Settings rounded{{}, rounding};
    data->setText(plainText(entries, rounded));
    data->setHtml(html(entries, embeddedFigures(rounding), false, rounded));
    return data;
}

} // namespace worksheet

#include "document.moc"
