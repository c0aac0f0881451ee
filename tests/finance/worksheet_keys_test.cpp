// How keys move through the worksheet's fifteen items, edit its fields, and leave it.
#include <string>

#include "finance/worksheet.h"
#include "worksheet_fixture.h"

namespace worksheet_test {
namespace {

// Where each item is highlighted (labels, toggles, CLEAR) or its field starts.
struct Place {
    // Columns and rows count from 1 inside the window, and Length is a number of cells.
    int Column, Row, Length;
};
// The index is the item number kept in WorksheetField, so slot 0 is an empty filler. Register k
// has its label at item 2k + 2 and its field at item 2k + 3, both in row 2k + 3: PV, register 3,
// is items 8 and 9 in row 9. The field length of 12 is that of the starting display width.
const Place kPlaces[16] = {{},         {3, 2, 5},   {13, 2, 1},  {15, 2, 1},
                           {3, 5, 1},  {9, 5, 12},  {3, 7, 1},   {9, 7, 12},
                           {3, 9, 2},  {9, 9, 12},  {3, 11, 3},  {9, 11, 12},
                           {3, 13, 2}, {9, 13, 12}, {12, 15, 3}, {20, 15, 3}};

// The odd items from 5 on are the five register fields and PF at 15; CF at 14 is the one even
// field. Items 1 and 3 are odd too but are CLEAR and a toggle, hence the lower bound.
bool IsField(int state) {
    return (state % 2 == 1 && state >= 5) || state == 14;
}

// Each pass starts afresh and presses Tab one time more than the last. The screen is stopped by
// the script running dry, so it is seen while it waits on the item reached.
TEST_F(Worksheet, TabWalksEveryItemInOrderAndBackToClear) {
    for (int tabs = 0; tabs <= 15; ++tabs) {
        SCOPED_TRACE(tabs);
        SetUp();
        for (int i = 0; i < tabs; ++i) sc::AddKey(sc::kTab);
        RunUntilKeysRunOut();
        // Counting starts on item 1 and wraps after 15: no Tab gives 1, 14 Tabs give 15, and 15
        // Tabs give 15 % 15 + 1 = 1.
        int expected = tabs % 15 + 1;
        EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, expected);
        const Place& place = kPlaces[expected];
        // Values are drawn highlighted whether or not they are being edited, so for a field the
        // underline cursor and its row are the evidence, and not the colour.
        if (IsField(expected)) {
            EXPECT_EQ(CursorFirstLine(), kUnderline) << "editing";
            EXPECT_EQ(platform::WhereY(), place.Row);
        } else {
            EXPECT_EQ(CursorFirstLine(), kHiddenCursor);
            EXPECT_TRUE(
                AllAttr(place.Row, place.Column, place.Column + place.Length - 1, kHighlight));
        }
    }
    // SetUp clears the count on each pass, so this sees the last one, which with its 15 Tabs has
    // walked through the whole circle.
    EXPECT_EQ(sc::BeepCount(), 0);
}

// KeyName serves the failure message only, as a raw key would not say which key it was.
struct Move {
    int From;
    platform::RawKey Key;
    const char* KeyName;
    int To;
};

// Up and Down follow the layout and are not inverses everywhere. Both toggles go down to the N
// field, but Up from there returns to the second one; Up from PF goes to FV, as it does from CF,
// while Shift-Tab from PF goes to CF.
const Move kMoves[] = {
    // CLEAR, toggles and labels.
    {1, sc::kTab, "Tab", 2},
    {1, sc::kRight, "Right", 2},
    {1, sc::kShiftTab, "Shift-Tab", 15},
    {1, sc::kLeft, "Left", 15},
    {1, sc::kUp, "Up", 15},
    {1, sc::kDown, "Down", 4},
    {2, sc::kTab, "Tab", 3},
    {2, sc::kRight, "Right", 3},
    {2, sc::kShiftTab, "Shift-Tab", 1},
    {2, sc::kLeft, "Left", 1},
    {2, sc::kUp, "Up", 1},
    {2, sc::kDown, "Down", 5},
    {3, sc::kTab, "Tab", 4},
    {3, sc::kRight, "Right", 4},
    {3, sc::kShiftTab, "Shift-Tab", 2},
    {3, sc::kLeft, "Left", 2},
    {3, sc::kUp, "Up", 2},
    {3, sc::kDown, "Down", 5},
    {4, sc::kTab, "Tab", 5},
    {4, sc::kRight, "Right", 5},
    {4, sc::kShiftTab, "Shift-Tab", 3},
    {4, sc::kLeft, "Left", 3},
    {4, sc::kUp, "Up", 1},
    {4, sc::kDown, "Down", 6},
    {6, sc::kTab, "Tab", 7},
    {6, sc::kRight, "Right", 7},
    {6, sc::kShiftTab, "Shift-Tab", 5},
    {6, sc::kLeft, "Left", 5},
    {6, sc::kUp, "Up", 4},
    {6, sc::kDown, "Down", 8},
    {8, sc::kTab, "Tab", 9},
    {8, sc::kRight, "Right", 9},
    {8, sc::kShiftTab, "Shift-Tab", 7},
    {8, sc::kLeft, "Left", 7},
    {8, sc::kUp, "Up", 6},
    {8, sc::kDown, "Down", 10},
    {10, sc::kTab, "Tab", 11},
    {10, sc::kRight, "Right", 11},
    {10, sc::kShiftTab, "Shift-Tab", 9},
    {10, sc::kLeft, "Left", 9},
    {10, sc::kUp, "Up", 8},
    {10, sc::kDown, "Down", 12},
    {12, sc::kTab, "Tab", 13},
    {12, sc::kRight, "Right", 13},
    {12, sc::kShiftTab, "Shift-Tab", 11},
    {12, sc::kLeft, "Left", 11},
    {12, sc::kUp, "Up", 10},
    {12, sc::kDown, "Down", 14},
    // Register fields: function keys other than F3 go where Shift-Tab goes.
    {5, sc::kUp, "Up", 3},
    {5, sc::kDown, "Down", 7},
    {5, sc::kTab, "Tab", 6},
    {5, sc::kShiftTab, "Shift-Tab", 4},
    {5, sc::FunctionKey(1), "F1", 4},
    {7, sc::kUp, "Up", 5},
    {7, sc::kDown, "Down", 9},
    {7, sc::kTab, "Tab", 8},
    {7, sc::kShiftTab, "Shift-Tab", 6},
    {7, sc::FunctionKey(10), "F10", 6},
    {9, sc::kUp, "Up", 7},
    {9, sc::kDown, "Down", 11},
    {9, sc::kTab, "Tab", 10},
    {9, sc::kShiftTab, "Shift-Tab", 8},
    {9, sc::FunctionKey(2), "F2", 8},
    {11, sc::kUp, "Up", 9},
    {11, sc::kDown, "Down", 13},
    {11, sc::kTab, "Tab", 12},
    {11, sc::kShiftTab, "Shift-Tab", 10},
    {11, sc::FunctionKey(4), "F4", 10},
    {13, sc::kUp, "Up", 11},
    {13, sc::kDown, "Down", 14},
    {13, sc::kTab, "Tab", 14},
    {13, sc::kShiftTab, "Shift-Tab", 12},
    {13, sc::FunctionKey(5), "F5", 12},
    // CF and PF: every function key, F3 included, moves on like Tab.
    {14, sc::kUp, "Up", 13},
    {14, sc::kShiftTab, "Shift-Tab", 13},
    {14, sc::kDown, "Down", 15},
    {14, sc::kTab, "Tab", 15},
    {14, sc::FunctionKey(3), "F3", 15},
    {14, sc::FunctionKey(1), "F1", 15},
    {15, sc::kUp, "Up", 13},
    {15, sc::kShiftTab, "Shift-Tab", 14},
    {15, sc::kDown, "Down", 1},
    {15, sc::kTab, "Tab", 1},
    {15, sc::FunctionKey(3), "F3", 1},
    {15, sc::FunctionKey(9), "F9", 1},
};

// A single key is pressed from a preset item on a fresh machine, so a wrong row in the table
// cannot disturb the rows after it.
TEST_F(Worksheet, EveryKeyOfEveryItemLeadsWhereItShould) {
    for (const Move& move : kMoves) {
        SCOPED_TRACE(std::to_string(move.From) + " " + move.KeyName);
        SetUp();
        // The screen opens on the item stored here, which spares the test from walking to it. It
        // must follow SetUp, which resets Calc.
        Calc.WorksheetSettings.WorksheetField = static_cast<std::int16_t>(move.From);
        sc::AddKey(move.Key);
        RunUntilKeysRunOut();
        EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, move.To);
        const Place& from = kPlaces[move.From];
        // Fields are left out because their values stay highlighted after the cursor has moved on.
        if (!IsField(move.From)) {
            EXPECT_TRUE(AllAttr(from.Row, from.Column, from.Column + from.Length - 1, kNormal))
                << "the item left is shown normal again";
        }
        EXPECT_EQ(sc::BeepCount(), 0);
        // F3 on CF or PF is among the moves, and it must only move: the copy of a register number
        // to the stack belongs to the register fields.
        EXPECT_FALSE(Calc.WorksheetSettings.PendingCopy);
        EXPECT_EQ(Calc.ValueStack.Depth, 0);
    }
}

