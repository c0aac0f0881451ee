// The depreciation worksheet: the asset's fields, the method, the schedule under them against
// the words (which share its computation, so screen and words agree to the cent), scrolling,
// the bars, and the way out to the calculator and back with F8. The window's interior is
// screen columns 10..70 and rows 5..22; places below are relative to it.
#include "finance/depreciation_worksheet.h"

#include <string>

#include "schedule_window.h"

namespace {

using namespace worksheet_test;

// A reference, so the places used here are the same ones that Trimmed and ValueAt read through.
constexpr const WindowPlaces& kWindow = kScheduleWindow;

// The items in Tab order: 0 cost, 1 salvage, 2 life, 3 factor, 4 method, 5 months, 6 schedule.
constexpr std::int16_t kMethod = 4, kMonths = 5, kSchedule = 6;

class Depreciation : public ScreenTest {
protected:
    // The braces fill the members by position, so the order of the arguments must follow that of
    // the structure. The months are those of the first year, and 12 means a full one.
    static void Asset(double cost, double salvage, double life, double factor, double months,
                      state::DepreciationMethod method) {
        Calc.Depreciation = {cost, salvage, life, factor, months, method};
    }
    static void RunUntilKeysRunOut() {
        RunScreenUntilKeysRunOut(finance::RunDepreciationWorksheet);
    }
    static void Run() { RunScreen(finance::RunDepreciationWorksheet); }
    // A fresh machine again, for the next case of a test.
    void ResetAll() { ScreenTest::SetUp(); }
};

// At 200 % over 8 years the rate is 25 % a year, and six months give half of it: 11000 * 0.25 / 2
// = 1375. Remaining is book value less salvage, 9625 - 500 = 9125. From year 7 straight line gives
// more: 1784.06 over the 2.5 years left is 713.62. The half year at the start pushes the end into
// a ninth year.
TEST_F(Depreciation, OpensOnTheAssetAndTheScheduleOfEveryYear) {
    Asset(11000, 500, 8, 200, 6, state::kDBSL);
    RunUntilKeysRunOut();
    EXPECT_EQ(testing_support::RowSpan(4, 9, 71),
              "┌─────────────────────────────────────────────────────────────┐");
    EXPECT_EQ(Trimmed(1), " Cost         11000.00     Salvage                500.00");
    EXPECT_EQ(Trimmed(2), " Life             8.00     Factor %               200.00");
    EXPECT_EQ(Trimmed(3), " Method   DBSL             Months in year 1         6.00");
    EXPECT_EQ(Trimmed(4), "─────────────────────────────────────────────────────────────");
    EXPECT_EQ(Trimmed(5), "     Year     Depreciation        Remaining       Book value");
    EXPECT_EQ(Trimmed(6), "        1          1375.00          9125.00          9625.00");
    EXPECT_EQ(Trimmed(9), "        4          1353.52          3560.54          4060.54");
    EXPECT_EQ(Trimmed(13), "        8           713.62           356.81           856.81");
    EXPECT_EQ(Trimmed(15), "    Total         10500.00             0.00           500.00");
    EXPECT_EQ(Trimmed(16), " years 1 to 8 of 9, straight line from year 7");
    EXPECT_EQ(Trimmed(18), "Tab Up Down move   Enter keep   F8 calculator   Esc leave");
    EXPECT_EQ(kWindow.AttrAt(11, 1), kHighlight) << "the cost field is being edited";
    EXPECT_EQ(kWindow.AttrAt(11, 3), kNormal) << "the method is not the current item";
    EXPECT_EQ(kWindow.AttrAt(1, 6), kNormal) << "no year is highlighted outside the schedule";
    // Every row is the words' result for its year.
    for (int year = 1; year <= 8; ++year) {
        // The words leave the depreciation on top and the remaining value below it, so Top(line)
        // goes with column 0 and Top(line, 1) with column 1. The line gives no months, yet has to
        // match the six-month first year set by Asset.
        std::string line = "11000 500 8 200 " + std::to_string(year) + " DBSL";
        EXPECT_EQ(ValueAt(5 + year, 0), Money(Top(line))) << year;
        EXPECT_EQ(ValueAt(5 + year, 1), Money(Top(line, 1))) << year;
    }
}

TEST_F(Depreciation, TypedFieldsWorkTheScheduleOutAtOnce) {
    // A fresh asset has cost 0 and salvage 0, and equal is not above, so this is the first reason
    // shown. Once cost and salvage are typed, the life of 0 becomes the reason.
    RunUntilKeysRunOut();
    EXPECT_EQ(Trimmed(15), " No schedule: cost is not above salvage");
    EXPECT_EQ(Trimmed(6), "");

    ResetAll();
    ClearField(16);
    sc::TypeText("10000");
    sc::AddKey(sc::kTab);
    ClearField(16);
    sc::TypeText("500");
    sc::AddKey(sc::kTab);
    RunUntilKeysRunOut();
    EXPECT_EQ(Trimmed(15), " No schedule: life is not above 0");
    EXPECT_EQ(Calc.Depreciation.Salvage, 500);

    ResetAll();
    Asset(10000, 500, 0, 200, 12, state::kSL);
    // Starts in the life field, the one value that keeps this asset from having a schedule. With 5
    // in it, straight line gives (10000 - 500) / 5 = 1900 a year.
    Calc.DepreciationScreen.Item = 2;
    ClearField(16);
    sc::TypeText("5");
    sc::AddKey(sc::kEnter);  // keeps the value and stays
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.DepreciationScreen.Item, 2);
    EXPECT_EQ(Trimmed(6), "        1          1900.00          7600.00          8100.00");
    EXPECT_EQ(Trimmed(10), "        5          1900.00             0.00           500.00");
    EXPECT_EQ(Trimmed(11), "");
    EXPECT_EQ(Trimmed(15), "    Total          9500.00             0.00           500.00");
    EXPECT_EQ(Trimmed(16), " years 1 to 5 of 5");
}

