// Start-up and the main loop: the banner, the main window with its prompt, and the keys
// that open the word list, the stack window, the worksheets, the tape and the exit question.
#pragma once

namespace app {

// The program: toolkit, banner, state, main loop; ends the process with exit code 0.
[[noreturn]] void StartProgram();
// Opens the main window and runs one pass per key until the exit question is answered with
// Y; then closes the window and clears the whole screen.
void MainLoop();

}  // namespace app
