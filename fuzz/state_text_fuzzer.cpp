// The memory text reader on arbitrary bytes: it never crashes, it changes the state only
// when it accepts, and it accepts only what the writer writes back byte for byte. The same
// bytes also build a valid state, whose text the reader must accept and reproduce.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "fuzz_check.h"
#include "state/calc_state.h"
#include "state/state_text.h"

namespace {

// NaN and the infinities become 0.0, so a built state holds finite numbers only.
double FiniteDouble(FuzzedDataProvider& data) {
    double v = data.ConsumeFloatingPoint<double>();
    return std::isfinite(v) ? v : 0.0;
}

// The order of the draws decides what each input byte means: moving one changes the state that a
// saved input builds. When the bytes run out, each integer range gives its lower bound, so an
// empty input builds depth 0, worksheet field 1, no cash flow groups and an empty line.
state::CalcState StateFrom(FuzzedDataProvider& data) {
    state::CalcState calc;
    calc.ValueStack.Depth = data.ConsumeIntegralInRange<std::int16_t>(0, state::kStackSize);
    // Slots count from 1: a depth of 3 fills Slots[1] to Slots[3] and leaves Slots[0] as it was
    // made.
    for (int k = 1; k <= calc.ValueStack.Depth; ++k) {
        calc.ValueStack.Slots[static_cast<std::size_t>(k)] = FiniteDouble(data);
    }
    for (double& r : calc.RegisterFile) r = FiniteDouble(data);
    for (std::size_t f = 1; f <= 5; ++f) calc.FinancialRegisters[f] = FiniteDouble(data);
    calc.DisplayFormat = {data.ConsumeBool(), data.ConsumeIntegral<std::uint8_t>(),
                          data.ConsumeIntegral<std::uint8_t>()};
    calc.BracketState = data.ConsumeIntegralInRange<std::int16_t>(0, 2);
    state::WorksheetSettingsRecord& settings = calc.WorksheetSettings;
    settings.CF = data.ConsumeIntegral<std::int16_t>();
    settings.PF = data.ConsumeIntegral<std::int16_t>();
    settings.CompoundingMode = data.ConsumeIntegralInRange<std::uint8_t>(0, 1);
    settings.PaymentTiming = data.ConsumeIntegralInRange<std::uint8_t>(0, 1);
    settings.WorksheetField = data.ConsumeIntegralInRange<std::int16_t>(1, 15);
    state::CashFlowListRecord& flows = calc.CashFlows;
    flows.CF0 = FiniteDouble(data);
    flows.Rate = FiniteDouble(data);
    flows.GroupCount = data.ConsumeIntegralInRange<std::int16_t>(0, state::kMaxCashFlowGroups);
    for (int g = 1; g <= flows.GroupCount; ++g) {
        // Braces evaluate from left to right, so the double is drawn before the count.
        flows.Groups[static_cast<std::size_t>(g)] = {
            FiniteDouble(data),
            data.ConsumeIntegralInRange<std::int16_t>(1, state::kMaxCashFlowCount)};
    }
    static constexpr std::string_view kChars =
        " !%*+-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^abcdefghijklmnopqrstuvwxyz";
    std::size_t length = data.ConsumeIntegralInRange<std::size_t>(0, 80);
    for (std::size_t i = 0; i < length; ++i) {
        // Once the bytes run out the index is 0, and the rest of the line is filled with blanks.
        calc.PreviousLine.push_back(
            kChars[data.ConsumeIntegralInRange<std::size_t>(0, kChars.size() - 1)]);
    }
    return calc;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);

    state::CalcState into;
    // A register that is not zero, so that a reader which cleared the registers and then refused
    // the text would be caught against `before`.
    into.RegisterFile[0] = 1.25;
    const std::string before = state::WriteStateText(into);
    state::StateTextResult result = state::ReadStateText(text, into);
    if (result.Outcome == state::StateTextOutcome::kRead) {
        // The view carries its length, so zero bytes inside the input take part in the comparison.
        FUZZ_CHECK(state::WriteStateText(into) == text,
                   "accepted a text the writer would not write");
        FUZZ_CHECK(result.Reason.empty(), "a reason with success");
    } else {
        FUZZ_CHECK(state::WriteStateText(into) == before, "a refused text changed the state");
        FUZZ_CHECK(!result.Reason.empty() && result.Reason.find('\n') == std::string::npos,
                   "a refusal needs a reason of one line");
    }

    // Takes the whole input a second time, as reading it as text used up nothing.
    FuzzedDataProvider data(bytes, size);
    const state::CalcState built = StateFrom(data);
    const std::string written = state::WriteStateText(built);
    state::CalcState back;
    result = state::ReadStateText(written, back);
    FUZZ_CHECK(result.Outcome == state::StateTextOutcome::kRead, "the writer's text refused: %s",
               result.Reason.c_str());
    // The two states are compared through their text, so a field that the writer leaves out would
    // go unnoticed here.
    FUZZ_CHECK(state::WriteStateText(back) == written, "the writer's text changed on reading");
    return 0;
}