// The methods go round in the order SL, SOYD, DB, DBSL. Two Enters lead from SL to DB, and from
// DBSL past SL to SOYD.
TEST_F(Depreciation, EnterStepsTheMethodOnAndTheScheduleFollows) {
    Asset(10000, 500, 5, 200, 12, state::kSL);
    Calc.DepreciationScreen.Item = kMethod;
    sc::AddKeys({sc::kEnter, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Depreciation.Method, state::kDB);
    EXPECT_EQ(kWindow.Span(3, 11, 14), "DB  ");
    EXPECT_EQ(kWindow.AttrAt(11, 3), kHighlight);
    EXPECT_EQ(Trimmed(18), "Tab Up Down move   Enter next method   Esc leave");
    // DB takes 40 % of the book value a year: 4000, 2400, 1440, 864 and 518.40, together 9222.40.
    // It does not switch to straight line, so 277.60 above salvage is still left after year 5.
    EXPECT_EQ(Trimmed(6), "        1          4000.00          5500.00          6000.00");
    EXPECT_EQ(Trimmed(8), "        3          1440.00          1660.00          2160.00");
    EXPECT_EQ(Trimmed(15), "    Total          9222.40           277.60           777.60");

    ResetAll();
    Asset(10000, 500, 5, 200, 12, state::kDBSL);
    Calc.DepreciationScreen.Item = kMethod;
    sc::AddKeys({sc::kEnter, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Depreciation.Method, state::kSOYD) << "round again after DBSL";
    // Sum of the years 1 to 5 is 15, so year 1 takes 5/15 of 9500.
    EXPECT_EQ(Trimmed(6), "        1          3166.67          6333.33          6833.33");
}

TEST_F(Depreciation, TheMonthsStayWithinAYear) {
    Asset(10000, 500, 5, 200, 12, state::kSL);
    Calc.DepreciationScreen.Item = kMonths;
    ClearField(16);
    sc::TypeText("13");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    // 13 is refused as it is kept: one beep, the stored 12 stays, and the field shows it again for
    // another try.
    EXPECT_EQ(sc::BeepCount(), 1);
    EXPECT_EQ(Calc.Depreciation.FirstMonths, 12);
    EXPECT_NE(kWindow.Span(3, 45, 60).find("12.00"), std::string::npos) << "edited again";

    ResetAll();
    Asset(10000, 500, 5, 200, 12, state::kSL);
    Calc.DepreciationScreen.Item = kMonths;
    ClearField(16);
    sc::TypeText("6");
    sc::AddKey(sc::kTab);
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.Depreciation.FirstMonths, 6);
    EXPECT_EQ(Calc.DepreciationScreen.Item, kSchedule);
    // Six months give half of 1900 in year 1, and the other half falls in a sixth year. On the
    // schedule item the line below names the current year instead of the range shown.
    EXPECT_EQ(Trimmed(6), "        1           950.00          8550.00          9050.00");
    EXPECT_EQ(Trimmed(16), " year 1 of 6");
    EXPECT_EQ(kWindow.AttrAt(1, 6), kHighlight) << "the schedule's year is highlighted";
}

// A 31.5-year life bought in mid-March: 32 years, eight on a page.
TEST_F(Depreciation, TheScheduleScrollsLikeTheLoanSchedule) {
    Asset(1000000, 0, 31.5, 200, 9.5, state::kSL);
    Calc.DepreciationScreen.Item = kSchedule;
    // PgDn goes from year 1 to year 9 and Down to 10. Eight years fit, so the page then starts at
    // 10 - 8 + 1 = 3. With no salvage, the remaining and book value columns are equal.
    sc::AddKeys({sc::kPgDn, sc::kDown});
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.DepreciationScreen.Year, 10);
    EXPECT_EQ(Trimmed(6), "        3         31746.03        911375.66        911375.66");
    EXPECT_EQ(Trimmed(13), "       10         31746.03        689153.45        689153.45")
        << "the page moves as little as it must";
    EXPECT_EQ(kWindow.AttrAt(1, 13), kHighlight);
    EXPECT_EQ(kWindow.AttrAt(1, 12), kNormal);
    EXPECT_EQ(Trimmed(16), " year 10 of 32");
    EXPECT_EQ(Trimmed(18), "Up Dn PgUp PgDn Home End  Enter chart  Tab fields  Esc leave");

    ResetAll();
    Asset(1000000, 0, 31.5, 200, 9.5, state::kSL);
    Calc.DepreciationScreen.Item = kSchedule;
    sc::AddKeys({sc::kEnd, sc::kDown});
    RunUntilKeysRunOut();
    EXPECT_EQ(sc::BeepCount(), 1) << "nothing after the last year";
    EXPECT_EQ(Trimmed(6), "       25         31746.03        212963.00        212963.00");
    // The last year takes what is left after the years before it were rounded to the cent: 1000000
    // - 25132.28 - 30 * 31746.03 = 22486.82. That is why the total comes out exact and the
    // remainder is 0.00.
    EXPECT_EQ(Trimmed(13), "       32         22486.82             0.00             0.00");
    // Here the months are given to the words through DFIRST, on the same line as the asset.
    EXPECT_EQ(ValueAt(13, 0), Money(Top("9.5 DFIRST 1000000 0 31.5 32 SL")));
    EXPECT_EQ(Trimmed(15), "    Total       1000000.00             0.00             0.00");

    ResetAll();
    Asset(1000000, 0, 31.5, 200, 9.5, state::kSL);
    Calc.DepreciationScreen.Item = kSchedule;
    // End comes first so that Home has a way to go; the single beep is then due to Up on year 1.
    sc::AddKeys({sc::kEnd, sc::kHome, sc::kUp});
    RunUntilKeysRunOut();
    EXPECT_EQ(sc::BeepCount(), 1) << "nothing before the first year";
    EXPECT_EQ(Calc.DepreciationScreen.Year, 1);
    // The first year has 9.5 of 12 months: 31746.03 * 9.5 / 12 = 25132.28.
    EXPECT_EQ(Trimmed(6), "        1         25132.28        974867.72        974867.72");
}

