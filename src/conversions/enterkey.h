#pragma once
// The Enter key of the conversion windows' boxes.

namespace conversions {

// Takes the Enter key: turns its code 13 into 0, which discards the key. True when the code is
// then 0 (Enter, or a key that arrived with code 0): the box's computation runs.
inline bool takeEnter(int& code) {
    if (code == 13)
        code = 0;
    return code == 0;
}

} // namespace conversions
