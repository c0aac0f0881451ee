// Typed number fields: labels and ranges, starting texts, conversion, reopened edits.
#include "ui/fields.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "support/screen_text.h"
#include "ui_fixture.h"

namespace {

using platform::RawKey;
using testing_support::RowSpan;
using ui::kStartEmpty;
using ui::kStartFromValue;
using R = ui::FieldResult;
using ui_test::RunUntilKeysRunOut;
using ui_test::Trimmed;
using ui_test::UiTest;
namespace sc = platform::scripted;

// Fields run in a window of columns 11..70, rows 3..8, from its column 1, row 2.
constexpr int kRow = 4, kLeft = 11;

class FieldTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        platform::SetTextWindow(kLeft, 3, 70, 8);
        // Set before ClearWindow, which fills the window with the current attribute.
        platform::SetTextAttribute(0x1F);
        platform::ClearWindow();
        // Row 2 of a window that starts at row 3 is screen row 4, which is kRow.
        platform::GotoXY(1, 2);
    }
    // Blanks in front are kept, as a starting number is set to the right of its field and the
    // expected texts include them.
    static std::string Shown() { return Trimmed(RowSpan(kRow, kLeft, 70)); }
};

// Typed characters first, then the special keys. The typed part goes in with scan code 0, as
// ordinary characters.
std::vector<RawKey> Script(std::string_view typed, std::initializer_list<RawKey> then) {
    std::vector<RawKey> keys;
    for (char ch : typed) keys.push_back(RawKey{static_cast<std::uint8_t>(ch), 0});
    keys.insert(keys.end(), then.begin(), then.end());
    return keys;
}

struct RealCase {
    const char* Name;
    double Start;
    // The result works both ways: on entry it selects an empty text or one made from the value,
    // and on return it tells how the edit ended.
    ui::FieldResult ResultIn;
    // Two zeros mean no range at all, and bounds given in the wrong order are exchanged.
    double Lo, Hi;
    int Width, Decimals;
    std::vector<RawKey> Keys;
    double Value;
    ui::FieldResult Result;
    std::string Shown;  // the row after the field has returned
};

