// The register words. A register number travels on the stack as a double and names the
// register of its integer part; it is tested on the double itself, so no value, however
// large, is ever converted out of range. A refused number goes back on top as it was popped,
// and the value below it is left in place.
#include <cmath>
#include <cstddef>

#include "engine/word_results.h"
#include "engine/words.h"
#include "state/calc_state.h"
#include "state/rounding.h"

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
    double r = state::PopValue();
    if (!state::TruncatesInto(r, lo, hi)) {
        Refuse(r, message);
        return {false, r, 0};
    }
    return {true, r, static_cast<std::size_t>(state::Int(r))};
}

}  // namespace

void Store() {
    RegisterNumber k = PopRegisterNumber(0, 9, kInvalidRegister);
    if (k.Valid) state::Calc.RegisterFile[k.Index] = state::PopValue();
}

void AddToRegister() {
    RegisterNumber k = PopRegisterNumber(0, 9, kInvalidRegister);
    if (!k.Valid) return;
    double a = state::PopValue();
    double sum = a + state::Calc.RegisterFile[k.Index];
    if (std::isfinite(sum)) {
        state::Calc.RegisterFile[k.Index] = sum;
        return;
    }
    // Like an arithmetic word that overflows: the register keeps its value and both
    // operands go back on the stack.
    Refuse(a, k.Popped);
}

void Recall() {
    RegisterNumber k = PopRegisterNumber(0, 9, kInvalidRegister);
    if (k.Valid) state::PushValue(state::Calc.RegisterFile[k.Index]);
}

void StoreFinancial() {
    RegisterNumber k = PopRegisterNumber(state::kN, state::kFV, kInvalidFinancialRegister);
    if (k.Valid) state::Calc.FinancialRegisters[k.Index] = state::PopValue();
}

void RecallFinancial() {
    RegisterNumber k = PopRegisterNumber(state::kN, state::kFV, kInvalidFinancialRegister);
    if (k.Valid) state::PushValue(state::Calc.FinancialRegisters[k.Index]);
}

void ClearRegisters() {
    state::Calc.RegisterFile.fill(0.0);
}

}  // namespace engine
