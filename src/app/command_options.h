// The program's command line: GNU-style options read into a plain record, and the texts of
// --help and --version. Reading prints nothing, so it can be checked case by case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace app {

// What a run does, as the options decide.
enum class OptionsAction { kRun, kShowHelp, kShowVersion, kUsageError };

enum class SourceKind { kLine, kFile };

// One -e LINE or -f FILE, in the order given.
struct BatchSource {
    SourceKind Kind;
    std::string Text;  // the line, or the file's name ("-" is standard input)
};

// --tape writes the kept lines, --tape=results each with the rows it showed.
enum class TapeListing { kNone, kLines, kResults };

struct CommandOptions {
    OptionsAction Action = OptionsAction::kRun;
    std::vector<BatchSource> Sources;
    bool NoMemory = false;
    TapeListing Tape = TapeListing::kNone;
    std::string Error;  // for kUsageError: one line without the program's name or a line end
};

// Reads argv[1..argc-1]. The first of --help, --version and an error that comes along
// decides the action; otherwise it is kRun with the -e and -f sources in order, or with
// Tape set (--tape, which takes no -e or -f beside it).
CommandOptions ParseCommandOptions(int argc, char* const argv[]);

// The text of --help, ending with a line end.
std::string_view UsageText();
// The line of --version ("tavelox " and the banner's version), ending with a line end.
std::string VersionText();

}  // namespace app
