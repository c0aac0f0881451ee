// The first screen, and leaving: the exit question declined and confirmed.
#include <gtest/gtest.h>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using testing_support::Attr;
using testing_support::Row;
using testing_support::RowSpan;
using testing_support::RowTrimmed;

// A text attribute holds the background in its high four bits and the foreground in its low four:
// 0x1E is background 1 (blue) with foreground 14 (yellow).
constexpr std::uint8_t kYellowOnBlue = 0x1E;
constexpr std::uint8_t kWhiteOnBlue = 0x1F;
constexpr std::uint8_t kGreyOnBlack = 0x07;

class StartUp : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(StartUp, ShowsTheBannerTheMainWindowTheEmptyMarkerAndThePrompt) {
    RunUntilKeysRunOut();
    EXPECT_EQ(RowTrimmed(1), "Tavelox Version 1.1");
    std::string keys = RowTrimmed(2);
    EXPECT_NE(keys.find("F1"), std::string::npos) << keys;
    EXPECT_NE(keys.find("F2"), std::string::npos) << keys;
    EXPECT_NE(keys.find("F3"), std::string::npos) << keys;
    EXPECT_NE(keys.find("Esc"), std::string::npos) << keys;
    EXPECT_EQ(Attr(1, 1), kGreyOnBlack);
    EXPECT_EQ(RowTrimmed(3), "");
    EXPECT_EQ(RowTrimmed(4), "");

    // The frame's top and bottom are 71 cells wide, a corner, 69 dashes and a corner, for columns
    // 5 to 75. The spans compared run from 4 to 76, so the blank at each end also proves that
    // nothing is drawn just outside. Each box character takes several bytes in UTF-8, which is why
    // the dashes are appended one by one.
    std::string top = "┌", bottom = "└";
    for (int i = 0; i < 69; ++i) top += "─", bottom += "─";
    EXPECT_EQ(RowSpan(5, 4, 76), " " + top + "┐ ");
    EXPECT_EQ(RowSpan(16, 4, 76), " " + bottom + "┘ ");
    for (int row = 6; row <= 15; ++row) {
        EXPECT_EQ(RowSpan(row, 5, 5), "│") << row;
        EXPECT_EQ(RowSpan(row, 75, 75), "│") << row;
    }
    // Columns 5 and 75 are the border and the three between are interior, so one colour is
    // expected for both. Columns 4 and 76 below must keep the screen's own grey on black.
    for (int column : {5, 6, 40, 74, 75}) {
        EXPECT_EQ(Attr(column, 5), kYellowOnBlue) << column;
        EXPECT_EQ(Attr(column, 15), kYellowOnBlue) << column;
    }
    EXPECT_EQ(Attr(4, 10), kGreyOnBlack);
    EXPECT_EQ(Attr(76, 10), kGreyOnBlack);

    EXPECT_EQ(MainRow(1), "     {Empty}");
    EXPECT_EQ(MainRow(2), "0>");
    for (int row = 3; row <= 10; ++row) EXPECT_EQ(MainRow(row), "") << row;
    for (int row = 17; row <= 25; ++row) EXPECT_EQ(RowTrimmed(row), "") << row;
    // The cursor waits just after the prompt.
    EXPECT_EQ(platform::ScreenCursorColumn(), 8);
    // The top border is on row 5, so the window's second row, where the prompt stands, is screen
    // row 7. "0>" fills columns 6 and 7 and leaves the cursor on 8.
    EXPECT_EQ(platform::ScreenCursorRow(), 7);
    EXPECT_EQ(ui::WindowDepth(), 1);
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(StartUp, StartsFromTheInitialCalculatorState) {
    // These values are put in after ResetAll, so only the run itself can bring them back to 0 and
    // 12. Without them the test would pass on state that was merely never touched.
    state::Calc.ValueStack.Depth = 3;
    state::Calc.DisplayFormat.Width = 30;
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.ValueStack.Depth, 0);
    EXPECT_EQ(state::Calc.DisplayFormat.Width, 12);
    EXPECT_EQ(state::Calc.PreviousLine, "");
}

