// The pick list: its box, movement and scrolling, the hook and the message boxes it
// removes, and the screen put back when the list ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "support/screen_text.h"
#include "toolkit/toolkit.h"

namespace {

using platform::RawKey;
using testing_support::Attr;
using testing_support::RowSpan;
namespace sc = platform::scripted;

// 47 items, numbered from 1: BIN is the 15th and so the last on the first page of fifteen, and the
// last page begins at 47 - 15 + 1 = 33, the first INT.
const std::vector<std::string> kWords = {
    "+",    "-",    "*",   "/",   "^",    "\\",  "%",    "!",    "+!",   "@",   "ABS",    "ACOS",
    "ASIN", "ATAN", "BIN", "CHS", "CLRG", "CLS", "CLST", "COS",  "DATE", "DOW", "DROP",   "DUP",
    "e",    "F!",   "F@",  "FIX", "FRAC", "HEX", "HMS",  "HR",   "INT",  "INT", "LN",     "LOG",
    "MOD",  "OVER", "PI",  "ROT", "SCI",  "SIN", "SQR",  "SQRT", "SWAP", "TAN", "[ ... ]"};

// A background in which neighbouring cells differ, so a cell put back in the wrong place shows up.
// It yields only lower-case letters, never a blank or a line character: column 59, row 5 gives
// (413 + 5) % 26 = 2, a 'c'.
std::uint8_t PatternChar(int column, int row) {
    return static_cast<std::uint8_t>('a' + (column * 7 + row) % 26);
}

struct HookCall {
    int Index;
    bool Clean;  // no earlier message box was left on the screen
};
// Filled by DescribeWord, which is a plain function without access to the fixture; SetUp empties
// it.
std::vector<HookCall> hookCalls;

// Like the word list's hook: a description box at column 7, row 10; the last word's is long
// enough to reach column 62, over the list's left edge.
void DescribeWord(char&, std::uint8_t index) {
    bool clean = true;
    // This has to run before the new box is drawn. Row 11 is the text row of a box placed at row
    // 10, and the scan stops at column 59 because the list's own border stands at 60.
    for (int column = 7; column < 60; ++column) {
        if (platform::CellChar(column, 11) != PatternChar(column, 11)) clean = false;
    }
    hookCalls.push_back({index, clean});
    // 54 characters and two borders make 56 columns, 7 to 62.
    std::string text = index == 47 ? std::string(54, '=') : "word " + std::to_string(index);
    toolkit::MessageBox(7, 10, 0, 7, 1, text);
}

class PickListTest : public ::testing::Test {
protected:
    void SetUp() override {
        sc::Reset();
        // Puts the pick list settings back to their defaults, so that those set by one test do not
        // reach the next.
        toolkit::ToolkitInit();
        hookCalls.clear();
        for (int row = 1; row <= platform::kScreenRows; ++row) {
            for (int column = 1; column <= platform::kScreenColumns; ++column) {
                platform::ScreenMemory[platform::CellOffset(column, row)] =
                    PatternChar(column, row);
                // A cell is two bytes, the character and then its attribute.
                platform::ScreenMemory[platform::CellOffset(column, row) + 1] = 0x1E;
            }
        }
        // Taken after the pattern is complete, as the state a finished list has to bring back.
        original = platform::ScreenMemory;
    }

    static void UseWordListSettings() {
        toolkit::PickListSettingsRecord& s = toolkit::PickListSettings;
        s.VisibleRows = 15;
        s.TopRow = 4;
        s.LeftColumn = 60;
        s.LeftMark = ' ';
        s.RightMark = ' ';
        s.Tagging = false;
        s.Hook = DescribeWord;
        s.ItemForeground = 0;
        s.ItemBackground = 7;
        s.BorderForeground = 0;
        s.BorderBackground = 7;
        s.HookOnEveryHighlight = true;
    }

    // Runs the list until the keys run out, so that the test sees it as the user does.
    static void RunWhileOpen(const std::vector<RawKey>& keys,
                             const std::vector<std::string>& items) {
        // An ending key must not be among these: the list would then return and the test fail.
        // When the keys run out the exception leaves PickList at its wait for the next one, with
        // the box still on the screen.
        sc::AddKeys(keys);
        try {
            // The count is passed as one byte, so a list given here may hold at most 255 items.
            toolkit::PickList(items, 8, static_cast<std::uint8_t>(items.size()));
            ADD_FAILURE() << "the list ended";
        } catch (const sc::ScriptExhausted&) {
        }
    }