TEST_F(Worksheet, OtherKeysOnAnItemBeepAndLeaveItHighlighted) {
    // The keypad's 8 carries the Up arrow's scan code with its character; it is not Up.
    const platform::RawKey refused[] = {
        {'x', 45}, {'8', platform::kScanUp}, sc::FunctionKey(1), sc::FunctionKey(3), sc::kPgUp,
        sc::kHome, sc::kBackspace,           sc::kCtrlC};
    // One item of each kind stands for the rest: CLEAR, a toggle and the PMT label.
    for (int state : {1, 3, 10}) {
        SCOPED_TRACE(state);
        SetUp();
        Calc.WorksheetSettings.WorksheetField = static_cast<std::int16_t>(state);
        for (platform::RawKey key : refused) sc::AddKey(key);
        RunUntilKeysRunOut();
        // Eight keys must give exactly eight beeps, so none is swallowed in silence and none beeps
        // twice.
        EXPECT_EQ(sc::BeepCount(), static_cast<int>(std::size(refused)));
        EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, state);
        const Place& place = kPlaces[state];
        EXPECT_TRUE(AllAttr(place.Row, place.Column, place.Column + place.Length - 1, kHighlight));
        // A refused key on the PMT label must not start a solve or alter a register.
        EXPECT_EQ(Calc.FinancialRegisters, (std::array<double, 6>{}));
    }
}

