// The windowed text output: wrap, scroll, clipping of cursor moves, colours, the bell.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "support/screen_text.h"

namespace {

using testing_support::Attr;
using testing_support::RowSpan;

// Every test starts from a reset backend and a cleared window whose top left cell is screen column
// 11, row 5. WhereX and WhereY count from 1 inside that window, while RowSpan (row first) and Attr
// (column first) take screen positions.
class TextOutput : public ::testing::Test {
protected:
    void SetUp() override {
        platform::scripted::Reset();
        platform::SetTextWindow(11, 5, 15, 7);  // 5 columns, 3 rows
        platform::SetForeground(14);
        platform::SetBackground(1);
        platform::ClearWindow();
    }
};

TEST_F(TextOutput, WritingInTheLastColumnMovesToTheNextRow) {
    // Five letters fill the row, and the wrap happens with the fifth, before a sixth arrives.
    platform::WriteText("abcde");
    EXPECT_EQ(platform::WhereX(), 1);
    EXPECT_EQ(platform::WhereY(), 2);
    platform::WriteText("fg");
    // The span is one cell wider than the window at either end, so the outer blanks show that
    // nothing spilled over.
    EXPECT_EQ(RowSpan(5, 10, 16), " abcde ");
    EXPECT_EQ(RowSpan(6, 10, 16), " fg    ");
    // Background times 16 plus foreground: 1 * 16 + 14 = 0x1E. Column 10 is outside the window and
    // keeps its own attribute.
    EXPECT_EQ(Attr(11, 5), 0x1E);
    EXPECT_EQ(Attr(10, 5), 0x07);
}

TEST_F(TextOutput, OutputPastTheLastRowScrollsOnlyTheWindow) {
    platform::ScreenMemory[platform::CellOffset(10, 7)] = 'X';
    // The line end after "3" scrolls "1" away and the one after "4" scrolls "2" away, leaving 3, 4
    // and a blank row with the cursor on it.
    for (const char* line : {"1", "2", "3", "4"}) {
        platform::WriteText(line);
        platform::WriteLineEnd();
    }
    EXPECT_EQ(RowSpan(5, 11, 15), "3    ");
    EXPECT_EQ(RowSpan(6, 11, 15), "4    ");
    EXPECT_EQ(RowSpan(7, 11, 15), "     ");
    EXPECT_EQ(RowSpan(7, 10, 10), "X");
    EXPECT_EQ(platform::WhereY(), 3);
}

TEST_F(TextOutput, TheLastCellScrollsAtOnce) {
    platform::GotoXY(5, 3);
    platform::WriteText("z");
    EXPECT_EQ(RowSpan(6, 11, 15), "    z");
    EXPECT_EQ(platform::WhereX(), 1);
    EXPECT_EQ(platform::WhereY(), 3);
}

TEST_F(TextOutput, MovesOutsideTheWindowAreIgnored) {
    platform::GotoXY(2, 2);
    // Each pair breaks one bound by one. A refused move is dropped whole, not clamped to the
    // nearest cell.
    for (auto [x, y] : {std::pair{0, 1}, {6, 1}, {1, 4}, {1, 0}}) {
        platform::GotoXY(x, y);
        EXPECT_EQ(platform::WhereX(), 2);
        EXPECT_EQ(platform::WhereY(), 2);
    }
    EXPECT_EQ(platform::ScreenCursorColumn(), 12);
    EXPECT_EQ(platform::ScreenCursorRow(), 6);
}

TEST_F(TextOutput, TheBellBeepsInsteadOfShowing) {
    // The literal is split because b is a hexadecimal digit: unsplit, \x07b would be a single
    // escape.
    platform::WriteText(
        "a\x07"
        "b");
    EXPECT_EQ(RowSpan(5, 11, 13), "ab ");
    EXPECT_EQ(platform::scripted::BeepCount(), 1);
}

TEST_F(TextOutput, BackgroundIsKeptModuloEight) {
    platform::SetBackground(15);
    platform::SetForeground(1);
    // 15 modulo 8 is 7, and 7 * 16 + 1 = 0x71.
    EXPECT_EQ(platform::TextAttribute(), 0x71);
}

// A transcript takes all of the output, unwrapped, and leaves the screen and cursor alone;
// the bell still rings but leaves nothing in it, and report marks note where they were made.
TEST_F(TextOutput, TranscriptTakesTheOutputInPlaceOfTheScreen) {
    platform::GotoXY(2, 2);
    const platform::ScreenBuffer before = platform::ScreenMemory;
    platform::Transcript transcript{"kept ", {}};
    platform::SetTranscript(&transcript);
    platform::WriteText("longer than five");
    platform::WriteLineEnd();
    platform::MarkReport();
    platform::WriteChar('x');
    platform::WriteChar(13);
    platform::WriteChar(10);
    platform::WriteText("a\rb\ac");
    platform::Beep();
    platform::SetTranscript(nullptr);
    EXPECT_EQ(transcript.Text, "kept longer than five\nx\nabc");
    // A mark is the text length when it is made: 5 for "kept ", 16 for the words and 1 for the
    // line end.
    EXPECT_EQ(transcript.Reports, std::vector<std::size_t>{22});
    EXPECT_EQ(platform::scripted::BeepCount(), 2);
    EXPECT_EQ(platform::ScreenMemory, before);
    EXPECT_EQ(platform::WhereX(), 2);
    EXPECT_EQ(platform::WhereY(), 2);

    platform::WriteText("ab");  // the screen again
    platform::MarkReport();     // nothing to mark
    EXPECT_EQ(RowSpan(6, 11, 15), " ab  ");
    EXPECT_EQ(transcript.Text, "kept longer than five\nx\nabc");
    EXPECT_EQ(transcript.Reports.size(), 1U);
}

// An output copy records what a transcript would, and the screen is written as ever.
TEST_F(TextOutput, OutputCopyRecordsWhatTheScreenShows) {
    platform::Transcript copy;
    platform::SetOutputCopy(&copy);
    platform::WriteText("abcdefg");
    platform::WriteLineEnd();
    platform::MarkReport();
    platform::WriteText("h\ai");
    platform::SetOutputCopy(nullptr);
    platform::WriteText("j");
    EXPECT_EQ(copy.Text, "abcdefg\nhi");
    EXPECT_EQ(copy.Reports, std::vector<std::size_t>{8});
    EXPECT_EQ(RowSpan(5, 11, 15), "abcde");
    EXPECT_EQ(RowSpan(6, 11, 15), "fg   ");
    EXPECT_EQ(RowSpan(7, 11, 15), "hij  ");
    EXPECT_EQ(platform::scripted::BeepCount(), 1);
}

}  // namespace
