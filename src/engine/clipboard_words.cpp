// COPY, the whole-line command that puts the top value on the terminal's clipboard as the
// echo shows it. The echo is written as well, so the main window (and a batch run, which
// has no terminal to send the clipboard to) shows what was copied.
#include <string>

#include "display/number_format.h"
#include "engine/words.h"
#include "platform/clipboard.h"
#include "platform/platform.h"
#include "state/calc_state.h"

namespace engine {

void CopyTop() {
    if (!StackHoldsAValue()) return;
    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    std::string text = display::EchoText(stack.Slots[static_cast<std::size_t>(stack.Depth)]);
    platform::WriteText(text);
    platform::WriteLineEnd();
    platform::CopyToClipboard(text);
}

}  // namespace engine
