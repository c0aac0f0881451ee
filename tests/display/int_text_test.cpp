// Integer text for the integer fields.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "display/number_format.h"

namespace {

// Checks that display::IntToText pads on the left up to the width, treats widths above 11 as 11,
// and writes a number wider than its field whole.
TEST(IntToText, RightJustifiedInAtMostElevenCharacters) {
    struct {
        std::int16_t n;
        std::uint8_t width;
        std::string text;
    } const cases[] = {
        {-5, 4, "  -5"},     {7, 20, "          7"},      {0, 0, "0"},
        {12345, 3, "12345"}, {-32768, 11, "     -32768"}, {32767, 255, "      32767"},
    };
    for (const auto& c : cases) {
        // Braces widen the uint8_t, which would otherwise print as a character.
        SCOPED_TRACE(testing::Message() << "n=" << c.n << " width=" << int{c.width});
        EXPECT_EQ(display::IntToText(c.n, c.width), c.text);
    }
}

}  // namespace
