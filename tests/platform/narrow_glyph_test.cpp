// Code page 437 without Unicode: line drawing through the terminal's line-drawing set,
// everything else a printable ASCII stand-in.
#include "platform/narrow_glyph.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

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

// The acsc strings of the terminfo entries, as infocmp shows them (\, is a comma).
struct TerminalAcsc {
    const char* Term;
    std::string_view Acsc;
    platform::NarrowCell Interest, Principal;  // ▓ and ░, the loan chart's shades
};
const TerminalAcsc kTerminals[] = {
    {"xterm-256color",
     "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~",
     {false, '#'},
     {true, 'a'}},
    {"xterm", "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", {false, '#'}, {true, 'a'}},
    {"linux",
     "++,,--..00``aaffgghhiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~",
     {true, 'h'},
     {true, 'a'}},
    {"vt100", "``aaffggjjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~", {false, '#'}, {true, 'a'}},
    {"no line drawing", "", {false, '#'}, {false, '.'}},
};

bool SameCell(platform::NarrowCell a, platform::NarrowCell b) {
    return a.LineDrawing == b.LineDrawing && a.Char == b.Char;
}

// Only what acsc lists goes out in the line-drawing set; the chart's two shades stay apart.
TEST(NarrowCell, TheLineDrawingSetIsUsedOnlyForWhatTheTerminalLists) {
    for (const TerminalAcsc& t : kTerminals) {
        SCOPED_TRACE(t.Term);
        const platform::NarrowCell interest = platform::NarrowCellOf(0xB2, t.Acsc);
        const platform::NarrowCell principal = platform::NarrowCellOf(0xB0, t.Acsc);
        EXPECT_TRUE(SameCell(interest, t.Interest)) << interest.LineDrawing << interest.Char;
        EXPECT_TRUE(SameCell(principal, t.Principal)) << principal.LineDrawing << principal.Char;
        EXPECT_FALSE(SameCell(interest, principal));
        for (int code = 0; code < 256; ++code) {
            SCOPED_TRACE(code);
            const auto byte = static_cast<std::uint8_t>(code);
            const platform::NarrowGlyph glyph = platform::NarrowGlyphOf(byte);
            const platform::NarrowCell cell = platform::NarrowCellOf(byte, t.Acsc);
            if (cell.LineDrawing) {
                EXPECT_NE(glyph.LineDrawing, 0);
                EXPECT_EQ(platform::LineDrawingCharOf(t.Acsc, glyph.LineDrawing), cell.Char);
            } else {
                EXPECT_EQ(cell.Char, glyph.Ascii);
            }
        }
        // The box of every window is drawn in the set wherever it is listed.
        EXPECT_EQ(platform::NarrowCellOf(0xC4, t.Acsc).LineDrawing, !t.Acsc.empty());
    }
}

TEST(NarrowCell, AnAcscStringIsReadAsPairs) {
    EXPECT_EQ(platform::LineDrawingCharOf("aaqQ", 'q'), 'Q');
    EXPECT_EQ(platform::LineDrawingCharOf("aq", 'q'), 0) << "q is the character of a";
    EXPECT_EQ(platform::LineDrawingCharOf("aaq", 'q'), 0) << "a letter without its character";
    EXPECT_EQ(platform::LineDrawingCharOf("", 'q'), 0);
    // A listed character that would not draw a cell is not used.
    EXPECT_FALSE(platform::NarrowCellOf(0xC4, std::string_view("q\x01", 2)).LineDrawing);
    EXPECT_FALSE(platform::NarrowCellOf(0xC4, std::string_view("q\0", 2)).LineDrawing);
    EXPECT_EQ(platform::NarrowCellOf(0xC4, std::string_view("q\0", 2)).Char, '-');
}

// Side by side, the three shades and the block stay told apart without a line-drawing set.
TEST(NarrowCell, ShadesStandInAsThreeCharacters) {
    std::string shown;
    for (int code : {0xB0, 0xB1, 0xB2}) {
        shown += platform::NarrowCellOf(static_cast<std::uint8_t>(code), "").Char;
    }
    EXPECT_EQ(shown, ".:#");
}

}  // namespace
