// What the worksheet shows: the first opening, the toggles, CLEAR, solving from a label, and
// register values kept inside the window in every display format.
#include "finance/worksheet.h"
#include "worksheet_fixture.h"

namespace worksheet_test {
namespace {

TEST_F(Worksheet, FirstOpeningShowsClearHighlightedAndTheStartValues) {
    // Esc ends the run but leaves the window standing, so its contents can still be read from the
    // screen afterwards.
    sc::AddKey(sc::kEsc);
    Run();

    EXPECT_EQ(testing_support::RowSpan(6, 8, 38), "┌─────────────────────────────┐");
    EXPECT_EQ(testing_support::RowSpan(23, 8, 38), "└─────────────────────────────┘");
    // Two window rows stand on each source line, 16 in all, each 29 columns wide. The frame is not
    // part of them and is checked through screen coordinates.
    const char* rows[] = {
        "┌───────┐  ┌─┬─┐             ", "│ CLEAR │  │D│E│             ",
        "└───────┘  └─┴─┘             ", "┌─────┐                      ",
        "│ N   │         0.00         ", "├─────┤                      ",
        "│ I   │         0.00         ", "├─────┤                      ",
        "│ PV  │         0.00         ", "├─────┤                      ",
        "│ PMT │         0.00         ", "├─────┤                      ",
        "│ FV  │         0.00         ", "└─────┘                      ",
        "        CF   1  PF   1       ", "                             ",
    };
    for (int row = 1; row <= 16; ++row) {
        EXPECT_EQ(WindowRow(row), rows[row - 1]) << "row " << row;
        EXPECT_EQ(testing_support::RowSpan(kTop + row - 1, 38, 38), "│") << "row " << row;
    }

    EXPECT_TRUE(AllAttr(2, 3, 7, kHighlight)) << "CLEAR highlighted";
    EXPECT_TRUE(AllAttr(2, 1, 2, kNormal));
    EXPECT_TRUE(AllAttr(2, 8, 29, kNormal)) << "the toggles are not highlighted";
    // The highlighted part is the 12 columns of the starting display width, blanks before the
    // number included; the rest of the row stays normal.
    for (int k = 1; k <= 5; ++k) {
        SCOPED_TRACE(k);
        EXPECT_TRUE(AllAttr(RegisterRow(k), 9, 20, kHighlight)) << "the value, 12 wide";
        EXPECT_TRUE(AllAttr(RegisterRow(k), 1, 8, kNormal));
        EXPECT_TRUE(AllAttr(RegisterRow(k), 21, 29, kNormal));
    }
    EXPECT_TRUE(AllAttr(15, 12, 14, kHighlight));
    EXPECT_TRUE(AllAttr(15, 20, 22, kHighlight));
    EXPECT_TRUE(AllAttr(15, 9, 11, kNormal));
    EXPECT_TRUE(AllAttr(15, 15, 19, kNormal));

    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 1);
    EXPECT_EQ(CursorFirstLine(), kHiddenCursor);
    EXPECT_EQ(ui::WindowDepth(), 1) << "the caller closes the window";
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(Worksheet, EnterOnAToggleFlipsItsLetterAndKeepsItHighlighted) {
    struct Toggle {
        std::int16_t State;
        int Column;
        const char* Letters[3];
        // A pointer to the member lets one loop body read whichever setting the toggle under test
        // controls.
        std::uint8_t state::WorksheetSettingsRecord::*Setting;
    };
    for (Toggle t :
         {Toggle{2, 13, {"D", "C", "D"}, &state::WorksheetSettingsRecord::CompoundingMode},
          Toggle{3, 15, {"E", "B", "E"}, &state::WorksheetSettingsRecord::PaymentTiming}}) {
        // Zero, one and two presses show the start, the flip and the return, and Letters is
        // indexed by that count.
        for (int presses = 0; presses <= 2; ++presses) {
            SCOPED_TRACE(std::to_string(t.State) + " after " + std::to_string(presses));
            SetUp();
            Calc.WorksheetSettings.WorksheetField = t.State;
            for (int i = 0; i < presses; ++i) sc::AddKey(sc::kEnter);
            RunUntilKeysRunOut();
            EXPECT_EQ(Span(2, t.Column, t.Column), t.Letters[presses]);
            EXPECT_EQ(AttrAt(t.Column, 2), kHighlight);
            // Both settings start at 1, shown as D and E, so only the single press leaves a 0.
            EXPECT_EQ(Calc.WorksheetSettings.*t.Setting, presses == 1 ? 0 : 1);
            EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, t.State);
            EXPECT_EQ(sc::BeepCount(), 0);
        }
    }
}

TEST_F(Worksheet, TheSecondToggleLeavesTheFirstNormal) {
    Calc.WorksheetSettings.WorksheetField = 2;
    // Enter flips the first toggle to C, Tab moves on, and Enter flips the second to B. Redrawing
    // the letters for the second flip must not bring the highlight back to the first.
    sc::AddKeys({sc::kEnter, sc::kTab, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_EQ(Span(2, 12, 16), "│C│B│");
    EXPECT_EQ(AttrAt(13, 2), kNormal);
    EXPECT_EQ(AttrAt(15, 2), kHighlight);
    EXPECT_EQ(Calc.WorksheetSettings.CompoundingMode, 0);
    EXPECT_EQ(Calc.WorksheetSettings.PaymentTiming, 0);
}

TEST_F(Worksheet, ClearResetsEveryValueAndShowsThemAtOnce) {
    // The five registers and the four settings all start away from their reset values, so one that
    // CLEAR missed would show up.
    Calc.FinancialRegisters = {0, 360, 6, 100000, -599.55, 12.5};
    // A reference, not a copy, so the checks after the run read what CLEAR wrote.
    auto& settings = Calc.WorksheetSettings;
    settings.CF = 12;
    settings.PF = 4;
    settings.CompoundingMode = 0;
    settings.PaymentTiming = 0;
    // No item is chosen beforehand: a fresh state opens on CLEAR, and Enter acts on it.
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();

    for (int k = 1; k <= 5; ++k) {
        EXPECT_EQ(Reg(k), 0.0) << k;
        EXPECT_EQ(Span(RegisterRow(k), 9, 29), "        0.00         ") << k;
        EXPECT_TRUE(AllAttr(RegisterRow(k), 9, 20, kHighlight)) << k;
    }
    EXPECT_EQ(settings.CF, 1);
    EXPECT_EQ(settings.PF, 1);
    EXPECT_EQ(settings.CompoundingMode, 1);
    EXPECT_EQ(settings.PaymentTiming, 1);
    EXPECT_EQ(WindowRow(2), "│ CLEAR │  │D│E│             ");
    EXPECT_EQ(AttrAt(13, 2), kNormal);
    EXPECT_EQ(AttrAt(15, 2), kNormal);
    EXPECT_EQ(WindowRow(15), "        CF   1  PF   1       ");
    EXPECT_TRUE(AllAttr(15, 12, 14, kHighlight));
    EXPECT_TRUE(AllAttr(2, 3, 7, kHighlight)) << "CLEAR stays highlighted";
    EXPECT_EQ(settings.WorksheetField, 1);
}

TEST_F(Worksheet, EnterOnThePmtLabelSolvesTheMortgage) {
    Calc.FinancialRegisters = {0, 360, 6, 100000, 0, 0};
    Calc.WorksheetSettings.CF = 12;
    Calc.WorksheetSettings.PF = 12;
    // Item 10 is the PMT label. Enter on a label solves for its register, here number 4, from the
    // other four.
    Calc.WorksheetSettings.WorksheetField = 10;
    sc::AddKeys({sc::kEnter, sc::kEsc});
    Run();
    EXPECT_EQ(Span(11, 9, 20), "     -599.55");
    // The display rounds to two decimals but the register keeps the full result, hence a tolerance
    // of half a cent.
    EXPECT_NEAR(Reg(4), -599.55, 0.005);
    EXPECT_EQ(Span(5, 9, 20), "      360.00");
    EXPECT_EQ(Span(15, 12, 14), " 12");
    EXPECT_TRUE(AllAttr(11, 3, 5, kHighlight)) << "the label stays highlighted";
    EXPECT_EQ(sc::BeepCount(), 0);
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 10);
}

TEST_F(Worksheet, AFailedSolveBeepsAndShowsTheRegistersUnchanged) {
    Calc.FinancialRegisters = {0, 12, 0, 1000, -50, 0};
    Calc.WorksheetSettings.WorksheetField = 4;
    sc::AddKeys({sc::kEnter, sc::kEsc});
    Run();
    EXPECT_EQ(sc::BeepCount(), 1);
    EXPECT_TRUE(Calc.ErrorFlag);
    EXPECT_EQ(Calc.FinancialRegisters, (std::array<double, 6>{0, 12, 0, 1000, -50, 0}));
    EXPECT_EQ(Span(5, 9, 20), "       12.00");
    EXPECT_EQ(Span(9, 9, 20), "     1000.00");
    // The line below the N row is checked because text written past the value would spoil the
    // drawn frame.
    EXPECT_EQ(WindowRow(6), "├─────┤                      ");
}

// PV and FV of the same sign have no rate; the failure writes nothing over the window.
TEST_F(Worksheet, AnUnsolvableRateLeavesTheWindowIntact) {
    Calc.FinancialRegisters = {0, 10, 0, 1000, 0, 2000};
    Calc.WorksheetSettings.WorksheetField = 6;
    sc::AddKeys({sc::kEnter, sc::kEsc});
    Run();
    EXPECT_EQ(sc::BeepCount(), 1);
    EXPECT_EQ(WindowRow(7), "│ I   │         0.00         ");
    EXPECT_EQ(WindowRow(8), "├─────┤                      ");
}

// Shown holds the full 21 columns with trailing blanks, while Length tells how many of them the
// value itself takes and so how far the highlight reaches.
struct FormatCase {
    const char* Name;
    bool FixedMode;
    std::uint8_t Width, Decimals;
    const char* Shown;  // columns 9..29 of the PV row
    int Length;         // of the value's text, from column 9
};

// Values start at column 9 and may use the 21 columns up to the window's right edge.
TEST_F(Worksheet, RegisterValuesStayInsideTheWindow) {
    // Column 9 to column 29 leaves 21 places, so width 30 is cut to 21, and width 5 is raised to
    // 8. With width 8 and two decimals, 123456.79 needs nine characters and does not fit, so a
    // 10-character scientific form takes its place.
    const FormatCase cases[] = {
        {"scientific", false, 12, 2, " 1.234567890000E+0005", 21},
        {"fixed, width 30", true, 30, 2, "            123456.79", 21},
        {"fixed, width 21", true, 21, 2, "            123456.79", 21},
        {"fixed, width 20", true, 20, 3, "          123456.789 ", 20},
        {"fixed, width 5 acts as 8", true, 5, 0, "  123457             ", 8},
        {"fixed, width 8 falls back to 10 characters", true, 8, 2, " 1.2E+0005           ", 10},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Calc.DisplayFormat = {c.FixedMode, c.Width, c.Decimals};
        Reg(3) = 123456.789;
        sc::AddKey(sc::kEsc);
        Run();
        EXPECT_EQ(Span(9, 9, 29), c.Shown);
        // The value's last column is 8 + Length: 28 for a length of 20, which leaves column 29
        // normal. For a length of 21 the normal range below is empty and passes by itself.
        EXPECT_TRUE(AllAttr(9, 9, 8 + c.Length, kHighlight));
        EXPECT_TRUE(AllAttr(9, 9 + c.Length, 29, kNormal));
        EXPECT_EQ(testing_support::RowSpan(kTop + 8, 38, 38), "│") << "the border is intact";
        // A value running past the right edge could continue on the next row, so the line under PV
        // must be unbroken.
        EXPECT_EQ(WindowRow(10), "├─────┤                      ") << "nothing wrapped";
    }
}

}  // namespace
}  // namespace worksheet_test
