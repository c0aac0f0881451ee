#pragma once

namespace app {

// F2: the stack and the ten registers until a key is pressed.
void ShowStackWindow();

}  // namespace app
