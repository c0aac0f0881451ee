// Schoolbook arithmetic on base 2^32 digits with 64-bit intermediates: a digit times a digit
// plus two carries stays below 2^64.
#include "numeric/whole_number.h"

#include <bit>
#include <cmath>

namespace numeric {

namespace {

constexpr int kDigitBits = 32;

void Trim(WholeNumber& a) {
    while (!a.Digits.empty() && a.Digits.back() == 0) a.Digits.pop_back();
}

// The bits of `a` from `top` (exclusive) down, 64 of them, as a whole number; bits below 0
// read as zero.
std::uint64_t Bits64Below(const WholeNumber& a, int top) {
    std::uint64_t bits = 0;
    for (int i = top - 1; i >= top - 64; --i) {
        bits <<= 1;
        if (i < 0) continue;
        auto digit = static_cast<std::size_t>(i / kDigitBits);
        bits |= (a.Digits[digit] >> (i % kDigitBits)) & 1u;
    }
    return bits;
}

// Whether any bit of `a` below bit `bit` is set.
bool AnyBitBelow(const WholeNumber& a, int bit) {
    for (int i = 0; i < bit; ++i) {
        auto digit = static_cast<std::size_t>(i / kDigitBits);
        if (((a.Digits[digit] >> (i % kDigitBits)) & 1u) != 0) return true;
    }
    return false;
}

}  // namespace

WholeNumber WholeFromDouble(double v) {
    WholeNumber a;
    if (!(v >= 1.0)) return a;
    int exponent = 0;
    // v = m * 2^(exponent - 53) with m a 53-bit whole number; the conversion is of a value
    // in [2^52, 2^53), always in range.
    const double fraction = std::frexp(v, &exponent);
    auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int shift = exponent - 53;
    while (shift < 0) {  // a whole v below 2^53 has that many zero bits at the end of m
        m >>= 1;
        ++shift;
    }
    a.Digits.assign(static_cast<std::size_t>(shift / kDigitBits), 0);
    const int rest = shift % kDigitBits;
    // m shifted by under 32 places, in two halves so that nothing passes 64 bits.
    const std::uint64_t low = (m & 0xFFFFFFFFu) << rest;
    const std::uint64_t high = ((m >> kDigitBits) << rest) + (low >> kDigitBits);
    a.Digits.push_back(static_cast<std::uint32_t>(low));
    a.Digits.push_back(static_cast<std::uint32_t>(high));
    a.Digits.push_back(static_cast<std::uint32_t>(high >> kDigitBits));
    Trim(a);
    return a;
}

int BitLength(const WholeNumber& a) {
    if (a.Digits.empty()) return 0;
    return static_cast<int>(a.Digits.size() - 1) * kDigitBits + std::bit_width(a.Digits.back());
}

WholeNumber MinusSmall(const WholeNumber& a, std::uint32_t k) {
    WholeNumber d = a;
    std::uint64_t borrow = k;
    for (std::size_t i = 0; i < d.Digits.size() && borrow != 0; ++i) {
        const std::uint64_t digit = d.Digits[i];
        d.Digits[i] = static_cast<std::uint32_t>(digit - borrow);
        borrow = digit >= borrow ? 0 : 1;
    }
    Trim(d);
    return d;
}

WholeNumber Times(const WholeNumber& a, const WholeNumber& b) {
    WholeNumber p;
    p.Digits.assign(a.Digits.size() + b.Digits.size(), 0);
    for (std::size_t i = 0; i < a.Digits.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.Digits.size(); ++j) {
            const std::uint64_t t =
                static_cast<std::uint64_t>(a.Digits[i]) * b.Digits[j] + p.Digits[i + j] + carry;
            p.Digits[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> kDigitBits;
        }
        p.Digits[i + b.Digits.size()] = static_cast<std::uint32_t>(carry);
    }
    Trim(p);
    return p;
}

void DivideExactly(WholeNumber& a, std::uint32_t k) {
    std::uint64_t remainder = 0;
    for (std::size_t i = a.Digits.size(); i-- > 0;) {
        const std::uint64_t t = (remainder << kDigitBits) | a.Digits[i];
        a.Digits[i] = static_cast<std::uint32_t>(t / k);
        remainder = t % k;
    }
    Trim(a);
}

// The top 64 bits with every lower bit folded into the last one: 64 bits hold the 53 kept,
// the rounding bit and enough below it, so the conversion to double rounds as the whole
// number would.
bool NearestDouble(const WholeNumber& a, double& out) {
    const int bits = BitLength(a);
    if (bits > 1024) return false;
    std::uint64_t top = Bits64Below(a, bits);
    if (bits > 64 && AnyBitBelow(a, bits - 64)) top |= 1u;
    const double v = std::ldexp(static_cast<double>(top), bits - 64);
    if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

}  // namespace numeric
