// Options in the GNU way, through getopt_long: short and long forms, "--" ends the options,
// a long option may be shortened to any unambiguous prefix and takes its argument after "="
// or as the next word. getopt_long's own messages are turned off (they would go straight to
// stderr); the same messages are built here from what it reports.
#include "app/command_options.h"

#include <getopt.h>

#include <array>
#include <cstring>

#include "app/printable_text.h"

namespace app {

namespace {

constexpr int kNoMemoryOption = 256;  // long options without a short form
constexpr int kTapeOption = 257;

struct OptionEntry {
    const char* Name;
    int HasArgument;
    int Code;
};

constexpr std::array<OptionEntry, 6> kOptions{{
    {"eval", required_argument, 'e'},
    {"file", required_argument, 'f'},
    {"help", no_argument, 'h'},
    {"version", no_argument, 'V'},
    {"no-memory", no_argument, kNoMemoryOption},
    {"tape", optional_argument, kTapeOption},
}};

// The leading ":" makes a missing argument come back as ':' rather than '?'.
constexpr const char* kShortOptions = ":e:f:hV";

constexpr std::string_view kUsage =
    "Usage: tavelox [OPTION]...\n"
    "A keyboard-driven RPN desk calculator with a financial worksheet.\n"
    "\n"
    "On a terminal, with no -e or -f, it starts the full screen. Otherwise it evaluates\n"
    "lines without a screen and writes to standard output what the main window would\n"
    "show below each line; a line that fails goes to standard error with its place.\n"
    "\n"
    "  -e, --eval=LINE   evaluate LINE\n"
    "  -f, --file=FILE   evaluate the lines of FILE; - is standard input\n"
    "      --no-memory   the full screen neither restores nor saves the memory,\n"
    "                    nor keeps a tape\n"
    "      --tape[=results]\n"
    "                    write the lines kept on the tape, oldest first, and exit;\n"
    "                    with results, each followed by the rows it showed\n"
    "  -h, --help        show this help and exit\n"
    "  -V, --version     show the version and exit\n"
    "\n"
    "-e and -f may be given many times, mixed; they are evaluated in the order given.\n"
    "With neither, standard input is evaluated when it is not a terminal.\n"
    "\n"
    "Exit status: 0 when every line ran, 1 when a line failed, 2 for a wrong option,\n"
    "a file that cannot be read, or output that cannot be written.\n";

std::vector<option> LongOptions() {
    std::vector<option> table;
    for (const OptionEntry& entry : kOptions) {
        table.push_back(option{entry.Name, entry.HasArgument, nullptr, entry.Code});
    }
    table.push_back(option{nullptr, 0, nullptr, 0});
    return table;
}

const OptionEntry* FindOption(int code) {
    for (const OptionEntry& entry : kOptions) {
        if (entry.Code == code) return &entry;
    }
    return nullptr;
}

CommandOptions UsageError(std::string message) {
    CommandOptions options;
    options.Action = OptionsAction::kUsageError;
    options.Error = std::move(message);
    return options;
}

// The option word that getopt_long has just finished with, when it was a long one.
bool LastWasLong(char* const args[], int index) {
    return index >= 1 && std::strncmp(args[index - 1], "--", 2) == 0;
}

CommandOptions MissingArgument(char* const args[], int code) {
    const OptionEntry* entry = FindOption(code);
    if (LastWasLong(args, optind) && entry != nullptr) {
        return UsageError("option '--" + std::string(entry->Name) + "' requires an argument");
    }
    return UsageError("option requires an argument -- " +
                      QuotedText(std::string(1, static_cast<char>(code))));
}

// getopt_long answers '?' for an unknown long option (optopt 0), for an argument given to
// a long option that takes none (optopt its code) and for an unknown short option.
CommandOptions UnknownOption(char* const args[]) {
    if (optopt == 0) return UsageError("unrecognized option " + QuotedText(args[optind - 1]));
    const OptionEntry* entry = FindOption(optopt);
    if (entry != nullptr && entry->HasArgument == no_argument) {
        return UsageError("option '--" + std::string(entry->Name) + "' doesn't allow an argument");
    }
    return UsageError("invalid option -- " + QuotedText(std::string(1, static_cast<char>(optopt))));
}

}  // namespace

CommandOptions ParseCommandOptions(int argc, char* const argv[]) {
    static const std::vector<option> longOptions = LongOptions();
    // getopt_long reorders the words it is given, so it gets a copy of the list.
    std::vector<char*> args(argv, argv + argc);
    args.push_back(nullptr);
    optind = 0;  // 0, not 1: getopt_long starts afresh, forgetting any earlier list
    opterr = 0;

    CommandOptions options;
    for (;;) {
        int code = getopt_long(argc, args.data(), kShortOptions, longOptions.data(), nullptr);
        switch (code) {
            case -1:
                if (optind < argc) return UsageError("extra operand " + QuotedText(args[optind]));
                if (options.Tape != TapeListing::kNone && !options.Sources.empty()) {
                    return UsageError("'--tape' cannot be given with -e or -f");
                }
                return options;
            case 'e':
                options.Sources.push_back({SourceKind::kLine, optarg});
                break;
            case 'f':
                options.Sources.push_back({SourceKind::kFile, optarg});
                break;
            case 'h':
                options.Action = OptionsAction::kShowHelp;
                return options;
            case 'V':
                options.Action = OptionsAction::kShowVersion;
                return options;
            case kNoMemoryOption:
                options.NoMemory = true;
                break;
            case kTapeOption:
                if (optarg == nullptr) {
                    options.Tape = TapeListing::kLines;
                } else if (std::strcmp(optarg, "results") == 0) {
                    options.Tape = TapeListing::kResults;
                } else {
                    return UsageError("invalid argument " + QuotedText(optarg) +
                                      " for '--tape' (only 'results' is taken)");
                }
                break;
            case ':':
                return MissingArgument(args.data(), optopt);
            default:
                return UnknownOption(args.data());
        }
    }
}

std::string_view UsageText() {
    return kUsage;
}

std::string VersionText() {
    return std::string("tavelox ") + TAVELOX_VERSION + "\n";
}

}  // namespace app
