// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Expected calculator displays are written with "." as the decimal separator; a message box that
// a key brings up follows in brackets: "5. [Can't divide by zero]".

#include "numtext/numtext.h"

#include <QString>

namespace calctest {

// The expected text in the user's separator: the display part only, the message stays.
inline QString localised(const QString& expected) {
    const qsizetype message = expected.indexOf(QStringLiteral(" ["));
    QString display = message < 0 ? expected : expected.first(message);
    display.replace(u'.', numtext::decimalSeparator());
    return message < 0 ? display : display + expected.sliced(message);
}

// What the user saw after a key: the display, and the message of a box in brackets.
inline QString seen(const QString& display, const QString& message) {
    return message.isEmpty() ? display : QStringLiteral("%1 [%2]").arg(display, message);
}

} // namespace calctest
