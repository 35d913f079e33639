// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#include "calculator/keyboard.h"

namespace calculator {
namespace {

using Kind = TypedKey::Kind;

// Turns one key press into a calculator key, or into nothing. The clipboard keys are tested first,
// then whatever is held with Ctrl, Alt or Meta is dropped, then a few editing keys are matched by
// code, and the rest go to byCharacter. Results built from a kind alone keep the default digit and
// operator, so two presses of the same key compare equal.
TypedKey pressing(Kind kind) {
    return {.kind = kind};
}

TypedKey operatorKey(Operator op) {
    return {.kind = Kind::Operator, .op = op};
}

// The key a typed character presses.
std::optional<TypedKey> byCharacter(QChar c) {
    // The digit is the distance from '0': '7' is code 55, and 55 - 48 gives 7.
    if (c >= u'0' && c <= u'9')
        return TypedKey{.kind = Kind::Number, .digit = c.unicode() - u'0'};
    switch (c.unicode()) {
    case u'.':
    case u',':
        return pressing(Kind::Decimal);
    case u'%':
        return pressing(Kind::Percent);
    case u'/':
        return operatorKey(Operator::Divide);
    case u'+':
        return operatorKey(Operator::Plus);
    case u'*':
    case u'x':
    case u'X':
        return operatorKey(Operator::Multiply);
    case u'-':
        return operatorKey(Operator::Minus);
    case u'=':
        return operatorKey(Operator::Equals);
    case u'q':
    case u'Q':
        return pressing(Kind::Square);
    case u'@':
        return pressing(Kind::SquareRoot);
    default:
        break;
    }
    return std::nullopt;
}

} // namespace

std::optional<TypedKey> typedKey(int key, Qt::KeyboardModifiers modifiers, QStringView text) {
    // Leaves out flags such as Qt::KeypadModifier, which would make the exact comparisons below
    // fail for Ctrl+Insert on the numeric keypad.
    const Qt::KeyboardModifiers held =
        modifiers & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (key == Qt::Key_Copy || (held == Qt::ControlModifier && key == Qt::Key_C) ||
        (held == Qt::ControlModifier && key == Qt::Key_Insert))
        return pressing(Kind::Copy);
    if (key == Qt::Key_Paste || (held == Qt::ControlModifier && key == Qt::Key_V) ||
        (held == Qt::ShiftModifier && key == Qt::Key_Insert))
        return pressing(Kind::Paste);
    // Must come after the clipboard tests, or Ctrl+C would end here. Shift is not refused, since
    // typing "+" or "*" may need it.
    if (held & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    // Matched by code before the text is looked at, because these keys can carry a control
    // character that byCharacter does not know.
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return operatorKey(Operator::Equals);
    case Qt::Key_Escape:
        return pressing(Kind::Cancel);
    case Qt::Key_Delete:
        return pressing(Kind::CancelEntry);
    case Qt::Key_Backspace:
        return pressing(Kind::Backspace);
    default:
        break;
    }
    if (text.size() == 1)
        return byCharacter(text[0]);
    // A key that reports no text: the printable keys' codes are their characters.
    if (text.isEmpty() && key >= 0x21 && key <= 0x7e)
        return byCharacter(QChar(key));
    return std::nullopt;
}

} // namespace calculator
