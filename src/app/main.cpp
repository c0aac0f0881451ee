// The program's entry: the options decide between the help, the version, a batch run
// without a screen and the full screen on the terminal.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "app/batch_run.h"
#include "app/command_options.h"
#include "app/main_loop.h"
#include "app/memory.h"
#include "app/tape.h"
#include "platform/platform.h"

int main(int argc, char* argv[]) {
    app::CommandOptions options = app::ParseCommandOptions(argc, argv);
    switch (options.Action) {
        case app::OptionsAction::kShowHelp:
            std::fputs(app::UsageText().data(), stdout);
            return 0;
        case app::OptionsAction::kShowVersion:
            std::fputs(app::VersionText().c_str(), stdout);
            return 0;
        case app::OptionsAction::kUsageError:
            std::fprintf(stderr, "tavelox: %s\nTry 'tavelox --help'.\n", options.Error.c_str());
            return app::kStatusTrouble;
        case app::OptionsAction::kRun:
            break;
    }
    if (options.Tape != app::TapeListing::kNone) {
        return app::WriteTapeListing(options.Tape == app::TapeListing::kResults);
    }
    if (options.Sources.empty() && isatty(STDIN_FILENO) == 0) {
        options.Sources.push_back({app::SourceKind::kFile, "-"});
    }
    if (!options.Sources.empty()) return app::RunBatch(options.Sources);

    // A batch run never touches the memory; only the full screen reads and writes it.
    if (options.NoMemory) app::DisableMemory();
    std::string error;
    if (!platform::StartPlatform(error)) {
        std::fprintf(stderr, "tavelox: %s\n", error.c_str());
        return 1;
    }
    app::StartProgram();
}
