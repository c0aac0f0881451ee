// Pop-up windows: frames kept on the screen, borders, clearing, nesting, restoring, colours.
#include "ui/popup_window.h"

#include <gtest/gtest.h>

#include "support/screen_text.h"
#include "ui_fixture.h"

namespace {

using testing_support::Attr;
using testing_support::RowSpan;
using ui_test::FillScreenWithPattern;
using ui_test::PatternChar;
using ui_test::UiTest;
namespace sc = platform::scripted;

struct FrameCase {
    // The name becomes part of the test's name, so it must be unique and hold only letters, digits
    // and underscores.
    const char* Name;
    int Left, Top, Right, Bottom;
    std::uint8_t Style;
    int ShownLeft, ShownTop, ShownRight, ShownBottom;  // the frame after shifting
};

// A frame past an edge moves as a whole: right edge 90 is 10 too far, so 75..90 becomes 65..80;
// left edge -5 is 6 short, so -5..10 becomes 1..16. A single cell grows right and down to 3 by 3,
// and a frame larger than the screen is cut to it.
const FrameCase kFrames[] = {
    {"ExitQuestionMovedUpOffRow25", 4, 23, 76, 25, 3, 4, 22, 76, 24},
    {"PastColumn80MovedLeft", 75, 5, 90, 10, 1, 65, 5, 80, 10},
    {"RightEdge80AndRow24StayPut", 1, 1, 80, 24, 2, 1, 1, 80, 24},
    {"MainWindow", 5, 5, 75, 16, 1, 5, 5, 75, 16},
    {"StyleZeroDrawsNoBorder", 10, 5, 20, 8, 0, 10, 5, 20, 8},
    {"LeftOfColumn1MovedRight", -5, 3, 10, 6, 1, 1, 3, 16, 6},
    {"AboveRow1MovedDown", 10, -1, 20, 4, 2, 10, 1, 20, 6},
    {"TooSmallGrowsToHaveAnInterior", 10, 10, 10, 10, 1, 10, 10, 12, 12},
    {"WiderThanTheScreenIsCut", -10, 2, 100, 30, 1, 1, 1, 80, 24},
};

class FrameTest : public UiTest, public ::testing::WithParamInterface<FrameCase> {};

// The border characters the frame's ring should show, or 0 where the screen stays as it was.
std::uint8_t ExpectedRingChar(const FrameCase& c, int column, int row) {
    // Style is the row index, so row 0 is only a filler. Each row holds horizontal, vertical, top
    // left, top right, bottom right and bottom left.
    static const std::uint8_t kChars[3][6] = {{0, 0, 0, 0, 0, 0},
                                              {0xC4, 0xB3, 0xDA, 0xBF, 0xD9, 0xC0},
                                              {0xCD, 0xBA, 0xC9, 0xBB, 0xBC, 0xC8}};
    // Has to come before the lookup, as the table has no row for a style above 2.
    if (c.Style != 1 && c.Style != 2) return 0;
    const std::uint8_t* b = kChars[c.Style];
    bool top = row == c.ShownTop, bottom = row == c.ShownBottom;
    bool left = column == c.ShownLeft, right = column == c.ShownRight;
    // Corners go before edges: a corner cell is also in the top or bottom row and would otherwise
    // get the horizontal line.
    if (top && left) return b[2];
    if (top && right) return b[3];
    if (bottom && right) return b[4];
    if (bottom && left) return b[5];
    if (top || bottom) return b[0];
    return b[1];
}

TEST_P(FrameTest, FrameIsShiftedDrawnAndItsInteriorCleared) {
    const FrameCase& c = GetParam();
    FillScreenWithPattern();
    // The last three arguments are background 1, foreground 15 and the style; 1 * 16 + 15 gives
    // the 0x1F expected below.
    ui::PopupWindow(static_cast<std::int16_t>(c.Left), static_cast<std::int16_t>(c.Top),
                    static_cast<std::int16_t>(c.Right), static_cast<std::int16_t>(c.Bottom), 1, 15,
                    c.Style);
    for (int row = 1; row <= platform::kScreenRows; ++row) {
        for (int column = 1; column <= platform::kScreenColumns; ++column) {
            SCOPED_TRACE(testing::Message() << "column " << column << ", row " << row);
            bool inFrame = column >= c.ShownLeft && column <= c.ShownRight && row >= c.ShownTop &&
                           row <= c.ShownBottom;
            bool inside = column > c.ShownLeft && column < c.ShownRight && row > c.ShownTop &&
                          row < c.ShownBottom;
            // Zero sends a ring cell without a border to the last branch, where it must still hold
            // the fill pattern, like a cell outside the frame.
            std::uint8_t ring = inFrame && !inside ? ExpectedRingChar(c, column, row) : 0;
            if (inside) {
                ASSERT_EQ(platform::CellChar(column, row), ' ');
                ASSERT_EQ(Attr(column, row), 0x1F);
            } else if (ring != 0) {
                ASSERT_EQ(platform::CellChar(column, row), ring);
                ASSERT_EQ(Attr(column, row), 0x1F);
            } else {
                ASSERT_EQ(platform::CellChar(column, row), PatternChar(column, row));
                ASSERT_EQ(Attr(column, row), 0x42);
            }
        }
    }
    // The text window is the interior, one cell in from the frame on each side even when no border
    // is drawn. For the frame grown to 10..12 it is the single cell (11, 11).
    platform::TextWindow w = platform::CurrentTextWindow();
    EXPECT_EQ(w.Left, c.ShownLeft + 1);
    EXPECT_EQ(w.Top, c.ShownTop + 1);
    EXPECT_EQ(w.Right, c.ShownRight - 1);
    EXPECT_EQ(w.Bottom, c.ShownBottom - 1);
    EXPECT_EQ(platform::WhereX(), 1);
    EXPECT_EQ(platform::WhereY(), 1);
    EXPECT_EQ(platform::TextAttribute(), 0x1F);
    EXPECT_EQ(ui::WindowDepth(), 1);
}

INSTANTIATE_TEST_SUITE_P(Frames, FrameTest, ::testing::ValuesIn(kFrames),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(UiTest, ExitQuestionClearsOnlyRow23) {
    FillScreenWithPattern();
    // Rows 23..25 move up to 22..24, which leaves row 23, columns 5..75, as the interior: 71
    // blanks. Style 3 draws no border, so the ring keeps the fill's 0x42.
    ui::PopupWindow(4, 23, 76, 25, 1, 15, 3);
    EXPECT_EQ(RowSpan(23, 5, 75), std::string(71, ' '));
    EXPECT_EQ(Attr(4, 23), 0x42);
    EXPECT_EQ(Attr(76, 23), 0x42);
    EXPECT_EQ(Attr(40, 22), 0x42);
    EXPECT_EQ(Attr(40, 24), 0x42);
}

// X and Y count from the window's corner, so they give a place only together with Window. The text
// attribute is not kept, so ExpectSame does not check it.
struct Snapshot {
    platform::ScreenBuffer Cells;
    platform::TextWindow Window;
    int X, Y;
};

Snapshot Take() {
    return Snapshot{platform::ScreenMemory, platform::CurrentTextWindow(), platform::WhereX(),
                    platform::WhereY()};
}

void ExpectSame(const Snapshot& a, const Snapshot& b) {
    EXPECT_TRUE(a.Cells == b.Cells) << testing_support::Dump();
    EXPECT_EQ(a.Window.Left, b.Window.Left);
    EXPECT_EQ(a.Window.Top, b.Window.Top);
    EXPECT_EQ(a.Window.Right, b.Window.Right);
    EXPECT_EQ(a.Window.Bottom, b.Window.Bottom);
    EXPECT_EQ(a.X, b.X);
    EXPECT_EQ(a.Y, b.Y);
}

TEST_F(UiTest, OpeningAndClosingLeavesScreenWindowAndCursorAsBefore) {
    FillScreenWithPattern();
    // The window is set first because GotoXY counts from its corner: (7, 4) is screen column 9,
    // row 5.
    platform::SetTextWindow(3, 2, 60, 20);
    platform::GotoXY(7, 4);
    Snapshot before = Take();
    ui::PopupWindow(20, 7, 73, 19, 4, 14, 1);
    platform::WriteText("inside the first window");
    // Taken after the write, so closing the second window must also bring back the cursor behind
    // the 23 characters, at column 24.
    Snapshot inFirst = Take();
    ui::PopupWindow(4, 23, 76, 25, 1, 15, 3);
    platform::WriteText("inside the second");
    ui::CloseWindow();
    ExpectSame(inFirst, Take());
    ui::CloseWindow();
    ExpectSame(before, Take());
    EXPECT_EQ(ui::WindowDepth(), 0);
}

TEST_F(UiTest, CloseWithNoWindowOpenChangesNothing) {
    FillScreenWithPattern();
    platform::GotoXY(9, 9);
    Snapshot before = Take();
    ui::CloseWindow();
    ExpectSame(before, Take());
    EXPECT_EQ(ui::WindowDepth(), 0);
}

TEST_F(UiTest, ColoursAfterCloseComeFromTheCellUnderTheCursor) {
    // The expected value is the cell's own with the top bit, blink, cleared: 0x9E gives 0x1E and
    // 0xF4 gives 0x74.
    struct {
        std::uint8_t Under, Expected;
    } cases[] = {{0x1E, 0x1E}, {0x9E, 0x1E}, {0xF4, 0x74}, {0x07, 0x07}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "attribute under the cursor " << int{c.Under});
        platform::GotoXY(30, 12);
        platform::ScreenMemory[platform::CellOffset(30, 12) + 1] = c.Under;
        // Unlike every expected value, so a close that merely put the old attribute back would
        // fail.
        platform::SetTextAttribute(0x5A);
        ui::PopupWindow(10, 5, 50, 20, 2, 13, 1);
        ui::CloseWindow();
        EXPECT_EQ(platform::TextAttribute(), c.Expected);
    }
}

TEST_F(UiTest, EightWindowsNestAndTheNinthEndsTheProgram) {
    FillScreenWithPattern();
    Snapshot before = Take();
    // Each frame lies one cell inside the one before, so none has to be shifted; the eighth is 8,
    // 8 to 72, 16.
    for (int i = 1; i <= 8; ++i) {
        ui::PopupWindow(static_cast<std::int16_t>(i), static_cast<std::int16_t>(i),
                        static_cast<std::int16_t>(80 - i), static_cast<std::int16_t>(24 - i), 1, 14,
                        1);
        ASSERT_EQ(ui::WindowDepth(), i);
        ASSERT_EQ(platform::CellChar(i, i), 0xDA);
    }
    try {
        ui::PopupWindow(30, 10, 50, 12, 1, 14, 1);
        FAIL() << "the ninth window opened";
    } catch (const sc::ProgramExited& exited) {
        EXPECT_EQ(exited.Code, 0);
    }
    // Written at the cursor of the eighth window's interior (9, 9), after the bell.
    EXPECT_EQ(RowSpan(9, 9, 33), " Windows nested too deep ");
    EXPECT_EQ(platform::WhereY(), 2);
    EXPECT_EQ(platform::WhereX(), 1);
    EXPECT_EQ(sc::BeepCount(), 1);
    // The refused window is not counted, so eight closes are enough. They must also remove the
    // message, which was written inside the eighth window.
    EXPECT_EQ(ui::WindowDepth(), 8);
    for (int i = 8; i >= 1; --i) ui::CloseWindow();
    ExpectSame(before, Take());
}

TEST_F(UiTest, ResetWindowsForgetsOpenLevels) {
    ui::PopupWindow(5, 5, 75, 16, 1, 14, 1);
    ui::PopupWindow(20, 7, 73, 19, 4, 14, 1);
    ui::ResetWindows();
    EXPECT_EQ(ui::WindowDepth(), 0);
    // If the two earlier levels still counted, the seventh of these would be the ninth and end the
    // program.
    for (int i = 0; i < 8; ++i) ui::PopupWindow(5, 5, 75, 16, 1, 14, 1);
    EXPECT_EQ(ui::WindowDepth(), 8);
}

TEST_F(UiTest, SwitchAndRestoreColoursUseTheCellUnderTheCursor) {
    platform::ScreenMemory[platform::CellOffset(3, 3) + 1] = 0x1E;
    platform::ScreenMemory[platform::CellOffset(5, 3) + 1] = 0xF1;
    platform::GotoXY(3, 3);
    ui::SwitchColours(1, 15);
    EXPECT_EQ(platform::TextAttribute(), 0x1F);
    ui::RestoreColours();
    EXPECT_EQ(platform::TextAttribute(), 0x1E);

    // Only one attribute is remembered: the second switch's, and blink is dropped.
    ui::SwitchColours(15, 1);
    // Background 15 and foreground 1 make 0xF1; without the blink bit that is 0x71.
    EXPECT_EQ(platform::TextAttribute(), 0x71);
    platform::GotoXY(5, 3);
    // The cursor has moved first, so this switch remembers 0xF1 from (5, 3) in place of 0x1E from
    // (3, 3). Restoring gives 0x71.
    ui::SwitchColours(1, 15);
    ui::RestoreColours();
    EXPECT_EQ(platform::TextAttribute(), 0x71);
}

}  // namespace
