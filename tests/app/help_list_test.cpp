// F1: the word list at the right, the description of the highlighted word at the left.
#include "app/help_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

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

// Where `word` stands in F1's list, counted from 1 as the pick list counts; 0 when absent.
int ListIndex(const std::string& word) {
    app::FillHelpWords();
    auto at = std::find(app::HelpWords.begin(), app::HelpWords.end(), word);
    return at == app::HelpWords.end() ? 0 : static_cast<int>(at - app::HelpWords.begin()) + 1;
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

TEST_F(HelpList, HoldsTheListedWordsInListOrder) {
    app::FillHelpWords();
    app::FillHelpWords();  // filled afresh on every F1, never appended to
    ASSERT_EQ(app::HelpWords.size(), 75u);
    EXPECT_EQ(app::HelpWords.front(), "+");
    EXPECT_EQ(app::HelpWords[5], "\\");
    EXPECT_EQ(app::HelpWords.back(), "[ ... ]");
    // Each group of words at its place among its neighbours.
    const std::vector<std::vector<std::string>> runs = {
        {"AMORT", "ASIN"},
        {"CLST", "CLSTAT", "CORR", "COS"},
        {"DUP", "e", "EXP"},
        {"LOG", "LR", "MEAN", "MEANY", "MOD"},
        {"NPV", "NSTAT", "OVER"},
        {"PI", "PSDEV", "PSDEVY", "ROT", "S+", "S-", "SCI", "SDEV", "SDEVY", "SIN"},
        {"UNDO", "WMEAN", "XHAT", "XY+", "XY-", "YHAT", "[ ... ]"},
    };
    for (const auto& run : runs) {
        for (std::size_t k = 0; k + 1 < run.size(); ++k) {
            EXPECT_NE(ListIndex(run[k]), 0) << run[k];
            EXPECT_EQ(ListIndex(run[k]) + 1, ListIndex(run[k + 1])) << run[k] << " " << run[k + 1];
        }
    }
    for (const std::string& word : app::HelpWords) EXPECT_LE(word.size(), 8u) << word;
}

struct DescriptionCase {
    std::string Word;  // or a number: the index itself
    const char* Text;  // UTF-8, as the screen shows it
};

TEST_F(HelpList, TheHookShowsTheDescriptionOfTheWordItIsGiven) {
    app::FillHelpWords();
    const std::string pastTheEnd = std::to_string(app::HelpWords.size() + 1);
    const DescriptionCase cases[] = {
        {"+", "Plus [a b ... a+b]"},
        {"\\", "Inverse [a ... 1/n]"},
        {"e", "Base of natural logarithms [ ... e]"},
        {"EXP", "Exponential [a ... e^a]"},
        {"HR", "[HH.MMSSCC ... HH.ffff"},
        {"IRR", "Internal rate of return in % [ ... irr]"},
        {"PI", "Pi [ ... π]"},
        {"SQRT", "Square root [a ... √a]"},
        {"UNDO", "Undo the last change"},
        {"[ ... ]", "Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == Σ 1..5"},
        {"S+", "Add the statistics point x [x ... ]"},
        {"XY-", "Remove the statistics pair [x y ... ]"},
        {"PSDEV", "Population standard deviation of x [ ... σ]"},
        {"WMEAN", "Mean of x weighted by y [ ... Σxy/Σy]"},
        {"LR", "Least-squares line y=a+b*x [ ... a b]"},
        {"0", "Say What?"},
        {pastTheEnd, "Say What?"},
        {"255", "Say What?"},
    };
    for (const DescriptionCase& c : cases) {
        SCOPED_TRACE(c.Word);
        int index = ListIndex(c.Word);
        if (index == 0) index = std::stoi(c.Word);
        sc::Reset();
        char key = 'q';
        app::ShowWordHelp(key, static_cast<std::uint8_t>(index));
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
    const std::string text = "The line's y for x [x ... y]";
    ExpectDescriptionBox(text);
    for (int row = 10; row <= 12; ++row) {
        EXPECT_EQ(RowSpan(row, 60, 60), "│") << row;
        EXPECT_EQ(Attr(61, row), Attr(61, 9)) << row;
    }
    int after = 9 + static_cast<int>(text.size());
    EXPECT_EQ(RowSpan(11, after, 59), std::string(60 - after, ' ')) << "only one box is shown";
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