class ExitQuestion : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

TEST_F(ExitQuestion, AsksOnRow23InWhiteOnBlueWithoutABorder) {
    // No answer is queued after Esc, so the run stops with the question still open and its window
    // on top of the main one, hence a depth of 2.
    sc::AddKey(sc::kEsc);
    RunUntilKeysRunOut();
    EXPECT_EQ(RowTrimmed(23), "     Exit from Tavelox (Y/N)?");
    EXPECT_EQ(Attr(4, 23), kGreyOnBlack);
    for (int column : {5, 40, 75}) EXPECT_EQ(Attr(column, 23), kWhiteOnBlue) << column;
    EXPECT_EQ(Attr(76, 23), kGreyOnBlack);
    for (int row : {22, 24}) {
        EXPECT_EQ(RowTrimmed(row), "") << row;
        EXPECT_EQ(Attr(40, row), kGreyOnBlack) << row;
    }
    EXPECT_EQ(ui::WindowDepth(), 2);
}

TEST_F(ExitQuestion, NoLeavesTheScreenAsItWasAndTheTenValuePromptInPlace) {
    // The keys are queued by a lambda because the same session has to be played again for each
    // screen compared. Ten values make the prompt two digits wide, and row 4 follows the marker,
    // the typed line and its result.
    auto session = [] { Line("1 2 3 4 5 6 7 8 9 10"); };
    ScreenState before = ScreenAfter(session);
    ASSERT_EQ(MainRow(4), "10>");

    for (platform::RawKey answer : {platform::RawKey{'N', 0}, platform::RawKey{'n', 0}}) {
        SCOPED_TRACE(static_cast<char>(answer.Ascii));
        ScreenState after = ScreenAfter([&] {
            session();
            sc::AddKey(sc::kEsc);
            sc::AddKey(answer);
        });
        ExpectSameScreen(before, after);
        EXPECT_EQ(MainRow(4), "10>");
        EXPECT_EQ(state::Calc.ValueStack.Depth, 10);
        EXPECT_EQ(ui::WindowDepth(), 1);
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

TEST_F(ExitQuestion, YesClearsTheScreenAndEndsWithCodeZero) {
    for (platform::RawKey answer : {platform::RawKey{'Y', 0}, platform::RawKey{'y', 0}}) {
        SCOPED_TRACE(static_cast<char>(answer.Ascii));
        // The pass before has ended the program, and SetUp runs only once per test, so each answer
        // needs its own fresh start.
        ResetAll();
        Line("1 2 +");
        sc::AddKey(sc::kEsc);
        sc::AddKey(answer);
        EXPECT_EQ(RunToExit(), 0);
        for (int row = 1; row <= platform::kScreenRows; ++row) {
            EXPECT_EQ(Row(row), std::string(80, ' ')) << row;
        }
        // Leaving must close the main window as well as the question, and give back the full 80 by
        // 25 text window.
        EXPECT_EQ(ui::WindowDepth(), 0);
        platform::TextWindow window = platform::CurrentTextWindow();
        EXPECT_EQ(window.Left, 1);
        EXPECT_EQ(window.Top, 1);
        EXPECT_EQ(window.Right, 80);
        EXPECT_EQ(window.Bottom, 25);
    }
}

TEST_F(ExitQuestion, OtherKeysAreIgnoredSilently) {
    sc::AddKey(sc::kEsc);
    // None of x, 1, the blank or Enter may answer the question. If one of them closed it, the Y at
    // the end would go to the prompt as text and the program would not exit.
    sc::TypeText("x1 ");
    sc::AddKey(sc::kEnter);
    sc::TypeText("Y");
    EXPECT_EQ(RunToExit(), 0);
    EXPECT_EQ(sc::BeepCount(), 0);
}

}  // namespace