    // The word on list row r (1..15), read from the screen.
    static std::string WordOnRow(int r) {
        // Row 4 is the top border, so word r is on row 4 + r. Column 60 is the border, 61 the mark
        // and 62 a blank; the seven columns from 63 hold the longest word, "[ ... ]".
        std::string text = RowSpan(4 + r, 63, 69);
        // On a blank row npos + 1 wraps to 0 and the whole text goes.
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    }

    platform::ScreenBuffer original{};
};

TEST_F(PickListTest, WordListBoxAndFirstHighlight) {
    UseWordListSettings();
    // With no keys the list stops at its first wait, after the first highlight and its hook call.
    RunWhileOpen({}, kWords);
    EXPECT_EQ(RowSpan(4, 60, 73), "┌────────────┐");
    EXPECT_EQ(RowSpan(5, 60, 73), "│  +         │");
    EXPECT_EQ(RowSpan(19, 60, 73), "│  BIN       │");
    EXPECT_EQ(RowSpan(20, 60, 73), "└────────────┘");
    EXPECT_EQ(Attr(60, 4), 0x70);
    EXPECT_EQ(Attr(73, 20), 0x70);
    // The highlight fills the row between the borders, mark columns included, not just the word.
    for (int column = 61; column <= 72; ++column) {
        EXPECT_EQ(Attr(column, 5), 0x4F) << column;
        EXPECT_EQ(Attr(column, 6), 0x70) << column;
    }
    // Nothing outside the box is touched but the description box.
    EXPECT_EQ(platform::CellChar(59, 5), PatternChar(59, 5));
    EXPECT_EQ(platform::CellChar(74, 5), PatternChar(74, 5));
    EXPECT_EQ(platform::CellChar(60, 21), PatternChar(60, 21));
    EXPECT_EQ(platform::CellChar(60, 3), PatternChar(60, 3));
    // Six characters and two borders take columns 7 to 14, so column 15 still has the pattern.
    EXPECT_EQ(RowSpan(11, 7, 14), "│word 1│");
    EXPECT_EQ(platform::CellChar(15, 11), PatternChar(15, 11));
    ASSERT_EQ(hookCalls.size(), 1u);
    EXPECT_EQ(hookCalls[0].Index, 1);
}

struct MoveCase {
    const char* Name;
    std::vector<RawKey> Keys;
    int Highlight;  // the item highlighted at the end
    std::string FirstShown;
    // Beeps from the keys in the table; the Enter added for the second run must add none.
    int Beeps;
};

std::vector<RawKey> Repeat(RawKey key, int n) {
    return std::vector<RawKey>(static_cast<std::size_t>(n), key);
}

const std::vector<MoveCase>& MoveCases() {
    // A page key moves the highlight by 15 but scrolls no further than it must. PgDn from 1 goes
    // to 16 and shows items 2 to 16, so the first word is "-"; a second one goes to 31 and shows
    // 17 to 31, from CLRG. PgUp from 47 goes to 32, one above the page that began at 33, so HR
    // comes to the top. A move that meets the end of the list stops there, and beeps only if the
    // highlight was there already.
    static const std::vector<MoveCase> cases = {
        {"DownOne", {sc::kDown}, 2, "+", 0},
        {"DownToTheFifteenthKeepsThePage", Repeat(sc::kDown, 14), 15, "+", 0},
        {"DownPastTheFifteenthScrollsByOne", Repeat(sc::kDown, 15), 16, "-", 0},
        {"EndShowsTheLastWordAtTheBottom", {sc::kEnd}, 47, "INT", 0},
        {"HomeFromTheEnd", {sc::kEnd, sc::kHome}, 1, "+", 0},
        {"HomeAtTheTopIsSilent", {sc::kHome}, 1, "+", 0},
        {"PgDnMovesAPage", {sc::kPgDn}, 16, "-", 0},
        {"PgDnTwice", {sc::kPgDn, sc::kPgDn}, 31, "CLRG", 0},
        {"PgDnStopsAtTheLast", {sc::kPgDn, sc::kPgDn, sc::kPgDn, sc::kPgDn}, 47, "INT", 0},
        {"PgUpFromTheEnd", {sc::kEnd, sc::kPgUp}, 32, "HR", 0},
        {"UpFromTheTopOfAScrolledPageScrolls", {sc::kEnd, sc::kPgUp, sc::kUp}, 31, "HMS", 0},
        {"UpAtTheFirstBeeps", {sc::kUp}, 1, "+", 1},
        {"PgUpAtTheFirstBeeps", {sc::kPgUp}, 1, "+", 1},
        {"DownAtTheLastBeeps", {sc::kEnd, sc::kDown, sc::kPgDn}, 47, "INT", 2},
        {"OtherKeysBeep", {RawKey{'x', 45}, sc::FunctionKey(5), sc::kTab, sc::kLeft}, 1, "+", 4},
    };
    return cases;
}

class PickListMoves : public PickListTest, public ::testing::WithParamInterface<MoveCase> {};

// Runs the same keys twice: first left open, to look at the list, and then ended with Enter, to
// check the number returned and the screen put back.
TEST_P(PickListMoves, HighlightScrollAndHookAfterTheKeys) {
    const MoveCase& c = GetParam();
    UseWordListSettings();
    RunWhileOpen(c.Keys, kWords);
    EXPECT_EQ(WordOnRow(1), c.FirstShown);
    int lit = 0;
    for (int r = 1; r <= 15; ++r) {
        // Column 63 is the first of the word. The scan goes on after a hit, so that a highlight
        // left behind on a second row is noticed.
        if (Attr(63, 4 + r) == 0x4F) {
            EXPECT_EQ(lit, 0) << "two rows highlighted";
            lit = r;
        }
    }
    // Must stop the test here, since row 0 in the next check would read the top border as a word.
    ASSERT_NE(lit, 0);
    EXPECT_EQ(WordOnRow(lit), kWords[static_cast<std::size_t>(c.Highlight - 1)]);
    EXPECT_EQ(sc::BeepCount(), c.Beeps);
    // The hook ran once at the start and once after every key, each time with no box left
    // from before.
    ASSERT_EQ(hookCalls.size(), c.Keys.size() + 1);
    // The latest call must be for the item now highlighted, not for the one the key moved away
    // from.
    EXPECT_EQ(hookCalls.back().Index, c.Highlight);
    for (const HookCall& call : hookCalls) EXPECT_TRUE(call.Clean) << call.Index;

    // Ended with Enter: the highlighted number comes back and the screen is as before.
    SetUp();
    // The second SetUp brought back the default settings and emptied hookCalls, so the list has to
    // be set up again.
    UseWordListSettings();
    sc::AddKeys(c.Keys);
    sc::AddKey(sc::kEnter);
    // 8 is the number of characters kept of an item, and 47 the number of items.
    EXPECT_EQ(toolkit::PickList(kWords, 8, 47), c.Highlight);
    EXPECT_TRUE(platform::ScreenMemory == original) << testing_support::Dump();
    for (const HookCall& call : hookCalls) EXPECT_TRUE(call.Clean) << call.Index;
}

// The test framework takes only letters, digits and underscores in these names, and no name twice.
INSTANTIATE_TEST_SUITE_P(Keys, PickListMoves, ::testing::ValuesIn(MoveCases()),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(PickListTest, EscEndsTooAndLeavesTheTextOutputAlone) {
    UseWordListSettings();
    // The window comes before GotoXY, whose coordinates count from the window's corner. Both the
    // description boxes and the list overlap this window, so a list drawn through the text output
    // would disturb its cursor or attribute.
    platform::SetTextWindow(6, 6, 74, 15);
    platform::SetTextAttribute(0x1E);
    platform::GotoXY(3, 5);
    platform::ScreenBuffer before = platform::ScreenMemory;
    sc::AddKeys({sc::kDown, sc::kDown, sc::kEsc});
    // Esc returns the highlighted number just as Enter does: two steps down from 1 give 3. The
    // caller cannot tell the two keys apart by this value.
    EXPECT_EQ(toolkit::PickList(kWords, 8, 47), 3);
    EXPECT_TRUE(platform::ScreenMemory == before);
    EXPECT_EQ(platform::WhereX(), 3);
    EXPECT_EQ(platform::WhereY(), 5);
    EXPECT_EQ(platform::TextAttribute(), 0x1E);
    EXPECT_EQ(sc::BeepCount(), 0);
}

TEST_F(PickListTest, TheLastWordsBoxCoversTheListEdgeUntilItIsRemoved) {
    UseWordListSettings();
    RunWhileOpen({sc::kEnd}, kWords);
    // The box of item 47 ends at column 62, so two characters of its text and its right border lie
    // over the list's columns 60 to 62.
    EXPECT_EQ(RowSpan(11, 60, 62), "==│");
    EXPECT_EQ(RowSpan(10, 60, 62), "──┐");
    SetUp();
    UseWordListSettings();
    RunWhileOpen({sc::kEnd, sc::kUp}, kWords);
    // Moving to item 46 takes the long box off, and the list's left border at column 60 must come
    // back with it. The new box, seven characters and two borders, ends at column 15.
    EXPECT_EQ(RowSpan(11, 60, 60), "│");
    EXPECT_EQ(RowSpan(10, 60, 60), "│");
    EXPECT_EQ(RowSpan(11, 7, 15), "│word 46│");
    EXPECT_EQ(platform::CellChar(16, 11), PatternChar(16, 11));
}

TEST_F(PickListTest, DefaultsCentreTheBoxOnRow7WithMarksAndColours) {
    std::vector<std::string> items = {"one", "three", "fifteen"};
    // The settings stay as ToolkitInit left them: 0 for the column, the top row and the visible
    // rows leaves the placing to the list.
    RunWhileOpen({sc::kDown}, items);
    // longest 7 + 7 = 14 columns, centred: 34..47; three items, so rows 7..11.
    EXPECT_EQ(RowSpan(7, 34, 47), "┌────────────┐");
    EXPECT_EQ(RowSpan(8, 34, 47), "│  one       │");
    EXPECT_EQ(RowSpan(9, 34, 47), "│► three    ◄│");
    EXPECT_EQ(RowSpan(10, 34, 47), "│  fifteen   │");
    EXPECT_EQ(RowSpan(11, 34, 47), "└────────────┘");
    // Border 14 on 1, items 7 on 1 and highlight 15 on 4, with the background in the high half of
    // the byte.
    EXPECT_EQ(Attr(34, 7), 0x1E);
    EXPECT_EQ(Attr(35, 8), 0x17);
    EXPECT_EQ(Attr(35, 9), 0x4F);
    EXPECT_EQ(platform::CellChar(34, 12), PatternChar(34, 12));
}

TEST_F(PickListTest, TenRowsByDefaultAndItemsCutToTheirSize) {
    std::vector<std::string> items;
    // Twelve items, two more than the default page, so the box has ten rows and its borders. Cut
    // to eight characters they all read "item-num", and only the marks tell the highlighted row
    // from the others.
    for (int i = 1; i <= 12; ++i) items.push_back("item-number-" + std::to_string(i));
    RunWhileOpen({}, items);
    // Items keep 8 characters: 8 + 7 = 15 columns, centred: 33..47; rows 7..18.
    EXPECT_EQ(RowSpan(7, 33, 47), "┌─────────────┐");
    EXPECT_EQ(RowSpan(8, 33, 47), "│► item-num  ◄│");
    EXPECT_EQ(RowSpan(17, 33, 47), "│  item-num   │");
    EXPECT_EQ(RowSpan(18, 33, 47), "└─────────────┘");
}

TEST_F(PickListTest, WithoutHookOnEveryHighlightTheHookIsNotCalled) {
    UseWordListSettings();
    // The hook itself stays set, so this switch alone keeps it from being called.
    toolkit::PickListSettings.HookOnEveryHighlight = false;
    sc::AddKeys({sc::kDown, sc::kEnter});
    EXPECT_EQ(toolkit::PickList(kWords, 8, 47), 2);
    EXPECT_TRUE(hookCalls.empty());
    EXPECT_TRUE(platform::ScreenMemory == original);
}

TEST_F(PickListTest, AnEmptyListShowsNothing) {
    // Items count from 1, so 0 means that nothing was chosen. No key is queued: a list that waited
    // for one would throw ScriptExhausted. The second call shows that the count passed decides,
    // not the size of the vector.
    EXPECT_EQ(toolkit::PickList({}, 8, 0), 0);
    EXPECT_EQ(toolkit::PickList(kWords, 8, 0), 0);
    EXPECT_TRUE(platform::ScreenMemory == original);
    EXPECT_EQ(sc::KeysLeft(), 0u);
}

}  // namespace