// Leaving with Enter, Tab or an arrow converts the text; a text that fails, or a number out of
// range, opens the edit again. The number is stored before the range is checked: ".5" in 1 to 2 is
// refused, comes back as "0.5", and Esc then leaves 0.5 in the value. A start from 100 shows
// "100.00" with the cursor on the last digit, so typing 7 makes 100.07. 1e307 shows as
// 1.000E+0307; typing 9 turns it into E+0309, which no double can hold, and the value becomes 0.
std::vector<RealCase> RealCases() {
    return {
        {"PointFiveGetsAZeroInFrontOnReopen", 9.0, kStartEmpty, 1.0, 2.0, 12, 2,
         Script(".5", {sc::kEnter, sc::kEsc}), 0.5, R::kEsc,
         " [        1.00..        2.00] => 0.5"},
        {"PointFiveIsOneHalf", 9.0, kStartEmpty, 0.0, 0.0, 12, 2, Script(".5", {sc::kEnter}), 0.5,
         R::kEnter, ".5"},
        {"MinusPointFiveGetsNoZero", 9.0, kStartEmpty, 0.0, 0.0, 12, 2, Script("-.5", {sc::kEnter}),
         -0.5, R::kEnter, "-.5"},
        {"StartsFromTheValueWithTheCursorOnItsLastDigit", 100.0, kStartFromValue, 0.0, 0.0, 12, 2,
         Script("7", {sc::kEnter}), 100.07, R::kEnter, "      100.07"},
        {"EnterOnEmptyTextReopensAndKeepsTheValue", 7.0, kStartFromValue, 0.0, 0.0, 8, 2,
         Script("", {sc::kHome, sc::kDel, sc::kDel, sc::kDel, sc::kDel, sc::kDel, sc::kDel,
                     sc::kDel, sc::kDel, sc::kEnter, sc::kEsc}),
         7.0, R::kEsc, ""},
        {"NotANumberSetsZeroAndReopens", 7.0, kStartEmpty, 0.0, 0.0, 8, 2,
         Script("..", {sc::kEnter, sc::kEsc}), 0.0, R::kEsc, "0.."},
        {"EscAtOnceFromAnEmptyStartGivesZero", 5.5, kStartEmpty, 0.0, 0.0, 8, 2,
         Script("", {sc::kEsc}), 0.0, R::kEsc, ""},
        {"CtrlCKeepsTheValueOnEntry", 5.5, kStartFromValue, 0.0, 0.0, 8, 2,
         Script("9", {sc::kCtrlC}), 5.5, R::kCtrlC, "    5.59"},
        {"OutOfRangeReopensUntilInRange", 0.0, kStartEmpty, 10.0, 0.0, 8, 1,
         Script("11", {sc::kEnter, sc::kBackspace, sc::kEnter}), 1.0, R::kEnter,
         " [     0.0..    10.0] => 1"},
        {"UpWithValidText", 0.0, kStartEmpty, 0.0, 0.0, 8, 2, Script("3", {sc::kUp}), 3.0, R::kUp,
         "3"},
        {"DownWithValidText", 0.0, kStartEmpty, 0.0, 0.0, 8, 2, Script("3", {sc::kDown}), 3.0,
         R::kDown, "3"},
        {"TabWithValidText", 0.0, kStartEmpty, 0.0, 0.0, 8, 2, Script("3", {sc::kTab}), 3.0,
         R::kTab, "3"},
        {"ShiftTabWithValidText", 0.0, kStartEmpty, 0.0, 0.0, 8, 2, Script("3", {sc::kShiftTab}),
         3.0, R::kShiftTab, "3"},
        {"F3WithValidText", 0.0, kStartEmpty, 0.0, 0.0, 8, 2, Script("3", {sc::FunctionKey(3)}),
         3.0, R::kF3, "3"},
        {"TabWithInvalidTextReopens", 0.0, kStartEmpty, 0.0, 0.0, 8, 2,
         Script("3-", {sc::kTab, sc::kBackspace, sc::kTab}), 3.0, R::kTab, "3"},
        {"WiderThanTwentyIsFormattedTwentyWide", 100.0, kStartFromValue, 0.0, 0.0, 30, 2,
         Script("1", {sc::kEnter}), 100.01, R::kEnter, "              100.01"},
        // The largest double shows as 1.798E+0308, whose digits lie beyond the double range.
        {"AnUneditedStartingTextBeyondTheDoubleRangeKeepsTheValue",
         std::numeric_limits<double>::max(), kStartFromValue, 0.0, 0.0, 12, 2,
         Script("", {sc::kTab}), std::numeric_limits<double>::max(), R::kTab, " 1.798E+0308"},
        // Passing through a field leaves the value exact, not rounded to the shown decimals.
        {"AnUneditedStartingTextKeepsTheExactValue", 0.004, kStartFromValue, 0.0, 0.0, 12, 2,
         Script("", {sc::kTab}), 0.004, R::kTab, "        0.00"},
        {"AnEditedTextIsConverted", 0.004, kStartFromValue, 0.0, 0.0, 12, 2,
         Script("1", {sc::kBackspace, sc::kEnter}), 0.0, R::kEnter, "        0.0"},
        {"AnEditedTextBeyondTheDoubleRangeReopens", 1e307, kStartFromValue, 0.0, 0.0, 12, 2,
         Script("9", {sc::kTab, sc::kEsc}), 0.0, R::kEsc, " 1.000E+0309"},
    };
}

class RealFieldTest : public FieldTest, public ::testing::WithParamInterface<RealCase> {};

