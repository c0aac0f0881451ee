/*
 * Checks the text form of a calculator state by writing it, reading it back and comparing the two
 * states, with doubles compared by their bits. Good states go through RoundTrip, which also writes
 * the state it has read and demands the very same text. Bad texts are made from a good one by
 * changing a single place, and must give a fitting reason and leave the target state as it was.
 * The lines have a fixed order. The angle, bond and depreciation sections are written only where
 * they differ from the start values, and their presence turns the first line from version 1 into
 * version 2.
 */
#include "state/state_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

using state::CalcState;
using state::ReadStateText;
using state::StateTextOutcome;
using state::WriteStateText;

// Comparing bit patterns tells -0.0 from 0.0, which == would take as equal.
std::uint64_t Bits(double v) {
    return std::bit_cast<std::uint64_t>(v);
}

// A state with every kept member away from its start value.
CalcState FullState() {
    CalcState calc;
    // Stack slots count from 1. The values run -2.5, -1, 0.5 and on, so negative numbers and
    // fractions both occur.
    for (int k = 1; k <= state::kStackSize; ++k) calc.ValueStack.Slots[k] = k * 1.5 - 4;
    calc.ValueStack.Depth = state::kStackSize;
    // Values such as 1/3 and 1/7 have no exact binary form, so any loss of precision on the way
    // through the text shows up.
    for (std::size_t r = 0; r < 10; ++r) calc.RegisterFile[r] = 1.0 / (static_cast<double>(r) + 3);
    for (std::size_t f = 1; f <= 5; ++f) calc.FinancialRegisters[f] = -1e5 * static_cast<double>(f);
    // Not fixed, with the width at the top of its byte and the decimals at the bottom.
    calc.DisplayFormat = {false, 255, 0};
    calc.BracketState = 2;
    // The first two are the ends of the signed 16-bit range, and 15 is the highest worksheet field
    // the reader takes.
    calc.WorksheetSettings = {-32768, 32767, 0, 0, 15, false};
    calc.CashFlows.CF0 = -1000;
    calc.CashFlows.Rate = 7.25;
    calc.CashFlows.GroupCount = state::kMaxCashFlowGroups;
    for (int g = 1; g <= state::kMaxCashFlowGroups; ++g) {
        // Group 1 gets 9999, the highest count the reader takes; the others use their own number,
        // so a mix-up between groups would be noticed.
        calc.CashFlows.Groups[g] = {g * 10.0, static_cast<std::int16_t>(g == 1 ? 9999 : g)};
    }
    // 80 characters is the longest previous line that is accepted; the refusal cases try 81.
    calc.PreviousLine = std::string(80, 'x');
    return calc;
}

// The depth and the group count are asserted first because they bound the loops below. Slots above
// the depth and groups past the count are not compared. The bond and depreciation records have
// helpers of their own, so a newly kept member must be added here or there, or its loss goes
// unnoticed.
void ExpectSameKept(const CalcState& a, const CalcState& b) {
    ASSERT_EQ(a.ValueStack.Depth, b.ValueStack.Depth);
    for (int k = 1; k <= a.ValueStack.Depth; ++k) {
        EXPECT_EQ(Bits(a.ValueStack.Slots[k]), Bits(b.ValueStack.Slots[k])) << "stack " << k;
    }
    for (std::size_t r = 0; r < 10; ++r)
        EXPECT_EQ(Bits(a.RegisterFile[r]), Bits(b.RegisterFile[r]));
    for (std::size_t f = 1; f <= 5; ++f) {
        EXPECT_EQ(Bits(a.FinancialRegisters[f]), Bits(b.FinancialRegisters[f]));
    }
    EXPECT_EQ(a.DisplayFormat.FixedMode, b.DisplayFormat.FixedMode);
    EXPECT_EQ(a.DisplayFormat.Width, b.DisplayFormat.Width);
    EXPECT_EQ(a.DisplayFormat.Decimals, b.DisplayFormat.Decimals);
    EXPECT_EQ(a.BracketState, b.BracketState);
    EXPECT_EQ(a.WorksheetSettings.CF, b.WorksheetSettings.CF);
    EXPECT_EQ(a.WorksheetSettings.PF, b.WorksheetSettings.PF);
    EXPECT_EQ(a.WorksheetSettings.CompoundingMode, b.WorksheetSettings.CompoundingMode);
    EXPECT_EQ(a.WorksheetSettings.PaymentTiming, b.WorksheetSettings.PaymentTiming);
    EXPECT_EQ(a.WorksheetSettings.WorksheetField, b.WorksheetSettings.WorksheetField);
    EXPECT_EQ(Bits(a.CashFlows.CF0), Bits(b.CashFlows.CF0));
    EXPECT_EQ(Bits(a.CashFlows.Rate), Bits(b.CashFlows.Rate));
    ASSERT_EQ(a.CashFlows.GroupCount, b.CashFlows.GroupCount);
    for (int g = 1; g <= a.CashFlows.GroupCount; ++g) {
        EXPECT_EQ(Bits(a.CashFlows.Groups[g].Value), Bits(b.CashFlows.Groups[g].Value));
        EXPECT_EQ(a.CashFlows.Groups[g].Count, b.CashFlows.Groups[g].Count);
    }
    EXPECT_EQ(a.AngleMode, b.AngleMode);
    EXPECT_EQ(a.PreviousLine, b.PreviousLine);
}

