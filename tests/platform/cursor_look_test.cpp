// PC cursor shapes as terminal cursors.
#include "platform/cursor_look.h"

#include <gtest/gtest.h>

namespace {

using platform::CursorLook;

// Reduces a PC cursor's first and last scan line to hidden, underline or block: 6,7 is an
// underline, 0,13 a block, and a first line past the last one still gives an underline for 7,6.
TEST(CursorLook, ShapesOfTheSystem) {
    struct {
        platform::CursorShape Shape;
        CursorLook Look;
    } const cases[] = {
        {{48, 7}, CursorLook::Hidden},   {{32, 0}, CursorLook::Hidden},
        {{6, 7}, CursorLook::Underline}, {{7, 7}, CursorLook::Underline},
        {{7, 6}, CursorLook::Underline}, {{4, 7}, CursorLook::Block},
        {{0, 7}, CursorLook::Block},     {{0, 13}, CursorLook::Block},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.Shape.First} << "," << int{c.Shape.Last});
        EXPECT_EQ(platform::CursorLookOf(c.Shape), c.Look);
    }
}

}  // namespace
