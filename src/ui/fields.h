// Typed fields for one number. `result` on entry: kStartEmpty starts from an empty text,
// anything else from the current value. On return it holds the key that ended the edit
// (never kInvalid).
#pragma once

#include <cstdint>
#include <string>

#include "ui/keyboard.h"

namespace ui {

// What a field reads from `result` on entry.
constexpr FieldResult kStartEmpty = FieldResult::kEnter;
constexpr FieldResult kStartFromValue = FieldResult::kEsc;

void IntegerField(std::int16_t& value, const std::string& label, std::int16_t lo, std::int16_t hi,
                  std::uint8_t width, FieldResult& result);
void RealField(double& value, const std::string& label, double lo, double hi, std::uint8_t width,
               std::uint8_t decimals, FieldResult& result);

}  // namespace ui
