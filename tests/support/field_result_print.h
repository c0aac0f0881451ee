// Test failures name how an edit ended by its code, not by the enum's raw bytes.
#pragma once

#include <ostream>

#include "ui/keyboard.h"

namespace ui {

inline void PrintTo(FieldResult result, std::ostream* os) {
    *os << "FieldResult " << static_cast<int>(result);
}

}  // namespace ui
