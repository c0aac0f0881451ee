// The decimal digits behind both text forms of a real value: the magnitude rounded to 18
// significant digits D1..D18 with the decimal exponent E of D1, so that the magnitude is
// D1.D2...D18 x 10^E. Zero has no digits and E = 0. Keeping fewer digits rounds half away
// from zero on these 18 digits, not on the binary value, which is why 0.125 shows as 0.13.
#pragma once

#include <array>

namespace display {

constexpr int kExpansionDigits = 18;

struct DigitExpansion {
    std::array<char, kExpansionDigits> Digits{};  // '0'..'9'; only the first Count are kept
    int Count = 0;                                // digits kept; every later one reads as 0
    int Exponent = 0;                             // decimal exponent of Digits[0]
};

// The 18-digit expansion of |x| for a finite x, halves to even (the exact decimal value of
// the double decides).
DigitExpansion ExpandDigits(double x);
// Keeps the first `keep` digits, rounding half away from zero on the dropped ones. A carry
// past the first digit leaves the single digit 1 one decade up; keep < 0 leaves no digit.
void KeepDigits(DigitExpansion& expansion, int keep);
// Digit `index` (1-based) of the expansion, '0' outside the kept ones.
inline char DigitAt(const DigitExpansion& expansion, int index) {
    return index >= 1 && index <= expansion.Count ? expansion.Digits[index - 1] : '0';
}

}  // namespace display
