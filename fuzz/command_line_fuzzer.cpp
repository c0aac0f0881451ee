// Command lines of any bytes through EvaluateLine in the main window's text window. The
// input is split at line feeds into lines of at most 80 bytes, run one after another on one
// calculator state; after each line the state keeps its invariants, the cursor is inside
// the window and nothing outside the window has been written.
#include <cstdint>
#include <string>
#include <string_view>

#include "calc_invariants.h"
#include "engine/interpreter.h"
#include "fuzz_check.h"
#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "screen_checks.h"
#include "state/calc_state.h"

namespace {

constexpr std::size_t kMaxLine = 80;
constexpr int kMaxLines = 16;

void CheckCursor() {
    const platform::TextWindow& w = kMainInterior;
    FUZZ_CHECK(platform::WhereX() >= 1 && platform::WhereX() <= w.Right - w.Left + 1 &&
                   platform::WhereY() >= 1 && platform::WhereY() <= w.Bottom - w.Top + 1,
               "cursor at %d,%d of the window", platform::WhereX(), platform::WhereY());
    FUZZ_CHECK(InMainInterior(platform::ScreenCursorColumn(), platform::ScreenCursorRow()),
               "cursor at screen %d,%d", platform::ScreenCursorColumn(),
               platform::ScreenCursorRow());
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::scripted::Reset();
    state::InitCalcState();
    platform::SetTextWindow(kMainInterior.Left, kMainInterior.Top, kMainInterior.Right,
                            kMainInterior.Bottom);
    platform::SetForeground(14);
    platform::SetBackground(1);
    platform::ClearWindow();
    const platform::ScreenBuffer before = platform::ScreenMemory;

    std::string_view input(reinterpret_cast<const char*>(data), size);
    for (int n = 0; n < kMaxLines && !input.empty(); ++n) {
        const std::size_t end = input.find('\n');
        std::string_view line = input.substr(0, end);
        input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
        state::Calc.CommandLine = std::string(line.substr(0, kMaxLine));
        engine::EvaluateLine();
        FUZZ_CHECK(platform::WhereX() == 1, "the line's output did not end with a line end");
        CheckCalcInvariants();
        CheckTextWindowIsMainInterior();
        CheckCursor();
        CheckOutsideMainInterior(before);
    }
    return 0;
}