// Each case must use up its script exactly. A field that reopens once too often runs out of keys
// and throws, and one that ends too soon leaves keys behind.
TEST_P(RealFieldTest, EndsWithTheValueResultAndScreenExpected) {
    const RealCase& c = GetParam();
    sc::AddKeys(c.Keys);
    double value = c.Start;
    ui::FieldResult result = c.ResultIn;
    ui::RealField(value, "", c.Lo, c.Hi, static_cast<std::uint8_t>(c.Width),
                  static_cast<std::uint8_t>(c.Decimals), result);
    // Compares to within a few units in the last place, as the typed decimals need not have an
    // exact double.
    EXPECT_DOUBLE_EQ(value, c.Value);
    EXPECT_EQ(result, c.Result);
    // Read after the return, since the field leaves its last text on the screen, even when Ctrl-C
    // has thrown the edit away.
    EXPECT_EQ(Shown(), c.Shown);
    EXPECT_EQ(sc::KeysLeft(), 0u);
    // No case here has a refused key, and reopening a field for a bad number makes no sound.
    EXPECT_EQ(sc::BeepCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, RealFieldTest, ::testing::ValuesIn(RealCases()),
                         [](const auto& p) { return std::string(p.param.Name); });

struct IntegerCase {
    const char* Name;
    std::int16_t Start;
    ui::FieldResult ResultIn;
    std::int16_t Lo, Hi;
    // The number of characters the field accepts; 0 still gives one.
    int Width;
    std::string Label;
    std::vector<RawKey> Keys;
    std::int16_t Value;
    ui::FieldResult Result;
    std::string Shown;
    int Beeps;
};

// A refused number may stay in the value: 13 in 1 to 12 reopens, and Esc leaves 13, so callers
// have to look at the result. The check is made on the full number, before it is cut to sixteen
// bits: 65537 would wrap to 1 and pass for 1 to 12, but it is refused, and four Backspaces leave
// an acceptable 6. With width 3 and 12 as the start, " 12" fills the field: 4 replaces the 2, and
// a following 5 has no room and beeps.
std::vector<IntegerCase> IntegerCases() {
    return {
        {"RangeShownAfterTheLabelAndThirteenReopens", 5, kStartEmpty, 1, 12, 3, "Month",
         Script("13", {sc::kEnter, sc::kEsc}), 13, R::kEsc, "Month [1..12] => 13", 0},
        {"InRangeIsTaken", 5, kStartEmpty, 1, 12, 3, "Month", Script("12", {sc::kEnter}), 12,
         R::kEnter, "Month [1..12] => 12", 0},
        {"SwappedBoundsAreExchanged", 5, kStartEmpty, 12, 1, 3, "M",
         Script("0", {sc::kEnter, sc::kEsc}), 0, R::kEsc, "M [1..12] => 0", 0},
        {"NegativeBounds", 5, kStartEmpty, -5, -1, 3, "", Script("-3", {sc::kEnter}), -3, R::kEnter,
         " [-5..-1] => -3", 0},
        {"NoRangeAcceptsAnyNumber", 5, kStartEmpty, 0, 0, 3, "CF", Script("-99", {sc::kEnter}), -99,
         R::kEnter, "CF-99", 0},
        {"StartsFromTwelveWithTheCursorOnTheTwo", 12, kStartFromValue, 0, 0, 3, "",
         Script("4", {sc::kEnter}), 14, R::kEnter, " 14", 0},
        {"FullWidthTextRefusesAFourthCharacter", 12, kStartFromValue, 0, 0, 3, "",
         Script("45", {sc::kEnter}), 14, R::kEnter, " 14", 1},
        {"EmptyStartTakesThreeDigits", 7, kStartEmpty, 0, 0, 3, "", Script("1234", {sc::kEnter}),
         123, R::kEnter, "123", 1},
        {"BeyondSixteenBitsIsRefusedNotWrapped", 7, kStartEmpty, 0, 0, 6, "",
         Script("70000", {sc::kEnter, sc::kEsc}), 0, R::kEsc, "70000", 0},
        {"WrappingWouldNotSneakIntoTheRange", 7, kStartEmpty, 1, 12, 6, "",
         Script("65537", {sc::kEnter, sc::kBackspace, sc::kBackspace, sc::kBackspace,
                          sc::kBackspace, sc::kEnter}),
         6, R::kEnter, " [1..12] => 6", 0},
        {"PointIsNotAnIntegerCharacter", 7, kStartEmpty, 0, 0, 3, "", Script("1.5", {sc::kEnter}),
         15, R::kEnter, "15", 1},
        {"WidthZeroStillEditsOneCharacter", 7, kStartEmpty, 0, 0, 0, "", Script("12", {sc::kEnter}),
         1, R::kEnter, "1", 1},
    };
}

class IntegerFieldTest : public FieldTest, public ::testing::WithParamInterface<IntegerCase> {};

TEST_P(IntegerFieldTest, EndsWithTheValueResultAndScreenExpected) {
    const IntegerCase& c = GetParam();
    sc::AddKeys(c.Keys);
    std::int16_t value = c.Start;
    ui::FieldResult result = c.ResultIn;
    // An unedited start or a typed text both end in the same sixteen-bit value, so the expected
    // numbers can be compared exactly.
    ui::IntegerField(value, c.Label, c.Lo, c.Hi, static_cast<std::uint8_t>(c.Width), result);
    EXPECT_EQ(value, c.Value);
    EXPECT_EQ(result, c.Result);
    EXPECT_EQ(Shown(), c.Shown);
    EXPECT_EQ(sc::KeysLeft(), 0u);
    // Unlike the real cases, some scripts here type a character too many or one that is not
    // allowed, and each of those beeps once.
    EXPECT_EQ(sc::BeepCount(), c.Beeps);
}

INSTANTIATE_TEST_SUITE_P(Cases, IntegerFieldTest, ::testing::ValuesIn(IntegerCases()),
                         [](const auto& p) { return std::string(p.param.Name); });

// Gives the fields no keys at all, so that each stops at its first wait and the starting text and
// cursor can be read as the user would see them.
TEST_F(FieldTest, StartingTextAndCursorBeforeTheFirstKey) {
    struct {
        const char* Name;
        bool Real;
        // Holds the start for both kinds of field; the integer case uses a whole number, so the
        // cast below loses nothing.
        double Value;
        // The starting text of a real is at least eight wide. Width 4 therefore still shows "
        // 1.50", but the cursor stays inside the field, in column 4 and not 8.
        int Width;
        std::string Shown;
        int Cursor;
    } cases[] = {
        {"IntegerTwelveWidthThree", false, 12, 3, " 12", 3},
        {"RealHundredWidthTwelve", true, 100, 12, "      100.00", 12},
        {"RealNarrowerThanEightStartsInsideItsText", true, 1.5, 4, "    1.50", 4},
        {"EmptyWhenResultIsZero", true, 100, 12, "", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The field was left in the middle of its edit, so the window, the cursor and the screen
        // are prepared afresh for each case.
        SetUp();
        // An empty expected text also selects the empty start, so a case needs no separate entry
        // for it.
        ui::FieldResult result = c.Shown.empty() ? ui::kStartEmpty : ui::kStartFromValue;
        RunUntilKeysRunOut([&] {
            if (c.Real) {
                double value = c.Value;
                ui::RealField(value, "", 0, 0, static_cast<std::uint8_t>(c.Width), 2, result);
            } else {
                std::int16_t value = static_cast<std::int16_t>(c.Value);
                ui::IntegerField(value, "", 0, 0, static_cast<std::uint8_t>(c.Width), result);
            }
        });
        EXPECT_EQ(Shown(), c.Shown);
        // A text made from a value has the cursor on its last character, not after it, ready for
        // overwriting; an empty one has it in column 1.
        EXPECT_EQ(platform::WhereX(), c.Cursor);
        EXPECT_EQ(platform::WhereY(), 2);
    }
}

}  // namespace
