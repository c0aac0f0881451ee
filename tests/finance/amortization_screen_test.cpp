// The amortization schedule: the table of the 30-year mortgage and its year totals, moving
// over all payments, the chart of the years, and the one line shown when the registers make
// no schedule. The window's interior is screen columns 10..70 and rows 5..22; places below
// are relative to it. Figures are checked against the words AMORT and BAL, which share the
// schedule's computation, so the screen and the words agree to the cent.
#include "finance/amortization_screen.h"

#include <cmath>
#include <string>
#include <vector>

#include "schedule_window.h"

namespace {

using namespace worksheet_test;

// Runs the schedule screen on scripted keys and reads the result back from the cells of the text
// screen. Each test sets the financial registers, queues keys and opens the screen. When the queue
// is empty the script throws, which leaves the window open with its last picture for the checks.
// Only the tests that end with a closing key see the screen function return. Tests with several
// cases call SetUp again between them, to clear the keys, the beep count and the registers of the
// case before.
constexpr const WindowPlaces& kWindow = kScheduleWindow;

class Schedule : public ScreenTest {
protected:
    // Also called by hand inside the loops, where it puts back the mortgage before a case changes
    // single settings.
    void SetUp() override {
        ScreenTest::SetUp();
        // Slot 0 is not used by the worksheet. Then come N = 360 payments, 6 % a year, a present
        // value of 100000 and a payment of -599.55, negative because it is paid out.
        Calc.FinancialRegisters = {0, 360, 6, 100000, -599.55, 0};
        Calc.WorksheetSettings.CF = 12;
        Calc.WorksheetSettings.PF = 12;
    }
    // For scripts without a closing key: the screen stops when it asks for a key that is not
    // there, and its window stays up to be read.
    static void RunUntilKeysRunOut() {
        RunScreenUntilKeysRunOut(finance::ShowAmortizationSchedule);
    }
};

TEST_F(Schedule, TheMortgageOpensOnItsFirstYear) {
    // No keys are queued, so this is the screen as first drawn.
    RunUntilKeysRunOut();
    // The frame takes one column on each side of the 61 interior columns.
    EXPECT_EQ(testing_support::RowSpan(4, 9, 71),
              "┌─────────────────────────────────────────────────────────────┐");
    EXPECT_EQ(Trimmed(1), "  Payment         Interest        Principal          Balance");
    // At 6 % a year and 12 payments, a month costs 0.5 %: 100000 gives 500.00 of interest, and the
    // remaining 99.55 lowers the balance to 99900.45.
    EXPECT_EQ(Trimmed(3), "        1          -500.00           -99.55         99900.45");
    EXPECT_EQ(Trimmed(4), "        2          -499.50          -100.05         99800.40");
    EXPECT_EQ(Trimmed(14), "       12          -494.39          -105.16         98772.00");
    // The two totals add up to twelve payments, 12 * 599.55 = 7194.60, and the balance is 100000 -
    // 1228.00.
    EXPECT_EQ(Trimmed(16), "   Year 1         -5966.60         -1228.00         98772.00");
    EXPECT_EQ(Trimmed(17), " payments 1 to 12 of 360");
    EXPECT_EQ(Trimmed(18), "Up Down PgUp PgDn Home End move   Tab chart   Esc leave");
    EXPECT_EQ(kWindow.AttrAt(1, 3), kHighlight);
    EXPECT_EQ(kWindow.AttrAt(61, 3), kHighlight) << "the whole current row";
    EXPECT_EQ(kWindow.AttrAt(1, 4), kNormal);
    // The window is still open because the script ran out and no Esc was given.
    EXPECT_EQ(ui::WindowDepth(), 1);

    // AMORT leaves the interest on top of the stack and the principal one below it, which is why
    // the next check passes 1 as the depth.
    EXPECT_EQ(ValueAt(16, 0), Money(Top("1 12 AMORT")));
    EXPECT_EQ(ValueAt(16, 1), Money(Top("1 12 AMORT", 1)));
    EXPECT_EQ(ValueAt(16, 2), Money(Top("12 BAL")));
}

// Cents of a figure as the table or the totals line shows it.
long long Cents(const std::string& text) {
    // Rounds instead of truncating, since a decimal times 100 can land just below the whole number
    // and lose a cent. Whole cents then allow exact comparison of sums.
    return std::llround(std::stod(text) * 100);
}

// One page of the schedule after `pages` PgDn, from a fresh opening on the registers set.
struct Page {
    std::vector<std::string> Rows;  // the table's rows and the totals line
    // Number of the payment in the first table row; the rows below it count up from here.
    std::int32_t TopPayment = 0;
};
// Does not reset anything itself: the caller must run SetUp and set the registers first, or keys
// and windows of the previous page would still be there.
Page PageAfter(int pages) {
    for (int i = 0; i < pages; ++i) sc::AddKey(sc::kPgDn);
    try {
        // Running out of keys is the expected end here, so the exception is swallowed and the
        // screen is read afterwards.
        finance::ShowAmortizationSchedule();
    } catch (const sc::ScriptExhausted&) {
    }
    Page page;
    // Twelve payments fill rows 3 to 14 and the year's totals stand in row 16.
    for (int row = 3; row <= 16; ++row) page.Rows.push_back(Trimmed(row));
    page.TopPayment = std::stoi(kWindow.Span(3, 1, 9));
    return page;
}

// A PMT solved in the worksheet (-599.5505...) is paid as shown, -599.55: the schedule is the
// one of the typed payment, figure for figure, and its rows add up to the cent.
TEST_F(Schedule, ASolvedPaymentIsPaidAsTheEchoShowsIt) {
    // Empties the payment so that the value used below can only come from the worksheet's solver.
    Calc.FinancialRegisters[state::kPMT] = 0;
    Calc.WorksheetSettings.WorksheetField = 10;  // the PMT label
    // Enter on the label solves for PMT, and Esc leaves the worksheet.
    sc::AddKeys({sc::kEnter, sc::kEsc});
    finance::RunWorksheet();
    const double solved = Calc.FinancialRegisters[state::kPMT];
    ASSERT_NEAR(solved, -599.5505, 0.0001);
    // If the solver happened to give the rounded payment, the comparison with the typed one below
    // would prove nothing.
    ASSERT_NE(solved, -599.55);
    ui::ResetWindows();

    RunUntilKeysRunOut();
    EXPECT_EQ(Trimmed(12), "       10          -495.43          -104.12         98981.80");
    EXPECT_EQ(Trimmed(11), "        9          -495.95          -103.60         99085.92");
    EXPECT_EQ(Trimmed(16), "   Year 1         -5966.60         -1228.00         98772.00");
    EXPECT_EQ(Money(Top("12 BAL")), Money(98772.00));
    EXPECT_EQ(Money(Top("1 12 AMORT", 1)), Money(-1228.00));

    // One entry more than there are payments, so the payment number is the index and balance[0]
    // can hold the starting loan.
    std::vector<long long> balance(361), principal(361), interest(361);
    struct Totals {
        long long Interest = 0, Principal = 0, Balance = 0;
    };
    std::vector<Totals> years(31);
    balance[0] = Cents(Money(Calc.FinancialRegisters[state::kPV]));
    // The first page shows payments 1 to 12, the second 2 to 13, the third 14 to 25, and so on.
    // After 29 PgDn the current payment is 349, and the 30th stops at 360 with 349 to 360 on view.
    // Together the pages show every payment and every year.
    for (int pages = 0; pages <= 30; ++pages) {  // the last ones reach payment 360
        SCOPED_TRACE(pages);
        // Both runs start from the same clean state, so the payment is the only difference between
        // them.
        SetUp();
        Calc.FinancialRegisters[state::kPMT] = -599.55;
        const Page typed = PageAfter(pages);
        SetUp();
        Calc.FinancialRegisters[state::kPMT] = solved;
        const Page page = PageAfter(pages);
        // Compares the printed text, so a difference in a single figure or in the spacing would
        // show.
        EXPECT_EQ(page.Rows, typed.Rows);
        for (int i = 0; i < 12; ++i) {
            std::int32_t j = page.TopPayment + i;
            // The window of the second run is still on the screen, so its cells can be read here.
            // A gap in the numbering stops the test before figures are stored under the wrong
            // payment.
            ASSERT_EQ(std::stoi(kWindow.Span(3 + i, 1, 9)), j);
            interest[j] = Cents(ValueAt(3 + i, 0));
            principal[j] = Cents(ValueAt(3 + i, 1));
            balance[j] = Cents(ValueAt(3 + i, 2));
        }
        // The year on view: its totals, and AMORT and BAL of the same payments.
        int year = std::stoi(kWindow.Span(16, 8, 9));  // "Year N"
        // Year 2, for example, gives "13 24".
        std::string range = std::to_string(12 * year - 11) + " " + std::to_string(12 * year);
        EXPECT_EQ(ValueAt(16, 0), Money(Top(range + " AMORT")));
        EXPECT_EQ(ValueAt(16, 1), Money(Top(range + " AMORT", 1)));
        EXPECT_EQ(ValueAt(16, 2), Money(Top(std::to_string(12 * year) + " BAL")));
        years[static_cast<std::size_t>(year)] = {Cents(ValueAt(16, 0)), Cents(ValueAt(16, 1)),
                                                 Cents(ValueAt(16, 2))};
    }
    // Adds up the printed rows of each year and compares them with the printed totals. Totals
    // computed from unrounded figures could differ from these sums by a cent.
    for (int year = 1; year <= 30; ++year) {
        SCOPED_TRACE(year);
        Totals rows;
        for (std::int32_t j = 12 * year - 11; j <= 12 * year; ++j) {
            rows.Interest += interest[j];
            rows.Principal += principal[j];
        }
        EXPECT_EQ(years[year].Interest, rows.Interest);
        EXPECT_EQ(years[year].Principal, rows.Principal);
        EXPECT_EQ(years[year].Balance, balance[12 * year]);
    }
    for (std::int32_t j = 1; j <= 360; ++j) {
        SCOPED_TRACE(j);
        // Principal is negative, so adding it lowers the debt: 10000000 - 9955 = 9990045 cents
        // after the first payment.
        EXPECT_EQ(balance[j], balance[j - 1] + principal[j]);
        // Holds for payment 360 too: the last payment is not adjusted to bring the balance to
        // zero.
        EXPECT_EQ(interest[j] + principal[j], -59955);
    }
}

TEST_F(Schedule, KeysMoveOverEveryPaymentAndTheYearFollows) {
    struct Case {
        std::vector<platform::RawKey> Keys;
        // Current is the highlighted payment and TopRowPayment the one in the first row. Both are
        // needed, because a key can move the highlight with or without scrolling.
        int Current, TopRowPayment, Beeps;
    };
    // The table scrolls no further than it must: PgDn goes from 1 to 13, and with twelve rows the
    // top becomes 13 - 11 = 2. A move that is already at its end beeps and changes nothing, and so
    // does a key without a meaning here.
    const Case cases[] = {
        {{sc::kDown}, 2, 1, 0},
        {{sc::kUp}, 1, 1, 1},
        {{sc::kHome}, 1, 1, 1},
        {{sc::kPgDn}, 13, 2, 0},
        {{sc::kPgDn, sc::kPgUp}, 1, 1, 0},
        {{sc::kEnd}, 360, 349, 0},
        {{sc::kEnd, sc::kDown}, 360, 349, 1},
        {{sc::kEnd, sc::kPgDn}, 360, 349, 1},
        {{sc::kEnd, sc::kHome}, 1, 1, 0},
        {{{'x', 45}, sc::kRight}, 1, 1, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Current);
        SetUp();
        sc::AddKeys(c.Keys);
        RunUntilKeysRunOut();
        EXPECT_EQ(sc::BeepCount(), c.Beeps);
        EXPECT_EQ(std::stoi(kWindow.Span(3, 1, 9)), c.TopRowPayment);
        // Payment 13 with 2 on top stands in row 3 + 13 - 2 = 14, the last table row.
        int row = 3 + c.Current - c.TopRowPayment;
        EXPECT_EQ(std::stoi(kWindow.Span(row, 1, 9)), c.Current);
        EXPECT_EQ(kWindow.AttrAt(5, row), kHighlight);
        // Subtracting 1 first keeps payment 12 in year 1 and puts 13 in year 2.
        int year = (c.Current - 1) / 12 + 1;
        std::string label = "Year " + std::to_string(year);
        // The label is right-aligned in nine columns, so a two-digit year takes one space less.
        EXPECT_EQ(kWindow.Span(16, 1, 9), std::string(9 - label.size(), ' ') + label);
        std::string range = std::to_string(year * 12 - 11) + " " + std::to_string(year * 12);
        EXPECT_EQ(ValueAt(16, 0), Money(Top(range + " AMORT")));
        EXPECT_EQ(ValueAt(row, 2), Money(Top(std::to_string(c.Current) + " BAL")));
    }
}

TEST_F(Schedule, EverySettingGivesTheYearThatAmortGives) {
    struct Case {
        const char* What;
        std::uint8_t Timing, Compounding;
        std::int16_t CF, PF;
        double PMT;
    };
    // Timing 0 pays at the start of a period and 1 at its end; Compounding 0 is continuous. The
    // payments differ because each setting changes the periodic rate or the timing of the same
    // loan.
    const Case cases[] = {
        {"beginning", 0, 1, 12, 12, -596.57},
        {"continuous", 1, 0, 12, 12, -600.52},
        {"CF 2, PF 12", 1, 1, 2, 12, -594.82},
        {"quarterly", 1, 1, 4, 4, -1798.65},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        SetUp();
        Calc.WorksheetSettings.PaymentTiming = c.Timing;
        Calc.WorksheetSettings.CompoundingMode = c.Compounding;
        Calc.WorksheetSettings.CF = c.CF;
        Calc.WorksheetSettings.PF = c.PF;
        // Keeps the term at 30 years: quarterly payments make N = 120.
        Calc.FinancialRegisters[state::kN] = 30.0 * c.PF;
        Calc.FinancialRegisters[state::kPMT] = c.PMT;
        // PF steps down from payment 1 reach PF + 1, the first payment of year 2. A year is PF
        // payments long, so the quarterly case covers 5 to 8 and would catch a fixed 12.
        for (int i = 0; i < c.PF; ++i) sc::AddKey(sc::kDown);  // into the second year
        RunUntilKeysRunOut();
        std::string range = std::to_string(c.PF + 1) + " " + std::to_string(2 * c.PF);
        EXPECT_EQ(ValueAt(16, 0), Money(Top(range + " AMORT")));
        EXPECT_EQ(ValueAt(16, 1), Money(Top(range + " AMORT", 1)));
        EXPECT_EQ(ValueAt(16, 2), Money(Top(std::to_string(2 * c.PF) + " BAL")));
        if (c.Timing == 0) {
            // Starts over with the plain mortgage and changes only the timing, so the payment is
            // -599.55 again. Paid on day one, before any interest has built up, it goes wholly to
            // principal.
            SetUp();
            Calc.WorksheetSettings.PaymentTiming = 0;
            RunUntilKeysRunOut();
            EXPECT_EQ(ValueAt(3, 0), Money(0.0)) << "the first payment carries no interest";
            EXPECT_EQ(ValueAt(3, 1), Money(-599.55));
        }
    }
}

TEST_F(Schedule, TheLastPaymentLeavesTheResidueThatBalShows) {
    sc::AddKey(sc::kEnd);
    RunUntilKeysRunOut();
    // The exact payment is about 0.0005 higher than the one paid. Over 360 months at 0.5 % that
    // shortfall grows by a factor of about 1004, to roughly half a unit, which fits between the
    // two bounds.
    double residue = Top("360 BAL");
    EXPECT_GT(std::abs(residue), 0.05) << "the payment rounded to the cent leaves a residue";
    EXPECT_LT(std::abs(residue), 1.0);
    // The last payment is in the bottom table row, and the totals line must end on the same
    // balance.
    EXPECT_EQ(ValueAt(14, 2), Money(residue));
    EXPECT_EQ(ValueAt(16, 2), Money(residue));
    EXPECT_EQ(Trimmed(17), " payments 349 to 360 of 360");
}

TEST_F(Schedule, TabShowsOneBarAYearSplitIntoInterestAndPrincipal) {
    sc::AddKey(sc::kTab);
    RunUntilKeysRunOut();
    EXPECT_EQ(Trimmed(1), "     Year ▓ interest   ░ principal");
    EXPECT_EQ(Trimmed(18), "Up Down PgUp PgDn Home End move   Tab table   Esc leave");
    // Year 1: interest 5966.60 of 7194.60 paid is 41.5 of 50 cells.
    std::string year1 = kWindow.Span(3, 11, 61);
    EXPECT_EQ(kWindow.Span(3, 1, 10), "        1 ");
    EXPECT_EQ(CountOf(year1, "▓"), 41);
    EXPECT_EQ(CountOf(year1, "░"), 9);
    // The text is UTF-8 and each block character takes three bytes, so the position found is 41 *
    // 3 = 123, not 41.
    EXPECT_EQ(year1.find("░"), 41u * 3) << "interest first, then principal";
    EXPECT_EQ(kWindow.AttrAt(9, 3), kHighlight) << "the year on view";
    EXPECT_EQ(kWindow.AttrAt(11, 3), kNormal);
    EXPECT_EQ(kWindow.Span(14, 1, 9), "       12");
    // Later years pay less interest: the dark part shrinks year by year.
    for (int row = 4; row <= 14; ++row) {
        EXPECT_LE(CountOf(kWindow.Span(row, 11, 61), "▓"),
                  CountOf(kWindow.Span(row - 1, 11, 61), "▓"))
            << row;
        EXPECT_EQ(CountOf(kWindow.Span(row, 11, 61), "▓") + CountOf(kWindow.Span(row, 11, 61), "░"),
                  50)
            << row;
    }
    EXPECT_EQ(Trimmed(16), "   Year 1         -5966.60         -1228.00         98772.00");
}

TEST_F(Schedule, TheChartScrollsByYearsAndTheTableComesBackOnTheYearReached) {
    // End goes to year 30, and with twelve bars on view the first is 30 - 11 = 19.
    sc::AddKeys({sc::kTab, sc::kEnd});
    RunUntilKeysRunOut();
    EXPECT_EQ(kWindow.Span(3, 1, 9), "       19");
    EXPECT_EQ(kWindow.Span(14, 1, 9), "       30");
    EXPECT_EQ(kWindow.AttrAt(9, 14), kHighlight);
    std::string last = kWindow.Span(14, 11, 61);
    EXPECT_GT(CountOf(last, "░"), 45) << "the last year is nearly all principal";
    EXPECT_EQ(Trimmed(17), " payments 349 to 360 of 360");

    SetUp();
    // From year 1 two steps down and one up end on year 2, whose first payment is 12 * 2 - 11 =
    // 13.
    sc::AddKeys({sc::kTab, sc::kDown, sc::kDown, sc::kUp, sc::kTab});
    RunUntilKeysRunOut();
    EXPECT_EQ(Trimmed(1), "  Payment         Interest        Principal          Balance");
    EXPECT_EQ(kWindow.Span(3, 1, 9), "       13") << "year 2's first payment";
    EXPECT_EQ(kWindow.AttrAt(5, 3), kHighlight);
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(Schedule, ALastYearOfFewerPaymentsHasAShorterBar) {
    // The second year has 6 payments of 12, so its bar is half of the 50 cells, 25.
    Calc.FinancialRegisters = {0, 18, 6, 10000, -579.98, 0};  // a year and a half
    sc::AddKey(sc::kTab);
    RunUntilKeysRunOut();
    std::string second = kWindow.Span(4, 11, 61);
    EXPECT_EQ(CountOf(second, "▓") + CountOf(second, "░"), 25);
    // There is no third year, so the row below must be blank over the full width.
    EXPECT_EQ(kWindow.Span(5, 1, 61), std::string(61, ' '));
}

TEST_F(Schedule, EscClosesTheWindowAndLeavesTheScreenAsItWas) {
    // A full copy of characters and attributes, so a cell not restored on closing would be found.
    platform::ScreenBuffer before = platform::ScreenMemory;
    // Esc is pressed in the chart, which shows that it leaves the screen at once and does not go
    // back to the table first.
    sc::AddKeys({sc::kPgDn, sc::kTab, sc::kEsc});
    finance::ShowAmortizationSchedule();
    EXPECT_TRUE(platform::ScreenMemory == before);
    EXPECT_EQ(ui::WindowDepth(), 0);
    EXPECT_EQ(sc::KeysLeft(), 0u);
}

TEST_F(Schedule, RegistersThatMakeNoScheduleSayWhyInOneLine) {
    struct Case {
        double N, PMT;
        std::int16_t PF;
        const char* Why;
    };
    // N must be whole and from 1 to 9999, which 360.5, 0 and 10000 each miss in a different way. A
    // payment of -0.004 is not zero, but it rounds to 0.00 and counts as none. With PF 0 there is
    // no periodic rate, while -12 still gives a rate but no years.
    const Case cases[] = {
        {360.5, -599.55, 12, "N is not a whole number from 1 to 9999"},
        {0, -599.55, 12, "N is not a whole number from 1 to 9999"},
        {10000, -599.55, 12, "N is not a whole number from 1 to 9999"},
        {360, 0, 12, "PMT is 0: there are no payments"},
        {360, -0.004, 12, "PMT is 0: there are no payments"},  // as shown
        {360, -599.55, 0, "I, CF and PF give no finite periodic rate"},
        {360, -599.55, -12, "PF is below 1: there are no years to show"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Why);
        SetUp();
        Calc.FinancialRegisters[state::kN] = c.N;
        Calc.FinancialRegisters[state::kPMT] = c.PMT;
        Calc.WorksheetSettings.PF = c.PF;
        try {
            finance::ShowAmortizationSchedule();
        } catch (const sc::ScriptExhausted&) {
        }
        // The lead-in is 14 characters and the reason is padded to 47, which fills the 61 interior
        // columns and also checks that the rest of the line is blank.
        EXPECT_EQ(
            testing_support::RowSpan(12, 10, 70),
            (" No schedule: " + std::string(c.Why)).append(47 - std::string(c.Why).size(), ' '));
        // Corners directly above and below row 12 show that the window has shrunk to one line.
        EXPECT_EQ(testing_support::RowSpan(11, 9, 9), "┌");
        EXPECT_EQ(testing_support::RowSpan(13, 9, 9), "└");
        EXPECT_EQ(sc::BeepCount(), 0);
    }
    SetUp();
    Calc.FinancialRegisters[state::kN] = 0;
    sc::AddKey({'q', 16});  // any key closes it
    // Called without a catch: the single key must be enough to make the screen return.
    finance::ShowAmortizationSchedule();
    EXPECT_EQ(ui::WindowDepth(), 0);
}

}  // namespace
