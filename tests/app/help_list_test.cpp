// F1: the word list at the right, the description of the highlighted word at the left.
#include "app/help_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "app_harness.h"
#include "platform/cp437.h"
#include "state/calc_state.h"
#include "support/screen_text.h"
#include "toolkit/toolkit.h"
#include "ui/popup_window.h"

namespace {

using namespace app_test;
using testing_support::Attr;
using testing_support::RowSpan;

std::string Repeat(const char* piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// The description box: a single-line frame on rows 10 to 12 from column 7.
void ExpectDescriptionBox(const std::string& text) {
    std::string cp437 = platform::Utf8ToCp437(text);
    int right = 8 + static_cast<int>(cp437.size());
    EXPECT_EQ(RowSpan(10, 7, right), "┌" + Repeat("─", right - 8) + "┐");
    EXPECT_EQ(RowSpan(11, 7, right), "│" + text + "│");
    EXPECT_EQ(RowSpan(12, 7, right), "└" + Repeat("─", right - 8) + "┘");
    EXPECT_EQ(Attr(8, 11), 0x70) << "black on light grey";
}

// The words the list shows between its borders (columns 61..72), rows 5 to 19.
std::string ListText() {
    std::string all;
    for (int row = 5; row <= 19; ++row) all += RowSpan(row, 61, 72) + "\n";
    return all;
}

class HelpList : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

// The 1-based place of `word` in F1's list, 0 when it is not there; other features add
// words, so places are looked up rather than counted.
int PlaceOf(const std::string& word) {
    app::FillHelpWords();
    auto at = std::find(app::HelpWords.begin(), app::HelpWords.end(), word);
    return at == app::HelpWords.end() ? 0 : static_cast<int>(at - app::HelpWords.begin()) + 1;
}

TEST_F(HelpList, HoldsTheFiftyNineWordsInListOrder) {
    app::FillHelpWords();
    app::FillHelpWords();  // filled afresh on every F1, never appended to
    ASSERT_EQ(app::HelpWords.size(), 59u);
    EXPECT_EQ(app::HelpWords.front(), "+");
    EXPECT_EQ(app::HelpWords[5], "\\");
    EXPECT_EQ(app::HelpWords[12], "AMORT");
    EXPECT_EQ(PlaceOf("COPY"), PlaceOf("CLST") + 1);
    EXPECT_EQ(PlaceOf("COS"), PlaceOf("COPY") + 1);
    EXPECT_EQ(PlaceOf("EXP"), PlaceOf("e") + 1);
    EXPECT_LT(PlaceOf("NPV"), PlaceOf("UNDO"));
    EXPECT_EQ(app::HelpWords.back(), "[ ... ]");
    for (const std::string& word : app::HelpWords) EXPECT_LE(word.size(), 8u) << word;
}

struct DescriptionCase {
    int Index;
    const char* Text;  // UTF-8, as the screen shows it
};

TEST_F(HelpList, TheHookShowsTheDescriptionOfTheWordItIsGiven) {
    app::FillHelpWords();
    const int words = static_cast<int>(app::HelpWords.size());
    const DescriptionCase cases[] = {
        {1, "Plus [a b ... a+b]"},
        {6, "Inverse [a ... 1/n]"},
        {PlaceOf("e"), "Base of natural logarithms [ ... e]"},
        {PlaceOf("EXP"), "Exponential [a ... e^a]"},
        {PlaceOf("COPY"), "Copy the top value to the clipboard"},
        {PlaceOf("HR"), "[HH.MMSSCC ... HH.ffff"},
        {PlaceOf("IRR"), "Internal rate of return in % [ ... irr]"},
        {PlaceOf("PI"), "Pi [ ... π]"},
        {PlaceOf("SQRT"), "Square root [a ... √a]"},
        {PlaceOf("UNDO"), "Undo the last change"},
        {words, "Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == Σ 1..5"},
        {0, "Say What?"},
        {words + 1, "Say What?"},
        {255, "Say What?"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.Index);
        sc::Reset();
        char key = 'q';
        app::ShowWordHelp(key, static_cast<std::uint8_t>(c.Index));
        ExpectDescriptionBox(c.Text);
        EXPECT_EQ(key, 'q');
        toolkit::RemoveMessageBox();
        EXPECT_EQ(RowSpan(11, 7, 8), "  ");
    }
}

TEST_F(HelpList, OpensWithTheFirstWordAndItsDescription) {
    app_test::Line("1 2");
    sc::AddKey(sc::FunctionKey(1));
    RunUntilKeysRunOut();
    EXPECT_EQ(RowSpan(4, 60, 60), "┌");
    EXPECT_EQ(RowSpan(4, 73, 73), "┐");
    EXPECT_EQ(RowSpan(20, 60, 60), "└");
    EXPECT_EQ(RowSpan(20, 73, 73), "┘");
    EXPECT_EQ(Attr(60, 4), 0x70);
    std::string list = ListText();
    EXPECT_EQ(list.find("+"), list.find_first_not_of(" \n")) << list;
    EXPECT_NE(list.find("ATAN"), std::string::npos) << "the 15th word is visible\n" << list;
    EXPECT_EQ(list.find("BAL"), std::string::npos) << "the 16th is not\n" << list;
    ExpectDescriptionBox("Plus [a b ... a+b]");
    EXPECT_EQ(platform::CurrentCursorShape().First & 0x20, 0x20) << "the cursor is off";
}

TEST_F(HelpList, ScrollsToTheLastWordWhoseBoxCoversTheListsLeftEdge) {
    sc::AddKey(sc::FunctionKey(1));
    sc::AddKey(sc::kEnd);
    RunUntilKeysRunOut();
    std::string list = ListText();
    EXPECT_NE(list.find("[ ... ]"), std::string::npos) << list;
    EXPECT_EQ(list.find("ABS"), std::string::npos) << list;
    ExpectDescriptionBox("Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == Σ 1..5");
    EXPECT_EQ(RowSpan(10, 62, 62), "┐") << "the box reaches column 62";
    EXPECT_NE(RowSpan(10, 63, 63), "─") << "and no further";
}

TEST_F(HelpList, TheListIsDrawnAgainWhereTheBoxWasRemoved) {
    sc::AddKey(sc::FunctionKey(1));
    sc::AddKey(sc::kEnd);
    sc::AddKey(sc::kUp);
    RunUntilKeysRunOut();
    ExpectDescriptionBox("Undo the last change");
    for (int row = 10; row <= 12; ++row) {
        EXPECT_EQ(RowSpan(row, 60, 60), "│") << row;
        EXPECT_EQ(Attr(61, row), Attr(61, 9)) << row;
    }
    EXPECT_EQ(RowSpan(11, 31, 59), std::string(29, ' ')) << "only one box is shown";
}

TEST_F(HelpList, EnterOrEscClosesItLeavingEverythingAsBefore) {
    auto session = [] {
        app_test::Line("3 4");
        app_test::Line("5");
    };
    ScreenState before = ScreenAfter(session);
    const platform::RawKey closers[] = {sc::kEnter, sc::kEsc};
    for (platform::RawKey key : closers) {
        SCOPED_TRACE(int(key.Ascii));
        ScreenState after = ScreenAfter([&] {
            session();
            sc::AddKey(sc::FunctionKey(1));
            sc::AddKeys({sc::kDown, sc::kDown, sc::kPgDn, key});
        });
        ExpectSameScreen(before, after);
        EXPECT_EQ(state::Calc.ValueStack.Depth, 3);
        EXPECT_EQ(state::Calc.PreviousLine, "5");
        EXPECT_EQ(state::Calc.CommandLine, "5");
        EXPECT_EQ(ui::WindowDepth(), 1);
        EXPECT_EQ(platform::CurrentCursorShape().First, 6);
        EXPECT_EQ(platform::CurrentCursorShape().Last, 7);
        EXPECT_EQ(MainRow(6), "3>");
    }
}

}  // namespace
