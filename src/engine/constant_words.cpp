// The constant words PI and E.
#include <numbers>

#include "engine/words.h"
#include "state/calc_state.h"

namespace engine {

void PushPi() {
    state::PushValue(std::numbers::pi);
}
void PushE() {
    state::PushValue(std::numbers::e);
}

}  // namespace engine
