// F2: the stack and the registers side by side, in the display format, until any key.
#include "app/stack_window.h"

#include <gtest/gtest.h>

#include <string>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using testing_support::Attr;
using testing_support::RowSpan;

// The window's interior is screen columns 21..72 and rows 8..18.
std::string StackSide(int row) {
    return RowSpan(7 + row, 21, 44);
}
// The other 28 columns: the divider, a blank, the register's digit and a colon, then 23 for the
// value and a closing blank.
std::string RegisterSide(int row) {
    return RowSpan(7 + row, 45, 72);
}

// `text` padded with blanks to `width` screen columns (UTF-8: one column a code point).
std::string Pad(const std::string& text, std::size_t width) {
    std::size_t columns = 0;
    // Bytes of the form 10xxxxxx continue a character and are not counted, so the three bytes of
    // `│` add one column.
    for (unsigned char c : text) columns += (c & 0xC0) != 0x80;
    // The text must not be wider than `width`, because the unsigned subtraction would wrap to a
    // huge number of blanks.
    return text + std::string(width - columns, ' ');
}

class StackWindow : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }

    // Runs the lines, then F2, and stops while the window waits for its key.
    void OpenAfter(std::initializer_list<const char*> lines) {
        for (const char* line : lines) Line(line);
        sc::AddKey(sc::FunctionKey(2));
        RunUntilKeysRunOut();
        // The main window counts as one, so 2 means that the stack window is open on top of it.
        ASSERT_EQ(ui::WindowDepth(), 2);
    }
};

TEST_F(StackWindow, EmptyStackAndTheRegistersInTheStartFormat) {
    OpenAfter({});
    EXPECT_EQ(RowSpan(7, 20, 21), "┌─");
    EXPECT_EQ(RowSpan(19, 72, 73), "─┘");
    // Attr takes the column first and the row second, the reverse of RowSpan. One cell is the
    // corner of the frame and the other is inside, both yellow on red.
    EXPECT_EQ(Attr(20, 7), 0x4E);
    EXPECT_EQ(Attr(50, 12), 0x4E);
    EXPECT_EQ(StackSide(1), Pad(" Stack", 24));
    EXPECT_EQ(StackSide(2), Pad("     {Empty}", 24));
    EXPECT_EQ(StackSide(3), Pad("", 24));
    EXPECT_EQ(RegisterSide(1), Pad("│ Registers", 28));
    for (int k = 0; k <= 9; ++k) {
        EXPECT_EQ(RegisterSide(k + 2), Pad("│ " + std::to_string(k) + ":        0.00", 28)) << k;
    }
    EXPECT_EQ(platform::CurrentCursorShape().First, 48) << "the cursor is hidden";
}

TEST_F(StackWindow, APartlyFilledStackOldestFirstBesideTheRegisters) {
    // The ! word takes a value and a register number off the stack: 42 7 ! puts 42 in register 7.
    // What remains is 1.5, 2 and 3, and the last line adds 42 as the top.
    OpenAfter({"1.5 2 3", "42 7 !", "-8 0 !", "42"});
    EXPECT_EQ(StackSide(2), Pad("        1.50", 24));
    EXPECT_EQ(StackSide(3), Pad("        2.00", 24));
    EXPECT_EQ(StackSide(4), Pad("        3.00", 24));
    EXPECT_EQ(StackSide(5), Pad("       42.00", 24)) << "the top";
    EXPECT_EQ(StackSide(6), Pad("", 24));
    EXPECT_EQ(RegisterSide(2), Pad("│ 0:       -8.00", 28));
    EXPECT_EQ(RegisterSide(9), Pad("│ 7:       42.00", 28));
}

TEST_F(StackWindow, AFullStackFillsTheWindowToItsLastRow) {
    // The stack holds ten values, so the eleventh pushes out the oldest, 1, and window row i + 1
    // shows the value i + 1.
    OpenAfter({"1 2 3 4 5 6 7 8 9 10 11"});
    for (int i = 1; i <= 10; ++i) {
        std::string value = std::to_string(i + 1) + ".00";
        EXPECT_EQ(StackSide(i + 1), Pad(std::string(12 - value.size(), ' ') + value, 24)) << i;
    }
    EXPECT_EQ(RegisterSide(11), Pad("│ 9:        0.00", 28));
    // The tenth value ends on the last interior row; moving on to a new line there would scroll
    // the window and lose its heading.
    EXPECT_EQ(RowSpan(19, 20, 21), "└─") << "nothing scrolled";
    EXPECT_EQ(StackSide(1), Pad(" Stack", 24));
}

