// The prompt and its keys: lines and their echoes, scrolling, recall, the whole-line
// commands, refused keys and the keys that end an edit.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app_harness.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using testing_support::RowSpan;

// Keys are queued first with Line or sc::AddKey and are consumed when RunUntilKeysRunOut runs the
// program, so expectations on the screen or on state::Calc come after that call.
class MainLoop : public ::testing::Test {
protected:
    // A fresh start before each test; tests that loop over cases repeat this reset themselves so
    // that no case sees the stack or screen of the one before.
    void SetUp() override { ResetAll(); }
};

// The number before `>` is the stack depth at the time of the prompt. 1 2 + leaves 3, so the next
// prompt is `1>`; 4 * turns that 3 into 12 at the same depth; 5 is pushed on top and gives `2>`.
TEST_F(MainLoop, EchoesEachLineBelowItAndPromptsWithTheDepth) {
    Line("1 2 +");
    Line("4 *");
    Line("5");
    RunUntilKeysRunOut();
    ExpectMainRows(1, {"     {Empty}", "0>1 2 +", "        3.00", "1>4 *", "       12.00", "1>5",
                       "        5.00", "2>"});
    EXPECT_EQ(state::Calc.PreviousLine, "5");
}

TEST_F(MainLoop, OutputScrollsInsideTheMainWindowOnly) {
    for (const char* line : {"1", "2", "3", "4", "5"}) Line(line);
    RunUntilKeysRunOut();
    // Two rows a line after the marker: the fifth echo and its prompt push two rows out.
    EXPECT_EQ(MainRow(1), "        1.00");
    // Twelve rows are written in all: the marker, five pairs of prompt and echo, and the last
    // prompt. The window holds ten, so what was row 4 now stands on row 2.
    EXPECT_EQ(MainRow(2), "1>2");
    ExpectMainRows(8, {"4>5", "        5.00", "5>"});
    // The title, the frame on screen rows 5 and 16 and the blank rows just outside it must survive
    // the scroll, which would move them if it reached beyond the window's interior.
    EXPECT_EQ(testing_support::RowTrimmed(1), "Tavelox Version 1.1");
    EXPECT_EQ(RowSpan(5, 5, 5), "┌");
    EXPECT_EQ(RowSpan(16, 5, 5), "└");
    EXPECT_EQ(testing_support::RowTrimmed(4), "");
    EXPECT_EQ(testing_support::RowTrimmed(17), "");
}

// Words before the unknown one have taken effect and those after it are not run: 1 and 2 stay on
// the stack, 3 + is skipped, and the next line's + finds 1 and 2 and gives 3.
TEST_F(MainLoop, FailedLinesAreReportedAndTheLoopGoesOn) {
    Line("1 2 foo 3 +");
    Line("+");
    RunUntilKeysRunOut();
    // The message repeats the line in upper case, without outer blanks, and an underscore directly
    // after the word marks where it stopped.
    ExpectMainRows(3, {"Unknown RPN word: 1 2 FOO_ 3 +", "2>+", "        3.00", "1>"});
    // The unknown word beeps; the good line after it does not.
    EXPECT_EQ(sc::BeepCount(), 1);
}

// What comes back is the stored form of the line, not the keys typed: the leading blanks are gone
// and the letters are upper case.
TEST_F(MainLoop, UpRecallsTheLineAsItWasEvaluated) {
    Line("  2 dup");
    sc::AddKey(sc::kUp);
    RunUntilKeysRunOut();
    EXPECT_EQ(state::Calc.PreviousLine, "2 DUP");
    EXPECT_EQ(MainRow(4), "2>2 DUP");
    // The prompt `2>` and the five characters of `2 DUP` fill columns 1 to 7 of the window.
    EXPECT_EQ(platform::WhereX(), 8) << "the cursor stands after the recalled line";
}

// HEX run as a whole line does not become the previous line, so Up still finds 255. Entering it
// again pushes a second 255, hence the depth of 2.
TEST_F(MainLoop, UpAfterHexRecallsTheLineBeforeIt) {
    Line("255");
    Line("hex");
    sc::AddKey(sc::kUp);
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    ExpectMainRows(5, {"          FF", "1>255", "      255.00"});
    EXPECT_EQ(state::Calc.ValueStack.Depth, 2);
}

// With no previous line Up still opens an edit, on empty text, and the 5 typed next goes into that
// same edit at the first prompt.
TEST_F(MainLoop, UpRightAfterStartUpStartsAnEmptyEdit) {
    sc::AddKey(sc::kUp);
    Line("5");
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(2), "0>5");
    EXPECT_EQ(MainRow(3), "        5.00");
}

