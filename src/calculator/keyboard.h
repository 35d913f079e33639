// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Which key of the calculator a key typed on the keyboard presses. Printable keys are known by
// the character they type, so that every keyboard layout reaches the same keys.

#include "calculator/calcengine.h"

#include <optional>
#include <QStringView>
#include <QtCore/qnamespace.h>

namespace calculator {

// A key of the calculator's keypad, or an editing key of the display.
struct TypedKey {
    enum class Kind {
        Number,      // a digit key: digit
        Decimal,     // the decimal point key
        Operator,    // an operator key: op, one of Divide, Plus, Multiply, Minus, Equals
        Percent,     // the percent key
        Cancel,      // C
        CancelEntry, // CE
        Backspace,   // takes back the last character typed
        Copy,        // the display's number to the clipboard
        Paste,       // the clipboard's number as the number being typed
        Square,      // the display's number squared
        SquareRoot,  // the display's number's square root
    };
    Kind kind = Kind::Number;
    int digit = 0;
    calculator::Operator op = calculator::Operator::None;

    friend bool operator==(const TypedKey&, const TypedKey&) = default;
};

// The calculator key that a key press stands for: key is the Qt::Key code, text the characters
// it types. The digits, "." and "," (the keypad's decimal key included), "+", "-", "*", "x",
// "X", "/", "%" and "=" press their keys; Enter and Return press "=", Escape C, Delete CE;
// "q" or "Q" squares the display's number and "@" takes its square root, as on other desktop
// calculators (the keypad has no keys for them).
// Ctrl+C, Ctrl+Insert and the Copy key copy; Ctrl+V, Shift+Insert and the Paste key paste.
// Nothing for any other key, or for a key held with Ctrl, Alt or Meta.
std::optional<TypedKey> typedKey(int key, Qt::KeyboardModifiers modifiers, QStringView text);

} // namespace calculator
