// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The calculator's tests name its operator keys by the captions the keypad shows.

#include "calculator/calcengine.h"

#include <QString>

namespace calctest {

// The caption of the key of an operator: "/", "+", "X", "-", "=", "%" for the percent key, and
// " " for no operator.
inline QString captionOf(calculator::Operator op) {
    using calculator::Operator;
    switch (op) {
    case Operator::Divide:
        return QStringLiteral("/");
    case Operator::Plus:
        return QStringLiteral("+");
    case Operator::Multiply:
        return QStringLiteral("X");
    case Operator::Minus:
        return QStringLiteral("-");
    case Operator::Equals:
        return QStringLiteral("=");
    case Operator::Percent:
        return QStringLiteral("%");
    case Operator::None:
        break;
    }
    return QStringLiteral(" ");
}

} // namespace calctest