// FullState with every bond value and setting away from its start value as well.
CalcState WithBond(CalcState calc) {
    // The yield of -0.0 checks that the sign of a zero survives, and 15 is the top of the field
    // range. The last member, the pending copy, starts out false and is raised by the test that
    // needs it.
    calc.Bond = {2004.0428, 2018.0604, 6.75, -0.0, 122.125, 102, 1, true, 15, false};
    return calc;
}

// PendingCopy is left out because the text does not carry it; the caller checks it by itself.
void ExpectSameBond(const state::BondRecord& a, const state::BondRecord& b) {
    EXPECT_EQ(Bits(a.Settlement), Bits(b.Settlement));
    EXPECT_EQ(Bits(a.Maturity), Bits(b.Maturity));
    EXPECT_EQ(Bits(a.Coupon), Bits(b.Coupon));
    EXPECT_EQ(Bits(a.Yield), Bits(b.Yield));
    EXPECT_EQ(Bits(a.Price), Bits(b.Price));
    EXPECT_EQ(Bits(a.Redemption), Bits(b.Redemption));
    EXPECT_EQ(a.Frequency, b.Frequency);
    EXPECT_EQ(a.Basis360, b.Basis360);
    EXPECT_EQ(a.Field, b.Field);
}

// Writes, reads and writes again. The second text must equal the first, which also covers members
// that the comparison helpers don't look at, as long as the writer puts them in the text. A failed
// read is reported here but does not stop the test, and the state is still returned.
CalcState RoundTrip(const CalcState& calc) {
    std::string text = WriteStateText(calc);
    CalcState back;
    // Filled in beforehand to show that a successful read replaces the whole state, including what
    // the text does not mention.
    back.CommandLine = "overwritten";
    auto result = ReadStateText(text, back);
    EXPECT_EQ(result.Outcome, StateTextOutcome::kRead) << result.Reason << "\n" << text;
    EXPECT_EQ(WriteStateText(back), text);
    return back;
}

TEST(StateText, TheStartValuesAndAFullStateRoundTrip) {
    CalcState start;
    CalcState back = RoundTrip(start);
    ExpectSameKept(start, back);
    EXPECT_EQ(back.CommandLine, "") << "what is not kept gets its start value";

    CalcState full = FullState();
    // Both flags are raised here and must come back false, since neither has a place in the text.
    full.WorksheetSettings.PendingCopy = true;
    full.ErrorFlag = true;
    back = RoundTrip(full);
    ExpectSameKept(full, back);
    EXPECT_FALSE(back.WorksheetSettings.PendingCopy) << "a pending copy is not kept";
    EXPECT_FALSE(back.ErrorFlag);
}

TEST(StateText, TheBondSectionRoundTrips) {
    CalcState full = WithBond(FullState());
    full.Bond.PendingCopy = true;
    CalcState back = RoundTrip(full);
    ExpectSameKept(full, back);
    ExpectSameBond(full.Bond, back.Bond);
    EXPECT_FALSE(back.Bond.PendingCopy) << "a pending copy is not kept";
    // Only what differs from the start values is written: here the coupon and the basis.
    CalcState some;
    some.Bond.Coupon = 5.5;
    some.Bond.Basis360 = true;
    std::string text = WriteStateText(some);
    // The first line is 15 characters, so 16 takes in its line end as well and rules out a version
    // such as 20.
    EXPECT_EQ(text.substr(0, 16), "tavelox-state 2\n");
    // 5.5 is 1.375 * 4: the exponent field is 1023 + 2 = 0x401 and the fraction .375 is the
    // hexadecimal digit 6. The match runs on to "previous", so no further bond line can stand
    // between.
    EXPECT_NE(text.find("\nbond coupon 4016000000000000 5.5\nbond basis 360\nprevious\n"),
              std::string::npos)
        << text;
    ExpectSameBond(some.Bond, RoundTrip(some).Bond);
}

