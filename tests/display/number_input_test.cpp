// The accepted number syntax, and the value it gives.
#include "display/number_input.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

// Tables of texts run through display::TextToReal and display::TextToInt, which return whether the
// text was accepted and pass the number back through a reference. A refused text must give zero as
// well as false, so the tables state a value for failures too. The real-number cases cover syntax,
// rounding to the nearest double and the ends of the double range; the integer cases cover decimal
// and $ hexadecimal input.
struct RealInputCase {
    std::string text;
    bool ok;
    double value;
};

void ExpectReals(const RealInputCase* cases, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const RealInputCase& c = cases[i];
        SCOPED_TRACE("text=<" + c.text + ">");
        // Starting from 99 shows that the call stores a result even when it fails.
        double value = 99.0;
        EXPECT_EQ(display::TextToReal(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
        // -0.0 equals 0.0 in the comparison above, so the sign needs a check of its own.
        EXPECT_EQ(std::signbit(value), std::signbit(c.value));
    }
}

TEST(TextToReal, Syntax) {
    // Leading blanks are accepted, but tabs and trailing blanks are not. The exponent may be
    // hexadecimal and is limited by itself to 4998 either way: $1387 is 4999 and is refused even
    // after a zero mantissa.
    const RealInputCase cases[] = {
        {"  12.5", true, 12.5},  {"1e3", true, 1000.0},
        {"1E+3", true, 1000.0},  {"1E$A", true, 1e10},
        {"1e-$a", true, 1e-10},  {".5", true, 0.5},
        {"5.", true, 5.0},       {".", true, 0.0},
        {"-.", true, -0.0},      {"-0", true, -0.0},
        {"+2.5E1", true, 25.0},  {"1E0003", true, 1000.0},
        {"12 ", false, 0.0},     {"1E", false, 0.0},
        {"1E+", false, 0.0},     {"1E$", false, 0.0},
        {"1E$G", false, 0.0},    {"1.2.3", false, 0.0},
        {"", false, 0.0},        {"   ", false, 0.0},
        {"+", false, 0.0},       {"-", false, 0.0},
        {"E5", false, 0.0},      {"1E4999", false, 0.0},
        {"0E-4999", false, 0.0}, {"0E$1387", false, 0.0},
        {"\t1", false, 0.0},     {"1E99999999999999999999", false, 0.0},
        {"0E4998", true, 0.0},   {"1E-4998", true, 0.0},
    };
    ExpectReals(cases, std::size(cases));
}

// Rounding through 80-bit extended first would land exactly on the midpoint between two
// doubles and then round to even, away from the nearest double.
TEST(TextToReal, GivesTheNearestDouble) {
    // Doubles near 2^53 are 2 apart, so 9007199254740993 lies midway and goes to the even
    // neighbour, ...992. The added 0.0000000001 must tip it up to ...994.
    const RealInputCase cases[] = {
        {"9007199254740993.0000000001", true, 9007199254740994.0},
        {"9007199254740993", true, 9007199254740992.0},  // an exact midpoint goes to even
        {"1.000000000000000111022302462515654042363166809082031251", true,
         std::nextafter(1.0, 2.0)},
        {"1.00000000000000011102230246251565404236316680908203125", true, 1.0},
        {"0.1", true, 0.1},
        {"2.675", true, 2.675},
    };
    ExpectReals(cases, std::size(cases));
}

TEST(TextToReal, ValuesBeyondTheDoubleRangeFail) {
    const double max = std::numeric_limits<double>::max();
    const double tiniest = std::numeric_limits<double>::denorm_min();
    // A legal exponent is not enough: 1E4998 passes the syntax but overflows. A refused negative
    // gives plain zero, while -1E-400 succeeds and keeps its sign. The two 2.47E-324 texts lie on
    // either side of half the smallest double.
    const RealInputCase cases[] = {
        {"1E400", false, 0.0},
        {"-1E400", false, 0.0},
        {"1E4998", false, 0.0},
        {"1E$1386", false, 0.0},
        {"1.7976931348623159E308", false, 0.0},  // past the midpoint above the largest double
        {"1.7976931348623158E308", true, max},
        {"-1.7976931348623157E308", true, -max},
        // Too small to be told from zero reads as zero, with its sign.
        {"1E-400", true, 0.0},
        {"-1E-400", true, -0.0},
        {"2.4703282292062327E-324", true, 0.0},
        {"2.4703282292062328E-324", true, tiniest},
        {"4.9406564584124654E-324", true, tiniest},
    };
    ExpectReals(cases, std::size(cases));
}

struct IntInputCase {
    std::string text;
    bool ok;
    std::int32_t value;
};

TEST(TextToInt, Syntax) {
    // Hexadecimal digits fill a 32-bit pattern that the minus then negates, so $FFFFFFFF is -1 and
    // -$FFFFFFFF is 1. Decimal magnitudes stop at 2147483647 before the sign counts, so
    // -2147483648 is refused although the type can hold it. Leading zeros are free: $000000001 has
    // nine digits and passes, $100000000 does not.
    const IntInputCase cases[] = {
        {" 42", true, 42},
        {"-$10", true, -16},
        {"$FFFFFFFF", true, -1},
        {"$ffffffff", true, -1},
        {"-$FFFFFFFF", true, 1},
        {"-$80000000", true, std::numeric_limits<std::int32_t>::min()},
        {"$000000001", true, 1},
        {"2147483647", true, 2147483647},
        {"-2147483647", true, -2147483647},
        {"+7", true, 7},
        {"2147483648", false, 0},
        {"-2147483648", false, 0},
        {"99999999999999999999999", false, 0},
        {"$100000000", false, 0},
        {"42 ", false, 0},
        {"$", false, 0},
        {"-$", false, 0},
        {"", false, 0},
        {"-", false, 0},
        {"1.5", false, 0},
        {"$G", false, 0},
        {"4 2", false, 0},
    };
    for (const IntInputCase& c : cases) {
        SCOPED_TRACE("text=<" + c.text + ">");
        std::int32_t value = 99;
        EXPECT_EQ(display::TextToInt(c.text, value), c.ok);
        EXPECT_EQ(value, c.value);
    }
}

}  // namespace
