// Checks on the in-memory screen shared by the targets that write to it: the main window's
// interior as the text window, and the cells outside it untouched.
#pragma once

#include "fuzz_check.h"
#include "platform/platform.h"

// The main window's interior in screen coordinates: the text window at the prompt.
constexpr platform::TextWindow kMainInterior{6, 6, 74, 15};

inline bool InMainInterior(int column, int row) {
    return column >= kMainInterior.Left && column <= kMainInterior.Right &&
           row >= kMainInterior.Top && row <= kMainInterior.Bottom;
}

inline void CheckTextWindowIsMainInterior() {
    const platform::TextWindow w = platform::CurrentTextWindow();
    FUZZ_CHECK(w.Left == kMainInterior.Left && w.Top == kMainInterior.Top &&
                   w.Right == kMainInterior.Right && w.Bottom == kMainInterior.Bottom,
               "text window %d,%d..%d,%d", w.Left, w.Top, w.Right, w.Bottom);
}

// Every cell outside the main window's interior, character and attribute, as in `before`.
inline void CheckOutsideMainInterior(const platform::ScreenBuffer& before) {
    for (int row = 1; row <= platform::kScreenRows; ++row)
        for (int column = 1; column <= platform::kScreenColumns; ++column) {
            if (InMainInterior(column, row)) continue;
            const std::size_t at = platform::CellOffset(column, row);
            FUZZ_CHECK(platform::ScreenMemory[at] == before[at] &&
                           platform::ScreenMemory[at + 1] == before[at + 1],
                       "cell %d,%d outside the main window changed", column, row);
        }
}
