/*
 * Turns a key into a row number in two steps: the switch computes an unbounded target, and one
 * final clamp brings it into the list.
 */
#include "ui/move_keys.h"

#include <algorithm>

#include "platform/platform.h"

namespace ui {

std::int32_t MoveTarget(const KeyEvent& key, std::int32_t at, std::int32_t last, int rows) {
    // ReadKeyEvent fills in Scan for ordinary keys too, so Extended has to be checked before Scan
    // is interpreted.
    if (!key.Extended) return 0;
    std::int32_t to = 0;
    switch (key.Scan) {
        case platform::kScanUp:
            to = at - 1;
            break;
        case platform::kScanDown:
            to = at + 1;
            break;
        case platform::kScanPgUp:
            to = at - rows;
            break;
        case platform::kScanPgDn:
            to = at + rows;
            break;
        case platform::kScanHome:
            to = 1;
            break;
        case platform::kScanEnd:
            to = last;
            break;
        default:
            return 0;
    }
    // PgUp from row 3 with 10 rows gives -7, clamped to 1. For an empty list the upper bound is
    // raised to 1, since std::clamp needs ordered bounds.
    return std::clamp(to, 1, std::max(1, last));
}

}  // namespace ui