// The two visits share one Calc with no reset between them, since the remembered item is what
// carries over.
TEST_F(Worksheet, EscOnAnItemLeavesAndTheNextVisitOpensOnIt) {
    Calc.WorksheetSettings.WorksheetField = 6;
    sc::AddKey(sc::kEsc);
    Run();
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 6);
    // The worksheet leaves its window open for the caller to close. Without this the second visit
    // would open its window on top of the first.
    ui::CloseWindow();

    sc::AddKey(sc::kEsc);
    Run();
    EXPECT_TRUE(AllAttr(7, 3, 3, kHighlight)) << "the I label";
    EXPECT_TRUE(AllAttr(2, 3, 7, kNormal)) << "CLEAR";
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 6);
}

TEST_F(Worksheet, AWorksheetFieldOutOfRangeOpensOnClear) {
    // 0 and 16 are the nearest values outside the valid 1..15, and -3 covers a negative one.
    for (int field : {0, 16, -3}) {
        SCOPED_TRACE(field);
        SetUp();
        Calc.WorksheetSettings.WorksheetField = static_cast<std::int16_t>(field);
        RunUntilKeysRunOut();
        EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 1);
        EXPECT_TRUE(AllAttr(2, 3, 7, kHighlight));
    }
}

// Enter stores the value and opens the same field again, so the run can end only by the script
// running out.
TEST_F(Worksheet, EnterInARegisterFieldKeepsTheValueAndStays) {
    Calc.WorksheetSettings.WorksheetField = 5;
    ClearField();
    sc::TypeText("42");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    EXPECT_EQ(Reg(1), 42.0);
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 5);
    // The value is set right-aligned in the 12 columns 9..20, and the nine columns up to the
    // window's edge stay blank.
    EXPECT_EQ(Span(5, 9, 29), "       42.00         ");
    EXPECT_TRUE(AllAttr(5, 9, 20, kHighlight));
    EXPECT_EQ(CursorFirstLine(), kUnderline) << "editing it again";
    // Column 20 is the last of the field, 9 + 12 - 1: the cursor begins on the final character of
    // the new text.
    EXPECT_EQ(platform::WhereX(), 20);
}

