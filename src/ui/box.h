// The one way a box is drawn: the pop-up windows' frames, the toolkit's message boxes and
// its pick list.
#pragma once

#include <cstdint>

namespace ui {

// A box from (left, top) to (right, bottom), screen coordinates, clipped to the screen: the
// border of `style` (1 single, 2 double line; any other style a ring of blanks) and a blank
// interior, every cell in `attribute`. Written straight into screen memory: the text window,
// the cursor and the colours stay as they are.
void DrawBox(int left, int top, int right, int bottom, std::uint8_t attribute, std::uint8_t style);

}  // namespace ui
