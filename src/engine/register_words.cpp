// The register words. A register number travels on the stack as a double and names the
// register of its integer part; it is tested on the double itself, so no value, however
// large, is ever converted out of range. A refused number goes back on top as it was popped,
// and the value below it is left in place.
#include <cmath>
#include <cstddef>

#include "engine/calc_state.h"
#include "engine/rounding.h"
#include "engine/word_results.h"
#include "engine/words.h"

namespace engine {

namespace {

constexpr std::string_view kInvalidRegister = "Invalid register: ";
constexpr std::string_view kInvalidFinancialRegister = "Invalid financial register: ";

struct RegisterNumber {
    bool Valid;
    double Popped;      // the number as it came off the stack
    std::size_t Index;  // its integer part, when valid
};

// Pops a register number. One outside lo..hi goes back on top and the word fails.
RegisterNumber PopRegisterNumber(double lo, double hi, std::string_view message) {
    double r = PopValue();
    if (!TruncatesInto(r, lo, hi)) {
        Refuse(r, message);
        return {false, r, 0};
    }
    return {true, r, static_cast<std::size_t>(Int(r))};
}

}  // namespace

void Store() {
    RegisterNumber k = PopRegisterNumber(0, 9, kInvalidRegister);
    if (k.Valid) Calc.RegisterFile[k.Index] = PopValue();
}

void AddToRegister() {
    RegisterNumber k = PopRegisterNumber(0, 9, kInvalidRegister);
    if (!k.Valid) return;
    double a = PopValue();
    double sum = a + Calc.RegisterFile[k.Index];
    if (std::isfinite(sum)) {
        Calc.RegisterFile[k.Index] = sum;
        return;
    }
    // Like an arithmetic word that overflows: the register keeps its value and both
    // operands go back on the stack.
    Refuse(a, k.Popped);
}

void Recall() {
    RegisterNumber k = PopRegisterNumber(0, 9, kInvalidRegister);
    if (k.Valid) PushValue(Calc.RegisterFile[k.Index]);
}

void StoreFinancial() {
    RegisterNumber k = PopRegisterNumber(kN, kFV, kInvalidFinancialRegister);
    if (k.Valid) Calc.FinancialRegisters[k.Index] = PopValue();
}

void RecallFinancial() {
    RegisterNumber k = PopRegisterNumber(kN, kFV, kInvalidFinancialRegister);
    if (k.Valid) PushValue(Calc.FinancialRegisters[k.Index]);
}

void ClearRegisters() {
    Calc.RegisterFile.fill(0.0);
}

}  // namespace engine
