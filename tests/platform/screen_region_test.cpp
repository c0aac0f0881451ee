// Saving and restoring a rectangle of screen memory, and writing cells straight into it.
#include "platform/screen_region.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/scripted_backend.h"

namespace {

namespace sc = platform::scripted;

// Saves rectangles of screen memory, overwrites the screen and checks which cells a restore brings
// back, then checks direct writes. SetUp fills the memory with a known pattern and keeps a copy,
// against which the tests compare the result. Columns and rows count from 1, and a cell is a
// character byte followed by its attribute.
class ScreenRegionTest : public ::testing::Test {
protected:
    void SetUp() override {
        sc::Reset();
        for (std::size_t i = 0; i < platform::kScreenBytes; ++i) {
            // The step of 7 makes neighbouring bytes differ, and the byte below, 160 further on,
            // differs by 1120, or 96 modulo 256, so a restore shifted by a column or a row is
            // noticed.
            platform::ScreenMemory[i] = static_cast<std::uint8_t>(i * 7 + 1);
        }
        pattern = platform::ScreenMemory;
    }
    platform::ScreenBuffer pattern{};
};

// Every cell inside `inside` is the pattern again, every other one still 'x' on 0x70.
void ExpectOnlyRestored(const platform::ScreenBuffer& pattern, int left, int top, int right,
                        int bottom) {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
        for (int column = 1; column <= platform::kScreenColumns; ++column) {
            std::size_t at = platform::CellOffset(column, row);
            // Bounds of 0 to -1, used for the region off the screen, contain no cell, so the whole
            // screen must still be scribbled.
            bool in = column >= left && column <= right && row >= top && row <= bottom;
            ASSERT_EQ(platform::ScreenMemory[at], in ? pattern[at] : 'x')
                << "column " << column << " row " << row;
            ASSERT_EQ(platform::ScreenMemory[at + 1], in ? pattern[at + 1] : 0x70)
                << "column " << column << " row " << row;
        }
    }
}

void Scribble() {
    for (int row = 1; row <= platform::kScreenRows; ++row) {
        for (int column = 1; column <= platform::kScreenColumns; ++column) {
            platform::PutCell(column, row, 'x', 0x70);
        }
    }
}

TEST_F(ScreenRegionTest, ARegionPutsBackItsCellsAndOnlyThoseClippedToTheScreen) {
    struct {
        const char* Name;
        int Left, Top, Right, Bottom;          // as asked
        int InLeft, InTop, InRight, InBottom;  // what comes back
    } cases[] = {
        {"Inside", 7, 10, 26, 12, 7, 10, 26, 12},
        {"OneRow", 1, 3, 80, 3, 1, 3, 80, 3},
        {"OneCell", 80, 25, 80, 25, 80, 25, 80, 25},
        {"PastTheRightAndBottomEdges", 70, 23, 95, 30, 70, 23, 80, 25},
        {"PastTheLeftAndTopEdges", -3, 0, 4, 2, 1, 1, 4, 2},
        {"WholeScreen", 1, 1, 80, 25, 1, 1, 80, 25},
        {"OffTheScreen", 81, 3, 90, 4, 0, 0, -1, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The framework calls SetUp once per test, not per case, so the pattern has to be laid
        // down again after the last Scribble.
        SetUp();
        platform::ScreenRegion region = platform::SaveRegion(c.Left, c.Top, c.Right, c.Bottom);
        Scribble();
        platform::RestoreRegion(region);
        ExpectOnlyRestored(pattern, c.InLeft, c.InTop, c.InRight, c.InBottom);
    }
}

TEST_F(ScreenRegionTest, TheWholeScreenAndAnUnsavedRegion) {
    platform::ScreenRegion whole = platform::SaveWholeScreen();
    Scribble();
    platform::ScreenBuffer scribbled = platform::ScreenMemory;
    // A region that never saved anything must restore nothing.
    platform::RestoreRegion(platform::ScreenRegion{});
    EXPECT_TRUE(platform::ScreenMemory == scribbled);
    platform::RestoreRegion(whole);
    EXPECT_TRUE(platform::ScreenMemory == pattern);
}

TEST_F(ScreenRegionTest, CellsAreWrittenStraightInAndCutAtTheEdgeLeavingTheTextOutputAlone) {
    // Window, cursor and colour get values the writes below must neither use nor change; column
    // 77, row 25 lies outside this window.
    platform::SetTextWindow(5, 5, 20, 10);
    platform::GotoXY(3, 2);
    platform::SetTextAttribute(0x1E);
    // Only columns 77 to 80 remain, so "ef" is dropped. Background 12 without bit 3 is 4, giving
    // 0x4F with foreground 15.
    platform::PutText(77, 25, "abcdef", platform::MakeAttribute(15, 12));
    EXPECT_EQ(platform::ScreenRowBytes(25).substr(76), "abcd");
    EXPECT_EQ(platform::CellAttr(77, 25), 0x4F);  // bright background colours lose bit 3
    EXPECT_EQ(platform::CellAttr(80, 25), 0x4F);
    // Column 0 and row 26 lie just off the screen; the full comparison at the end shows that
    // neither write landed anywhere.
    platform::PutCell(0, 1, 'z', 0x07);
    platform::PutCell(1, 26, 'z', 0x07);
    EXPECT_EQ(platform::WhereX(), 3);
    EXPECT_EQ(platform::WhereY(), 2);
    EXPECT_EQ(platform::TextAttribute(), 0x1E);
    platform::ScreenBuffer expected = pattern;
    for (int column = 77; column <= 80; ++column) {
        std::size_t at = platform::CellOffset(column, 25);
        // The characters were checked above, so they are copied; all other bytes must still be the
        // pattern.
        expected[at] = platform::ScreenMemory[at];
        expected[at + 1] = 0x4F;
    }
    EXPECT_TRUE(platform::ScreenMemory == expected);
}

}  // namespace
