// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The keys a box's key-press handler gets by character code that type no printable character.

namespace ui {

// The character codes of Enter, Backspace and Escape.
inline constexpr int enterKey = 13;
inline constexpr int backspaceKey = 8;
inline constexpr int escapeKey = 27;

// Takes the Enter key: turns its code 13 into 0, which discards the key. True when the code is
// then 0 (Enter, or a key that arrived with code 0): the box's computation runs.
inline bool takeEnter(int& code) {
    if (code == enterKey)
        code = 0;
    return code == 0;
}

} // namespace ui
