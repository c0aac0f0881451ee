// The line editor: every key, the cursor's place and shape, the beeps, what it writes, and
// the sideways scrolling of a line wider than its row.
#include "ui/line_editor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/key_script.h"
#include "support/screen_text.h"
#include "ui_fixture.h"

namespace {

using platform::RawKey;
using testing_support::Attr;
using testing_support::RowSpan;
using ui_test::RunUntilKeysRunOut;
using ui_test::Trimmed;
using ui_test::UiTest;
using R = ui::FieldResult;
namespace sc = platform::scripted;

// The edits run in a window of columns 11..40, rows 3..8, yellow on blue, starting at its
// column 3, row 2 (screen column 13, row 4).
constexpr int kX0 = 3, kY = 2, kScreenX0 = 13, kScreenY = 4;

class EditorTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::SetTextWindow(11, 3, 40, 8);
        // Both colours are set before ClearWindow, so that the blank cells get 0x1E, the attribute
        // later checks expect.
        platform::SetForeground(14);
        platform::SetBackground(1);
        platform::ClearWindow();
        // The edit begins wherever the cursor stands, so this fixes the field's place.
        platform::GotoXY(kX0, kY);
    }
};

// Gives braced keys the type vector, since operator+ cannot take a bare initializer list as an
// operand.
std::vector<RawKey> Keys(std::initializer_list<RawKey> keys) {
    return keys;
}
using testing_support::Typed;
using testing_support::operator+;

struct EditCase {
    const char* Name;
    std::string Line;
    std::string Prompt;
    // The limit for typing, not for the starting line: a longer start is kept whole.
    int MaxLen;
    std::vector<RawKey> Keys;  // the script, ending key included
    // What the caller's string holds afterwards. Esc and Ctrl-C leave it as it was, though Shown
    // still has the edited text.
    std::string LineAfter;
    ui::FieldResult Result;
    std::string Shown;  // the edit's row from the field's start, trailing blanks dropped
    // The position at the end of the script, counted from the window's left edge and with the
    // prompt's width included.
    int CursorColumn;   // within the window
    int Beeps;
};

// Kept as a string so that a test can add digits to it when it builds its character set.
const std::string kLetters = "abcdefghijklmnopqrstuvwxyz";

