// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "heard.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>
#include <QWidget>

namespace windowtest {

ScreenReader::ScreenReader() {
    qApp->installEventFilter(this);
}

ScreenReader::~ScreenReader() {
    qApp->removeEventFilter(this);
}

bool ScreenReader::eventFilter(QObject* watched, QEvent* event) {
    // The filter sits on the application, so events for objects that are no widgets come through
    // here too; isWidgetType() drops those before the accessible interface is looked up.
    if (event->type() == QEvent::Show && watched->isWidgetType())
        if (QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
            shown && shown->role() == QAccessible::Notification)
            announced << shown->text(QAccessible::Name);
    // False passes the event on to its receiver, so listening changes nothing in the program.
    return false;
}

QString caretLine(QWidget* text) {
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(text);
    QAccessibleTextInterface* lines = accessible ? accessible->textInterface() : nullptr;
    if (!lines)
        return QStringLiteral("(no accessible text)");
    // textAtOffset() requires both variables for the line's bounds; the result uses the text
    // alone.
    int start = 0;
    int end = 0;
    return lines->textAtOffset(lines->cursorPosition(), QAccessible::LineBoundary, &start, &end)
        .trimmed();
}

} // namespace windowtest
