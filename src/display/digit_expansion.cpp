// to_chars converts exactly, as printf's "%.17e" does, so the text is the value correctly
// rounded to 18 significant digits, halves to even; it is many times faster than printf,
// which a batch run of many lines feels.
#include "display/digit_expansion.h"

#include <charconv>
#include <cmath>

namespace display {

DigitExpansion ExpandDigits(double x) {
    DigitExpansion expansion;
    if (x == 0.0) return expansion;
    // "d.ddddddddddddddddde+ddd": 1 + 1 + 17 + 1 + sign + at most 3 exponent digits.
    char text[32]{};
    (void)std::to_chars(text, text + sizeof text - 1, std::fabs(x), std::chars_format::scientific,
                        kExpansionDigits - 1);
    expansion.Digits[0] = text[0];
    for (int i = 1; i < kExpansionDigits; ++i) expansion.Digits[i] = text[i + 1];
    expansion.Count = kExpansionDigits;
    const char* exponentText = text + kExpansionDigits + 2;  // past "d." and 17 digits and 'e'
    bool negative = *exponentText == '-';
    int exponent = 0;
    for (const char* p = exponentText + 1; *p >= '0' && *p <= '9'; ++p) {
        exponent = exponent * 10 + (*p - '0');
    }
    expansion.Exponent = negative ? -exponent : exponent;
    return expansion;
}

void KeepDigits(DigitExpansion& expansion, int keep) {
    if (keep >= expansion.Count) return;
    if (keep < 0) {
        expansion.Count = 0;
        return;
    }
    bool roundUp = expansion.Digits[keep] >= '5';
    expansion.Count = keep;
    if (!roundUp) return;
    for (int i = keep - 1; i >= 0; --i) {
        if (expansion.Digits[i] != '9') {
            ++expansion.Digits[i];
            return;
        }
        expansion.Digits[i] = '0';
    }
    // The carry ran past the first digit: 9.99 becomes 10.0, one decade up.
    expansion.Digits[0] = '1';
    expansion.Count = 1;
    ++expansion.Exponent;
}

}  // namespace display
