// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later
// Which calculator key a typed key presses, without a display.

#include "calculator/keyboard.h"
#include "keycaption.h"

#include <QTest>

using calculator::Operator;
using calculator::TypedKey;

// Feeds a table of key presses through calculator::typedKey and compares the answer with the name
// of the expected calculator key. A row holds what a key event would carry (key code, modifiers
// and text), and the helper named() turns the optional TypedKey into a string, so one text column
// can stand for a key as well as for no key. The rows come in groups: digits and decimal signs,
// operators, editing keys, shortcuts, and lastly presses that must be left alone. The metatype
// declaration lets the modifiers travel through a test data column.
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The key pressed, as the keypad names it: "7", ".", "X", "%", "C", "CE", or "Backspace", "Copy",
// "Paste", "Square", "Square Root"; empty for none.
QString named(const std::optional<TypedKey>& key) {
    // The null string returned here compares equal to the "" in the table, because QString's ==
    // treats null and empty alike.
    if (!key)
        return {};
    // There is no default case, so a compiler that checks enum switches can report a Kind added
    // later and not handled here.
    switch (key->kind) {
    case TypedKey::Kind::Number:
        return QString::number(key->digit);
    case TypedKey::Kind::Decimal:
        return QStringLiteral(".");
    case TypedKey::Kind::Operator:
        // The table's "X" and "=" can come only from this case; no other one returns them.
        return calctest::captionOf(key->op);
    case TypedKey::Kind::Percent:
        return QStringLiteral("%");
    case TypedKey::Kind::Cancel:
        return QStringLiteral("C");
    case TypedKey::Kind::CancelEntry:
        return QStringLiteral("CE");
    case TypedKey::Kind::Backspace:
        return QStringLiteral("Backspace");
    case TypedKey::Kind::Copy:
        return QStringLiteral("Copy");
    case TypedKey::Kind::Paste:
        return QStringLiteral("Paste");
    case TypedKey::Kind::Square:
        return QStringLiteral("Square");
    case TypedKey::Kind::SquareRoot:
        return QStringLiteral("Square Root");
    }
    // Reached only by a kind outside the cases above. No row expects "?", so such a kind fails the
    // comparison instead of passing for "no key".
    return QStringLiteral("?");
}

constexpr Qt::KeyboardModifiers none = Qt::NoModifier;
constexpr Qt::KeyboardModifiers shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
constexpr Qt::KeyboardModifiers ctrl = Qt::ControlModifier;

} // namespace