// A bar a year: the year's depreciation dark, what remains after it light, cost - salvage
// filling fifty cells.
TEST_F(Depreciation, EnterShowsTheYearsAsBars) {
    Asset(10000, 500, 5, 200, 12, state::kSL);
    Calc.DepreciationScreen.Item = kSchedule;
    // Enter turns the table into bars, and Down still moves the year, here to 2.
    sc::AddKeys({sc::kEnter, sc::kDown});
    RunUntilKeysRunOut();
    EXPECT_EQ(Trimmed(5), "     Year ▓ depreciation   ░ remaining after it");
    EXPECT_EQ(kWindow.Span(6, 1, 10), "        1 ");
    // One cell stands for 9500 / 50 = 190, so 1900 gives 10 dark cells and the remaining 7600
    // gives 40 light ones. The bar fills columns 11 to 60, and column 61 stays blank.
    EXPECT_EQ(kWindow.Span(6, 11, 20), "▓▓▓▓▓▓▓▓▓▓");
    EXPECT_EQ(kWindow.Span(6, 21, 61), "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░ ");
    EXPECT_EQ(CountOf(kWindow.Row(8), "▓"), 10);
    EXPECT_EQ(CountOf(kWindow.Row(8), "░"), 20);
    EXPECT_EQ(CountOf(kWindow.Row(10), "▓"), 10);
    EXPECT_EQ(CountOf(kWindow.Row(10), "░"), 0);
    EXPECT_EQ(Trimmed(11), "");
    EXPECT_EQ(kWindow.AttrAt(1, 7), kHighlight) << "year 2's number";
    EXPECT_EQ(kWindow.AttrAt(11, 7), kNormal) << "not its bar";
    EXPECT_EQ(Trimmed(15), "    Total          9500.00             0.00           500.00");
    EXPECT_EQ(Trimmed(18), "Up Dn PgUp PgDn Home End  Enter table  Tab fields  Esc leave");

    // Declining balance: the bars shrink with the book value.
    ResetAll();
    Asset(10000, 500, 5, 200, 12, state::kDB);
    // The true in this state opens the schedule as bars straight away, with no Enter sent.
    Calc.DepreciationScreen = {kSchedule, 1, 1, true, false};
    RunUntilKeysRunOut();
    // Cells are rounded to the nearest: 4000 / 190 is 21.05 and 5500 / 190 is 28.95, which makes
    // 21 and 29. In year 5, 2.73 becomes 3 and 1.46 becomes 1.
    EXPECT_EQ(CountOf(kWindow.Row(6), "▓"), 21);  // 4000 of 9500
    EXPECT_EQ(CountOf(kWindow.Row(6), "░"), 29);  // 5500 after it
    EXPECT_EQ(CountOf(kWindow.Row(10), "▓"), 3);  // 518.40
    EXPECT_EQ(CountOf(kWindow.Row(10), "░"), 1);  // 277.60 is left
}

