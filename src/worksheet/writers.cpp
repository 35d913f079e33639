// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/writers.h"

#include "figure/figure.h"

#include <QCoreApplication>
#include <QStringList>

namespace worksheet {

class WriterText {
    Q_DECLARE_TR_FUNCTIONS(worksheet::Writer)
};

namespace {

bool onTape(const Entry& entry) {
    return entry.kind != Entry::Kind::Computation;
}

// The runs of entries that form one block: one computation, or tape lines in a row.
template <class Block> void eachBlock(std::span<const Entry> entries, Block block) {
    std::size_t start = 0;
    while (start < entries.size()) {
        std::size_t end = start + 1;
        if (onTape(entries[start]))
            while (end < entries.size() && onTape(entries[end]))
                end++;
        block(start, end);
        start = end;
    }
}

const QString ruleText = QString(10, u'-');

QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

} // namespace

QString documentTitle() {
    return WriterText::tr("Worksheet");
}

QString plainText(std::span<const Entry> entries) {
    QStringList blocks;
    eachBlock(entries, [&](std::size_t start, std::size_t end) {
        const Entry& first = entries[start];
        QStringList lines{first.caption};
        if (onTape(first)) {
            for (std::size_t i = start; i < end; i++)
                lines << QStringLiteral("  ") + (entries[i].kind == Entry::Kind::Rule
                                                     ? ruleText
                                                     : entries[i].lines.join(u' '));
        } else {
            if (const QString read = inputsLine(first); !read.isEmpty())
                lines << QStringLiteral("  ") + read;
            for (const QString& line : first.lines)
                lines << QStringLiteral("  ") + line;
        }
        blocks << lines.join(u'\n');
    });
    return blocks.isEmpty() ? QString() : blocks.join(QStringLiteral("\n\n")) + u'\n';
}

QString html(std::span<const Entry> entries, const FigureSources& figures, bool heading) {
    QString body;
    eachBlock(entries, [&](std::size_t start, std::size_t end) {
        const Entry& first = entries[start];
        body += QStringLiteral("<h2>%1</h2>\n").arg(escaped(first.caption));
        if (onTape(first)) {
            body += QStringLiteral("<p class=\"tape\">");
            for (std::size_t i = start; i < end; i++)
                body += entries[i].kind == Entry::Kind::Rule
                            ? QStringLiteral("</p>\n<hr>\n<p class=\"tape\">")
                            : escaped(entries[i].lines.join(u' ')) + QStringLiteral("<br>\n");
            body += QStringLiteral("</p>\n");
            return;
        }
        if (const QString read = inputsLine(first); !read.isEmpty())
            body += QStringLiteral("<p class=\"inputs\">%1</p>\n").arg(escaped(read));
        for (const QString& line : first.lines)
            body += QStringLiteral("<p class=\"working\">%1</p>\n").arg(escaped(line));
        if (figures) {
            const FigureSource figure = figures(first, int(start));
            if (!figure.source.isEmpty())
                body += QStringLiteral("<p class=\"figure\"><img src=\"%1\" width=\"%2\" "
                                       "height=\"%3\" alt=\"%4\"></p>\n")
                            .arg(escaped(figure.source))
                            .arg(figure.width)
                            .arg(figure.height)
                            .arg(escaped(first.figure
                                             ? figure::figureOf(*first.figure).description
                                             : WriterText::tr("Figure of %1").arg(first.caption)));
        }
    });
    body.replace(QStringLiteral("<p class=\"tape\"></p>\n"), QString());
    const QString title = escaped(documentTitle());
    //: The language of the documents' words, as a language code: "de" for German.
    const QString language = escaped(WriterText::tr("en"));
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%4\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<style>\n"
                          "body { font-family: sans-serif; }\n"
                          "h2 { font-size: 1.1em; margin: 1em 0 0.3em 0; }\n"
                          "p { margin: 0.2em 0; }\n"
                          "p.inputs { color: #444; }\n"
                          "</style>\n</head>\n<body>\n%2%3</body>\n</html>\n")
        .arg(title, heading ? QStringLiteral("<h1>%1</h1>\n").arg(title) : QString(), body,
             language);
}

} // namespace worksheet