TEST(StateText, TheFileReadsForAPerson) {
    CalcState calc;
    calc.ValueStack.Slots[1] = 2.5;
    calc.ValueStack.Depth = 1;
    calc.PreviousLine = "1 2 +";
    std::string text = WriteStateText(calc);
    EXPECT_EQ(text.substr(0, text.find('\n')), "tavelox-state 1");
    // A number is written twice, as its 64 bits and as a decimal. 2.5 is 1.25 * 2, so the exponent
    // field is 0x400 and the fraction .25 gives the 4 after it.
    EXPECT_NE(text.find("\nstack 1 4004000000000000 2.5\n"), std::string::npos) << text;
    // The display format was not touched, so these are its start values: fixed, width 12, 2
    // decimals.
    EXPECT_NE(text.find("\nformat fix 12 2\n"), std::string::npos) << text;
    // The previous line is everything after the key word and one blank, with its own blanks kept.
    EXPECT_NE(text.find("\nprevious 1 2 +\nend\n"), std::string::npos) << text;
}

TEST(StateText, EveryDoubleReadsBackBitForBit) {
    // Both zeros, the smallest and largest magnitudes, numbers below the normal range, and
    // fractions that binary can't hold exactly. Of the eleven, ten go into the registers and the
    // last into the stack.
    const double special[] = {
        0.0,
        -0.0,
        std::numeric_limits<double>::denorm_min(),
        -std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::min() / 3,
        std::numeric_limits<double>::min(),
        std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::max(),
        std::numeric_limits<double>::epsilon(),
        0.1,
        1.0 / 3,
    };
    CalcState calc;
    for (std::size_t r = 0; r < 10; ++r) calc.RegisterFile[r] = special[r];
    calc.ValueStack.Slots[1] = special[10];
    calc.ValueStack.Depth = 1;
    ExpectSameKept(calc, RoundTrip(calc));

    // The seed is fixed, so a failing round fails again on the next run.
    std::mt19937_64 random(20261224);
    auto randomFinite = [&random] {
        double v;
        // Random bit patterns reach all exponents evenly, unlike random numbers from a range.
        // About one in 2048 has the exponent of an infinity or NaN and is drawn again, because the
        // reader refuses those.
        do v = std::bit_cast<double>(random());
        while (!std::isfinite(v));
        return v;
    };
    for (int round = 0; round < 200; ++round) {
        // Names the round in a failure message, since the values themselves are random.
        SCOPED_TRACE(round);
        for (double& v : calc.RegisterFile) v = randomFinite();
        for (std::size_t f = 1; f <= 5; ++f) calc.FinancialRegisters[f] = randomFinite();
        calc.ValueStack.Slots[1] = randomFinite();
        calc.CashFlows.CF0 = randomFinite();
        ExpectSameKept(calc, RoundTrip(calc));
    }
}

TEST(StateText, EveryFormatTheWordsCanMakeRoundTrips) {
    // 2 * 6 * 4 = 48 formats, with both ends of the byte for width and decimals. Pairs such as
    // width 0 with 255 decimals are included: the two numbers are not checked against each other.
    for (bool fixed : {true, false}) {
        for (int width : {0, 1, 7, 12, 80, 255}) {
            for (int decimals : {0, 2, 15, 255}) {
                CalcState calc;
                calc.DisplayFormat = {fixed, static_cast<std::uint8_t>(width),
                                      static_cast<std::uint8_t>(decimals)};
                CalcState back = RoundTrip(calc);
                EXPECT_EQ(back.DisplayFormat.FixedMode, fixed);
                EXPECT_EQ(back.DisplayFormat.Width, width);
                EXPECT_EQ(back.DisplayFormat.Decimals, decimals);
            }
        }
    }
}

// The text of a state with one change made by `edit` to its lines.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    // Only the first match is changed, so `from` must be long enough to hit the intended line
    // first. If it is not found, the test fails here, and a case can't pass by handing on an
    // unedited text.
    std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// One text that must be refused. What names the case in failure messages.