// An empty line leaves the stack alone but does become the previous line, unlike the whole-line
// command HEX, which leaves the previous line as it was.
TEST_F(MainLoop, EnterAtAnEmptyPromptEchoesAgainAndForgetsThePreviousLine) {
    Line("7");
    sc::AddKey(sc::kEnter);
    sc::AddKey(sc::kUp);
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    // Enter echoes 7 again; Up then recalls the empty line, and its Enter echoes once more.
    ExpectMainRows(3, {"        7.00", "1>", "        7.00", "1>", "        7.00", "1>"});
    EXPECT_EQ(state::Calc.PreviousLine, "");
    EXPECT_EQ(state::Calc.ValueStack.Depth, 1);
}

// Each case runs with 255 as the single value on the stack; Output is the row written below the
// typed line.
struct WholeLineCase {
    const char* Line;
    const char* Output;
    bool KeepsPreviousLine;  // the loop ran it itself, not the interpreter
};

// The match ignores case but not blanks: a blank before or after the word, or a second word, sends
// the line to the interpreter, which does not know these names and reports them.
TEST_F(MainLoop, WholeLineCommandsInAnyCaseAndOnlyAsTheWholeLine) {
    const WholeLineCase cases[] = {
        {"hex", "          FF", true},
        {"HEX", "          FF", true},
        {"HeX", "          FF", true},
        {"bin", "    11111111", true},
        {"Bin", "    11111111", true},
        {"oct", "         377", true},
        {"OCT", "         377", true},
        {"oct 1", "Unknown RPN word: OCT_ 1", false},
        {"dow", "Thursday", true},
        {" hex", "Unknown RPN word: HEX_", false},
        {"hex ", "Unknown RPN word: HEX_", false},
        {"HEX 1", "Unknown RPN word: HEX_ 1", false},
        {"dow2", "Unknown RPN word: DOW2_", false},
        {"cls cls", "Unknown RPN word: CLS_ CLS", false},
    };
    for (const WholeLineCase& c : cases) {
        SCOPED_TRACE(c.Line);
        ResetAll();
        Line("255");
        Line(c.Line);
        RunUntilKeysRunOut();
        // Rows 1 to 4 hold the marker, the 255 line, its echo and the prompt with the command, so
        // the command's output is on row 5. For DOW, 255 leaves 3 when divided by 7, and day 0 is
        // a Monday, which makes it Thursday.
        EXPECT_EQ(MainRow(5), c.Output);
        EXPECT_EQ(MainRow(6), "1>");
        EXPECT_EQ(state::Calc.ValueStack.Depth, 1);
        // Slots counts from 1, so slot 1 is the oldest value and, at depth 1, also the top. The
        // commands show it in another base without altering it.
        EXPECT_EQ(state::Calc.ValueStack.Slots[1], 255.0);
        // Checked just for the commands the loop runs itself; the other cases do not pin down what
        // the previous line becomes.
        if (c.KeepsPreviousLine) {
            EXPECT_EQ(state::Calc.PreviousLine, "255");
        }
    }
}

// Each refusal takes one row and is followed by a new prompt, which puts the two messages on rows
// 3 and 5.
TEST_F(MainLoop, HexAndBinOnAnEmptyStack) {
    Line("hex");
    Line("bin");
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(3), "Stack is empty");
    EXPECT_EQ(MainRow(5), "Stack is empty");
    EXPECT_EQ(MainRow(6), "0>");
}

// A null Day stands for a value too large to have an agreed weekday.
struct DayCase {
    const char* Top;
    const char* Day;
};

