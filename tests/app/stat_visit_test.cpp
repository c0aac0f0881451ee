// F6 from the prompt: the statistics list with its results, edited in place, and its picture.
// The window's interior is screen columns 4..77 and rows 4..23: window column c is screen
// column c + 3, window row r screen row r + 3.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "platform/platform.h"
#include "state/calc_state.h"
#include "state/stat_list.h"
#include "support/screen_text.h"

namespace {

using namespace app_test;
using state::Calc;
using testing_support::RowSpan;

constexpr int kColumn = 3, kRow = 3;  // window place + these = screen place

// Trailing blanks are dropped so that expected rows can be written short. On a blank row
// find_last_not_of gives npos, npos + 1 wraps to 0, and the whole text is erased, leaving an empty
// string.
std::string WindowRow(int row) {
    std::string text = RowSpan(row + kRow, 1 + kColumn, 74 + kColumn);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Unlike WindowRow this keeps trailing blanks, and it counts in screen columns, so it can pick out
// a cell to the right of characters that take several bytes.
std::string Span(int row, int first, int last) {
    return RowSpan(row + kRow, first + kColumn, last + kColumn);
}

// Each pair is typed x first, then y. The sums are 152000 and 280, so the means over seven pairs
// are 21714.29 and 40.
void TypeSales() {
    Line("17000 32 XY+ 25000 40 XY+ 26000 45 XY+ 20000 40 XY+");
    Line("21000 38 XY+ 28000 50 XY+ 15000 35 XY+");
}

// A field's text replaced by `text`: the editor starts on the value as shown, right-justified
// in the display width.
void Retype(const char* text, int shown = 12) {
    // One Del for each cell takes out padding and digits alike, so `shown` has to cover the
    // display width in force. The default of 12 is the width the program starts with.
    sc::AddKey(sc::kHome);
    for (int i = 0; i < shown; ++i) sc::AddKey(sc::kDel);
    sc::TypeText(text);
}

class StatVisit : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(StatVisit, ShowsThePairsAndTheirResults) {
    TypeSales();
    sc::AddKey(sc::FunctionKey(6));
    RunUntilKeysRunOut();
    EXPECT_EQ(WindowRow(1), " No.                  x                    y");
    EXPECT_EQ(WindowRow(3),
              "   1      17000.00               32.00          n                       7");
    // Pair k stands on row k + 2, so the seventh shares row 9 with the last of the y results.
    EXPECT_EQ(WindowRow(9),
              "   7      15000.00               35.00          σ y                  5.58");
    EXPECT_EQ(WindowRow(4).substr(48), "mean x           21714.29");
    // The squared x deviations sum to about 139428571. Divided by n - 1 = 6 the root is 4820.59
    // for s, and divided by n = 7 it is 4463.00 for σ. Exchanging the two divisors would show up
    // here.
    EXPECT_EQ(WindowRow(5).substr(48), "s x               4820.59");
    EXPECT_EQ(WindowRow(6).substr(48), "σ x               4463.00");
    EXPECT_EQ(WindowRow(7).substr(48), "mean y              40.00");
    EXPECT_EQ(WindowRow(8).substr(48), "s y                  6.03");
    EXPECT_EQ(WindowRow(10), std::string(48, ' ') + "a                   15.55");
    // The slope is 157000 / 139428571 = 0.0011260. With the two decimals of the other results it
    // would read as zero, so more digits are expected for it.
    EXPECT_EQ(WindowRow(11), std::string(48, ' ') + "b               0.0011260") << "not 0.00";
    EXPECT_EQ(WindowRow(12), std::string(48, ' ') + "r                    0.90");
    EXPECT_EQ(WindowRow(18), "pairs: 7 of 999");
}

// A field edited changes the list at once; F7 adds a point after the current one, F8 removes
// it; the visit is one undo step.
TEST_F(StatVisit, EditingAddingAndRemovingChangeTheListAtOnce) {
    Line("1 S+ 2 S+ 3 S+");
    sc::AddKey(sc::FunctionKey(6));
    Retype("5");
    // Down goes from the 5 to the 2, and F7 puts the new point after that, so typing 9 gives 5 2 9
    // 3. The next Down ends that edit and lands on the 3, which F8 removes. What remains is 5 2 9,
    // with mean 16 / 3 = 5.33.
    sc::AddKeys({sc::kEnter, sc::kDown, sc::FunctionKey(7)});
    Retype("9");
    sc::AddKeys({sc::kDown, sc::FunctionKey(8)});
    RunUntilKeysRunOut();
    EXPECT_EQ(WindowRow(3).substr(0, 18), "   1          5.00");
    EXPECT_EQ(WindowRow(4).substr(0, 18), "   2          2.00");
    EXPECT_EQ(WindowRow(5).substr(0, 18), "   3          9.00");
    // The blanks survive WindowRow's trimming because a result further right on the same row keeps
    // the text long enough.
    EXPECT_EQ(WindowRow(6).substr(0, 18), "                  ") << "the 3 is removed";
    EXPECT_EQ(WindowRow(18), "values: 3 of 999");
    EXPECT_EQ(WindowRow(3).substr(48), "n                       3");
    EXPECT_EQ(WindowRow(4).substr(48), "mean x               5.33");
    EXPECT_EQ(WindowRow(7), std::string(48, ' ') + "mean y") << "undefined: blank";
    sc::AddKey(sc::kEsc);
    // A single UNDO has to take back two edits, an addition and a removal, bringing back 1 2 3.
    // The second run carries on in the same program after Esc closes the list.
    Line("UNDO NSTAT MEAN");
    RunUntilKeysRunOut();
    EXPECT_EQ(state::StatCount(Calc.Stats), 3);
    EXPECT_EQ(state::StatPoints(Calc.Stats)[0].X, 1) << "one step undoes the visit";
}

// Fourteen points on view; moving below them scrolls by one, and the marks tell what is hidden.
TEST_F(StatVisit, ALongListScrollsWithItsMarks) {
    Line("1 S+ 2 S+ 3 S+ 4 S+ 5 S+ 6 S+ 7 S+ 8 S+ 9 S+ 10 S+");
    Line("11 S+ 12 S+ 13 S+ 14 S+ 15 S+ 16 S+ 17 S+ 18 S+ 19 S+ 20 S+");
    sc::AddKey(sc::FunctionKey(6));
    // Fifteen Downs lead from point 1 to point 16. With fourteen on view the list then starts at
    // point 3, which by coincidence puts each point on the window row of its own number. Points 1
    // and 2 are hidden above and 17 to 20 below, so both marks show.
    for (int k = 0; k < 15; ++k) sc::AddKey(sc::kDown);
    // Closing and reopening shows that the scroll position and the current field outlive the
    // visit.
    sc::AddKeys({sc::kEsc, sc::FunctionKey(6)});
    RunUntilKeysRunOut();
    EXPECT_EQ(WindowRow(3).substr(0, 18), "   3          3.00");
    EXPECT_EQ(WindowRow(16).substr(0, 18), "  16         16.00");
    EXPECT_EQ(Span(3, 46, 46), "▲");
    EXPECT_EQ(Span(16, 46, 46), "▼");
    EXPECT_EQ(WindowRow(18), "values: 20 of 999");
    // Items are counted from 0, two to a point, so the x of point 16 is item 15 * 2 = 30.
    EXPECT_EQ(Calc.StatScreen.Item, 30) << "point 16's x, where the visit before was left";
}

TEST_F(StatVisit, AnEmptyListTakesTheKindChosenWithF6) {
    // The first F6 opens the list. The second, pressed while the list is empty, changes the kind
    // to pairs, and F7 then adds the first one.
    sc::AddKeys({sc::FunctionKey(6), sc::FunctionKey(6), sc::FunctionKey(7)});
    Retype("4");
    // Shift-Tab takes the edit from x to y. It has no character, so it is sent as a scan code with
    // Ascii 0; plain Tab would switch to the picture instead.
    sc::AddKey(platform::RawKey{0, platform::kScanShiftTab});
    Retype("7");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    ASSERT_EQ(Calc.Stats.Kind, state::StatKind::kTwoVariable);
    EXPECT_EQ(state::StatPoints(Calc.Stats)[0].X, 4);
    EXPECT_EQ(state::StatPoints(Calc.Stats)[0].Y, 7);
    EXPECT_EQ(WindowRow(18), "pairs: 1 of 999");
}

TEST_F(StatVisit, AListEmptiedOnScreenKeepsItsKindForTheNextPoint) {
    Line("1 2 XY+");
    // F8 removes the only pair. F7 must then add a pair again without another F6, so the kind
    // cannot be derived from the points present.
    sc::AddKeys({sc::FunctionKey(6), sc::FunctionKey(8), sc::FunctionKey(7)});
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Stats.Kind, state::StatKind::kTwoVariable);
    EXPECT_EQ(state::StatCount(Calc.Stats), 1);
    EXPECT_EQ(WindowRow(18), "pairs: 1 of 999");
}

TEST_F(StatVisit, TheScatterPlotShowsPointsLineAndAxisEnds) {
    Line("1 1 XY+ 2 2 XY+ 3 3 XY+");
    sc::AddKeys({sc::FunctionKey(6), sc::kTab});
    RunUntilKeysRunOut();
    EXPECT_EQ(WindowRow(1), "y against x, 3 points, the line y = a + b x");
    EXPECT_EQ(Span(2, 1, 13), "        3.00 ");
    EXPECT_EQ(Span(17, 1, 13), "        1.00 ");
    // The three points lie on a straight line, so the first and last fall in opposite corners of
    // the plot: window column 14, row 17 and column 73, row 2. The labels on row 18 start and end
    // at those same columns.
    EXPECT_EQ(Span(2, 73, 73), "o");
    EXPECT_EQ(Span(17, 14, 14), "o");
    EXPECT_EQ(WindowRow(18), "             1.00" + std::string(52, ' ') + "3.00");
    EXPECT_EQ(platform::BrailleCellDots(14 + kColumn, 17 + kRow), -1) << "plain marks";
}

TEST_F(StatVisit, WithBrailleThePlotHasEightDotsACell) {
    Line("1 1 XY+ 2 2 XY+ 3 3 XY+");
    sc::AddKeys({sc::FunctionKey(6), sc::kTab});
    platform::scripted::SetShowsBraille(true);
    RunUntilKeysRunOut();
    EXPECT_EQ(Span(17, 14, 14), "o");
    // In a braille cell 0x40 is the bottom dot on the left and 0x20 the dot one row higher on the
    // right. The plot is 120 by 64 dots, so one dot to the right the line has risen 63 / 119,
    // about half a dot, which rounds to one.
    EXPECT_EQ(platform::BrailleCellDots(14 + kColumn, 17 + kRow), 0x40 | 0x20)
        << "the point in the bottom left dot, the line rising from it";
    sc::AddKey(sc::kEsc);
    RunUntilKeysRunOut();
}

TEST_F(StatVisit, TheHistogramLabelsEachBinWithItsRangeAndCount) {
    // The range 1 to 8 in four bins gives a width of 1.75. The bins hold 3, 4, 0 and 1 values: the
    // empty bin still gets its row, and the 8, equal to the upper end, counts in the last bin.
    Line("1 S+ 2 S+ 2 S+ 3 S+ 4 S+ 4 S+ 4 S+ 8 S+");
    sc::AddKeys({sc::FunctionKey(6), sc::kTab});
    RunUntilKeysRunOut();
    EXPECT_EQ(WindowRow(1), "x in 4 bins, 8 values");
    std::string bar;
    // The expected bars agree with 37 cells for the largest count, 4, rounded to half cells: 3
    // values give 27.75, shown as 28, and 1 value gives 9.25, shown as 9 and a half.
    for (int i = 0; i < 28; ++i) bar += "█";
    EXPECT_EQ(WindowRow(2), "        1.00 ..         2.75     3  " + bar);
    EXPECT_EQ(WindowRow(4), "        4.50 ..         6.25     0");
    EXPECT_EQ(Span(5, 1, 46), "        6.25 ..         8.00     1  █████████▌");
}

}  // namespace