// Esc means two things on this screen: on a label, toggle or CLEAR it leaves, but in a field it
// only discards the typing. Waiting for more keys afterwards proves that the screen was not left.
TEST_F(Worksheet, EscInARegisterFieldRestoresItAndGoesOnEditing) {
    Reg(3) = 250;
    Calc.WorksheetSettings.WorksheetField = 9;
    ClearField();
    sc::TypeText("777");
    sc::AddKey(sc::kEsc);
    RunUntilKeysRunOut();
    EXPECT_EQ(Reg(3), 250.0);
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 9);
    EXPECT_EQ(Span(9, 9, 29), "      250.00         ");
    EXPECT_EQ(CursorFirstLine(), kUnderline);
    EXPECT_EQ(sc::BeepCount(), 0);
}

// A text that is no number makes the field reopen; Esc then still leaves the register alone.
TEST_F(Worksheet, EscAfterAnInvalidTextKeepsTheRegister) {
    for (platform::RawKey discard : {sc::kEsc, sc::kCtrlC}) {
        SetUp();
        Reg(3) = 250;
        Calc.WorksheetSettings.WorksheetField = 9;
        ClearField();
        sc::TypeText("1..2");
        // Enter is refused because the text has two points, the discard key brings back 250.00,
        // and Tab then accepts that text and moves to item 10. If the bad text survived the
        // discard, Tab could not leave the field.
        sc::AddKeys({sc::kEnter, discard, sc::kTab});
        RunUntilKeysRunOut();
        EXPECT_EQ(Reg(3), 250.0);
        EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 10);
        EXPECT_EQ(Span(9, 9, 20), "      250.00");
    }
}

// F3 is the one key here that stores a field and leaves the screen at once, so the test uses Run,
// which also checks that the script was used up.
TEST_F(Worksheet, F3InARegisterFieldStoresItsValuePushesTheRegisterAndLeaves) {
    Calc.WorksheetSettings.WorksheetField = 9;
    ClearField();
    sc::TypeText("1500");
    sc::AddKey(sc::FunctionKey(3));
    Run();
    EXPECT_EQ(Reg(3), 1500.0);
    EXPECT_TRUE(Calc.WorksheetSettings.PendingCopy);
    ASSERT_EQ(Calc.ValueStack.Depth, 1);
    // What is pushed is the number of the register, 3 for PV, and not the 1500 stored in it. The
    // first value pushed lies in slot 1.
    EXPECT_EQ(Calc.ValueStack.Slots[1], 3.0);
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 9);
    EXPECT_EQ(ui::LastFieldResult, ui::FieldResult::kF3);
    EXPECT_EQ(CursorFirstLine(), kUnderline) << "the cursor stays visible";
    EXPECT_EQ(ui::WindowDepth(), 1);
}

// A lone minus sign is no number, so nothing may be stored or pushed and the screen must stay. Had
// it left, the run would report a failure.
TEST_F(Worksheet, F3WithAnInvalidTextReopensTheEdit) {
    Calc.WorksheetSettings.WorksheetField = 13;
    ClearField();
    sc::TypeText("-");
    sc::AddKey(sc::FunctionKey(3));
    RunUntilKeysRunOut();
    EXPECT_FALSE(Calc.WorksheetSettings.PendingCopy);
    EXPECT_EQ(Calc.ValueStack.Depth, 0);
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 13);
}

// Tab carries the edit from CF to PF, so one run covers both fields. The minus sign is accepted,
// as the fields check for a whole number and not for a sensible frequency.
TEST_F(Worksheet, FrequencyFieldsTakeAnyWholeNumberOfThreeCharacters) {
    Calc.WorksheetSettings.WorksheetField = 14;
    ClearField(3);
    sc::TypeText("12");
    sc::AddKey(sc::kTab);
    ClearField(3);
    sc::TypeText("-4");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.WorksheetSettings.CF, 12);
    EXPECT_EQ(Calc.WorksheetSettings.PF, -4);
    EXPECT_EQ(WindowRow(15), "        CF  12  PF  -4       ");
    EXPECT_TRUE(AllAttr(15, 12, 14, kHighlight));
    EXPECT_EQ(Calc.WorksheetSettings.WorksheetField, 15);
}

TEST_F(Worksheet, EscInAFrequencyFieldRestoresIt) {
    Calc.WorksheetSettings.PF = 12;
    Calc.WorksheetSettings.WorksheetField = 15;
    ClearField(3);
    sc::TypeText("..");
    sc::AddKey(sc::kEsc);  // "." cannot be typed here, so the field holds nothing typed
    RunUntilKeysRunOut();
    EXPECT_EQ(Calc.WorksheetSettings.PF, 12);
    EXPECT_EQ(Span(15, 20, 22), " 12");
    // The two refused points account for both beeps, so Esc itself is silent.
    EXPECT_EQ(sc::BeepCount(), 2);
}

