// The bond worksheet: its layout, moving over the items, editing the values, the toggles and
// CLEAR, solving the price and the yield with the figures beside them, and F7 leaving a field
// for the calculator. The window's interior is screen columns 7..54 and rows 5..21; places
// below are relative to it. Expected figures were computed independently with 50-digit
// decimals.
#include "finance/bond_worksheet.h"

#include <string>

#include "worksheet_fixture.h"

namespace {

using namespace worksheet_test;

// Works the bond worksheet through scripted keys and checks both the picture on the screen and the
// bond record behind it. The record holds the values, the toggles and the current item, so a test
// can start on any item by setting Field and can see afterwards where the keys led. Scripts that
// end in Esc or F7 use Run, which expects the worksheet to return; the others stop when the keys
// run out. A second run inside one test goes on from the same record unless the test changes it.
constexpr WindowPlaces kWindow{7, 5, 48};
constexpr platform::RawKey kF7 = sc::FunctionKey(7);
// Value v's label is item 2v + 2, its field 2v + 3.
constexpr int kSdt = 1, kMdt = 2, kCpn = 3, kYield = 4, kPrice = 5, kRv = 6;
// Items 1 to 3 are CLEAR and the two toggles, so the labels start at 4 with SDT and end at 14 with
// RV.
constexpr int Label(int v) {
    return 2 * v + 2;
}
// A field follows its own label in the numbering, so Tab can step from label to field; the last
// item is the field of RV, 15.
constexpr int Field(int v) {
    return 2 * v + 3;
}
// Values stand on every second row because a frame line separates them: SDT is in row 5, PRICE in
// 13 and RV in 15.
constexpr int Row(int v) {
    return 5 + 2 * (v - 1);
}

// The example bond: 28 April 2004 to 4 June 2018, 6.75 %, yield 4.75 %.
void SetExampleBond() {
    // Dates are numbers in the form year.monthday, so 0428 after the point is 28 April. The zero
    // in a month such as 04 matters.
    Calc.Bond.Settlement = 2004.0428;
    Calc.Bond.Maturity = 2018.0604;
    Calc.Bond.Coupon = 6.75;
    Calc.Bond.Yield = 4.75;
}

// Includes the blanks on both sides of the number, so digits left over from a longer value would
// show.
std::string Value(int v) {
    return kWindow.Span(Row(v), 11, 29);
}
std::string Figures(int row) {
    return kWindow.Span(row, 31, 48);
}

class BondWorksheet : public ScreenTest {
protected:
    static void Run() { RunScreen(finance::RunBondWorksheet); }
    static void RunUntilKeysRunOut() { RunScreenUntilKeysRunOut(finance::RunBondWorksheet); }
};

TEST_F(BondWorksheet, ShowsTheValuesTheTogglesAndTheFigures) {
    SetExampleBond();
    // Set by hand, not solved, so this test checks only the drawing. PAID is the price plus the
    // accrued interest: 120.38 + 2.69 = 123.07.
    Calc.Bond.Price = 120.38;
    sc::AddKey(sc::kEsc);
    Run();
    const char* rows[] = {
        "┌───────┐  ┌──────┬─────────┐                   ",
        "│ CLEAR │  │ SEMI │ ACT/ACT │                   ",
        "└───────┘  └──────┴─────────┘                   ",
        "┌───────┐                                       ",
        "│ SDT   │    2004.0428                          ",
        "├───────┤                                       ",
        "│ MDT   │    2018.0604                          ",
        "├───────┤                                       ",
        "│ CPN   │         6.75                          ",
        "├───────┤                                       ",
        "│ YIELD │         4.75        DUR          9.34 ",
        "├───────┤                                       ",
        "│ PRICE │       120.38        AI           2.69 ",
        "├───────┤                     PAID       123.07 ",
        "│ RV    │       100.00                          ",
        "└───────┘                                       ",
        "  Enter on YIELD or PRICE solves for it         ",
    };
    // Window rows count from 1 and the array from 0.
    for (int row = 1; row <= 17; ++row) EXPECT_EQ(kWindow.Row(row), rows[row - 1]) << row;
    EXPECT_TRUE(kWindow.AllAttr(Row(kSdt), 11, 22, kHighlight)) << "values are white on blue";
    EXPECT_TRUE(kWindow.AllAttr(Row(kYield), 31, 35, kNormal));
    EXPECT_TRUE(kWindow.AllAttr(Row(kYield), 36, 47, kHighlight));
    EXPECT_TRUE(kWindow.AllAttr(2, 3, 7, kHighlight)) << "CLEAR is current";
}

TEST_F(BondWorksheet, FiguresAreBlankWhileTheValuesGiveNone) {
    sc::AddKey(sc::kEsc);
    Run();
    // The rows of DUR, AI and PAID; the dates are still zero, so none of the three can be
    // computed.
    for (int row : {Row(kYield), Row(kPrice), Row(kPrice) + 1}) {
        EXPECT_EQ(Figures(row), std::string(18, ' ')) << row;
    }
    EXPECT_EQ(Value(kSdt), "      0.0000       ");
}

TEST_F(BondWorksheet, EnterOnPriceSolvesThePriceAndOnYieldTheYield) {
    SetExampleBond();
    // Starts on the label of YIELD, so one Down reaches the label of PRICE. Enter on either label
    // solves for that value and stays there, unlike Enter on CPN, which opens the field.
    Calc.Bond.Field = Label(kYield);
    sc::AddKeys({sc::kDown, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_NEAR(Calc.Bond.Price, 120.37956484002256, 1e-12);
    EXPECT_EQ(Value(kPrice), "      120.38       ");
    EXPECT_EQ(Figures(Row(kPrice)), "AI           2.69 ");
    EXPECT_EQ(Figures(Row(kPrice) + 1), "PAID       123.07 ");
    EXPECT_EQ(Calc.Bond.Field, Label(kPrice));

    // Clears the script and the windows but keeps the bond and the current item. That is why a
    // single Up now leads from PRICE to YIELD.
    sc::Reset();
    ui::ResetWindows();
    // A price above the solved 120.38 must give a yield below 4.75.
    Calc.Bond.Price = 122.125;
    sc::AddKeys({sc::kUp, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_NEAR(Calc.Bond.Yield, 4.5995589218906660, 1e-12);
    EXPECT_EQ(Value(kYield), "        4.60       ");
    EXPECT_EQ(Figures(Row(kPrice) + 1), "PAID       124.82 ");
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(BondWorksheet, TheTogglesAndThe360BasisChangeThePrice) {
    // Frequency 2 is SEMI, false selects ACT/ACT, and the 3 makes the day-count toggle the current
    // item, so the first Enter acts on it.
    Calc.Bond = {2004.0828, 2008.0601, 5.5, 4.75, 0, 100, 2, false, 3, false};
    sc::AddKey(sc::kEnter);                                                            // 30/360
    // Five steps down from the toggle pass SDT, MDT, CPN and YIELD and stop on PRICE.
    sc::AddKeys({sc::kDown, sc::kDown, sc::kDown, sc::kDown, sc::kDown, sc::kEnter});  // PRICE
    RunUntilKeysRunOut();
    EXPECT_TRUE(Calc.Bond.Basis360);
    EXPECT_EQ(kWindow.Span(2, 12, 29), "│ SEMI │ 30/360  │");
    EXPECT_NEAR(Calc.Bond.Price, 102.54582246082246, 1e-12);
    EXPECT_EQ(Figures(Row(kPrice)), "AI           1.33 ");

    sc::Reset();
    ui::ResetWindows();
    // Item 2 is the coupon frequency, and Enter changes it from 2 to 1 a year.
    Calc.Bond.Field = 2;
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Bond.Frequency, 1);
    EXPECT_EQ(kWindow.Span(2, 14, 17), "ANN ");
    EXPECT_TRUE(kWindow.AllAttr(2, 14, 17, kHighlight));
}

TEST_F(BondWorksheet, ClearPutsBackTheStartValues) {
    SetExampleBond();
    // These three are changed away from their start values, since a CLEAR that missed one of them
    // would otherwise go unnoticed.
    Calc.Bond.Redemption = 102;
    Calc.Bond.Frequency = 1;
    Calc.Bond.Basis360 = true;
    // The current item is still the first one, CLEAR, so Enter needs no move before it.
    sc::AddKeys({sc::kEnter, sc::kEsc});
    Run();
    // A freshly built record supplies the expected start values, so they are not written down
    // twice.
    const state::BondRecord start;
    EXPECT_EQ(Calc.Bond.Settlement, 0);
    EXPECT_EQ(Calc.Bond.Redemption, start.Redemption);
    EXPECT_EQ(Calc.Bond.Frequency, start.Frequency);
    EXPECT_FALSE(Calc.Bond.Basis360);
    EXPECT_EQ(kWindow.Span(2, 12, 29), "│ SEMI │ ACT/ACT │");
    EXPECT_EQ(Value(kRv), "      100.00       ");
    EXPECT_EQ(Figures(Row(kYield)), std::string(18, ' '));
}

TEST_F(BondWorksheet, DatesAreTypedWithFourDecimalsAndTheFiguresFollow) {
    SetExampleBond();
    // Maturity is moved close to the date typed below, so that one coupon is left and the duration
    // is easy to check: 1 March to 4 June is 95 days, about 0.26 of a year.
    Calc.Bond.Maturity = 2008.0604;
    Calc.Bond.Field = Label(kSdt);
    sc::AddKey(sc::kEnter);
    ClearField();
    sc::TypeText("2008.0301");
    // Tab stores the typed date and moves on to the next label; the figures at the side are then
    // computed from the new date.
    sc::AddKey(sc::kTab);
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Bond.Settlement, 2008.0301);
    EXPECT_EQ(Value(kSdt), "   2008.0301       ");
    EXPECT_EQ(Calc.Bond.Field, Label(kMdt));
    EXPECT_EQ(Figures(Row(kYield)), "DUR          0.26 ") << "one coupon left";
}

TEST_F(BondWorksheet, RvMustBeAboveZero) {
    Calc.Bond.Field = Field(kRv);
    ClearField();
    sc::TypeText("0");
    // Tab tries to store the 0, which is refused with a beep and the old 100 comes back. The two
    // keys after it add no beep, so the refused value is not tried again.
    sc::AddKeys({sc::kTab, sc::kShiftTab, sc::kEsc});
    Run();
    EXPECT_EQ(Calc.Bond.Redemption, 100);
    EXPECT_EQ(sc::BeepCount(), 1);
    EXPECT_EQ(Value(kRv), "      100.00       ");
}

TEST_F(BondWorksheet, AFailedSolveBeepsAndChangesNothing) {
    SetExampleBond();
    // No yield can be solved from a price of 0, so the old yield has to survive.
    Calc.Bond.Price = 0;
    Calc.Bond.Field = Label(kYield);
    sc::AddKeys({sc::kEnter, sc::kEsc});
    Run();
    EXPECT_EQ(Calc.Bond.Yield, 4.75);
    EXPECT_EQ(sc::BeepCount(), 1);
    // With settlement on the maturity date no time is left to price, so solving for the price
    // fails as well.
    Calc.Bond.Settlement = 2018.0604;  // on the maturity
    sc::AddKeys({sc::kDown, sc::kEnter, sc::kEsc});
    Run();
    EXPECT_EQ(Calc.Bond.Price, 0);
    // The script was not reset between the runs, so the count includes the beep of the first
    // failure.
    EXPECT_EQ(sc::BeepCount(), 2);
}

struct Move {
    int From;
    platform::RawKey Key;
    int To;
};

TEST_F(BondWorksheet, KeysMoveBetweenTheItems) {
    // Up and Down stay in the column of labels or of fields, while Tab and Shift-Tab go through
    // the items in number order. Both wrap around: Down from RV gives item 1, and Shift-Tab from
    // item 1 gives the field of RV. From the top row, Down enters the labels at SDT, and Up from
    // the SDT field goes to toggle 3. F3 in a field goes back to its own label.
    const Move moves[] = {
        {1, sc::kTab, 2},
        {1, sc::kDown, Label(kSdt)},
        {1, sc::kUp, Label(kRv)},
        {1, sc::kShiftTab, Field(kRv)},
        {3, sc::kRight, Label(kSdt)},
        {3, sc::kLeft, 2},
        {Label(kSdt), sc::kUp, 1},
        {Label(kSdt), sc::kDown, Label(kMdt)},
        {Label(kSdt), sc::kTab, Field(kSdt)},
        {Label(kCpn), sc::kEnter, Field(kCpn)},
        {Label(kRv), sc::kDown, 1},
        {Field(kSdt), sc::kUp, 3},
        {Field(kMdt), sc::kDown, Field(kCpn)},
        {Field(kPrice), sc::kTab, Label(kRv)},
        {Field(kPrice), sc::kShiftTab, Label(kPrice)},
        {Field(kRv), sc::kDown, 1},
        {Field(kCpn), sc::FunctionKey(3), Label(kCpn)},
    };
    for (const Move& m : moves) {
        SCOPED_TRACE(std::to_string(m.From) + " to " + std::to_string(m.To));
        sc::Reset();
        ui::ResetWindows();
        // Sets the starting item directly, so one key is enough for each case and an error in one
        // move cannot spoil the next.
        Calc.Bond.Field = static_cast<std::int16_t>(m.From);
        sc::AddKey(m.Key);
        RunUntilKeysRunOut();
        // The record is up to date even though the worksheet was cut off by the end of the script
        // and not closed.
        EXPECT_EQ(Calc.Bond.Field, m.To);
    }
}

TEST_F(BondWorksheet, F7InAFieldLeavesWithItsNumberForTheCalculator) {
    Calc.Bond.Field = Field(kCpn);
    ClearField();
    sc::TypeText("7.5");
    sc::AddKey(kF7);
    // Returns without an Esc in the script: F7 itself leaves the worksheet.
    Run();
    EXPECT_EQ(Calc.Bond.Coupon, 7.5) << "the typed value is kept";
    EXPECT_TRUE(Calc.Bond.PendingCopy);
    ASSERT_EQ(Calc.ValueStack.Depth, 1);
    // The stack gets the number of the value, 3 for CPN, and not the typed 7.5. Its slots count
    // from 1, so with depth 1 the top is slot 1.
    EXPECT_EQ(Calc.ValueStack.Slots[1], kCpn);
    // The current item is kept, so it still names the field from which F7 was pressed.
    EXPECT_EQ(Calc.Bond.Field, Field(kCpn));
}

}  // namespace