struct BadCase {
    const char* What;
    std::string Text;
    const char* Reason;  // a part of the reason given
};

// The text is refused with a one-line reason that holds c.Reason, and `into` is left alone.
void ExpectRefused(const BadCase& c, CalcState into) {
    SCOPED_TRACE(c.What);
    // The target is compared through its written form, so this covers the members that the text
    // keeps. It is taken by value, which gives each case a fresh target.
    std::string before = WriteStateText(into);
    auto result = ReadStateText(c.Text, into);
    EXPECT_EQ(result.Outcome, StateTextOutcome::kRefused);
    EXPECT_NE(result.Reason.find(c.Reason), std::string::npos) << result.Reason;
    EXPECT_EQ(result.Reason.find('\n'), std::string::npos) << "one line";
    EXPECT_EQ(WriteStateText(into), before) << "all or nothing";
}

TEST(StateText, BadTextsAreRefusedWithTheirReasonAndChangeNothing) {
    CalcState one;
    one.ValueStack.Slots[1] = 2.5;
    one.ValueStack.Depth = 1;
    one.PreviousLine = "1 2 +";
    const std::string good = WriteStateText(one);
    // An exponent field of all ones with a fraction other than zero is a NaN; with a zero
    // fraction, as in the Inf case, it is an infinity.
    const std::string nan = "7ff8000000000000";
    // Most numeric cases go one step past a limit, such as depth 11, field 16, group count 10000
    // or 64 KiB. Others are harmless in value but not in the writer's form, such as "depth 01": a
    // text must be exactly what the writer would make. The junk case passes its length, 10,
    // because it holds zero bytes that would otherwise end the string, and is split after \x7f
    // because E is a hexadecimal digit.
    const BadCase cases[] = {
        {"empty", "", "empty"},
        {"binary junk",
         std::string("\x7f"
                     "ELF\x02\x01\x01\0\0\n",
                     10),
         "not a Tavelox memory file"},
        {"another first line", Replaced(good, "tavelox-state 1", "tavelox-stat 1"),
         "not a Tavelox memory file"},
        {"version 0", Replaced(good, "tavelox-state 1", "tavelox-state 0"), "out of range"},
        {"no line end", good.substr(0, good.size() - 1), "no line end"},
        {"cut short", good.substr(0, good.find("register 5")), "register"},
        {"depth above 10", Replaced(good, "depth 1", "depth 11"), "depth 11 out of range 0..10"},
        {"negative depth", Replaced(good, "depth 1", "depth -1"), "out of range"},
        {"depth without its values", Replaced(good, "depth 1", "depth 2"), "\"stack\" expected"},
        {"a register that does not exist", Replaced(good, "register 9", "register 10"),
         "bad register number 10"},
        {"a financial register that does not exist", Replaced(good, "financial FV", "financial X"),
         "bad financial number X"},
        {"NaN", Replaced(good, "4004000000000000 2.5", nan + " nan"), "not a finite number"},
        {"Inf", Replaced(good, "4004000000000000 2.5", "7ff0000000000000 inf"),
         "not a finite number"},
        {"short bits", Replaced(good, "4004000000000000", "400400000000000"), "16 hexadecimal"},
        {"capital hex", Replaced(good, "4004000000000000 2.5", "3FF0000000000000 1"),
         "16 hexadecimal"},
        {"decimal that disagrees", Replaced(good, "4004000000000000 2.5", "4004000000000000 2.6"),
         "decimal does not match"},
        {"format", Replaced(good, "format fix", "format eng"), "neither fix nor sci"},
        {"width", Replaced(good, "format fix 12 2", "format fix 256 2"), "out of range"},
        {"bracket", Replaced(good, "bracket 0", "bracket 3"), "out of range 0..2"},
        {"cf", Replaced(good, "cf 1", "cf 32768"), "out of range"},
        {"compounding", Replaced(good, "compounding 1", "compounding 2"), "out of range"},
        {"timing", Replaced(good, "timing 1", "timing -1"), "out of range"},
        {"field 0", Replaced(good, "field 1", "field 0"), "out of range 1..15"},
        {"field 16", Replaced(good, "field 1", "field 16"), "out of range 1..15"},
        {"too many groups", Replaced(good, "groups 0", "groups 51"), "out of range 0..50"},
        {"a group count of 0",
         Replaced(good, "groups 0\n", "groups 1\ngroup 1 0000000000000000 0 0\n"),
         "count 0 out of range 1..9999"},
        {"a group count of 10000",
         Replaced(good, "groups 0\n", "groups 1\ngroup 1 0000000000000000 0 10000\n"),
         "out of range"},
        {"previous line of 81",
         Replaced(good, "previous 1 2 +", "previous " + std::string(81, '1')), "too long"},
        {"escape sequence", Replaced(good, "previous 1 2 +", "previous 1\x1b[2J"),
         "refused character"},
        {"control character", Replaced(good, "previous 1 2 +", "previous 1\t2"),
         "refused character"},
        {"refused printable", Replaced(good, "previous 1 2 +", "previous 1=2"),
         "refused character"},
        {"carriage return", Replaced(good, "depth 1\n", "depth 1\r\n"), "not a whole number"},
        {"leading zero", Replaced(good, "depth 1", "depth 01"), "form Tavelox writes"},
        {"a stray blank", Replaced(good, "bracket 0", "bracket  0"), "needs 1 items"},
        {"lines swapped", Replaced(good, "cf 1\npf 1", "pf 1\ncf 1"), "\"cf\" expected"},
        {"no end", Replaced(good, "end\n", ""), "\"end\""},
        {"more after the end", good + "end\n", "more after"},
        {"over 64 KiB", good + std::string(64 * 1024, 'x') + "\n", "64 KiB"},
    };
    // FullState differs from the state behind the texts in nearly every line, so a read that
    // stored some values before refusing would be seen.
    for (const BadCase& c : cases) ExpectRefused(c, FullState());
}