class TestKeyboard : public QObject {
    Q_OBJECT
private slots:
    // Qt Test pairs this function with the slot of the same name without _data and runs that slot
    // once for each row.
    void typedKeysPressTheirKeys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pressed");
        // The typed parameters convert each argument before it is streamed: Qt::Key_7 becomes an
        // int and a lone Qt::AltModifier becomes Qt::KeyboardModifiers. Streamed directly, those
        // enum values would not match the declared column types.
        const auto row = [](const char* tag, int key, Qt::KeyboardModifiers modifiers,
                            const QString& text, const QString& pressed) {
            QTest::newRow(tag) << key << modifiers << text << pressed;
        };
        // clang-format off
        //   what is typed                       key                modifiers       text     key pressed
        row("digit on the main row",             Qt::Key_7,         none,           "7",     "7");
        row("zero on the main row",              Qt::Key_0,         none,           "0",     "0");
        row("digit on the keypad",               Qt::Key_9,         keypad,         "9",     "9");
        // Shift must not block a digit, since some layouts need it to type one.
        row("digit typed with Shift (French)",   Qt::Key_3,         shift,          "3",     "3");
        // The same physical key without Shift reports Key_Eacute, so it presses nothing.
        row("digit key typing a letter (French)", Qt::Key_Eacute,   none,           "é",     "");
        // The key code is enough for a digit when the event brings no text.
        row("digit without a text",              Qt::Key_5,         none,           "",      "5");
        row("point",                             Qt::Key_Period,    none,           ".",     ".");
        // Both decimal signs press the one decimal key, on the main keys and on the keypad alike.
        row("comma",                             Qt::Key_Comma,     none,           ",",     ".");
        row("keypad decimal key typing a point", Qt::Key_Period,    keypad,         ".",     ".");
        row("keypad decimal key typing a comma", Qt::Key_Comma,     keypad,         ",",     ".");
        row("plus typed with Shift",             Qt::Key_Plus,      shift,          "+",     "+");
        row("keypad plus",                       Qt::Key_Plus,      keypad,         "+",     "+");
        row("minus",                             Qt::Key_Minus,     none,           "-",     "-");
        row("keypad minus",                      Qt::Key_Minus,     keypad,         "-",     "-");
        row("asterisk",                          Qt::Key_Asterisk,  shift,          "*",     "X");
        row("keypad asterisk",                   Qt::Key_Asterisk,  keypad,         "*",     "X");
        // The letter x is a second way to multiply, in either case, and gives the same "X" as the
        // asterisk.
        row("small x",                           Qt::Key_X,         none,           "x",     "X");
        row("capital X",                         Qt::Key_X,         shift,          "X",     "X");
        row("slash",                             Qt::Key_Slash,     none,           "/",     "/");
        row("keypad slash",                      Qt::Key_Slash,     keypad,         "/",     "/");
        row("slash typed with Shift (German)",   Qt::Key_Slash,     shift,          "/",     "/");
        row("percent",                           Qt::Key_Percent,   shift,          "%",     "%");
        row("equals sign",                       Qt::Key_Equal,     none,           "=",     "=");
        row("Return",                            Qt::Key_Return,    none,           "\r",    "=");
        row("keypad Enter",                      Qt::Key_Enter,     keypad,         "\r",    "=");
        row("Escape",                            Qt::Key_Escape,    none,           "\x1b",  "C");
        // Delete gives CE with a control character as its text and also with no text at all.
        row("Delete with its X11 text",          Qt::Key_Delete,    none,           "\x7f",  "CE");
        row("keypad Delete",                     Qt::Key_Delete,    keypad,         "",      "CE");
        row("Backspace",                         Qt::Key_Backspace, none,           "\b",    "Backspace");
        // With Ctrl held the text is a control character, here code 3, and not the letter "c".
        row("Ctrl+C",                            Qt::Key_C,         ctrl,           "\x03",  "Copy");
        row("Ctrl+Insert",                       Qt::Key_Insert,    ctrl,           "",      "Copy");
        row("Copy key",                          Qt::Key_Copy,      none,           "",      "Copy");
        row("Ctrl+V",                            Qt::Key_V,         ctrl,           "\x16",  "Paste");
        row("Shift+Insert",                      Qt::Key_Insert,    shift,          "",      "Paste");
        row("Paste key",                         Qt::Key_Paste,     none,           "",      "Paste");
        row("small q squares",                   Qt::Key_Q,         none,           "q",     "Square");
        row("capital Q squares",                 Qt::Key_Q,         shift,          "Q",     "Square");
        row("at sign takes the root (US)",       Qt::Key_At,        shift,          "@",     "Square Root");
        // AltGr arrives as GroupSwitchModifier here and must not be refused the way Ctrl and Alt
        // are further down.
        row("at sign typed with AltGr (German)", Qt::Key_At,        Qt::GroupSwitchModifier, "@", "Square Root");
        row("Ctrl+Q is not Square",              Qt::Key_Q,         ctrl,           "\x11",  "");
        row("Space is the focused key's",        Qt::Key_Space,     none,           " ",     "");
        row("Tab moves the focus",               Qt::Key_Tab,       none,           "\t",    "");
        row("letter",                            Qt::Key_A,         none,           "a",     "");
        row("letter C",                          Qt::Key_C,         none,           "c",     "");
        row("Insert",                            Qt::Key_Insert,    none,           "",      "");
        // Key and text equal those of the first row; Ctrl alone turns the press into none.
        row("Ctrl with a digit",                 Qt::Key_7,         ctrl,           "7",     "");
        row("Alt with a digit",                  Qt::Key_7,         Qt::AltModifier, "7",    "");
        row("Ctrl+X cuts nothing",               Qt::Key_X,         ctrl,           "\x18",  "");
        // The text is the same as for Ctrl+C, so the extra Shift is what has to rule out Copy.
        row("Ctrl+Shift+C",                      Qt::Key_C,         ctrl | shift,   "\x03",  "");
        row("Ctrl+Return",                       Qt::Key_Return,    ctrl,           "\r",    "");
        row("Alt+Delete",                        Qt::Key_Delete,    Qt::AltModifier, "",     "");
        row("arrow key",                         Qt::Key_Left,      none,           "",      "");
        // Without NumLock the keypad's 7 reports Key_Home, and the keypad modifier must not make a
        // digit of it.
        row("keypad 7 without NumLock",          Qt::Key_Home,      keypad,         "",      "");
        // clang-format on
    }
    void typedKeysPressTheirKeys() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, text);
        QFETCH(QString, pressed);
        // Comparing names rather than TypedKey values lets a failure print both keys in readable
        // form.
        QCOMPARE(named(calculator::typedKey(key, modifiers, text)), pressed);
    }
};

// The guiless main creates no GUI application, so the test runs where no display exists.
QTEST_GUILESS_MAIN(TestKeyboard)
#include "test_keyboard.moc"
