/*
 * Passes the top two stack entries to a worksheet's `store` and drops them only once it accepts,
 * so a refusal needs no undoing.
 */
#include "finance/detour_copy.h"

#include <cstddef>
#include <cstdint>

#include "engine/interpreter.h"
#include "engine/word_results.h"
#include "platform/platform.h"
#include "state/calc_state.h"

namespace finance {

void CarryDetourCopy(bool (*store)(double number, double value)) {
    platform::WriteLineEnd();
    state::ValueStackRecord& stack = state::Calc.ValueStack;
    if (stack.Depth >= 2) {
        // The top is at index Depth: with two entries the value is Slots[2] and the number
        // Slots[1].
        double value = stack.Slots[static_cast<std::size_t>(stack.Depth)];
        double number = stack.Slots[static_cast<std::size_t>(stack.Depth - 1)];
        if (store(number, value)) {
            stack.Depth = static_cast<std::int16_t>(stack.Depth - 2);
            engine::EchoTop();
            return;
        }
    }
    platform::WriteText(engine::kDataError);
    platform::WriteLineEnd();
    platform::Beep();
}

}  // namespace finance
