// The keys that move a highlight over a list of rows numbered 1..last: Up and Down by one,
// PgUp and PgDn by a page, Home and End to either end.
#pragma once

#include <cstdint>

#include "ui/keyboard.h"

namespace ui {

// The row of 1..last that a move key leads to from `at` (Up, Down, PgUp, PgDn by a page of
// `rows`, Home, End), `at` when the key cannot move, or 0 when it is no move key.
std::int32_t MoveTarget(const KeyEvent& key, std::int32_t at, std::int32_t last, int rows);

}  // namespace ui