// The expected days fit this rule: add 1, drop the fraction toward zero, and take the remainder by
// 7 counted from Sunday, adding 7 when it is negative. So 2.9 gives 3, Wednesday; -0.5 gives 0,
// Sunday; -2.5 gives -1, then 6, Saturday. Dropping the fraction before adding 1 would make -0.5 a
// Monday.
TEST_F(MainLoop, DowNamesTheWeekdayOfTheDayOnTopAndKeepsTheStack) {
    const DayCase cases[] = {
        {"0", "Monday"},    {"5", "Saturday"},   {"2.9", "Wednesday"},    {"0.5", "Monday"},
        {"6", "Sunday"},    {"7", "Monday"},     {"2451545", "Saturday"},  // 2000-01-01
        {"-1", "Sunday"},   {"-2", "Saturday"},  {"-6", "Tuesday"},       {"-7", "Monday"},
        {"-8", "Sunday"},   {"-9", "Saturday"},  {"-0.5", "Sunday"},      {"-2.5", "Saturday"},
        {"1E300", nullptr}, {"-1E300", nullptr},
    };
    const std::vector<std::string> days = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                           "Thursday", "Friday", "Saturday"};
    for (const DayCase& c : cases) {
        SCOPED_TRACE(c.Top);
        ResetAll();
        Line(c.Top);
        Line("DOW");
        RunUntilKeysRunOut();
        if (c.Day != nullptr) {
            EXPECT_EQ(MainRow(5), c.Day);
        } else {
            // For the huge values it is enough that some real weekday name is shown, with the
            // stack and the prompt intact.
            EXPECT_NE(std::find(days.begin(), days.end(), MainRow(5)), days.end()) << MainRow(5);
        }
        EXPECT_EQ(MainRow(6), "1>");
        EXPECT_EQ(state::Calc.ValueStack.Depth, 1);
    }
}

TEST_F(MainLoop, DowOnAnEmptyStack) {
    Line("dow");
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(3), "Stack is empty");
    EXPECT_EQ(MainRow(4), "0>");
    // An empty stack is answered with text alone, whereas an unknown word in a line also beeps.
    EXPECT_EQ(sc::BeepCount(), 0);
}

// COPY shows the top value as the echo does and sends it, without the echo's blanks, to the
// terminal's clipboard; on an empty stack it says so and copies nothing.
TEST_F(MainLoop, CopyEchoesTheTopAndPutsItOnTheClipboard) {
    Line("2 3 /");
    Line("copy");
    Line("clst");
    Line("COPY");
    RunUntilKeysRunOut();
    // The first three rows are the marker, the line `2 3 /` and its echo, so the first COPY is on
    // row 4.
    ExpectMainRows(
        4, {"1>copy", "        0.67", "1>clst", "     {Empty}", "0>COPY", "Stack is empty", "0>"});
    // The bytes are the terminal's OSC 52 clipboard sequence with the text in Base64. There is one
    // sequence for two COPY lines, because the second finds the stack empty and sends nothing.
    EXPECT_EQ(sc::TerminalBytes(), "\x1b]52;c;MC42Nw==\a");  // "0.67"
    EXPECT_EQ(state::Calc.PreviousLine, "CLST") << "COPY is no line of the interpreter";
}

// The echo of the top value moves up to row 1 and the prompt to row 2, with all three values still
// on the stack.
TEST_F(MainLoop, ClsClearsTheMainWindowAndShowsTheTopValue) {
    Line("1 2");
    Line("3");
    Line("cls");
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(1), "        3.00");
    EXPECT_EQ(MainRow(2), "3>");
    for (int row = 3; row <= 10; ++row) EXPECT_EQ(MainRow(row), "") << row;
    // CLS empties the previous line, where HEX, BIN, OCT and DOW keep it.
    EXPECT_EQ(state::Calc.PreviousLine, "");
    EXPECT_EQ(testing_support::RowTrimmed(1), "Tavelox Version 1.1");
    EXPECT_EQ(RowSpan(5, 5, 5), "┌");
}

TEST_F(MainLoop, ClsOnAnEmptyStackShowsTheMarker) {
    Line("CLS");
    RunUntilKeysRunOut();
    ExpectMainRows(1, {"     {Empty}", "0>", ""});
}

// These keys are refused at the prompt, before an edit has begun. Some of them, such as Tab, Down
// and Ctrl-C, are accepted once a line is being typed, where they end the edit.
TEST_F(MainLoop, RefusedKeysBeepOnceAndChangeNothing) {
    const platform::RawKey refused[] = {
        {'=', 13},      {',', 51},  {'(', 10},           {')', 11},           {'#', 4},  {'$', 5},
        {'&', 8},       {'<', 51},  {'>', 52},           {'?', 53},           {'_', 12}, sc::kTab,
        sc::kBackspace, sc::kCtrlC, sc::FunctionKey(10), sc::kDown,           sc::kLeft, sc::kRight,
        sc::kHome,      sc::kDel,   sc::kShiftTab,       {0, 30} /* Alt-A */, {0xE3, 0},
    };
    // Ten values fill the stack, so a key that wrongly started or ran a line would show in the
    // depth, the previous line or the `10>` prompt.
    auto session = [] { Line("1 2 3 4 5 6 7 8 9 10"); };
    ScreenState before = ScreenAfter(session);
    for (platform::RawKey key : refused) {
        SCOPED_TRACE(testing::Message() << "key " << int(key.Ascii) << "/" << int(key.Scan));
        ScreenState after = ScreenAfter([&] {
            session();
            sc::AddKey(key);
        });
        ExpectSameScreen(before, after);
        // The count and the depth hold in every pass because ScreenAfter begins each session from
        // a fresh state.
        EXPECT_EQ(sc::BeepCount(), 1);
        EXPECT_EQ(MainRow(4), "10>");
        EXPECT_EQ(state::Calc.ValueStack.Depth, 10);
        EXPECT_EQ(state::Calc.PreviousLine, "1 2 3 4 5 6 7 8 9 10");
    }
}