// The cursor starts after the text if there is room for more, and otherwise on the last allowed
// character. So "abcde" with a limit of 5 starts on the e, and z gives "abcdz". Typing the fifth
// of five characters does move the cursor past the end, where a sixth beeps. End goes to the last
// character itself, so that typing after it replaces that character. In insert mode a full line
// refuses characters even in its middle, while overwriting there still works. Del with nothing
// under the cursor is silent; Left and Backspace at the start beep.
std::vector<EditCase> EditCases() {
    return {
        {"FullLineOverwritesItsLastCharacter", "abcde", "", 5, Typed("z") + Keys({sc::kEnter}),
         "abcdz", R::kEnter, "abcdz", kX0 + 5, 0},
        {"FullLineRefusesEveryKeyInInsertMode", "abcde", "", 5,
         Keys({sc::kIns}) + Typed("zy") + Keys({sc::kEnter}), "abcde", R::kEnter, "abcde", kX0 + 4,
         2},
        {"FiveOfFiveThenASixthBeeps", "", "", 5, Typed("abcdef") + Keys({sc::kEnter}), "abcde",
         R::kEnter, "abcde", kX0 + 5, 1},
        {"BackspaceAfterTheFifthDeletesIt", "", "", 5,
         Typed("abcde") + Keys({sc::kBackspace, sc::kEnter}), "abcd", R::kEnter, "abcd", kX0 + 4,
         0},
        {"RightStopsAfterTheLastCharacterOfAShortLine", "ab", "", 5,
         Keys({sc::kHome, sc::kRight, sc::kRight, sc::kRight, sc::kEnter}), "ab", R::kEnter, "ab",
         kX0 + 2, 1},
        {"RightStopsOnTheLastCharacterOfAFullLine", "abcde", "", 5,
         Keys({sc::kHome, sc::kRight, sc::kRight, sc::kRight, sc::kRight, sc::kRight, sc::kEnter}),
         "abcde", R::kEnter, "abcde", kX0 + 4, 1},
        {"EndRestsOnTheLastCharacterAndTypingReplacesIt", "abc", "", 10,
         Keys({sc::kHome, sc::kEnd}) + Typed("z") + Keys({sc::kEnter}), "abz", R::kEnter, "abz",
         kX0 + 3, 0},
        {"EndOnAnEmptyLineStaysPut", "", "", 10, Keys({sc::kEnd, sc::kEnter}), "", R::kEnter, "",
         kX0, 0},
        {"DelOnAnEmptyLineIsSilent", "", "", 10, Keys({sc::kDel, sc::kEnter}), "", R::kEnter, "",
         kX0, 0},
        {"DelAfterTheLastCharacterIsSilent", "abc", "", 10, Keys({sc::kDel, sc::kEnter}), "abc",
         R::kEnter, "abc", kX0 + 3, 0},
        {"DelPullsTheTailLeft", "abcd", "", 10, Keys({sc::kHome, sc::kDel, sc::kEnter}), "bcd",
         R::kEnter, "bcd", kX0, 0},
        {"BackspaceInTheMiddle", "abcd", "", 10,
         Keys({sc::kLeft, sc::kLeft, sc::kBackspace, sc::kEnter}), "acd", R::kEnter, "acd", kX0 + 1,
         0},
        {"LeftAndBackspaceAtTheStartBeep", "ab", "", 10,
         Keys({sc::kHome, sc::kLeft, sc::kBackspace, sc::kEnter}), "ab", R::kEnter, "ab", kX0, 2},
        {"OverwriteInTheMiddleKeepsTheLength", "abcd", "", 10,
         Keys({sc::kHome}) + Typed("x") + Keys({sc::kEnter}), "xbcd", R::kEnter, "xbcd", kX0 + 1,
         0},
        {"InsertInTheMiddleMovesTheTail", "abcd", "", 10,
         Keys({sc::kHome, sc::kRight, sc::kIns}) + Typed("x") + Keys({sc::kEnter}), "axbcd",
         R::kEnter, "axbcd", kX0 + 2, 0},
        {"InsertAtTheEndAppends", "ab", "", 10, Keys({sc::kIns}) + Typed("c") + Keys({sc::kEnter}),
         "abc", R::kEnter, "abc", kX0 + 3, 0},
        {"InsertModeRefusesWhenFullButOverwriteDoesNot", "abc", "", 3,
         Keys({sc::kHome, sc::kIns}) + Typed("x") + Keys({sc::kIns}) + Typed("x") +
             Keys({sc::kEnter}),
         "xbc", R::kEnter, "xbc", kX0 + 1, 1},
        {"EscDiscardsTheEdit", "abc", "", 10, Typed("de") + Keys({sc::kEsc}), "abc", R::kEsc,
         "abcde", kX0 + 5, 0},
        {"CtrlCDiscardsTheEdit", "abc", "", 10, Typed("de") + Keys({sc::kCtrlC}), "abc", R::kCtrlC,
         "abcde", kX0 + 5, 0},
        {"UpKeeps", "a", "", 10, Typed("b") + Keys({sc::kUp}), "ab", R::kUp, "ab", kX0 + 2, 0},
        {"DownKeeps", "a", "", 10, Typed("b") + Keys({sc::kDown}), "ab", R::kDown, "ab", kX0 + 2,
         0},
        {"TabKeeps", "a", "", 10, Typed("b") + Keys({sc::kTab}), "ab", R::kTab, "ab", kX0 + 2, 0},
        {"ShiftTabKeeps", "a", "", 10, Typed("b") + Keys({sc::kShiftTab}), "ab", R::kShiftTab, "ab",
         kX0 + 2, 0},
        {"F1Keeps", "a", "", 10, Typed("b") + Keys({sc::FunctionKey(1)}), "ab", R::kF1, "ab",
         kX0 + 2, 0},
        {"F10Keeps", "a", "", 10, Typed("b") + Keys({sc::FunctionKey(10)}), "ab", R::kF10, "ab",
         kX0 + 2, 0},
        {"EnterOnAnEmptyLine", "", "", 10, Keys({sc::kEnter}), "", R::kEnter, "", kX0, 0},
        {"RefusedCharactersAndExtendedKeysBeep", "", "", 10,
         Typed("a,") + Keys({sc::kPgUp, RawKey{0, 133}, RawKey{10, 0}}) + Typed("b") +
             Keys({sc::kEnter}),
         "ab", R::kEnter, "ab", kX0 + 2, 4},
        {"PromptComesFirst", "12", "N=", 5, Keys({sc::kHome, sc::kEnter}), "12", R::kEnter, "N=12",
         kX0 + 2, 0},
        {"TooLongAStartingTextKeepsTheCursorInsideIt", "abcdefgh", "", 5,
         Typed("z") + Keys({sc::kRight, sc::kEnter}), "abcdzfgh", R::kEnter, "abcdzfgh", kX0 + 5,
         1},
    };
}