TEST(StateText, ANewerVersionIsToldApart) {
    CalcState into = FullState();
    std::string before = WriteStateText(into);
    // The version is judged before anything else: the third text has a control character and no
    // line end, yet still counts as newer and not as refused. Any number above 2 will do, hence 3
    // and 17.
    for (const char* text : {"tavelox-state 3\nanything at all\n", "tavelox-state 17\n",
                             "tavelox-state 3\n\x01 no line end"}) {
        auto result = ReadStateText(text, into);
        EXPECT_EQ(result.Outcome, StateTextOutcome::kNewerVersion) << text;
        EXPECT_EQ(WriteStateText(into), before);
    }
}

// A state that uses none of the later sections is written as version 1, so an older program
// still reads it; the same lines headed by version 2 are not what the writer makes.
TEST(StateText, AStateWithoutTheLaterSectionsIsVersionOne) {
    CalcState full = FullState();
    std::string text = WriteStateText(full);
    ASSERT_EQ(text.substr(0, 16), "tavelox-state 1\n");
    CalcState into;
    EXPECT_EQ(ReadStateText(text, into).Outcome, StateTextOutcome::kRead);
    // Index 14 is the version digit, right after the 14 characters of "tavelox-state ". No other
    // line changes, so the refusal comes from the version alone.
    text[14] = '2';
    EXPECT_EQ(ReadStateText(text, into).Outcome, StateTextOutcome::kRefused);
}

// Degrees are the first of the later sections: one line before "previous", and the file
// becomes version 2. Radians, the start, write nothing.
TEST(StateText, DegreesAreKeptInTheAngleSection) {
    CalcState degrees = FullState();
    degrees.AngleMode = state::AngleUnit::kDegrees;
    // FullState has neither bond nor depreciation lines, so the angle line by itself brings about
    // version 2.
    std::string text = WriteStateText(degrees);
    EXPECT_EQ(text.substr(0, 16), "tavelox-state 2\n");
    EXPECT_NE(text.find("\nangle deg\nprevious "), std::string::npos) << text;
    ExpectSameKept(degrees, RoundTrip(degrees));

    // "angle rad" names a valid unit but is refused because the start value is never written. A
    // misspelt key word is not taken for an angle line at all, so the reader complains that
    // "previous" is due.
    const BadCase cases[] = {
        {"radians written out", Replaced(text, "angle deg", "angle rad"), "not deg"},
        {"no mode", Replaced(text, "angle deg", "angle"), "\"angle\" needs 1 items"},
        {"two modes", Replaced(text, "angle deg", "angle deg deg"), "needs 1 items"},
        {"capital mode", Replaced(text, "angle deg", "angle DEG"), "not deg"},
        {"another key word", Replaced(text, "angle deg", "angles deg"), "\"previous\" expected"},
        {"after the previous line",
         Replaced(Replaced(text, "angle deg\n", ""), "end\n", "angle deg\nend\n"),
         "\"end\" expected"},
        {"in a file of version 1", Replaced(text, "tavelox-state 2", "tavelox-state 1"),
         "form Tavelox writes"},
    };
    for (const BadCase& c : cases) ExpectRefused(c, FullState());
}

