// The keyboard poll, the character read, the cursor shapes, the one-key prompts and the
// text-fitting helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/screen_text.h"
#include "ui/cursor.h"
#include "ui/prompts.h"
#include "ui/text_fit.h"
#include "ui_fixture.h"

namespace {

using platform::RawKey;
using testing_support::RowSpan;
using ui_test::UiTest;
namespace sc = platform::scripted;

TEST_F(UiTest, ReadKeyEventTellsExtendedKeysApartAndRemembersTheLastKey) {
    struct {
        RawKey Key;
        // Shift-Tab must count as extended although plain Tab does not.
        bool Extended;
    } cases[] = {{RawKey{'a', 30}, false},
                 {sc::kTab, false},
                 {sc::kShiftTab, true},
                 {sc::FunctionKey(3), true},
                 {sc::kEnter, false}};
    for (auto c : cases) {
        // The int braces print the codes as numbers rather than as characters.
        SCOPED_TRACE(testing::Message() << "key " << int{c.Key.Ascii} << "/" << int{c.Key.Scan});
        sc::AddKey(c.Key);
        ui::KeyEvent event;
        ASSERT_TRUE(ui::ReadKeyEvent(event));
        EXPECT_EQ(event.Ascii, c.Key.Ascii);
        EXPECT_EQ(event.Scan, c.Key.Scan);
        EXPECT_EQ(event.Extended, c.Extended);
        EXPECT_EQ(event.Shift, 0);
        // LastKey is shared state that each successful read must overwrite, so it is compared on
        // every pass.
        EXPECT_EQ(ui::LastKey.Scan, c.Key.Scan);
        EXPECT_EQ(ui::LastKey.Ascii, c.Key.Ascii);
    }
}

TEST_F(UiTest, ReadCharGivesAnExtendedKeyAsZeroThenItsScanCode) {
    // Three keys take four reads: the scan code of Del is held over for the call after the zero,
    // and 'w' must wait until it has been handed out.
    sc::AddKeys({RawKey{'q', 16}, sc::kDel, RawKey{'w', 17}});
    EXPECT_EQ(ui::ReadChar(), 'q');
    EXPECT_EQ(ui::ReadChar(), 0);
    EXPECT_EQ(ui::ReadChar(), platform::kScanDel);
    EXPECT_EQ(ui::ReadChar(), 'w');
    EXPECT_EQ(sc::KeysLeft(), 0u);
}

TEST_F(UiTest, CursorShapes) {
    ui::HideCursor();
    ui::NormalCursor();
    ui::ToggleInsertMode();
    EXPECT_TRUE(ui::InsertMode);
    ui::ToggleInsertMode();
    EXPECT_FALSE(ui::InsertMode);
    const auto& h = sc::CursorHistory();
    // One entry for each of the four calls above, in order. This relies on SetUp, which resets the
    // machine and starts with insert mode off, so the first toggle turns it on.
    ASSERT_EQ(h.size(), 4u);
    EXPECT_EQ(h[0].First, 48);
    EXPECT_EQ(h[1].First, 6);
    EXPECT_EQ(h[2].First, 4);
    EXPECT_EQ(h[3].First, 6);
    for (const auto& shape : h) EXPECT_EQ(shape.Last, 7);
}

struct YesNoCase {
    const char* Name;
    std::vector<RawKey> Keys;
    bool Answer;
    // The answer is shown as a capital whichever case was typed.
    char Echo;
};

const YesNoCase kYesNo[] = {
    {"SmallY", {RawKey{'y', 21}}, true, 'Y'},
    {"CapitalY", {RawKey{'Y', 21}}, true, 'Y'},
    {"SmallN", {RawKey{'n', 49}}, false, 'N'},
    {"CapitalN", {RawKey{'N', 49}}, false, 'N'},
    {"OtherKeysAreIgnored",
     {RawKey{'x', 45}, sc::kEnter, sc::kEsc, RawKey{'1', 2}, RawKey{'n', 49}},
     false,
     'N'},
    // Scan codes that read as letters are no answer: Shift-F6 is 89 (Y), Alt-F7 110 (n),
    // Alt-2 121 (y), and 78 (N).
    {"ExtendedKeysAreNoAnswer",
     {RawKey{0, 89}, RawKey{0, 110}, RawKey{0, 121}, RawKey{0, 78}, sc::kUp, RawKey{'y', 21}},
     true,
     'Y'},
};

class AskYesNoTest : public UiTest, public ::testing::WithParamInterface<YesNoCase> {};

TEST_P(AskYesNoTest, AnswersEchoesAndNeverBeeps) {
    const YesNoCase& c = GetParam();
    platform::SetTextWindow(5, 23, 75, 23);
    platform::SetTextAttribute(0x1F);
    platform::ClearWindow();
    // The keys are queued before the question, since asking for a key that the script lacks
    // throws.
    sc::AddKeys(c.Keys);
    EXPECT_EQ(ui::AskYesNo(" Exit from Tavelox"), c.Answer);
    std::string expected = " Exit from Tavelox (Y/N)?  ";
    expected += c.Echo;
    // The text is 28 characters long with the echo, so it fills screen columns 5..32 and leaves
    // the cursor at window column 29.
    EXPECT_EQ(RowSpan(23, 5, 5 + static_cast<int>(expected.size()) - 1), expected);
    EXPECT_EQ(platform::WhereX(), static_cast<int>(expected.size()) + 1);
    EXPECT_EQ(sc::BeepCount(), 0);
    // Ignored keys are taken from the queue too, not left for the next read.
    EXPECT_EQ(sc::KeysLeft(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Answers, AskYesNoTest, ::testing::ValuesIn(kYesNo),
                         [](const auto& p) { return std::string(p.param.Name); });

TEST_F(UiTest, ReadKeyInSetShowsThePromptAndABlankAtItsPlace) {
    platform::SetTextWindow(11, 3, 40, 8);
    platform::GotoXY(1, 1);
    platform::WriteText("xxxxxxxxxxxx");
    sc::AddKeys({RawKey{'b', 48}, RawKey{'c', 46}});
    char ch = 0;
    // Window column 2 is screen column 12: the prompt takes 12..16, a blank 17 and the echo 18,
    // and the x's around them stay. The small 'b' matches the capital in the set and comes back as
    // 'B'.
    ui::ReadKeyInSet(2, 1, ch, "Pick:", ui::MakeCharSet("ABC"));
    EXPECT_EQ(ch, 'B');
    EXPECT_EQ(RowSpan(3, 11, 22), "xPick: Bxxxx");
    // Reading stops at the first key in the set, so 'c' is still queued.
    EXPECT_EQ(sc::KeysLeft(), 1u);
}

// These helpers only build strings, so the scripted machine is not needed.
TEST(TextFit, PadOrCutAndRepeatChar) {
    struct {
        const char* Text;
        int Width;
        const char* Expected;
    } pads[] = {
        {"abc", 5, "abc  "}, {"abc", 2, "ab"}, {"abc", 3, "abc"}, {"", 0, ""}, {"", 2, "  "}};
    for (auto c : pads) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(ui::PadOrCut(c.Text, static_cast<std::uint8_t>(c.Width)), c.Expected);
    }
    EXPECT_EQ(ui::RepeatChar('-', 0), "");
    // A negative count gives an empty string, and a count above 255 is cut to 255.
    EXPECT_EQ(ui::RepeatChar('-', -3), "");
    EXPECT_EQ(ui::RepeatChar('-', 3), "---");
    EXPECT_EQ(ui::RepeatChar('-', 300).size(), 255u);
}

TEST_F(UiTest, WriteAtWritesTheFittedTextAtItsPlaceAndLeavesTheCursorAfterIt) {
    platform::SetTextWindow(11, 3, 40, 8);
    platform::GotoXY(1, 1);
    platform::WriteText("0123456789");
    // Window columns 3..6 are written, padding included, so the digits 2 to 5 are replaced and the
    // cursor ends at 7.
    ui::WriteAt(3, 1, "ab", 4);
    EXPECT_EQ(RowSpan(3, 11, 20), "01ab  6789");
    EXPECT_EQ(platform::WhereX(), 7);
    ui::WriteAt(1, 2, "abcdef", 3);
    // The fourth cell is still blank, which shows that the cut 'd' was not written.
    EXPECT_EQ(RowSpan(4, 11, 14), "abc ");
    EXPECT_EQ(platform::WhereX(), 4);
    EXPECT_EQ(platform::WhereY(), 2);
}

}  // namespace
