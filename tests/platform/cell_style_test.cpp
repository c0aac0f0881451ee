// Attribute bytes on terminals with sixteen, eight and no colours.
#include "platform/cell_style.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using platform::CellStyle;
using platform::ColourDepth;

TEST(CellStyle, PcColoursSwapBlueAndRed) {
    constexpr std::array<int, 16> kTerminal = {0, 4,  2,  6,  1, 5,  3,  7,
                                               8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        SCOPED_TRACE(pc);
        EXPECT_EQ(platform::TerminalColour(pc), kTerminal[static_cast<std::size_t>(pc)]);
    }
}

struct StyleCase {
    std::uint8_t Attribute;
    ColourDepth Depth;
    CellStyle Expected;
};

TEST(CellStyle, StylesOfTheSystemsColours) {
    const StyleCase cases[] = {
        // grey on black, yellow on blue (main window), yellow on red, blinking white on blue
        {0x07, ColourDepth::Sixteen, {7, 0, false, false, false, false}},
        {0x1E, ColourDepth::Sixteen, {11, 4, false, false, false, false}},
        {0x4E, ColourDepth::Sixteen, {11, 1, false, false, false, false}},
        {0x9F, ColourDepth::Sixteen, {15, 4, false, true, false, false}},
        {0x00, ColourDepth::Sixteen, {0, 0, false, false, false, false}},
        // bright foregrounds are bold with eight colours
        {0x1E, ColourDepth::Eight, {3, 4, true, false, false, false}},
        {0x71, ColourDepth::Eight, {4, 7, false, false, false, false}},
        {0x08, ColourDepth::Eight, {0, 0, true, false, false, false}},
        // no colours: coloured windows reverse, grey paper plain, invisible text blank
        {0x07, ColourDepth::None, {-1, -1, false, false, false, false}},
        {0x1E, ColourDepth::None, {-1, -1, true, false, true, false}},
        {0x1F, ColourDepth::None, {-1, -1, true, false, true, false}},
        {0x4E, ColourDepth::None, {-1, -1, true, false, true, false}},
        {0x71, ColourDepth::None, {-1, -1, false, false, false, false}},
        {0x70, ColourDepth::None, {-1, -1, false, false, false, false}},
        {0x00, ColourDepth::None, {-1, -1, false, false, false, true}},
        {0x11, ColourDepth::None, {-1, -1, false, false, true, true}},
    };
    for (const StyleCase& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "attribute " << int{c.Attribute} << " depth " << static_cast<int>(c.Depth));
        CellStyle style = platform::StyleOfAttribute(c.Attribute, c.Depth);
        EXPECT_EQ(style.Foreground, c.Expected.Foreground);
        EXPECT_EQ(style.Background, c.Expected.Background);
        EXPECT_EQ(style.Bold, c.Expected.Bold);
        EXPECT_EQ(style.Blink, c.Expected.Blink);
        EXPECT_EQ(style.Reverse, c.Expected.Reverse);
        EXPECT_EQ(style.Blank, c.Expected.Blank);
    }
}

// Without colours the worksheet's highlight (white on blue) must look different from the
// worksheet (blue on grey), and every pop-up window from the grey-on-black desktop.
TEST(CellStyle, HighlightsStayVisibleWithoutColours) {
    auto reverse = [](std::uint8_t attribute) {
        return platform::StyleOfAttribute(attribute, ColourDepth::None).Reverse;
    };
    EXPECT_NE(reverse(0x1F), reverse(0x71));
    EXPECT_NE(reverse(0x1E), reverse(0x07));
    EXPECT_NE(reverse(0x4E), reverse(0x07));
}

// NO_COLOR counts when it is set to anything, even "0", and not when it is empty or unset.
TEST(CellStyle, NoColorSetAndNotEmptyDrawsWithoutColours) {
    struct DepthCase {
        ColourDepth Terminal;
        const char* NoColour;
        ColourDepth Expected;
    };
    const DepthCase cases[] = {
        {ColourDepth::Sixteen, nullptr, ColourDepth::Sixteen},
        {ColourDepth::Eight, nullptr, ColourDepth::Eight},
        {ColourDepth::Sixteen, "", ColourDepth::Sixteen},
        {ColourDepth::Sixteen, "1", ColourDepth::None},
        {ColourDepth::Eight, "0", ColourDepth::None},
        {ColourDepth::Sixteen, " ", ColourDepth::None},
        {ColourDepth::None, nullptr, ColourDepth::None},
        {ColourDepth::None, "yes", ColourDepth::None},
    };
    for (const DepthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<int>(c.Terminal) << " NO_COLOR="
                                        << (c.NoColour != nullptr ? c.NoColour : "(unset)"));
        EXPECT_EQ(platform::DepthToDraw(c.Terminal, c.NoColour), c.Expected);
    }
}

}  // namespace