TEST_F(Depreciation, TabGoesRoundTheItemsAndEscLeavesFromAny) {
    Asset(10000, 500, 5, 200, 12, state::kSL);
    sc::AddKeys({sc::kTab, sc::kTab, sc::kTab, sc::kTab, sc::kTab, sc::kTab});
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.DepreciationScreen.Item, kSchedule);
    for (std::int16_t item : {std::int16_t{0}, std::int16_t{3}, kMethod, kMonths, kSchedule}) {
        SCOPED_TRACE(item);
        ResetAll();
        Asset(10000, 500, 5, 200, 12, state::kSL);
        Calc.DepreciationScreen.Item = item;
        // Only the fields take typing. The 9 is there to be thrown away: Esc must leave the stored
        // number as it was.
        if (item != kMethod && item != kSchedule) sc::TypeText("9");
        sc::AddKey(sc::kEsc);
        Run();
        EXPECT_EQ(Calc.Depreciation.Cost, 10000) << "Esc leaves a field as it was";
        EXPECT_EQ(Calc.Depreciation.Factor, 200);
        EXPECT_EQ(Calc.DepreciationScreen.Item, item) << "and reopens there";
    }
    ResetAll();
    Calc.DepreciationScreen.Item = kSchedule;
    // Tab wraps from the schedule to the cost, the first Shift-Tab wraps back, and the second
    // reaches the months. The asset is a fresh one, so the schedule item can be reached even with
    // no schedule to show.
    sc::AddKeys({sc::kTab, sc::kShiftTab, sc::kShiftTab});
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.DepreciationScreen.Item, kMonths);
}

