// Code page 437 without Unicode: line drawing through the terminal's line-drawing set,
// everything else a printable ASCII stand-in.
#include "platform/narrow_glyph.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/cp437.h"

namespace {

TEST(NarrowGlyph, BoxDrawingUsesTheLineDrawingSet) {
    // horizontal, vertical, corners top-left, top-right, bottom-right, bottom-left, crossings
    const std::string single = platform::Utf8ToCp437("─│┌┐┘└├┤┬┴┼");
    const std::string doubled = platform::Utf8ToCp437("═║╔╗╝╚╠╣╦╩╬");
    const std::string letters = "qxlkjmtuwvn";
    for (std::size_t i = 0; i < letters.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(platform::NarrowGlyphOf(static_cast<std::uint8_t>(single[i])).LineDrawing,
                  letters[i]);
        EXPECT_EQ(platform::NarrowGlyphOf(static_cast<std::uint8_t>(doubled[i])).LineDrawing,
                  letters[i]);
    }
    EXPECT_EQ(platform::NarrowGlyphOf(0xC4).Ascii, '-');
    EXPECT_EQ(platform::NarrowGlyphOf(0xCD).Ascii, '=');
    EXPECT_EQ(platform::NarrowGlyphOf(0xB3).Ascii, '|');
    EXPECT_EQ(platform::NarrowGlyphOf(0xDA).Ascii, '+');
}

TEST(NarrowGlyph, EveryCodeHasAPrintableStandIn) {
    for (int code = 0; code < 256; ++code) {
        SCOPED_TRACE(code);
        platform::NarrowGlyph glyph = platform::NarrowGlyphOf(static_cast<std::uint8_t>(code));
        EXPECT_GE(glyph.Ascii, ' ');
        EXPECT_LE(glyph.Ascii, '~');
        if (code >= 0x20 && code < 0x7F) {
            EXPECT_EQ(glyph.Ascii, static_cast<char>(code));
            EXPECT_EQ(glyph.LineDrawing, 0);
        }
    }
}

TEST(NarrowGlyph, LettersAndSymbolsOfTheTexts) {
    const std::string text = platform::Utf8ToCp437("éüπΣ√±°");
    std::string shown;
    for (char ch : text) shown += platform::NarrowGlyphOf(static_cast<std::uint8_t>(ch)).Ascii;
    EXPECT_EQ(shown, "eupSV+o");
    EXPECT_EQ(platform::NarrowGlyphOf(0x10).Ascii, '>');  // ►
    EXPECT_EQ(platform::NarrowGlyphOf(0x11).Ascii, '<');  // ◄
}

}  // namespace
