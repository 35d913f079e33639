// SPDX-FileCopyrightText: 2026 The Mensuratrix authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The Enter key in a box's key-press handler, which gets the key's character code.

namespace ui {

// The character code of the Enter key.
inline constexpr int enterKey = 13;

// Takes the Enter key: turns its code 13 into 0, which discards the key. True when the code is
// then 0 (Enter, or a key that arrived with code 0): the box's computation runs.
inline bool takeEnter(int& code) {
    if (code == enterKey)
        code = 0;
    return code == 0;
}

} // namespace ui
