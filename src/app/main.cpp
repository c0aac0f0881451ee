// Tavelox takes no arguments, reads no environment and no files: all it needs is a terminal.
#include <cstdio>
#include <string>

#include "app/main_loop.h"
#include "platform/platform.h"

int main() {
    std::string error;
    if (!platform::StartPlatform(error)) {
        std::fprintf(stderr, "tavelox: %s\n", error.c_str());
        return 1;
    }
    app::StartProgram();
}