TEST_F(MainLoop, EveryCommandCharacterStartsALine) {
    const std::string starters =
        " !%*+-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^abcdefghijklmnopqrstuvwxyz";
    // Guards the list itself: 8 signs from the blank to the slash, 10 digits, @, 26 capitals, 4
    // more signs and 26 small letters make 75.
    ASSERT_EQ(starters.size(), 75u);
    for (char c : starters) {
        SCOPED_TRACE(c);
        ResetAll();
        // No Enter follows, so the run stops inside the edit with the one character on the prompt
        // row.
        sc::TypeText(std::string(1, c));
        RunUntilKeysRunOut();
        // Read as a fixed span of three columns, so that the blank as a starter is compared too
        // and not lost as a trailing blank.
        EXPECT_EQ(RowSpan(7, 6, 8), std::string("0>") + c);
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

// The character has to be looked at before the scan code; going by the scan code alone would take
// this key for Up and recall a line.
TEST_F(MainLoop, TheKeypadEightStartsALineLikeTheMainKeyboardEight) {
    sc::AddKey(
        platform::RawKey{'8', 72});  // Num Lock on: the character with the Up key's scan code
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(2), "0>8");
    EXPECT_EQ(MainRow(3), "        8.00");
}

// Echo is the top value after the line has run, and it shows which text was evaluated.
struct EndingCase {
    const char* Name;
    platform::RawKey Key;
    const char* Echo;
};

// Esc and Ctrl-C put back the text the edit began with. The first key, 1, opened the edit, so the
// line that runs is `1` and the echo is 1.00; the other keys run `1 2 +` as typed and echo 3.00.
TEST_F(MainLoop, WhateverKeyEndsTheEditTheLineIsProcessed) {
    const EndingCase cases[] = {
        {"Esc", sc::kEsc, "        1.00"},
        {"Ctrl-C", sc::kCtrlC, "        1.00"},
        {"Enter", sc::kEnter, "        3.00"},
        {"Tab", sc::kTab, "        3.00"},
        {"Shift-Tab", sc::kShiftTab, "        3.00"},
        {"Up", sc::kUp, "        3.00"},
        {"Down", sc::kDown, "        3.00"},
        {"F1", sc::FunctionKey(1), "        3.00"},
        {"F2", sc::FunctionKey(2), "        3.00"},
        {"F3", sc::FunctionKey(3), "        3.00"},
        {"F10", sc::FunctionKey(10), "        3.00"},
    };
    for (const EndingCase& c : cases) {
        SCOPED_TRACE(c.Name);
        ResetAll();
        sc::TypeText("1 2 +");
        sc::AddKey(c.Key);
        RunUntilKeysRunOut();
        // The typed text stays on the screen even when Esc or Ctrl-C has dropped it from the line
        // that runs.
        EXPECT_EQ(MainRow(2), "0>1 2 +");
        EXPECT_EQ(MainRow(3), c.Echo);
        EXPECT_EQ(MainRow(4), "1>");
        // A function key that ends an edit opens nothing.
        EXPECT_EQ(ui::WindowDepth(), 1);
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

// Here the edit began with the recalled `4`, so Esc drops ` 5 +` and 4 is pushed once more. The
// echo is what tells the cases apart: running `4 5 +` would also leave depth 2, but with 9.00 on
// top.
TEST_F(MainLoop, EscAfterARecalledLineEvaluatesTheRecalledLine) {
    Line("4");
    sc::AddKey(sc::kUp);
    sc::TypeText(" 5 +");
    sc::AddKey(sc::kEsc);
    RunUntilKeysRunOut();
    EXPECT_EQ(MainRow(4), "1>4 5 +");
    EXPECT_EQ(MainRow(5), "        4.00");
    EXPECT_EQ(state::Calc.ValueStack.Depth, 2);
}

}  // namespace
