// The characters of a command line: what may start one at the prompt and be typed in it.
#pragma once

#include "ui/keyboard.h"

namespace app {

// state::kCommandChars as a set, for the line editor and the batch run's check of a line.
const ui::CharSet& CommandChars();

}  // namespace app
