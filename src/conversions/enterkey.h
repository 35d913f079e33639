#pragma once
// The Enter key of the conversion windows' boxes.

namespace conversions {

// Turns Enter (13) into 0, which discards the key, and tells whether the box's computation runs:
// it does for Enter and for a key that arrives with code 0 already.
inline bool enterConsumed(int& code) {
    if (code == 13)
        code = 0;
    return code == 0;
}

} // namespace conversions
