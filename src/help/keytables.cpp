// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "help/keytables.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

namespace help {
namespace {

constexpr auto options =
    QRegularExpression::DotMatchesEverythingOption | QRegularExpression::CaseInsensitiveOption;

// A cell that shows nothing: no text but spaces.
bool blank(const QString& cell) {
    static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
    return QString(cell)
        .remove(tag)
        .replace(QStringLiteral("&nbsp;"), QStringLiteral(" "))
        .trimmed()
        .isEmpty();
}

// One row as a line: "<b>keys</b> (button): what it does". A row of two cells is a key and what
// it does; of three, a button, what it does and the keyboard's keys.
QString lineOf(const QStringList& cells) {
    if (cells.size() < 2)
        return cells.value(0);
    const QString& button = cells[0];
    const QString& does = cells[1];
    const QString keys = cells.size() > 2 ? cells[2] : QString();
    QString named;
    if (!blank(keys) && !blank(button) && keys != button)
        named = QStringLiteral("<b>%1</b> (%2)").arg(keys, button);
    else if (!blank(keys))
        named = QStringLiteral("<b>%1</b>").arg(keys);
    else if (!blank(button))
        named = QStringLiteral("<b>%1</b>").arg(button);
    if (named.isEmpty())
        return does;
    //: A key of a help page's key table and what it does, as one line: "Backspace: Remove …".
    return QCoreApplication::translate("help::HelpWindow", "%1: %2").arg(named, does);
}

QString tableAsLines(const QString& table) {
    static const QRegularExpression row(QStringLiteral("<tr[^>]*>(.*?)</tr>"), options);
    static const QRegularExpression cell(QStringLiteral("<(td|th)[^>]*>(.*?)</\\1>"), options);
    QString lines;
    for (const QRegularExpressionMatch& found : row.globalMatch(table)) {
        QStringList cells;
        bool heading = false;
        for (const QRegularExpressionMatch& each : cell.globalMatch(found.captured(1))) {
            heading =
                heading || each.captured(1).compare(QLatin1String("th"), Qt::CaseInsensitive) == 0;
            cells << each.captured(2).trimmed();
        }
        if (!heading && !cells.isEmpty())
            lines += QStringLiteral("<p class=\"key\">%1</p>\n").arg(lineOf(cells));
    }
    return lines;
}

} // namespace

QString withKeyLines(const QString& page) {
    static const QRegularExpression table(QStringLiteral("<table[^>]*>(.*?)</table>"), options);
    QString written;
    qsizetype from = 0;
    for (const QRegularExpressionMatch& found : table.globalMatch(page)) {
        written += page.mid(from, found.capturedStart() - from);
        written += tableAsLines(found.captured(1));
        from = found.capturedEnd();
    }
    return written + page.mid(from);
}

} // namespace help
