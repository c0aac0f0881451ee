// F1: the word list at the right, the description of the highlighted word at the left.
#include "app/help_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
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

// The pieces are UTF-8 strings such as "─", three bytes long, so the std::string constructor that
// repeats a single char would not do. A count of 0 gives an empty string.
std::string Repeat(const char* piece, int count) {
    std::string out;
    for (int i = 0; i < count; ++i) out += piece;
    return out;
}

// The description box: a single-line frame on rows 10 to 12 from column 7.
void ExpectDescriptionBox(const std::string& text) {
    // The width is counted in CP437, where a character is one byte and one screen cell; the UTF-8
    // text can be longer. "Pi [ ... π]" has 12 bytes but 11 cells, so its text fills columns 8 to
    // 18 and the right border stands in column 19.
    std::string cp437 = platform::Utf8ToCp437(text);
    int right = 8 + static_cast<int>(cp437.size());
    EXPECT_EQ(RowSpan(10, 7, right), "┌" + Repeat("─", right - 8) + "┐");
    EXPECT_EQ(RowSpan(11, 7, right), "│" + text + "│");
    EXPECT_EQ(RowSpan(12, 7, right), "└" + Repeat("─", right - 8) + "┘");
    // Attr takes the column first and then the row, the other way round from RowSpan: this is the
    // first cell of the text, column 8 of row 11.
    EXPECT_EQ(Attr(8, 11), 0x70) << "black on light grey";
}

// The words the list shows between its borders (columns 61..72), rows 5 to 19.
std::string ListText() {
    std::string all;
    // The line break after each row keeps a search from matching across the end of one row and the
    // start of the next.
    for (int row = 5; row <= 19; ++row) all += RowSpan(row, 61, 72) + "\n";
    return all;
}

// The words the list shows, one a row, without the blanks around them.
std::vector<std::string> ListWords() {
    std::vector<std::string> words;
    for (int row = 5; row <= 19; ++row) {
        std::string cells = RowSpan(row, 61, 72);
        // Only the outer blanks are cut, so "[ ... ]" keeps its inner ones. A row without text
        // gives npos here and is skipped, as substr would throw on that position.
        std::size_t first = cells.find_first_not_of(' ');
        if (first == std::string::npos) continue;
        words.push_back(cells.substr(first, cells.find_last_not_of(' ') - first + 1));
    }
    return words;
}

class HelpList : public ::testing::Test {
protected:
    void SetUp() override { ResetAll(); }
};

// The position of `word` in the list, counted from 1 as the pick list does; 0 when absent.
int ListIndex(const std::string& word) {
    // Looks in the list as it stands, so FillHelpWords or an F1 must have filled it before. The
    // match is exact, case included: "+" at the front gives 1, and "e" is not "E".
    auto at = std::find(app::HelpWords.begin(), app::HelpWords.end(), word);
    return at == app::HelpWords.end() ? 0 : static_cast<int>(at - app::HelpWords.begin()) + 1;
}

TEST_F(HelpList, HoldsEveryWordInListOrder) {
    app::FillHelpWords();
    app::FillHelpWords();  // filled afresh on every F1, never appended to
    // Fatal, because the next checks index the list and would read outside it if it were too
    // short.
    ASSERT_EQ(app::HelpWords.size(), 115u);
    EXPECT_EQ(app::HelpWords.front(), "+");
    EXPECT_EQ(app::HelpWords[5], "\\");
    EXPECT_EQ(app::HelpWords.back(), "[ ... ]");
    // A selection, not the whole list. Upper and lower case sort together, which puts "e" between
    // DFIRST and EFF.
    const char* const inOrder[] = {
        "%",    "%CH",   "%T",     "!",      "ACOS", "ACOSH", "AMORT", "AND",    "ASIN",   "ASINH",
        "ATAN", "ATANH", "B360",   "BACT",   "BAL",  "BDUR",  "BFREQ", "BPRICE", "BRV",    "BYIELD",
        "CEFF", "CLST",  "CLSTAT", "COPY",   "CORR", "COS",   "COSH",  "D360",   "DATE",   "DB",
        "DBSL", "DDAYS", "DEG",    "DFIRST", "e",    "EFF",   "EXP",   "F@",     "FACT",   "FIX",
        "LOG",  "LR",    "MEAN",   "MEANY",  "MIRR", "MOD",   "NCR",   "NJ",     "NOM",    "NOT",
        "NPR",  "NPV",   "NSTAT",  "OCT",    "OR",   "OVER",  "PI",    "PSDEV",  "PSDEVY", "RAD",
        "RND",  "ROT",   "S+",     "S-",     "SCI",  "SDEV",  "SDEVY", "SHL",    "SHR",    "SIN",
        "SINH", "SL",    "SOYD",   "SQR",    "TAN",  "TANH",  "UNDO",  "WMEAN",  "XHAT",   "XOR",
        "XY+",  "XY-",   "YHAT",   "[ ... ]"};
    int previous = 0;
    for (const char* word : inOrder) {
        SCOPED_TRACE(word);
        // A missing word has index 0, which is never greater than `previous`, so this one check
        // catches both a wrong order and a missing word.
        EXPECT_GT(ListIndex(word), previous);
        previous = ListIndex(word);
    }
    EXPECT_EQ(ListIndex("]"), 0) << "the closing bracket has no row of its own";
    for (const std::string& word : app::HelpWords) EXPECT_LE(word.size(), 8u) << word;
}

