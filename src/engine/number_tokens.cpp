// Number tokens and bracket summing. BracketState 0 pushes numbers, 1 ("[" just read)
// pushes the next number and starts summing, 2 adds each number to the top of the stack.
#include "engine/number_tokens.h"

#include <cmath>

#include "display/number_input.h"
#include "engine/interpreter.h"
#include "engine/word_results.h"
#include "engine/words.h"
#include "state/calc_state.h"

namespace engine {

namespace {

constexpr std::string_view kInvalidNumber = "Invalid number: ";

// Digit value of 0-9 and A-F (upper case only); any other character is 0, and no digit of
// any radix.
int DigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return 0;
}
bool IsDigitOf(char c, int radix) {
    bool digit = (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F');
    return digit && DigitValue(c) < radix;
}

// Whether every character but the last (the suffix) is a digit of `radix`.
bool HasRadixDigits(std::string_view token, int radix) {
    for (char c : token.substr(0, token.size() - 1)) {
        if (!IsDigitOf(c, radix)) return false;
    }
    return true;
}

void PushDecimal(std::string_view text) {
    double value = 0.0;
    if (display::TextToReal(text, value)) {
        PushNumber(value);
    } else {
        FailWord(kInvalidNumber);
    }
}

}  // namespace

void ReadSignedNumber(std::string_view token) {
    PushDecimal(token.front() == '+' ? token.substr(1) : token);
}

void ReadUnsignedNumber(std::string_view token) {
    double value = 0.0;
    if (display::TextToReal(token, value)) {
        PushNumber(value);
    } else if (token.back() == 'H' && HasRadixDigits(token, 16)) {
        PushNumber(RadixToValue(token, 16));
    } else if (token.back() == 'B' && HasRadixDigits(token, 2)) {
        PushNumber(RadixToValue(token, 2));
    } else {
        FailWord(kInvalidNumber);
    }
}

double RadixToValue(std::string_view token, int radix) {
    // Extended precision keeps the value exact up to 2^64 before the one rounding to double.
    long double value = 0.0L;
    for (char c : token.substr(0, token.empty() ? 0 : token.size() - 1)) {
        value = value * radix + DigitValue(c);
    }
    return static_cast<double>(value);
}

void PushNumber(double x) {
    switch (state::Calc.BracketState) {
        case 1:
            state::Calc.BracketState = 2;
            state::PushValue(x);
            break;
        case 2: {
            double sum = state::PopValue();
            PushResult(sum + x, sum);
            break;
        }
        default:
            state::PushValue(x);
            break;
    }
}

void OpenBracket() {
    state::Calc.BracketState = 1;
}
void CloseBracket() {
    state::Calc.BracketState = 0;
}

}  // namespace engine
