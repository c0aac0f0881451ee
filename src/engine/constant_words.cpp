// The constant words PI and E.
#include <numbers>

#include "engine/calc_state.h"
#include "engine/words.h"

namespace engine {

void PushPi() {
    PushValue(std::numbers::pi);
}
void PushE() {
    PushValue(std::numbers::e);
}

}  // namespace engine