struct DescriptionCase {
    const char* Word;  // the listed name; nullptr: the index itself
    int Index;
    const char* Text;  // UTF-8, as the screen shows it
};

TEST_F(HelpList, TheHookShowsTheDescriptionOfTheWordItIsGiven) {
    app::FillHelpWords();
    const int count = static_cast<int>(app::HelpWords.size());
    // Positions run from 1 to `count`, so 0, `count` + 1 and 255, the largest value the hook's
    // 8-bit index can hold, all lie outside the list and must get the fallback text instead of
    // reading past it.
    const DescriptionCase cases[] = {
        {"+", 0, "Plus [a b ... a+b]"},
        {"\\", 0, "Inverse [a ... 1/n]"},
        {"e", 0, "Base of natural logarithms [ ... e]"},
        {"EXP", 0, "Exponential [a ... e^a]"},
        {"HR", 0, "[HH.MMSSCC ... HH.ffff"},
        {"IRR", 0, "Internal rate of return in % [ ... irr]"},
        {"PI", 0, "Pi [ ... π]"},
        {"SQRT", 0, "Square root [a ... √a]"},
        {"UNDO", 0, "Undo the last change"},
        {"DEG", 0, "Angles in degrees"},
        {"RAD", 0, "Angles in radians"},
        {"FACT", 0, "Factorial [n ... n!]"},
        {"NCR", 0, "Combinations [n r ... nCr]"},
        {"NPR", 0, "Permutations [n r ... nPr]"},
        {"SINH", 0, "Hyperbolic sine [a ... sinh(a)]"},
        {"ACOSH", 0, "Inverse hyperbolic cosine [a ... acosh(a)]"},
        {"RND", 0, "Round as displayed [a ... rnd(a)]"},
        {"SHL", 0, "Shift left, 32 bits [a n ... a<<n]"},
        {"NOT", 0, "Bitwise not, 32 bits [a ... NOT a]"},
        {"OCT", 0, "Display as octal"},
        {"COPY", 0, "Copy the top value to the clipboard"},
        {"BPRICE", 0, "Bond price per 100 [sd md cpn yld ... accr price]"},
        {"%T", 0, "b as a percent of the total a [a b ... 100b/a]"},
        {"SL", 0, "Straight-line depreciation [c s l y ... rdv dep]"},
        {"DBSL", 0, "Declining balance to SL [c s l f y ... rdv dep]"},
        {"DFIRST", 0, "Months in the first year of depreciation [m ... ]"},
        {"S+", 0, "Add the statistics point x [x ... ]"},
        {"XY-", 0, "Remove the statistics pair [x y ... ]"},
        {"PSDEV", 0, "Population standard deviation of x [ ... σ]"},
        {"WMEAN", 0, "Mean of x weighted by y [ ... Σxy/Σy]"},
        {"LR", 0, "Least-squares line y=a+b*x [ ... a b]"},
        {"[ ... ]", 0, "Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == Σ 1..5"},
        {nullptr, 0, "Say What?"},
        {nullptr, count + 1, "Say What?"},
        {nullptr, 255, "Say What?"},
    };
    for (const DescriptionCase& c : cases) {
        int index = c.Word ? ListIndex(c.Word) : c.Index;
        SCOPED_TRACE(c.Word ? c.Word : std::to_string(index));
        // An absent word would give index 0 and be shown as "Say What?"; stopping here names the
        // real cause instead of a wrong description.
        ASSERT_TRUE(c.Word == nullptr || index != 0);
        // Each description starts on a blank screen, so what is left of a longer box cannot pass
        // for part of the next one.
        sc::Reset();
        char key = 'q';
        app::ShowWordHelp(key, static_cast<std::uint8_t>(index));
        ExpectDescriptionBox(c.Text);
        // The hook is handed the key as well as the index and must leave it as it was; 'q' is just
        // a value that can be recognised.
        EXPECT_EQ(key, 'q');
        toolkit::RemoveMessageBox();
        // The left border and the first character were in these two cells, so blanks show that the
        // box is gone and the screen below is back.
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
    // The first "+" is also the first character that is neither a blank nor a line break, so the
    // word stands at the very top of the list.
    EXPECT_EQ(list.find("+"), list.find_first_not_of(" \n")) << list;
    const std::vector<std::string> shown = ListWords();
    // Rows 5 to 19 hold 15 words, so index 14 is the last one visible. Whole words are compared,
    // because a search in the joined text could find a short word inside a longer one.
    EXPECT_NE(std::find(shown.begin(), shown.end(), app::HelpWords[14]), shown.end())
        << "the 15th word is visible\n"
        << list;
    EXPECT_EQ(std::find(shown.begin(), shown.end(), app::HelpWords[15]), shown.end())
        << "the 16th is not\n"
        << list;
    ExpectDescriptionBox("Plus [a b ... a+b]");
    EXPECT_EQ(platform::CurrentCursorShape().First & 0x20, 0x20) << "the cursor is off";
}

TEST_F(HelpList, ScrollsToTheLastWordWhoseBoxCoversTheListsLeftEdge) {
    sc::AddKey(sc::FunctionKey(1));
    sc::AddKey(sc::kEnd);
    RunUntilKeysRunOut();
    std::string list = ListText();
    EXPECT_NE(list.find("[ ... ]"), std::string::npos) << list;
    // ABS stands near the front, so it must have scrolled out once the end of the list is shown.
    EXPECT_EQ(list.find("ABS"), std::string::npos) << list;
    ExpectDescriptionBox("Sum nos. within brackets, e.g. [ 1 2 3 4 5 ] == Σ 1..5");
    // The text has 54 cells, so the right border falls on column 8 + 54 = 62, over the list's
    // border in column 60 and its first two columns.
    EXPECT_EQ(RowSpan(10, 62, 62), "┐") << "the box reaches column 62";
    EXPECT_NE(RowSpan(10, 63, 63), "─") << "and no further";
}

TEST_F(HelpList, TheListIsDrawnAgainWhereTheBoxWasRemoved) {
    sc::AddKey(sc::FunctionKey(1));
    sc::AddKey(sc::kEnd);
    // The word above the last one has a much shorter description, so its box no longer reaches the
    // list and uncovers the cells the long box had hidden.
    sc::AddKey(sc::kUp);
    RunUntilKeysRunOut();
    const std::string text = "The line's y for x [x ... y]";
    ExpectDescriptionBox(text);
    for (int row = 10; row <= 12; ++row) {
        EXPECT_EQ(RowSpan(row, 60, 60), "│") << row;
        // Row 9 lies just above the box and was not covered by it, so its colour is the one the
        // redrawn rows must have.
        EXPECT_EQ(Attr(61, row), Attr(61, 9)) << row;
    }
    // This text is plain ASCII, so its 28 bytes are also 28 cells and the border is in column 36.
    // Columns 37 to 59, up to the list, must then be 23 blanks.
    const int right = 8 + static_cast<int>(text.size());
    EXPECT_EQ(RowSpan(11, right + 1, 59), std::string(static_cast<std::size_t>(59 - right), ' '))
        << "only one box is shown";
}

TEST_F(HelpList, EnterOrEscClosesItLeavingEverythingAsBefore) {
    auto session = [] {
        app_test::Line("3 4");
        app_test::Line("5");
    };
    // The same session without the help list gives the screen to expect; ScreenAfter resets
    // everything, so the two runs share nothing.
    ScreenState before = ScreenAfter(session);
    const platform::RawKey closers[] = {sc::kEnter, sc::kEsc};
    for (platform::RawKey key : closers) {
        SCOPED_TRACE(int(key.Ascii));
        ScreenState after = ScreenAfter([&] {
            session();
            sc::AddKey(sc::FunctionKey(1));
            // The highlight is moved first, so that Enter is pressed on a word other than the
            // first and would show if it entered that word in the line.
            sc::AddKeys({sc::kDown, sc::kDown, sc::kPgDn, key});
        });
        ExpectSameScreen(before, after);
        EXPECT_EQ(state::Calc.ValueStack.Depth, 3);
        EXPECT_EQ(state::Calc.PreviousLine, "5");
        // Still the line typed last: the highlighted word is not put into it, whichever key closes
        // the list.
        EXPECT_EQ(state::Calc.CommandLine, "5");
        EXPECT_EQ(ui::WindowDepth(), 1);
        EXPECT_EQ(platform::CurrentCursorShape().First, 6);
        EXPECT_EQ(platform::CurrentCursorShape().Last, 7);
        // The two lines and their results take rows 2 to 5, and the prompt shows the three values
        // 3, 4 and 5 on the stack.
        EXPECT_EQ(MainRow(6), "3>");
    }
}

}  // namespace
