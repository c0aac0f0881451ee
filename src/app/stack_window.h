// F2 at the prompt: a read-only view of the stack and the ten storage registers.
#pragma once

namespace app {

// F2: the stack and the ten registers until a key is pressed. The key is consumed; on return
// the screen, text window, cursor position and colours are as before and the cursor is the
// underline.
void ShowStackWindow();

}  // namespace app