// F8 in a field leaves for the calculator with the field's number on the stack; F8 at the
// prompt stores the value computed meanwhile into that field.
TEST_F(Depreciation, F8LeavesAFieldForTheCalculatorAndBringsTheValueBack) {
    Asset(10000, 500, 5, 200, 12, state::kSL);
    Calc.DepreciationScreen.Item = 2;
    sc::AddKey(sc::FunctionKey(8));
    Run();
    EXPECT_TRUE(Calc.DepreciationScreen.PendingCopy);
    ASSERT_EQ(Calc.ValueStack.Depth, 1);
    EXPECT_EQ(Calc.ValueStack.Slots[1], 3) << "life is the third operand of the words";

    // The field number 3 is still on the stack from F8, and the result goes on top of it.
    // StoreDepreciationCopy takes the value from the top and the field number from below, and uses
    // up both.
    state::PushValue(31.5);
    finance::StoreDepreciationCopy();
    EXPECT_EQ(Calc.Depreciation.Life, 31.5);
    EXPECT_EQ(Calc.ValueStack.Depth, 0);
    EXPECT_EQ(Calc.DepreciationScreen.Item, 2);

    // The pairs are field number, then value. The numbers run 1 cost, 2 salvage, 3 life, 4 factor,
    // 5 months; the method has none, so 6 is out of range.
    struct {
        const char* What;
        std::vector<double> Stack;
    } const refused[] = {
        {"an empty stack", {}},       {"one value", {5}},      {"no field 6", {6, 100}},
        {"no field 2.5", {2.5, 100}}, {"months of 0", {5, 0}}, {"months of 13", {5, 13}},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.What);
        ResetAll();
        for (double x : c.Stack) state::PushValue(x);
        finance::StoreDepreciationCopy();
        EXPECT_EQ(sc::BeepCount(), 1);
        // A refusal leaves the stack as it was, so the values can still be used.
        EXPECT_EQ(Calc.ValueStack.Depth, static_cast<std::int16_t>(c.Stack.size()));
        EXPECT_EQ(Calc.Depreciation.FirstMonths, 12);
        // Catches 2.5 being cut down to field 2, which would put 100 into the salvage.
        EXPECT_EQ(Calc.Depreciation.Salvage, 0);
    }
    ResetAll();
    state::PushValue(5);
    state::PushValue(9.5);
    finance::StoreDepreciationCopy();
    EXPECT_EQ(Calc.Depreciation.FirstMonths, 9.5);
    // Storing also moves to the field that was filled: a fresh screen starts elsewhere, and field
    // number 5 is item 5, while life is number 3 but item 2.
    EXPECT_EQ(Calc.DepreciationScreen.Item, kMonths);
}

}  // namespace
