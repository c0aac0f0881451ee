// Start-up and the main loop.
#pragma once

namespace app {

// The program: banner, state, main loop; ends the process with exit code 0.
[[noreturn]] void StartProgram();
// Returns when the exit question was answered with Y.
void MainLoop();

}  // namespace app