TEST_F(StackWindow, ScientificModeWritesEveryValue23Wide) {
    // Sign or blank, 15 digits with the point, and the exponent make 23 characters, the full room
    // for a value on either side. Eleven numbers were entered, so 1 has dropped out and 2 is the
    // oldest.
    OpenAfter({"1234.5 9 !", "1 2 3 4 5 6 7 8 9 10 -0.25", "sci"});
    EXPECT_EQ(StackSide(2), " 2.00000000000000E+0000 ");
    EXPECT_EQ(StackSide(11), "-2.50000000000000E-0001 ");
    EXPECT_EQ(RegisterSide(2), "│ 0: 0.00000000000000E+0000 ");
    EXPECT_EQ(RegisterSide(11), "│ 9: 1.23450000000000E+0003 ");
    EXPECT_EQ(RowSpan(18, 73, 73), "│") << "the right border is intact";
}

// The whole part given to FIX is the width and the digit after the point the decimals. Widths
// beyond 23 are cut to 23 here; 24 is the smallest that would run over.
TEST_F(StackWindow, AWideFixedWidthStaysOnItsSideOfTheWindow) {
    for (const char* format : {"40.2 FIX", "255.3 FIX", "24 FIX"}) {
        SCOPED_TRACE(format);
        ResetAll();
        OpenAfter({"1 2 3 4 5 6 7 8 9 10 -123456.5", "5 9 !", format});
        for (int row = 2; row <= 11; ++row) {
            // The last column of each side must stay blank, which shows that no value reached the
            // divider or the right border.
            EXPECT_EQ(StackSide(row).substr(23), " ") << row;
            // The divider is three bytes in UTF-8, hence the length of 3 for a single column.
            EXPECT_EQ(RegisterSide(row).substr(0, 3), "│") << row;
            EXPECT_EQ(RowSpan(7 + row, 72, 72), " ") << row;
        }
        EXPECT_EQ(StackSide(1), Pad(" Stack", 24));
        EXPECT_EQ(RegisterSide(1), Pad("│ Registers", 28));
        EXPECT_EQ(RowSpan(19, 20, 21), "└─") << "nothing scrolled";
    }
    // With the 40.2 format the values are right-aligned in 23 columns.
    ResetAll();
    OpenAfter({"-123456.5", "5 9 !", "40.2 FIX"});
    // `-123456.50` has 10 characters, so 13 blanks fill the 23 columns and the closing blank
    // follows.
    EXPECT_EQ(StackSide(2), std::string(13, ' ') + "-123456.50 ");
    EXPECT_EQ(RegisterSide(11), "│ 9:" + std::string(19, ' ') + "5.00 ");
}

TEST_F(StackWindow, AWideWidthRightAlignsTheEmptyMarkerWithinItsSide) {
    OpenAfter({"60.2 fix", "clst"});
    // A width of 60 is cut to 23 for the marker as well: 16 blanks and the 7 characters of
    // {Empty}.
    EXPECT_EQ(StackSide(2), std::string(16, ' ') + "{Empty} ");
}

// The marker is 7 characters long and is not shortened to a width of 5.
TEST_F(StackWindow, ANarrowWidthLeavesTheMarkerUnpadded) {
    OpenAfter({"5 fix", "clst"});
    EXPECT_EQ(StackSide(2), Pad("{Empty}", 24));
}

// The key that closes the window must have no second effect at the prompt. Without that, x would
// start a line, Up would recall one, and F1 or F2 would act as a function key.
TEST_F(StackWindow, AnyKeyClosesItAndIsConsumed) {
    auto session = [] {
        Line("1 2 3");
        Line("4 5 !");
    };
    ScreenState before = ScreenAfter(session);
    const platform::RawKey closers[] = {sc::kEsc,           sc::kEnter, sc::FunctionKey(2),
                                        sc::FunctionKey(1), {'x', 45},  sc::kUp};
    for (platform::RawKey key : closers) {
        SCOPED_TRACE(testing::Message() << "key " << int(key.Ascii) << "/" << int(key.Scan));
        ScreenState after = ScreenAfter([&] {
            session();
            sc::AddKey(sc::FunctionKey(2));
            sc::AddKey(key);
        });
        ExpectSameScreen(before, after);
        EXPECT_EQ(ui::WindowDepth(), 1);
        EXPECT_EQ(sc::BeepCount(), 0);
        EXPECT_EQ(state::Calc.ValueStack.Depth, 3);
        EXPECT_EQ(state::Calc.RegisterFile[5], 4.0);
        EXPECT_EQ(state::Calc.PreviousLine, "4 5 !");
        // The cursor is back in its normal shape, after being hidden while the window was open.
        EXPECT_EQ(platform::CurrentCursorShape().First, 6);
        EXPECT_EQ(platform::CurrentCursorShape().Last, 7);
    }
}

TEST_F(StackWindow, RestoresTheColoursOfTheMainWindow) {
    Line("1");
    sc::AddKey(sc::FunctionKey(2));
    sc::AddKey(sc::kEsc);
    Line("2");
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(4), "1>2");
    // Column 8 of screen row 9 is the cell just after the prompt `1>` on row 4 of the main window,
    // where the 2 was typed.
    EXPECT_EQ(Attr(8, 9), 0x1E) << "the line typed after the window is yellow on blue";
}

}  // namespace