class EditLineKeys : public EditorTest, public ::testing::WithParamInterface<EditCase> {};

// Runs each script to its ending key and compares the caller's line, the result, the row and the
// cursor.
TEST_P(EditLineKeys, EndsWithTheLineTheScreenAndTheCursorExpected) {
    const EditCase& c = GetParam();
    sc::AddKeys(c.Keys);
    std::string line = c.Line;
    // None of the cases expects this value, so a result that was never set is caught.
    ui::FieldResult result = ui::FieldResult::kInvalid;
    // Letters and digits are allowed here, which makes the comma in the table a refused character.
    ui::EditLine(line, c.Prompt, static_cast<std::int16_t>(c.MaxLen),
                 ui::MakeCharSet(kLetters + "0123456789"), result);
    EXPECT_EQ(line, c.LineAfter);
    EXPECT_EQ(result, c.Result);
    // Starts at the field's first column, so a prompt is part of the text compared.
    EXPECT_EQ(Trimmed(RowSpan(kScreenY, kScreenX0, 40)), c.Shown);
    EXPECT_EQ(platform::WhereX(), c.CursorColumn);
    EXPECT_EQ(platform::WhereY(), kY);
    EXPECT_EQ(sc::BeepCount(), c.Beeps);
    // InsertMode is shared by all edits, so one that ends with insert still on has to switch it
    // off, as several scripts here do.
    EXPECT_FALSE(ui::InsertMode);
    // A key left over means that the edit ended before its intended ending key.
    EXPECT_EQ(sc::KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Keys, EditLineKeys, ::testing::ValuesIn(EditCases()),
                         [](const auto& p) { return std::string(p.param.Name); });

// These keys have character codes of their own, which are not in the set. They must be recognised
// before the set is consulted, or they would beep as refused characters.
TEST_F(EditorTest, EndingKeysWorkWhateverTheAllowedSet) {
    struct {
        RawKey Key;
        ui::FieldResult Result;
    } cases[] = {
        {sc::kEsc, R::kEsc}, {sc::kCtrlC, R::kCtrlC}, {sc::kTab, R::kTab}, {sc::kEnter, R::kEnter}};
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << "key " << int{c.Key.Ascii});
        // The cursor is not put back between the cases, so each edit begins where the one before
        // stopped; only the line, the result and the beeps are checked.
        sc::TypeText("55");
        sc::AddKeys({sc::kBackspace, c.Key});
        std::string line = "1";
        ui::FieldResult result = ui::FieldResult::kInvalid;
        // The starting "1" is not in the set either: the set limits what is typed, not what is
        // already there.
        ui::EditLine(line, "", 5, ui::MakeCharSet("5"), result);
        EXPECT_EQ(result, c.Result);
        // Two fives make "155" and Backspace leaves "15". The discarding keys bring back "1", the
        // others keep "15".
        EXPECT_EQ(line, ui::Discarded(c.Result) ? "1" : "15");
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

struct Step {
    RawKey Key;
    std::string Shown;  // the row from the edit's start, dots marking cells never written
    int Cursor;         // window column
    // First scan line of the cursor: 6 for the underline while overwriting, 4 for the taller
    // cursor of insert mode.
    std::uint8_t ShapeFirst;
};

// After each key: what the row shows, where the cursor stands and its shape. The cells after
// the text hold dots that only a deletion may blank, one at a time.
TEST_F(EditorTest, ScreenAndCursorAfterEachKey) {
    // Starts from "abc" with the cursor after the c. After Home and Ins, x and y push the text
    // right; the second Ins makes z replace the a. Del then takes the b under the cursor, and the
    // tail moves left with one blank after it. Backspace takes the z before the cursor, and a
    // second cell is blanked.
    const std::vector<Step> steps = {
        {sc::kHome, "abc.....", kX0, 6},          {sc::kIns, "abc.....", kX0, 4},
        {RawKey{'x', 0}, "xabc....", kX0 + 1, 4}, {RawKey{'y', 0}, "xyabc...", kX0 + 2, 4},
        {sc::kIns, "xyabc...", kX0 + 2, 6},       {RawKey{'z', 0}, "xyzbc...", kX0 + 3, 6},
        {sc::kDel, "xyzc ...", kX0 + 3, 6},       {sc::kEnd, "xyzc ...", kX0 + 3, 6},
        {sc::kBackspace, "xyc  ...", kX0 + 2, 6}, {sc::kRight, "xyc  ...", kX0 + 3, 6},
    };
    // The screen can only be looked at once the keys run out, so each step replays the script from
    // the start with one key more. Zero keys checks the state before the first one.
    for (std::size_t n = 0; n <= steps.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "after " << n << " keys");
        sc::Reset();
        platform::SetTextWindow(11, 3, 40, 8);
        platform::SetTextAttribute(0x1E);
        platform::ClearWindow();
        // Just after the three characters of the starting text.
        platform::GotoXY(kX0 + 3, kY);
        // The dots get another attribute than the window, so a cell that the editor writes is
        // noticed by its colour even if the character stays the same.
        platform::SetTextAttribute(0x07);
        platform::WriteText(".....");
        platform::SetTextAttribute(0x1E);
        // Writing the dots moved the cursor, and the edit starts where the cursor is.
        platform::GotoXY(kX0, kY);
        // A pass may stop between the two Ins keys, in the middle of its edit, so the flag is
        // cleared here and cannot carry over into the next pass.
        ui::InsertMode = false;
        for (std::size_t i = 0; i < n; ++i) sc::AddKey(steps[i].Key);
        std::string line = "abc";
        ui::FieldResult result = ui::FieldResult::kEnter;
        RunUntilKeysRunOut([&] { ui::EditLine(line, "", 10, ui::MakeCharSet(kLetters), result); });
        std::string shown = n == 0 ? "abc....." : steps[n - 1].Shown;
        int cursor = n == 0 ? kX0 + 3 : steps[n - 1].Cursor;
        std::uint8_t shape = n == 0 ? 6 : steps[n - 1].ShapeFirst;
        EXPECT_EQ(RowSpan(kScreenY, kScreenX0, kScreenX0 + 7), shown);
        EXPECT_EQ(platform::WhereX(), cursor);
        EXPECT_EQ(platform::CurrentCursorShape().First, shape);
        // A dot still shown must keep 0x07. A blank left by a deletion must have the window's 0x1E
        // like the text.
        for (int i = 0; i < 8; ++i) {
            std::uint8_t expected = shown[static_cast<std::size_t>(i)] == '.' ? 0x07 : 0x1E;
            EXPECT_EQ(Attr(kScreenX0 + i, kScreenY), expected) << "column " << kScreenX0 + i;
        }
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

TEST_F(EditorTest, InsertModeIsOffAgainWithTheUnderlineAtTheNextEdit) {
    sc::AddKeys({sc::kIns, sc::kEnter});
    std::string line;
    ui::FieldResult result = ui::FieldResult::kEnter;
    ui::EditLine(line, "", 5, ui::MakeCharSet(kLetters), result);
    // A reference to the running history, so the size checked at the end includes what the second
    // edit did.
    const auto& history = sc::CursorHistory();
    ASSERT_EQ(history.size(), 2u);
    // Ins raises the cursor, and the end of the edit puts the underline back without a second Ins.
    EXPECT_EQ(history[0].First, 4);
    EXPECT_EQ(history[1].First, 6);
    EXPECT_FALSE(ui::InsertMode);
    // Overwrite at the next edit: typing over the first character replaces it.
    sc::AddKeys({sc::kHome, RawKey{'q', 0}, sc::kEnter});
    // With insert mode still on, q would give "qab"; overwriting gives "qb".
    line = "ab";
    platform::GotoXY(kX0, kY);
    ui::EditLine(line, "", 5, ui::MakeCharSet(kLetters), result);
    EXPECT_EQ(line, "qb");
    // The second edit found the underline in place and set no shape at all.
    EXPECT_EQ(history.size(), 2u);
}

// The main loop's case: the prompt "10>" in a 69-column window on its last row, and a line of
// 80 characters. The row must never wrap or scroll the window, the last column is never
// written, and the cursor always stands on its character (or just after the text).
class SidewaysScroll : public UiTest {
protected:
    // Screen columns 6 to 74 make 69 window columns, and rows 6 to 15 make ten.
    static constexpr int kWindowLeft = 6, kWindowRight = 74, kTop = 6, kBottom = 15;
    static constexpr int kRow = 10;  // the window's last row
    // The first column after the three characters of "10>".
    static constexpr int kStart = 4;
    // 65 characters can be shown. Column 69 is left to the cursor alone, because writing to the
    // last column of the last row would scroll the window.
    static constexpr int kSpan = 69 - kStart;  // columns 4..68
    // Twenty different characters, so that a slice shifted by fewer than twenty places does not
    // match.
    static constexpr std::string_view kChars = "0123456789abcdefghij";

    void SetUp() override {
        UiTest::SetUp();
        platform::SetTextWindow(kWindowLeft, kTop, kWindowRight, kBottom);
        platform::SetTextAttribute(0x1E);
        platform::ClearWindow();
        for (int row = 1; row <= 10; ++row) {
            // Goes straight to screen memory, as writing it through the window would wrap. A lost
            // '#' later means that the last column was written or the window scrolled.
            platform::ScreenMemory[platform::CellOffset(kWindowRight, kTop + row - 1)] = '#';
        }
        platform::GotoXY(1, kRow - 1);
        // A marker on the row above, which a scroll would move away.
        platform::WriteText("above");
        platform::GotoXY(1, kRow);
        // Written last, so that the cursor ends in column 4, where the edit starts.
        platform::WriteText("10>");
    }

    static std::string Pattern() {
        std::string text;
        for (int i = 0; i < 80; ++i) text += kChars[static_cast<std::size_t>(i % 20)];
        return text;
    }

    // The row must show a slice of `text` that puts the cursor at index pos - 1.
    static void ExpectRowShows(const std::string& text, int pos) {
        // The scroll position is worked out from where the cursor stands, so the editor may choose
        // how far to scroll as long as row and cursor agree.
        int column = platform::WhereX();
        ASSERT_EQ(platform::WhereY(), kRow);
        ASSERT_GE(column, kStart);
        ASSERT_LE(column, 69);
        int length = static_cast<int>(text.size());
        // Nothing is drawn in column 69, so the cursor may stand there only when it is after the
        // text.
        if (column == 69) {
            ASSERT_EQ(pos - 1, length) << "the cursor hides a character";
        }
        // The index of the first character shown. With 80 characters typed, pos is 81; a cursor in
        // column 69 then gives 80 - 65 = 15, so the row must show characters 15 to 79.
        int offset = (pos - 1) - (column - kStart);
        ASSERT_GE(offset, 0);
        if (length <= kSpan) {
            ASSERT_EQ(offset, 0) << "scrolled although the line fits";
        }
        std::string expected;
        for (int i = 0; i < kSpan; ++i) {
            int at = offset + i;
            // Cells past the end of the text must be blank, so nothing of a longer line may be
            // left after a deletion.
            expected += at < length ? text[static_cast<std::size_t>(at)] : ' ';
        }
        // Window columns 4 to 68 are screen columns 9 to 73.
        ASSERT_EQ(RowSpan(kTop + kRow - 1, kWindowLeft + kStart - 1, kWindowLeft + 67), expected);
        ASSERT_EQ(RowSpan(kTop + kRow - 1, kWindowLeft, kWindowLeft + 2), "10>");
        ASSERT_EQ(RowSpan(kTop + kRow - 2, kWindowLeft, kWindowLeft + 4), "above");
        for (int row = kTop; row <= kBottom; ++row) {
            ASSERT_EQ(platform::CellChar(kWindowRight, row), '#') << "row " << row;
        }
    }

    // Runs the edit of an empty line over the first `n` keys of `keys`.
    static void RunPrefix(const std::vector<RawKey>& keys, std::size_t n) {
        // The prompt is already on the row, so EditLine gets an empty one and begins right after
        // it.
        platform::GotoXY(kStart, kRow);
        for (std::size_t i = 0; i < n; ++i) sc::AddKey(keys[i]);
        // Lost when the keys run out, so callers judge the edit by the screen alone.
        std::string line;
        ui::FieldResult result = ui::FieldResult::kEnter;
        ui::CharSet chars = ui::MakeCharSet(kChars);
        RunUntilKeysRunOut([&] { ui::EditLine(line, "", 80, chars, result); });
    }
};

// Builds one long script and, beside each key, the text and the cursor position expected after it,
// then checks each length of the script in turn.
TEST_F(SidewaysScroll, TheCursorStaysVisibleAndNothingWraps) {
    const std::string text = Pattern();
    struct Expect {
        std::string Text;
        // Counted from 1; one more than the length means just after the text.
        int Pos;
    };
    std::vector<RawKey> keys;
    std::vector<Expect> after;
    for (int i = 0; i < 80; ++i) {  // typing the whole line
        keys.push_back(RawKey{static_cast<std::uint8_t>(text[static_cast<std::size_t>(i)]), 0});
        // After character i, counted from 0, the cursor is at i + 2: 2 after the first and 81
        // after the eightieth.
        after.push_back({text.substr(0, static_cast<std::size_t>(i + 1)), i + 2 > 80 ? 81 : i + 2});
    }
    keys.push_back(sc::kHome);
    after.push_back({text, 1});
    // 79 steps lead from position 1 to 80, on the last character; one more would be refused with a
    // beep.
    for (int i = 0; i < 79; ++i) {  // across to the last character
        keys.push_back(sc::kRight);
        after.push_back({text, i + 2});
    }
    keys.push_back(sc::kDel);  // the last character goes; the cursor is after the text
    after.push_back({text.substr(0, 79), 80});
    // The first Backspace leaves 78 characters and the last 59. From 65 on the line fits, and the
    // row must have scrolled back to its start.
    for (int i = 0; i < 20; ++i) {  // back until the line fits again
        keys.push_back(sc::kBackspace);
        after.push_back({text.substr(0, static_cast<std::size_t>(78 - i)), 79 - i});
    }
    keys.push_back(sc::kEnd);
    // End goes from just after the text, 60, back to the last character, 59.
    after.push_back({text.substr(0, 59), 59});
    for (std::size_t n = 1; n <= keys.size(); ++n) {
        SCOPED_TRACE(testing::Message() << "after " << n << " keys");
        // Each run starts on a fresh window, as the one before was cut off in the middle of its
        // edit.
        SetUp();
        RunPrefix(keys, n);
        ExpectRowShows(after[n - 1].Text, after[n - 1].Pos);
        // A fatal failure only leaves the helper that found it, so the test has to stop itself
        // here; otherwise each longer script could report the same fault again.
        if (HasFatalFailure()) return;
        EXPECT_EQ(sc::BeepCount(), 0);
    }
}

TEST_F(SidewaysScroll, TheWholeLineIsKeptAndHomeShowsItsStart) {
    const std::string text = Pattern();
    platform::GotoXY(kStart, kRow);
    sc::TypeText(text);
    // Home must bring the start of the line back into view before Enter ends the edit and leaves
    // the row as it is.
    sc::AddKeys({sc::kHome, sc::kEnter});
    std::string line;
    ui::FieldResult result = ui::FieldResult::kInvalid;
    ui::EditLine(line, "", 80, ui::MakeCharSet(kChars), result);
    // All 80 characters come back, though the row has room for 65.
    EXPECT_EQ(line, text);
    EXPECT_EQ(result, R::kEnter);
    EXPECT_EQ(platform::WhereX(), kStart);
    ExpectRowShows(text, 1);
}

TEST_F(SidewaysScroll, ARecalledFullLineStartsWithItsLastCharacterInView) {
    const std::string text = Pattern();
    platform::GotoXY(kStart, kRow);
    // Ends the edit at once, so the row stays as the start of the edit drew it.
    sc::AddKey(sc::kEsc);
    std::string line = text;
    ui::FieldResult result = ui::FieldResult::kEnter;
    ui::EditLine(line, "", 80, ui::MakeCharSet(kChars), result);
    // A full line starts with the cursor on character 80, which must be visible, so it may stand
    // no further right than column 68. The row has then scrolled by at least 79 - 64 = 15.
    ExpectRowShows(text, 80);
}

}  // namespace
