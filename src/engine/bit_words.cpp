// The bit words work on the whole numbers HEX, OCT and BIN show, 0 to 4294967295, as 32-bit
// words; every result is such a number again. An operand with a fraction, a negative one or
// one past 32 bits is refused rather than cut down, so no bit of a result is a guess.
#include <cstdint>

#include "engine/word_results.h"
#include "engine/words.h"
#include "state/calc_state.h"
#include "state/rounding.h"

namespace engine {

namespace {

constexpr double kLargestWord = 4294967295.0;
constexpr double kLargestShift = 31.0;

using BitOperation = std::uint32_t (*)(std::uint32_t a, std::uint32_t b);

// a b with a a word and b a whole number up to `largestB`; both are back when either is not.
void PushBits(BitOperation operation, double largestB) {
    double a = 0.0, b = 0.0;
    if (!PopOperands(a, b)) return;
    if (!state::IsWholeIn(a, 0.0, kLargestWord) || !state::IsWholeIn(b, 0.0, largestB)) {
        Refuse(a, b);
        return;
    }
    // Both are whole and in range, so the conversions are exact.
    state::PushValue(operation(static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)));
}

std::uint32_t And(std::uint32_t a, std::uint32_t b) {
    return a & b;
}
std::uint32_t Or(std::uint32_t a, std::uint32_t b) {
    return a | b;
}
std::uint32_t Xor(std::uint32_t a, std::uint32_t b) {
    return a ^ b;
}
// The bits shifted past bit 31 are lost: the result is taken as 32 bits.
std::uint32_t Left(std::uint32_t a, std::uint32_t n) {
    return a << n;
}
std::uint32_t Right(std::uint32_t a, std::uint32_t n) {
    return a >> n;
}

bool Complement(double x, double& out) {
    if (!state::IsWholeIn(x, 0.0, kLargestWord)) return false;
    out = kLargestWord - x;  // 4294967295 - a, exact: all 32 bits turned over
    return true;
}

}  // namespace

void BitwiseAnd() {
    PushBits(And, kLargestWord);
}
void BitwiseOr() {
    PushBits(Or, kLargestWord);
}
void BitwiseXor() {
    PushBits(Xor, kLargestWord);
}
void BitwiseNot() {
    PushIfDefined(Complement);
}
void ShiftLeft() {
    PushBits(Left, kLargestShift);
}
void ShiftRight() {
    PushBits(Right, kLargestShift);
}

}  // namespace engine
