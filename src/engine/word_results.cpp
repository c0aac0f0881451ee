#include "engine/word_results.h"

#include <cmath>

#include "engine/calc_state.h"
#include "platform/platform.h"

namespace engine {

void FailWord(std::string_view message) {
    Calc.ErrorFlag = true;
    platform::WriteText(message);
}

void Refuse(double x, std::string_view message) {
    PushValue(x);
    FailWord(message);
}

void Refuse(double a, double b, std::string_view message) {
    PushValue(a);
    PushValue(b);
    FailWord(message);
}

void PushResult(double result, double x) {
    if (std::isfinite(result)) {
        PushValue(result);
    } else {
        Refuse(x);
    }
}

void PushResult(double result, double a, double b) {
    if (std::isfinite(result)) {
        PushValue(result);
    } else {
        Refuse(a, b);
    }
}

}  // namespace engine
