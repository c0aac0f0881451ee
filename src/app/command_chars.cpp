/*
 * Builds the set from state::kCommandChars once, on first use.
 */
#include "app/command_chars.h"

#include "state/calc_state.h"

namespace app {

const ui::CharSet& CommandChars() {
    static const ui::CharSet set = ui::MakeCharSet(state::kCommandChars);
    return set;
}

}  // namespace app
