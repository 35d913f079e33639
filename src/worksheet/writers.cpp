// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "worksheet/writers.h"

#include "figure/figure.h"

#include <QCoreApplication>
#include <QStringList>

namespace worksheet {

// Turns worksheet entries into a document, as plain text or as HTML. Both writers walk the entries
// through eachBlock, which takes its ranges from blockEnds, so the two formats group tape lines
// under a heading in the same way. Words and numbers come from inputsLine and shownLines, which
// get the rounding from the settings, and the student's lines and the title are shared helpers
// too. The HTML writer escapes each text as it puts it in, and tidies up empty paragraphs once the
// blocks are done.
class WriterText {
    Q_DECLARE_TR_FUNCTIONS(worksheet::Writer)
};

namespace {

bool onTape(const Entry& entry) {
    return entry.kind != Entry::Kind::Computation;
}

// Calls block(start, end) with half-open ranges that cover the entries in order without gaps, each
// range starting where the last one ended. With no entries the block is never called.
template <class Block> void eachBlock(std::span<const Entry> entries, Block block) {
    std::size_t start = 0;
    for (const std::size_t end : blockEnds(entries)) {
        block(start, end);
        start = end;
    }
}

// Stands for a rule in plain text only; the HTML writer draws an hr instead.
const QString ruleText = QString(10, u'-');

// Double quotes are escaped as well as the angle brackets and the ampersand, so the result also
// fits inside a quoted attribute such as src or alt.
QString escaped(const QString& text) {
    return text.toHtmlEscaped();
}

// The header's lines under the title: "Name: Ada Lovelace", "Class: 9b"; none left empty.
QStringList studentLines(const Header& header) {
    QStringList lines;
    if (!header.name.isEmpty())
        //: In the header of a worksheet handed in: the student's name.
        lines << WriterText::tr("Name: %1").arg(header.name);
    if (!header.group.isEmpty())
        //: In the header of a worksheet handed in: the student's class or course.
        lines << WriterText::tr("Class: %1").arg(header.group);
    return lines;
}

} // namespace

// A computation, two tape lines and a tape line with a task note give 1, 3, 4: the computation
// ends at 1, the inner loop runs over the second tape line and stops at the note, and the noted
// line forms the last block. No entries give an empty list.
std::vector<std::size_t> blockEnds(std::span<const Entry> entries) {
    std::vector<std::size_t> ends;
    std::size_t end = 0;
    while (end < entries.size()) {
        const bool tape = onTape(entries[end]);
        // Stepping past the first entry before the inner loop gives each block at least one entry,
        // and keeps a block's own task note from ending it at once.
        end++;
        // A tape line with a task note heads a block of its own: the note is the heading of the
        // tape lines from there on.
        if (tape)
            while (end < entries.size() && onTape(entries[end]) && entries[end].taskNote.isEmpty())
                end++;
        ends.push_back(end);
    }
    return ends;
}

QString documentTitle(const Header& header) {
    return header.title.isEmpty() ? WriterText::tr("Worksheet") : header.title;
}

QString plainText(std::span<const Entry> entries, const Settings& settings) {
    QStringList blocks;
    if (!settings.header.isEmpty())
        blocks << (QStringList{documentTitle(settings.header)} + studentLines(settings.header))
                      .join(u'\n');
    eachBlock(entries, [&](std::size_t start, std::size_t end) {
        // The first entry can speak for the whole block: a computation stands alone, and a later
        // tape line with a task note would have started another block.
        const Entry& first = entries[start];
        QStringList lines;
        if (!first.taskNote.isEmpty())
            lines << first.taskNote;
        lines << first.caption;
        if (onTape(first)) {
            for (std::size_t i = start; i < end; i++) {
                lines << QStringLiteral("  ") +
                             (entries[i].kind == Entry::Kind::Rule
                                  ? ruleText
                                  : shownLines(entries[i], settings.rounding).join(u' '));
                if (!entries[i].answerNote.isEmpty())
                    lines << entries[i].answerNote;
            }
        } else {
            // The line is left out when there is nothing to show, so no line of bare indent
            // appears.
            if (const QString read = inputsLine(first); !read.isEmpty())
                lines << QStringLiteral("  ") + read;
            for (const QString& line : shownLines(first, settings.rounding))
                lines << QStringLiteral("  ") + line;
            if (!first.answerNote.isEmpty())
                lines << first.answerNote;
        }
        blocks << lines.join(u'\n');
    });
    // Two blocks A and B come out as A, an empty line, B and one closing newline. Without any
    // block the text is empty rather than a lone newline.
    return blocks.isEmpty() ? QString() : blocks.join(QStringLiteral("\n\n")) + u'\n';
}

QString html(std::span<const Entry> entries, const FigureSources& figures, bool heading,
             const Settings& settings) {
    QString body;
    // Appends to body directly, so a caller inside a tape paragraph has to close that paragraph
    // first.
    const auto answer = [&](const Entry& entry) {
        if (!entry.answerNote.isEmpty())
            body += QStringLiteral("<p class=\"answer\">%1</p>\n").arg(escaped(entry.answerNote));
    };
    eachBlock(entries, [&](std::size_t start, std::size_t end) {
        const Entry& first = entries[start];
        // The task is part of the block's heading, so that a page never ends between them.
        const QString task =
            first.taskNote.isEmpty()
                ? QString()
                : QStringLiteral("<span class=\"task\">%1</span><br>").arg(escaped(first.taskNote));
        // Both texts go in with one call of arg, which replaces the markers in a single pass: a %2
        // typed in a task note stays as typed.
        body += QStringLiteral("<h2>%1%2</h2>\n").arg(task, escaped(first.caption));
        if (onTape(first)) {
            body += QStringLiteral("<p class=\"tape\">");
            for (std::size_t i = start; i < end; i++) {
                // An hr can't stand inside a paragraph, so the open one is closed before it and a
                // new one is opened for the lines that follow.
                if (entries[i].kind == Entry::Kind::Rule) {
                    body += QStringLiteral("</p>\n<hr>\n<p class=\"tape\">");
                    continue;
                }
                body += escaped(shownLines(entries[i], settings.rounding).join(u' ')) +
                        QStringLiteral("<br>\n");
                // The note is a paragraph of its own, so the tape's paragraph is interrupted
                // around it and may be left empty afterwards.
                if (!entries[i].answerNote.isEmpty()) {
                    body += QStringLiteral("</p>\n");
                    answer(entries[i]);
                    body += QStringLiteral("<p class=\"tape\">");
                }
            }
            body += QStringLiteral("</p>\n");
            // Leaves only the lambda, so the next block follows; inputs, working and figure below
            // are for computations.
            return;
        }
        if (const QString read = inputsLine(first); !read.isEmpty())
            body += QStringLiteral("<p class=\"inputs\">%1</p>\n").arg(escaped(read));
        for (const QString& line : shownLines(first, settings.rounding))
            body += QStringLiteral("<p class=\"working\">%1</p>\n").arg(escaped(line));
        // An empty function means no figures were asked for. A computation's block holds one
        // entry, so start is that entry's index in entries.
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
        answer(first);
    });
    // Empty tape paragraphs remain where a tape starts or ends with a rule, where two rules meet,
    // or where an answer note comes last. Text from the entries can't match this pattern, its
    // angle brackets being escaped.
    body.replace(QStringLiteral("<p class=\"tape\"></p>\n"), QString());
    const QString title = escaped(documentTitle(settings.header));
    QString top = QStringLiteral("<h1>%1</h1>\n").arg(title);
    // The lines are escaped before the newlines become br tags; the other way round the tags
    // themselves would be escaped and shown as text.
    if (const QStringList student = studentLines(settings.header); !student.isEmpty())
        top += QStringLiteral("<p class=\"student\">%1</p>\n")
                   .arg(escaped(student.join(u'\n')).replace(u'\n', QStringLiteral("<br>\n")));
    //: The language of the documents' words, as a language code: "de" for German.
    const QString language = escaped(WriterText::tr("en"));
    // Again one call of arg, so markers inside the title or body are left alone. Without the
    // heading only the h1 and the student's lines go: the title element, the styles and the html
    // frame stay.
    return QStringLiteral("<!DOCTYPE html>\n<html lang=\"%4\">\n<head>\n<meta charset=\"utf-8\">\n"
                          "<title>%1</title>\n<style>\n"
                          "body { font-family: \"Liberation Sans\", Arial, sans-serif; }\n"
                          "h2 { font-size: 1.1em; margin: 1em 0 0.3em 0; }\n"
                          "p { margin: 0.2em 0; }\n"
                          "p.inputs { color: #444; }\n"
                          "p.answer { font-weight: bold; }\n"
                          "span.task { font-size: 0.8em; }\n"
                          "</style>\n</head>\n<body>\n%2%3</body>\n</html>\n")
        .arg(title, heading ? top : QString(), body, language);
}

} // namespace worksheet