TEST(StateText, BadBondLinesAreRefusedWithTheirReason) {
    CalcState bond;
    bond.Bond.Coupon = 5.5;
    // 1 is not the start value, so the line gets written. The start is 2, as the case "frequency 2
    // written" shows.
    bond.Bond.Frequency = 1;
    const std::string good = WriteStateText(bond);
    const std::string coupon = "bond coupon 4016000000000000 5.5\n";
    // Two kinds of refusal meet here. A bond line that is repeated, unknown or out of order is
    // rejected as misplaced. One that is well formed but spells out a start value, such as rv 100,
    // frequency 2 or basis act, is rejected for its form, since the writer would have left it out.
    const BadCase cases[] = {
        {"frequency 3", Replaced(good, "bond frequency 1", "bond frequency 3"),
         "out of range 1..2"},
        {"frequency 2 written", Replaced(good, "bond frequency 1", "bond frequency 2"),
         "form Tavelox writes"},
        {"a start value written", Replaced(good, coupon, coupon + "bond rv 4059000000000000 100\n"),
         "form Tavelox writes"},
        {"out of order",
         Replaced(good, coupon + "bond frequency 1\n", "bond frequency 1\n" + coupon),
         "misplaced bond line"},
        {"twice", Replaced(good, coupon, coupon + coupon), "misplaced bond line"},
        {"unknown name", Replaced(good, coupon, "bond face 4016000000000000 5.5\n"),
         "misplaced bond line"},
        {"basis", Replaced(good, "bond frequency 1\n", "bond frequency 1\nbond basis 365\n"),
         "neither act nor 360"},
        {"act written", Replaced(good, "bond frequency 1\n", "bond frequency 1\nbond basis act\n"),
         "form Tavelox writes"},
        {"field 16", Replaced(good, "bond frequency 1\n", "bond frequency 1\nbond field 16\n"),
         "out of range 1..15"},
        {"a value short of its decimal", Replaced(good, coupon, "bond coupon 4016000000000000\n"),
         "needs 3 items"},
        {"NaN", Replaced(good, "4016000000000000 5.5", "7ff8000000000000 nan"),
         "not a finite number"},
        {"in a file of version 1", Replaced(good, "tavelox-state 2", "tavelox-state 1"),
         "form Tavelox writes"},
        {"before the cash flows", Replaced(Replaced(good, coupon, ""), "cf0 ", coupon + "cf0 "),
         "\"cf0\" expected"},
    };
    // The target has bond values of its own, so a partly read bond section would change its
    // written form.
    for (const BadCase& c : cases) ExpectRefused(c, WithBond(FullState()));
}

}  // namespace

