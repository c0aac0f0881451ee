// Tavelox needs a terminal; --no-memory keeps it from reading or writing its memory file.
#include <cstdio>
#include <string>

#include "app/main_loop.h"
#include "app/memory.h"
#include "platform/platform.h"

int main(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--no-memory") app::DisableMemory();
    }
    std::string error;
    if (!platform::StartPlatform(error)) {
        std::fprintf(stderr, "tavelox: %s\n", error.c_str());
        return 1;
    }
    app::StartProgram();
}