// The field's length is the display width kept within 8..20.
TEST_F(Worksheet, ARegisterFieldTakesTheDisplayWidthWithin8To20Characters) {
    struct Case {
        std::uint8_t Width;
        int Length;
    };
    // The cases lie on and beyond both limits: widths 0 and 5 are raised to 8, while 255 is cut to
    // 20.
    for (Case c : {Case{0, 8}, Case{5, 8}, Case{8, 8}, Case{15, 15}, Case{20, 20}, Case{255, 20}}) {
        SCOPED_TRACE(c.Width);
        SetUp();
        Calc.DisplayFormat.Width = c.Width;
        Calc.DisplayFormat.Decimals = 0;
        Calc.WorksheetSettings.WorksheetField = 5;
        ClearField(c.Length);
        // One character more than fits is typed, and the extra one must be refused. For width 5
        // nine digits are typed, eight remain, and the register becomes 11111111.
        sc::TypeText(std::string(static_cast<std::size_t>(c.Length) + 1, '1'));
        sc::AddKey(sc::kTab);
        RunUntilKeysRunOut();
        EXPECT_EQ(sc::BeepCount(), 1) << "one character too many";
        // Twenty digits are more than a double holds exactly, so the expected value is made from
        // the same text and rounds in the same way.
        EXPECT_EQ(Reg(1), std::stod(std::string(static_cast<std::size_t>(c.Length), '1')));
        // Column 38 is the window's right border. Even the longest field, from screen column 17,
        // ends at column 36 and must leave it alone.
        EXPECT_EQ(testing_support::RowSpan(kTop + 4, 38, 38), "│");
    }
}

// In scientific mode the values are shown scientific, and an edited field in the fixed form;
// neither leaves a trace of the other behind.
TEST_F(Worksheet, EditingInScientificModeLeavesNoTailOfTheLongerForm) {
    // The scientific form fills all 21 columns to the window's edge but the edit field only 12, so
    // columns 21..29 have to be blanked when editing starts.
    Calc.DisplayFormat.FixedMode = false;
    Reg(3) = 123456.789;
    Reg(4) = -2.5;
    Calc.WorksheetSettings.WorksheetField = 9;
    RunUntilKeysRunOut();
    EXPECT_EQ(Span(9, 9, 29), "   123456.79         ") << "the field's starting text";
    EXPECT_TRUE(AllAttr(9, 21, 29, kNormal));
    EXPECT_EQ(Span(11, 9, 29), "-2.500000000000E+0000");

    SetUp();
    Calc.DisplayFormat.FixedMode = false;
    Reg(3) = 123456.789;
    Calc.WorksheetSettings.WorksheetField = 9;
    // Tab leaves the field for the PMT label, where Esc leaves the screen; in the field itself Esc
    // would only have gone on editing.
    sc::AddKeys({sc::kTab, sc::kEsc});
    Run();
    EXPECT_EQ(Span(9, 9, 29), "   123456.79         ") << "left in the fixed form";
    EXPECT_TRUE(AllAttr(9, 9, 20, kHighlight));
    EXPECT_TRUE(AllAttr(9, 21, 29, kNormal));
    // The text on show is rounded to 123456.79, so reading it back on Tab would lose the last
    // digit of the register.
    EXPECT_EQ(Reg(3), 123456.789) << "passing through the field keeps the exact value";
}

TEST_F(Worksheet, TheCursorIsHiddenExceptWhileAFieldIsEdited) {
    Calc.WorksheetSettings.WorksheetField = 4;
    sc::AddKeys({sc::kTab, sc::kTab, sc::kEsc});
    Run();
    const auto& history = sc::CursorHistory();
    // This has to be an assertion that stops the test, because front and back of an empty history
    // are undefined.
    ASSERT_GE(history.size(), 3u);
    EXPECT_EQ(history.front().First, kHiddenCursor) << "hidden on opening";
    EXPECT_EQ(history.back().First, kHiddenCursor) << "hidden again after the edit";
    bool shown = false;
    for (const auto& shape : history) shown = shown || shape.First == kUnderline;
    EXPECT_TRUE(shown) << "shown for the N field";
}

}  // namespace
}  // namespace worksheet_test