namespace {

// The depreciation section: one line for each of its values that differs from its start value,
// in a fixed order, after the cash flows and before the previous line.
CalcState WithAsset() {
    CalcState calc;
    // All six values differ from their start, so each one gets a line. The 9.5 shows that the
    // first year's months need not be whole.
    calc.Depreciation = {11000, 500, 8, 150, 9.5, state::kDBSL};
    calc.PreviousLine = "6 DFIRST";
    return calc;
}

// By bits again, because a salvage of -0.0 must not pass for 0.
void ExpectSameAsset(const state::DepreciationRecord& a, const state::DepreciationRecord& b) {
    EXPECT_EQ(Bits(a.Cost), Bits(b.Cost));
    EXPECT_EQ(Bits(a.Salvage), Bits(b.Salvage));
    EXPECT_EQ(Bits(a.Life), Bits(b.Life));
    EXPECT_EQ(Bits(a.Factor), Bits(b.Factor));
    EXPECT_EQ(Bits(a.FirstMonths), Bits(b.FirstMonths));
    EXPECT_EQ(a.Method, b.Method);
}

TEST(StateTextDepreciation, TheAssetRoundTripsAsVersionTwo) {
    CalcState calc = WithAsset();
    std::string text = WriteStateText(calc);
    EXPECT_EQ(text.substr(0, 16), "tavelox-state 2\n");
    // One unbroken run from "groups" to "previous" pins both the place of the section and the
    // order inside it. As an example of the bits, 8 is 2 to the 3rd: the exponent field is 1023 +
    // 3 = 0x402 and the fraction is zero.
    EXPECT_NE(text.find("groups 0\n"
                        "dcost 40c57c0000000000 11000\n"
                        "dsalvage 407f400000000000 500\n"
                        "dlife 4020000000000000 8\n"
                        "dfactor 4062c00000000000 150\n"
                        "dfirst 4023000000000000 9.5\n"
                        "dmethod DBSL\n"
                        "previous 6 DFIRST\n"),
              std::string::npos)
        << text;
    ExpectSameAsset(calc.Depreciation, RoundTrip(calc).Depreciation);

    // Only what differs from the start: DFIRST alone is one line; -0 is not 0.
    for (auto set : {+[](CalcState& c) { c.Depreciation.FirstMonths = 6; },
                     +[](CalcState& c) { c.Depreciation.Salvage = -0.0; },
                     +[](CalcState& c) { c.Depreciation.Method = state::kSOYD; },
                     +[](CalcState& c) { c.Depreciation.Cost = 1e300; }}) {
        // Each edit starts from a fresh state, so just one value is away from its start.
        CalcState one;
        set(one);
        std::string lines = WriteStateText(one);
        EXPECT_EQ(lines.substr(0, 16), "tavelox-state 2\n");
        const std::string start = WriteStateText(CalcState{});
        // One more line end than the start state has means exactly one added line; the version
        // digit changes in place and adds none.
        EXPECT_EQ(std::count(lines.begin(), lines.end(), '\n'),
                  std::count(start.begin(), start.end(), '\n') + 1)
            << lines;
        ExpectSameAsset(one.Depreciation, RoundTrip(one).Depreciation);
    }
}

TEST(StateTextDepreciation, BadSectionsAreRefusedWithTheirReason) {
    const std::string good = WriteStateText(WithAsset());
    // Months of 0 and 13 are out of range, while 12 is in range but is the start value and so
    // fails on form. With dlife and dfactor swapped, the late dlife line is met where "previous"
    // is due, and that is the reason given.
    struct {
        const char* What;
        std::string Text;
        const char* Reason;
    } const cases[] = {
        {"months of 0", Replaced(good, "dfirst 4023000000000000 9.5", "dfirst 0000000000000000 0"),
         "first year's months"},
        {"months of 13",
         Replaced(good, "dfirst 4023000000000000 9.5", "dfirst 402a000000000000 13"),
         "first year's months"},
        {"the start months written out",
         Replaced(good, "dfirst 4023000000000000 9.5", "dfirst 4028000000000000 12"),
         "form Tavelox writes"},
        {"an unknown method", Replaced(good, "dmethod DBSL", "dmethod MACRS"), "none of SL"},
        {"a method in lower case", Replaced(good, "dmethod DBSL", "dmethod dbsl"), "none of SL"},
        {"lines swapped",
         Replaced(good, "dlife 4020000000000000 8\ndfactor 4062c00000000000 150",
                  "dfactor 4062c00000000000 150\ndlife 4020000000000000 8"),
         "\"previous\" expected"},
        {"a cost that is NaN", Replaced(good, "40c57c0000000000 11000", "7ff8000000000000 nan"),
         "not a finite number"},
        {"a decimal that disagrees",
         Replaced(good, "40c57c0000000000 11000", "40c57c0000000000 11001"), "does not match"},
        {"the section in version 1", Replaced(good, "tavelox-state 2", "tavelox-state 1"),
         "form Tavelox writes"},
        {"the section after the previous line",
         Replaced(Replaced(good, "dmethod DBSL\n", ""), "previous 6 DFIRST\n",
                  "previous 6 DFIRST\ndmethod DBSL\n"),
         "\"end\" expected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.What);
        CalcState into = WithAsset();
        // 7 is in none of the texts, which hold 11000 in most cases. The cost is the section's
        // first line, so a reader that stored values as it went would overwrite it before reaching
        // a later fault.
        into.Depreciation.Cost = 7;
        auto result = ReadStateText(c.Text, into);
        EXPECT_EQ(result.Outcome, StateTextOutcome::kRefused);
        EXPECT_NE(result.Reason.find(c.Reason), std::string::npos) << result.Reason;
        EXPECT_EQ(into.Depreciation.Cost, 7) << "all or nothing";
    }
}

}  // namespace
