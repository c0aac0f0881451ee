// The cash-flow worksheet: its layout, moving and scrolling over the flow rows, editing,
// adding and removing groups, and solving NPV, NFV and IRR. The window's interior is screen
// columns 9..37 and rows 4..23; places below are relative to it.
#include "finance/cash_flow_worksheet.h"

#include <initializer_list>
#include <string>
#include <utility>

#include "worksheet_fixture.h"

namespace {

using namespace worksheet_test;

// The cash-flow window's interior: screen columns 9..37, rows 4..23.
constexpr WindowPlaces kWindow{9, 4, 29};
constexpr platform::RawKey kAdd = sc::FunctionKey(7);
constexpr platform::RawKey kRemove = sc::FunctionKey(8);
// Items: three a flow row (label, value, count), then the rate, NPV, NFV and IRR.
constexpr int kRate = 153, kNpv = 154, kNfv = 155, kIrr = 156;
// Row 0 is CF0 and rows 1 to 50 are the groups, so Item(50, 2) is 152 and the rate at 153 follows
// directly. Item(0, 2) is a number without a field, because CF0 has no count, and moves have to
// step over it.
constexpr int Item(int row, int column) {
    return row * 3 + column;
}

// Groups is filled from slot 1, so GroupCount is raised before it serves as the index, and slot 0
// stays as it was. Slots past the new count are not cleared and the rate is left alone; a test
// that needs a certain rate sets it after this call.
void SetFlows(double cf0, std::initializer_list<std::pair<double, int>> groups) {
    auto& list = Calc.CashFlows;
    list.CF0 = cf0;
    list.GroupCount = 0;
    for (auto [value, count] : groups) {
        ++list.GroupCount;
        list.Groups[static_cast<std::size_t>(list.GroupCount)] = {value,
                                                                  static_cast<std::int16_t>(count)};
    }
}

// Empties the field being edited through the key queue: Home goes to its start, then one Del is
// queued per column. Without this the typed text would meet the digits already there. A value or
// the rate is 12 columns wide, a count 4.
void ClearField(int length) {
    sc::AddKey(sc::kHome);
    for (int i = 0; i < length; ++i) sc::AddKey(sc::kDel);
}

class CashFlowWorksheet : public ScreenTest {
protected:
    // For tests whose last key leaves the worksheet, which is Esc or F4.
    static void Run() { RunScreen(finance::RunCashFlowWorksheet); }
    // For tests that stop with the worksheet still open, to look at the screen and at Calc in the
    // middle of the work. A second call without SetUp in between carries on from the item stored
    // in Calc.CashFlowScreen.
    static void RunUntilKeysRunOut() { RunScreenUntilKeysRunOut(finance::RunCashFlowWorksheet); }
};

TEST_F(CashFlowWorksheet, FirstOpeningShowsCf0HighlightedTheRateAndTheKeys) {
    sc::AddKey(sc::kEsc);
    Run();
    const char* rows[] = {
        "┌─────┐          Flow Count  ", "│ CF0 │         0.00         ",
        "│     │                      ", "│     │                      ",
        "│     │                      ", "│     │                      ",
        "│     │                      ", "│     │                      ",
        "│     │                      ", "└─────┘ groups: 0 of 50      ",
        "┌─────┐                      ", "│ I%  │         0.00         ",
        "├─────┤                      ", "│ NPV │                      ",
        "├─────┤                      ", "│ NFV │                      ",
        "├─────┤                      ", "│ IRR │                      ",
        "└─────┘                      ", "F7 add  F8 remove  Esc leave ",
    };
    // Window rows count from 1 and the array from 0, hence row - 1. Interior row 1 is screen row
    // 4, so the frame checked below lies on screen rows 3 and 24 and reaches one column further
    // out on both sides.
    for (int row = 1; row <= 20; ++row) EXPECT_EQ(kWindow.Row(row), rows[row - 1]) << row;
    EXPECT_EQ(testing_support::RowSpan(3, 8, 38), "┌─────────────────────────────┐");
    EXPECT_EQ(testing_support::RowSpan(24, 8, 38), "└─────────────────────────────┘");
    // In a flow row the label takes columns 3 to 5, the value 9 to 20 and the count 24 to 27;
    // column 29 is left for the scroll marks. The later tests rely on the same places.
    EXPECT_TRUE(kWindow.AllAttr(2, 3, 5, kHighlight)) << "CF0 highlighted";
    EXPECT_TRUE(kWindow.AllAttr(2, 9, 20, kHighlight)) << "the value, white on blue";
    EXPECT_TRUE(kWindow.AllAttr(12, 9, 20, kHighlight)) << "the rate";
    EXPECT_TRUE(kWindow.AllAttr(14, 3, 5, kNormal));
    EXPECT_EQ(platform::CurrentCursorShape().First, 48);
    EXPECT_EQ(ui::WindowDepth(), 1) << "the caller closes the window";
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(CashFlowWorksheet, GroupsShowTheirNumberValueAndCount) {
    // 9999 is the largest count allowed and fills all four of its columns, so the row also shows
    // that value and count stay apart.
    SetFlows(-1000, {{250, 3}, {-75.5, 9999}});
    sc::AddKey(sc::kEsc);
    Run();
    EXPECT_EQ(kWindow.Row(2), "│ CF0 │     -1000.00         ");
    EXPECT_EQ(kWindow.Row(3), "│   1 │       250.00      3  ");
    EXPECT_EQ(kWindow.Row(4), "│   2 │       -75.50   9999  ");
    EXPECT_EQ(kWindow.Row(5), "│     │                      ");
    EXPECT_EQ(kWindow.Span(10, 9, 23), "groups: 2 of 50");
    EXPECT_TRUE(kWindow.AllAttr(4, 24, 27, kHighlight)) << "the count";
    EXPECT_TRUE(kWindow.AllAttr(4, 21, 23, kNormal));
}

// The path of every move from a few items; `keys` from `from` lead to `to`.
TEST_F(CashFlowWorksheet, KeysMoveOverTheRowsTheRateAndTheResults) {
    struct Case {
        int From;
        platform::RawKey Key;
        int To;
    };
    // With two groups the items in use are 0, 1, 3 to 8 and 153 to 156, so Tab on Item(2, 2),
    // which is 8, jumps to 153. Up and Down keep the column if the next row has it: Up from group
    // 1's count (5) lands on CF0's value (1). Up from the rate goes to the last group's value, and
    // the two ends wrap round.
    const Case cases[] = {
        {Item(0, 0), sc::kTab, Item(0, 1)},
        {Item(0, 1), sc::kTab, Item(1, 0)},
        {Item(1, 1), sc::kTab, Item(1, 2)},
        {Item(2, 2), sc::kTab, kRate},
        {kRate, sc::kTab, kNpv},
        {kIrr, sc::kTab, Item(0, 0)},
        {Item(0, 0), sc::kShiftTab, kIrr},
        {Item(1, 0), sc::kShiftTab, Item(0, 1)},
        {Item(0, 0), sc::kDown, Item(1, 0)},
        {Item(2, 0), sc::kDown, kRate},
        {Item(1, 2), sc::kUp, Item(0, 1)},
        {Item(2, 2), sc::kUp, Item(1, 2)},
        {kRate, sc::kUp, Item(2, 1)},
        {kNpv, sc::kUp, kRate},
        {kIrr, sc::kDown, Item(0, 0)},
        {Item(0, 0), sc::kUp, kIrr},
        {Item(1, 0), sc::kRight, Item(1, 1)},
        {kNfv, sc::kLeft, kNpv},
        {Item(1, 1), sc::kDown, Item(2, 1)},
        {Item(2, 1), sc::kShiftTab, Item(2, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.From << " -> " << c.To);
        // A fresh state for this case; otherwise the item, flows and beeps of the one before would
        // carry over. It has to come before SetFlows and the starting item, which it would wipe
        // out.
        SetUp();
        SetFlows(-100, {{60, 1}, {70, 2}});
        Calc.CashFlowScreen.Item = static_cast<std::int16_t>(c.From);
        sc::AddKey(c.Key);
        RunUntilKeysRunOut();
        EXPECT_EQ(Calc.CashFlowScreen.Item, c.To);
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

TEST_F(CashFlowWorksheet, MovingPastTheEighthRowScrollsAndMarksShowWhatIsHidden) {
    std::initializer_list<std::pair<double, int>> twelve = {{1, 1}, {2, 1},  {3, 1},  {4, 1},
                                                            {5, 1}, {6, 1},  {7, 1},  {8, 1},
                                                            {9, 1}, {10, 1}, {11, 1}, {12, 1}};
    // The named list keeps its array alive to the end of the test, so the second half can load the
    // same groups after SetUp.
    SetFlows(-50, twelve);
    for (int i = 0; i < 8; ++i) sc::AddKey(sc::kDown);  // CF0 -> group 8, the ninth row
    RunUntilKeysRunOut();
    // Eight flow rows fit in the window, so showing row 8 needs a top row of 8 - 8 + 1 = 1. That
    // hides CF0 above and groups 9 to 12 below, and both marks appear.
    EXPECT_EQ(Calc.CashFlowScreen.TopRow, 1);
    EXPECT_EQ(kWindow.Row(2), "│   1 │         1.00      1 ▲");
    EXPECT_EQ(kWindow.Row(9), "│   8 │         8.00      1 ▼");
    EXPECT_TRUE(kWindow.AllAttr(9, 3, 5, kHighlight));

    SetUp();
    SetFlows(-50, twelve);
    sc::AddKeys({sc::kUp, sc::kUp});           // round to IRR, NFV ... then back up to the flows
    sc::AddKeys({sc::kUp, sc::kUp, sc::kUp});  // NPV, rate, group 12's value
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.CashFlowScreen.Item, Item(12, 1));
    // Entering the flows from below scrolls only until group 12 is on the last line: 12 - 8 + 1 =
    // 5.
    EXPECT_EQ(Calc.CashFlowScreen.TopRow, 5);
    EXPECT_EQ(kWindow.Row(2), "│   5 │         5.00      1 ▲");
    EXPECT_EQ(kWindow.Row(9), "│  12 │        12.00      1  ") << "nothing below the last group";
}

// One pass through the fields in Tab order. With a single group, Tab on its count leads straight
// to the rate. Tab stores a field on the way out, while Enter stores the rate without needing a
// move.
TEST_F(CashFlowWorksheet, EditingValuesCountsAndTheRateStoresThem) {
    SetFlows(0, {{0, 1}});
    sc::AddKey(sc::kTab);  // CF0's value
    ClearField(12);
    sc::TypeText("-2500");
    sc::AddKey(sc::kTab);  // group 1's label
    sc::AddKey(sc::kTab);
    ClearField(12);
    sc::TypeText(".5");
    sc::AddKey(sc::kTab);  // its count
    ClearField(4);
    sc::TypeText("36");
    sc::AddKey(sc::kTab);  // the rate
    ClearField(12);
    sc::TypeText("1.25");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.CashFlows.CF0, -2500.0);
    EXPECT_EQ(Calc.CashFlows.Groups[1].Value, 0.5);
    EXPECT_EQ(Calc.CashFlows.Groups[1].Count, 36);
    EXPECT_EQ(Calc.CashFlows.Rate, 1.25);
    EXPECT_EQ(kWindow.Row(2), "│ CF0 │     -2500.00         ");
    EXPECT_EQ(kWindow.Row(3), "│   1 │         0.50     36  ");
    EXPECT_EQ(kWindow.Span(12, 9, 20), "        1.25");
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(CashFlowWorksheet, ACountOutsideOneTo9999BeepsAndStartsAgainFromTheCount) {
    for (const char* text : {"0", "-5"}) {
        SCOPED_TRACE(text);
        SetUp();
        SetFlows(-10, {{5, 7}});
        Calc.CashFlowScreen.Item = static_cast<std::int16_t>(Item(1, 2));
        ClearField(4);
        sc::TypeText(text);
        sc::AddKey(sc::kEnter);
        RunUntilKeysRunOut();
        EXPECT_EQ(sc::BeepCount(), 1);
        // The refused number does not reach the group: the old 7 stays stored, and the field is
        // drawn again from it.
        EXPECT_EQ(Calc.CashFlows.Groups[1].Count, 7);
        EXPECT_EQ(kWindow.Span(3, 24, 27), "   7");
        EXPECT_EQ(Calc.CashFlowScreen.Item, Item(1, 2)) << "still editing the count";
    }
}

// F7 inserts below the current row and shifts the later groups down, so 30 with its count of 3
// goes from group 2 to 3 and then to 4. The keys go on in the new group's value field, which is
// why ClearField can follow at once.
TEST_F(CashFlowWorksheet, F7AddsAGroupAfterTheRowAndF8RemovesIt) {
    SetFlows(-100, {{10, 1}, {30, 3}});
    Calc.CashFlowScreen.Item = static_cast<std::int16_t>(Item(1, 0));
    sc::AddKey(kAdd);  // a new group 2, its value being edited
    ClearField(12);
    sc::TypeText("20");
    sc::AddKey(kAdd);  // F7 in a field: the edit keeps 20, a group 3 follows
    sc::TypeText("");
    sc::AddKey(sc::kShiftTab);  // group 3's label
    RunUntilKeysRunOut();
    ASSERT_EQ(Calc.CashFlows.GroupCount, 4);
    EXPECT_EQ(Calc.CashFlows.Groups[2].Value, 20.0);
    // A new group starts with value 0 and count 1, the smallest count allowed.
    EXPECT_EQ(Calc.CashFlows.Groups[3].Value, 0.0);
    EXPECT_EQ(Calc.CashFlows.Groups[3].Count, 1);
    EXPECT_EQ(Calc.CashFlows.Groups[4].Value, 30.0);
    EXPECT_EQ(Calc.CashFlows.Groups[4].Count, 3);
    EXPECT_EQ(kWindow.Row(4), "│   2 │        20.00      1  ");
    EXPECT_EQ(kWindow.Row(6), "│   4 │        30.00      3  ");
    EXPECT_EQ(Calc.CashFlowScreen.Item, Item(3, 0));

    // No SetUp here, so the worksheet reopens on group 3's label. The first F8 moves 30 up into
    // group 3 and the item stays; the second removes it there, and with no row left below, the
    // item falls back to group 2.
    sc::AddKeys({kRemove, kRemove});  // groups 3 and then the old group 4
    RunUntilKeysRunOut();
    ASSERT_EQ(Calc.CashFlows.GroupCount, 2);
    EXPECT_EQ(Calc.CashFlows.Groups[2].Value, 20.0);
    EXPECT_EQ(Calc.CashFlowScreen.Item, Item(2, 0)) << "the last removed: the row before";
    EXPECT_EQ(kWindow.Row(5), "│     │                      ");
    EXPECT_EQ(kWindow.Span(10, 9, 23), "groups: 2 of 50");
    EXPECT_EQ(sc::BeepCount(), 0);
}

// CF0 cannot be removed, the rate and the results are not rows to add after or remove, and 50
// groups is the limit. A refused key beeps once and leaves the count of groups alone.
TEST_F(CashFlowWorksheet, AddingAndRemovingWhereTheyCannotBeBeeps) {
    struct Case {
        int Item;
        platform::RawKey Key;
        int Groups;
    };
    for (Case c : {Case{Item(0, 0), kRemove, 1}, Case{Item(0, 1), kRemove, 1}, Case{kRate, kAdd, 1},
                   Case{kNpv, kRemove, 1}, Case{Item(3, 0), kAdd, 50}}) {
        SCOPED_TRACE(c.Item);
        SetUp();
        SetFlows(-1, {});
        // The count is set directly, which is enough here: the case for 50 needs a full list, not
        // particular flows.
        Calc.CashFlows.GroupCount = static_cast<std::int16_t>(c.Groups);
        Calc.CashFlowScreen.Item = static_cast<std::int16_t>(c.Item);
        sc::AddKey(c.Key);
        RunUntilKeysRunOut();
        EXPECT_EQ(sc::BeepCount(), 1);
        EXPECT_EQ(Calc.CashFlows.GroupCount, c.Groups);
    }
}

TEST_F(CashFlowWorksheet, EnterOnTheLabelsSolvesAndIrrSetsTheRate) {
    SetFlows(-100, {{39, 1}, {59, 1}, {55, 1}, {20, 1}});
    Calc.CashFlows.Rate = 10;
    Calc.CashFlowScreen.Item = kNpv;
    sc::AddKeys({sc::kEnter, sc::kDown, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_EQ(kWindow.Span(14, 9, 20), "       39.20");  // 39/1.1 + 59/1.1^2 + ... - 100
    EXPECT_EQ(kWindow.Span(16, 9, 20), "       57.39");  // that times 1.1^4

    // The rate found replaces the 10 typed before. NPV and NFV were worked out at 10, so they are
    // blanked rather than left beside a rate they do not belong to.
    sc::AddKeys({sc::kDown, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_NEAR(Calc.CashFlows.Rate, 28.0948, 1e-4);
    EXPECT_EQ(kWindow.Span(18, 9, 20), "       28.09");
    EXPECT_EQ(kWindow.Span(12, 9, 20), "       28.09") << "the rate field shows the rate found";
    EXPECT_EQ(kWindow.Span(14, 9, 29), "                     ") << "NPV at the old rate is gone";
    EXPECT_EQ(kWindow.Span(16, 9, 29), "                     ");
    EXPECT_TRUE(kWindow.AllAttr(18, 3, 5, kHighlight));
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(CashFlowWorksheet, EditingAFlowForgetsTheResults) {
    SetFlows(-100, {{110, 1}});
    Calc.CashFlowScreen.Item = kNpv;
    // At the fresh rate of 0 the NPV is 110 - 100 = 10. Changing 110 to 120 makes that figure
    // stale, so its place must end up blank.
    sc::AddKeys({sc::kEnter, sc::kUp, sc::kUp});  // NPV, then up to group 1's value
    ClearField(12);
    sc::TypeText("120");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    EXPECT_EQ(kWindow.Span(14, 9, 29), "                     ");
}

TEST_F(CashFlowWorksheet, AFailedSolveBeepsAndChangesNothing) {
    SetFlows(100, {{50, 2}});  // no change of sign: no rate of return
    Calc.CashFlows.Rate = 5;
    Calc.CashFlowScreen.Item = kIrr;
    // The Esc after the failed solve shows that the worksheet still takes keys and closes
    // normally.
    sc::AddKeys({sc::kEnter, sc::kEsc});
    Run();
    EXPECT_EQ(sc::BeepCount(), 1);
    EXPECT_EQ(Calc.CashFlows.Rate, 5.0);
    EXPECT_EQ(kWindow.Span(18, 9, 29), "                     ");
}

TEST_F(CashFlowWorksheet, OtherKeysOnALabelBeepAndEscLeavesToReopenThere) {
    SetFlows(-100, {{110, 1}});
    Calc.CashFlowScreen.Item = kNfv;
    // The letter and F4 beep once each, as a label has no field to type in or copy from; Esc is
    // silent.
    sc::AddKeys({{'x', 45}, sc::FunctionKey(4), sc::kEsc});
    Run();
    EXPECT_EQ(sc::BeepCount(), 2);
    EXPECT_EQ(Calc.CashFlowScreen.Item, kNfv);
    // Calc is kept on purpose: the item stored in it is what the second opening has to pick up.
    sc::Reset();
    RunUntilKeysRunOut();
    EXPECT_TRUE(kWindow.AllAttr(16, 3, 5, kHighlight)) << "reopens on NFV";
}

TEST_F(CashFlowWorksheet, F4InAFieldKeepsItsValuePushesItsNumberAndLeaves) {
    struct Case {
        int Item;
        double Number;
    };
    // The number tells which field was left: 0 for CF0, n for group n's value, 100 + n for its
    // count, 200 for the rate. Group 2 therefore gives 2 or 102.
    for (Case c :
         {Case{Item(0, 1), 0}, Case{Item(2, 1), 2}, Case{Item(2, 2), 102}, Case{kRate, 200}}) {
        SCOPED_TRACE(c.Number);
        SetUp();
        SetFlows(-100, {{10, 1}, {20, 2}});
        Calc.CashFlowScreen.Item = static_cast<std::int16_t>(c.Item);
        ClearField(12);
        sc::TypeText("7");
        sc::AddKey(sc::FunctionKey(4));
        Run();
        EXPECT_TRUE(Calc.CashFlowScreen.PendingCopy);
        ASSERT_EQ(Calc.ValueStack.Depth, 1);
        EXPECT_EQ(Calc.ValueStack.Slots[1], c.Number);
        EXPECT_EQ(Calc.CashFlowScreen.Item, c.Item);
    }
    // Reads what the last case left behind, as SetUp runs only at the top of the loop. The rate
    // case must stay last in the list.
    EXPECT_EQ(Calc.CashFlows.Rate, 7.0);
}

}  // namespace
