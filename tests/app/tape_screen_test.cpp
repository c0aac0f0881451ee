// F9, the tape on screen: its rows, moving over the entries, narrowing by typed text, Enter
// putting a line into the editor (and nothing run until the edit ends), Tab copying a
// result, Esc leaving everything as it was.
#include "app/tape_screen.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <time.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/tape.h"
#include "app_harness.h"
#include "platform/clipboard.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
namespace fs = std::filesystem;
using testing_support::Attr;
using testing_support::RowSpan;

// 0x1F is white on blue, and 0x70 is black on grey, the reversed colours that mark the current
// entry.
constexpr std::uint8_t kPlain = 0x1F, kHighlighted = 0x70;

// A constant clock dates each line run in these tests 12:00 on the 25th, the same day as the
// newest written entries, so such a line shows its time without a date.
std::time_t Noon() {
    return 1798200000;  // 2026-12-25 12:00:00 UTC
}

// Row `row` (1..18) of the window's interior, trailing blanks dropped.
std::string TapeRow(int row) {
    std::string text = RowSpan(4 + row, 6, 74);
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// An entry's first row: the line at the left, the time ending at column 67.
std::string Head(const std::string& line, const std::string& time) {
    // The resize pads the text until the time ends at column 67: "00:02" has 5 characters, so it
    // follows 62. The footer's match count is aligned the same way, so the search test uses this
    // helper for it too.
    std::string text = " " + line;
    text.resize(67 - time.size(), ' ');
    return text + time;
}

class TapeScreen : public ::testing::Test {
protected:
    void SetUp() override {
        // The tape shows local time. Setting TZ and calling tzset makes local time UTC on whatever
        // machine the tests run, so the expected hours hold.
        setenv("TZ", "UTC0", 1);
        tzset();
        app::SetTapeClock(Noon);
        ResetAll();
    }
    // The clock is shared by the whole program, so it must not stay at Noon for tests outside this
    // fixture.
    void TearDown() override { app::SetTapeClock(nullptr); }
    // XDG_STATE_HOME has to be set by now, since a path cannot be built from a null getenv result.
    // The temporary stream closes at the end of its statement, so the records are in the file
    // before the program reads them.
    static void WriteTape(const std::string& records) {
        fs::path folder = fs::path(getenv("XDG_STATE_HOME")) / "tavelox";
        fs::create_directories(folder);
        std::ofstream(folder / "tape", std::ios::binary) << "Tavelox tape 1\n" << records;
    }
    // Four entries over midnight, one of them failed.
    static void WriteFourEntries() {
        WriteTape(
            "2026-12-24 23:59:00\t=\t1 2 +\t        3.00\n"
            "2026-12-25 00:01:00\t!\t5 foo\tUnknown RPN word: 5 FOO_\n"
            "2026-12-25 00:02:00\t=\thex\t           5\n"
            "2026-12-25 00:03:00\t=\t7 sqrt\t        2.65\n");
    }
    // Each entry takes two rows, its line and one result, and all share one date. The movement
    // test relies on this even spacing.
    static void WriteNumbered(int count) {
        std::string records;
        for (int n = 1; n <= count; ++n) {
            records +=
                "2026-12-25 08:00:00\t=\t" + std::to_string(n) + "\t" + std::to_string(n) + ".00\n";
        }
        WriteTape(records);
    }
};

TEST_F(TapeScreen, EntriesStandNewestAtTheBottomWithTheirRowsAndTimes) {
    WriteFourEntries();
    sc::AddKey(sc::FunctionKey(9));
    RunUntilKeysRunOut();
    EXPECT_EQ(RowSpan(4, 5, 5), "┌");
    EXPECT_EQ(RowSpan(4, 75, 75), "┐");
    EXPECT_EQ(RowSpan(23, 5, 5), "└");
    for (int row = 1; row <= 9; ++row) EXPECT_EQ(TapeRow(row), "") << row;
    EXPECT_EQ(TapeRow(10), Head("1 2 +", "2026-12-24 23:59"));
    EXPECT_EQ(TapeRow(11), "            3.00");
    EXPECT_EQ(TapeRow(12), Head("5 foo", "2026-12-25 00:01"));
    EXPECT_EQ(TapeRow(13), "    Unknown RPN word: 5 FOO_");
    // The date is shown only where it differs from that of the entry above. The first entry and
    // the first of the 25th carry it; this one and the next show the time alone.
    EXPECT_EQ(TapeRow(14), Head("hex", "00:02"));
    EXPECT_EQ(TapeRow(15), "               5");
    EXPECT_EQ(TapeRow(16), Head("7 sqrt", "00:03"));
    EXPECT_EQ(TapeRow(17), "            2.65");
    EXPECT_EQ(TapeRow(18), " Type to find   Enter recall   Tab copy   Esc close");
    // The highlight covers both rows of the newest entry across the width, and stops short of the
    // result row above it.
    EXPECT_EQ(Attr(6, 4 + 16), kHighlighted);
    EXPECT_EQ(Attr(73, 4 + 17), kHighlighted);
    EXPECT_EQ(Attr(6, 4 + 15), kPlain);
    // Bit 0x20 in the cursor's first scan line switches the text cursor off.
    EXPECT_EQ(platform::CurrentCursorShape().First & 0x20, 0x20) << "the cursor is off";
}

TEST_F(TapeScreen, TheLinesOfThisRunAreThereToo) {
    WriteFourEntries();
    Line("2 3 *");
    sc::AddKey(sc::FunctionKey(9));
    RunUntilKeysRunOut();
    EXPECT_EQ(TapeRow(16), Head("2 3 *", "12:00"));
    EXPECT_EQ(TapeRow(17), "            6.00");
    // The entry added by this run takes the two bottom rows and pushes the four from the file up
    // by two, so the oldest moves from row 10 to row 8.
    EXPECT_EQ(TapeRow(8), Head("1 2 +", "2026-12-24 23:59"));
}

TEST_F(TapeScreen, MoveKeysGoOverEveryEntryAndShowEachWhole) {
    WriteNumbered(30);
    // Eight entries fit, so the view starts at 23 when 30 is highlighted, and a page moves by
    // eight: 30 to 22 to 14. After Home, Up beeps at the first entry, and PgDn goes to 1 + 8 = 9,
    // scrolling just enough for 2 to be on top. Down on the last entry beeps and moves nothing.
    const struct {
        std::vector<platform::RawKey> Keys;
        const char* Highlighted;
        const char* Highest;  // the entry on rows 2 and 3 (row 1 stays blank: 8 fit)
        int Beeps;
    } cases[] = {
        {{}, "30", "23", 0},
        {{sc::kDown}, "30", "23", 1},
        {std::vector<platform::RawKey>(8, sc::kUp), "22", "22", 0},
        {{sc::kPgUp}, "22", "22", 0},
        {{sc::kPgUp, sc::kPgUp}, "14", "14", 0},
        {{sc::kHome}, "1", "1", 0},
        {{sc::kHome, sc::kUp, sc::kPgDn}, "9", "2", 1},
        {{sc::kHome, sc::kEnd}, "30", "23", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Highlighted);
        // ResetProgram keeps the tape file, so the thirty entries written once serve each case,
        // while the beep count starts again.
        ResetProgram();
        sc::AddKey(sc::FunctionKey(9));
        sc::AddKeys(c.Keys);
        RunUntilKeysRunOut();
        EXPECT_EQ(TapeRow(1), "");
        // The date depends on the entry before in the list, not on what is on view. Only entry 1
        // has none before it, so others show the time alone even at the top of the window.
        EXPECT_EQ(TapeRow(2),
                  Head(c.Highest, c.Highest == std::string("1") ? "2026-12-25 08:00" : "08:00"));
        int highlightedRow = 0;
        for (int row = 2; row <= 17; row += 2) {
            if (Attr(6, row + 4) == kHighlighted) highlightedRow = row;
        }
        ASSERT_NE(highlightedRow, 0);
        // The blanks on both sides keep a number such as 2 from matching the start of 22.
        std::string number = " " + std::string(c.Highlighted) + " ";
        EXPECT_EQ(TapeRow(highlightedRow).substr(0, number.size()), number);
        EXPECT_EQ(sc::BeepCount(), c.Beeps);
    }
}

TEST_F(TapeScreen, TypedTextNarrowsTheListAndBackspaceWidensIt) {
    WriteFourEntries();
    sc::AddKey(sc::FunctionKey(9));
    // Capitals typed still match, and the footer shows the text in lower case. The one entry left
    // now has nothing above it, so its date appears.
    sc::TypeText("Fo");
    RunUntilKeysRunOut();
    EXPECT_EQ(TapeRow(16), Head("5 foo", "2026-12-25 00:01"));
    EXPECT_EQ(TapeRow(17), "    Unknown RPN word: 5 FOO_");
    EXPECT_EQ(TapeRow(15), "");
    EXPECT_EQ(Attr(6, 20), kHighlighted);
    EXPECT_EQ(TapeRow(18), Head("Find: fo", "1 of 4"));

    // The rows are searched too, and a result narrows with each character.
    ResetProgram();
    sc::AddKey(sc::FunctionKey(9));
    // The point occurs only in the results 3.00 and 2.65. With the entries between them gone, the
    // newest one follows an entry of the 24th and so shows its date.
    sc::TypeText(".");
    RunUntilKeysRunOut();
    EXPECT_EQ(TapeRow(16), Head("7 sqrt", "2026-12-25 00:03")) << "the date changes from above";
    EXPECT_EQ(TapeRow(14), Head("1 2 +", "2026-12-24 23:59"));
    EXPECT_EQ(TapeRow(13), "");

    ResetProgram();
    sc::AddKey(sc::FunctionKey(9));
    sc::TypeText("zz");
    // With no entry to act on, Enter and Tab each beep and leave the window open.
    sc::AddKeys({sc::kEnter, sc::kTab});
    RunUntilKeysRunOut();
    EXPECT_EQ(TapeRow(17), " No entry holds the text typed.");
    EXPECT_EQ(sc::BeepCount(), 2);

    ResetProgram();
    sc::AddKey(sc::FunctionKey(9));
    sc::TypeText("zz");
    // Two characters were typed, so the third Backspace has nothing to remove and gives the single
    // beep.
    sc::AddKeys({sc::kBackspace, sc::kBackspace, sc::kBackspace});
    RunUntilKeysRunOut();
    EXPECT_EQ(TapeRow(10), Head("1 2 +", "2026-12-24 23:59"));
    EXPECT_EQ(TapeRow(18), " Type to find   Enter recall   Tab copy   Esc close");
    EXPECT_EQ(sc::BeepCount(), 1) << "nothing left to take back";
}

TEST_F(TapeScreen, EnterPutsTheLineIntoTheEditorAndNothingRunsUntilTheEditEnds) {
    WriteFourEntries();
    sc::AddKeys({sc::FunctionKey(9), sc::kUp, sc::kEnter});
    RunUntilKeysRunOut();
    EXPECT_EQ(ui::WindowDepth(), 1);
    ExpectMainRows(1, {"     {Empty}", "0>hex"});
    // The recalled line stands at the prompt, but the stack is still empty and the tape still has
    // its four entries, so nothing has run.
    EXPECT_EQ(state::Calc.ValueStack.Depth, 0);
    EXPECT_EQ(app::TapeEntries().size(), 4u);

    ResetProgram();
    sc::AddKeys({sc::FunctionKey(9), sc::kEnter});
    // The recalled text can be edited like typed text: these characters go on its end. The root of
    // 7 plus 1 gives 3.65, and the whole edited line becomes one new entry.
    sc::TypeText(" 1 +");
    sc::AddKey(sc::kEnter);
    RunUntilKeysRunOut();
    ExpectMainRows(1, {"     {Empty}", "0>7 sqrt 1 +", "        3.65", "1>"});
    ASSERT_EQ(app::TapeEntries().size(), 5u);
    EXPECT_EQ(app::TapeEntries().back().Line, "7 sqrt 1 +");
}

TEST_F(TapeScreen, TabCopiesTheResultOfTheHighlightedEntry) {
    WriteFourEntries();
    sc::AddKeys({sc::FunctionKey(9), sc::kTab, sc::kUp, sc::kTab});
    RunUntilKeysRunOut();
    // Both copies are sent to the terminal in the order made, and without the padding that the
    // rows have on screen.
    EXPECT_EQ(sc::TerminalBytes(),
              platform::ClipboardSequence("2.65") + platform::ClipboardSequence("5"));
    EXPECT_EQ(TapeRow(18).substr(61), "copied");
    EXPECT_EQ(sc::BeepCount(), 0);

    // A failed line has no result to copy; any key takes the footer's word away.
    ResetProgram();
    // Two Ups reach the failed line. Its Tab beeps and sends nothing, so the bytes hold only the
    // first copy.
    sc::AddKeys({sc::FunctionKey(9), sc::kTab, sc::kUp, sc::kUp, sc::kTab});
    RunUntilKeysRunOut();
    EXPECT_EQ(sc::TerminalBytes(), platform::ClipboardSequence("2.65"));
    EXPECT_EQ(sc::BeepCount(), 1);
    EXPECT_EQ(TapeRow(18), " Type to find   Enter recall   Tab copy   Esc close");
}

TEST_F(TapeScreen, EscLeavesEverythingAsBefore) {
    // The tape is written inside the session so that both runs start from the same file and the
    // screens differ only by the visit.
    auto session = [] {
        WriteFourEntries();
        Line("3 4");
    };
    ScreenState before = ScreenAfter(session);
    ScreenState after = ScreenAfter([&] {
        session();
        sc::AddKeys({sc::FunctionKey(9), sc::kUp, sc::kEsc});
    });
    ExpectSameScreen(before, after);
    // A first scan line of 6 has bit 0x20 clear, so the cursor that the window hid is on again.
    EXPECT_EQ(platform::CurrentCursorShape().First, 6);
    EXPECT_EQ(state::Calc.ValueStack.Depth, 2);
}

TEST_F(TapeScreen, AnEmptyTapeSaysSo) {
    sc::AddKeys({sc::FunctionKey(9), sc::kEnter, sc::kTab, sc::kUp});
    RunUntilKeysRunOut();
    EXPECT_EQ(TapeRow(17), " Nothing is on the tape yet.");
    EXPECT_EQ(sc::BeepCount(), 3);
}

}  // namespace
