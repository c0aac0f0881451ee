// The command line, word lists in and options out: sources in order, the first of help,
// version and an error deciding, and getopt_long's conventions (prefixes, "=", "--").
#include "app/command_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using app::BatchSource;
using app::OptionsAction;
using Kind = app::SourceKind;

// One row of the table. Sources and NoMemory are compared only when Action is kRun, so the rows
// for help, version and errors leave them empty and false even where an -e came before, as in
// HelpWinsOverWhatFollows.
struct OptionsCase {
    const char* Name;
    std::vector<std::string> Words;  // after the program's name
    OptionsAction Action;
    std::vector<BatchSource> Sources;
    bool NoMemory;
    std::string Error;
};

// Builds the argument vector main would get: the program's name first, the words, then a null
// pointer. The words are copied into `storage` because the parser takes writable char pointers,
// and the pointers are collected only once `storage` is complete, since a later insertion could
// move the strings.
app::CommandOptions Parse(const std::vector<std::string>& words) {
    std::vector<std::string> storage{"tavelox"};
    storage.insert(storage.end(), words.begin(), words.end());
    std::vector<char*> argv;
    for (std::string& word : storage) argv.push_back(word.data());
    argv.push_back(nullptr);
    // The count comes from `storage`, not from `argv`, whose closing null pointer is not an
    // argument.
    return app::ParseCommandOptions(static_cast<int>(storage.size()), argv.data());
}

const OptionsAction kRun = OptionsAction::kRun;
const OptionsAction kHelp = OptionsAction::kShowHelp;
const OptionsAction kVersion = OptionsAction::kShowVersion;
const OptionsAction kError = OptionsAction::kUsageError;

// The words are read from left to right and the first deciding one wins: --version before -h gives
// the version, and -xV stops at the x. A word that an option takes as its argument is not looked
// at as an option, so --eval followed by --help evaluates the text "--help". A prefix is reported
// under its full name (--ev as --eval), but an unknown option as it was typed, "=yes" included.
// The "--" itself is dropped: alone it is no operand, while an -e after it is one.
const OptionsCase kCases[] = {
    {"Nothing", {}, kRun, {}, false, ""},
    {"ShortAndLongInOrder",
     {"-e", "1 2 +", "--file", "a.rpn", "--eval=3", "-fb.rpn", "-e4", "--file=-"},
     kRun,
     {{Kind::kLine, "1 2 +"},
      {Kind::kFile, "a.rpn"},
      {Kind::kLine, "3"},
      {Kind::kFile, "b.rpn"},
      {Kind::kLine, "4"},
      {Kind::kFile, "-"}},
     false,
     ""},
    {"ArgumentThatLooksLikeAnOption",
     {"-e", "-5 ABS", "--eval", "--help"},
     kRun,
     {{Kind::kLine, "-5 ABS"}, {Kind::kLine, "--help"}},
     false,
     ""},
    {"EmptyLine", {"-e", ""}, kRun, {{Kind::kLine, ""}}, false, ""},
    {"UnambiguousPrefixes",
     {"--ev", "1", "--fi", "x", "--no"},
     kRun,
     {{Kind::kLine, "1"}, {Kind::kFile, "x"}},
     true,
     ""},
    {"NoMemory", {"--no-memory"}, kRun, {}, true, ""},
    {"HelpShortAndLong", {"-h"}, kHelp, {}, false, ""},
    {"HelpWinsOverWhatFollows", {"-e", "1", "--help", "--bogus"}, kHelp, {}, false, ""},
    {"VersionShortAndLong", {"--version", "-h"}, kVersion, {}, false, ""},
    {"ShortVersion", {"-V"}, kVersion, {}, false, ""},
    {"ErrorBeforeHelpWins",
     {"--bogus", "--help"},
     kError,
     {},
     false,
     "unrecognized option '--bogus'"},
    {"UnknownLongWithArgument",
     {"--colour=yes"},
     kError,
     {},
     false,
     "unrecognized option '--colour=yes'"},
    {"UnknownShort", {"-x"}, kError, {}, false, "invalid option -- 'x'"},
    {"UnknownShortInABundle", {"-xV"}, kError, {}, false, "invalid option -- 'x'"},
    {"UnknownShortAfterAKnownOne", {"-e1", "-q"}, kError, {}, false, "invalid option -- 'q'"},
    {"ControlCharacterIsShownSafely", {"-\x1b"}, kError, {}, false, "invalid option -- '\\x1B'"},
    {"MissingShortArgument", {"-e"}, kError, {}, false, "option requires an argument -- 'e'"},
    {"MissingLongArgument",
     {"-e", "1", "--file"},
     kError,
     {},
     false,
     "option '--file' requires an argument"},
    {"MissingArgumentOfAPrefix",
     {"--ev"},
     kError,
     {},
     false,
     "option '--eval' requires an argument"},
    {"ArgumentNotAllowed",
     {"--help=me"},
     kError,
     {},
     false,
     "option '--help' doesn't allow an argument"},
    {"ArgumentNotAllowedWithoutShortForm",
     {"--no-memory=1"},
     kError,
     {},
     false,
     "option '--no-memory' doesn't allow an argument"},
    {"Operand", {"script.rpn"}, kError, {}, false, "extra operand 'script.rpn'"},
    {"OperandAfterOptions", {"-e", "1", "x", "-e", "2"}, kError, {}, false, "extra operand 'x'"},
    {"DoubleDashEndsOptions", {"-e", "1", "--", "-e"}, kError, {}, false, "extra operand '-e'"},
    {"DoubleDashAlone", {"--"}, kRun, {}, false, ""},
};

class OptionsTable : public ::testing::TestWithParam<OptionsCase> {};

TEST_P(OptionsTable, Parses) {
    const OptionsCase& c = GetParam();
    app::CommandOptions options = Parse(c.Words);
    EXPECT_EQ(options.Action, c.Action);
    // Compared for every action, so help, version and a plain run must also leave the error text
    // empty.
    EXPECT_EQ(options.Error, c.Error);
    if (c.Action != kRun) return;
    EXPECT_EQ(options.NoMemory, c.NoMemory);
    // Fatal, unlike the checks around it: the loop indexes both lists by the expected size and
    // would read past the end of a shorter result.
    ASSERT_EQ(options.Sources.size(), c.Sources.size());
    for (std::size_t i = 0; i < c.Sources.size(); ++i) {
        EXPECT_EQ(options.Sources[i].Kind, c.Sources[i].Kind) << "source " << i;
        EXPECT_EQ(options.Sources[i].Text, c.Sources[i].Text) << "source " << i;
    }
}

// The row's name becomes the end of the test's name, as in
// CommandOptions/OptionsTable.Parses/Nothing. GoogleTest therefore needs each name to be unique
// and made of letters and digits, without blanks or dashes.
INSTANTIATE_TEST_SUITE_P(CommandOptions, OptionsTable, ::testing::ValuesIn(kCases),
                         [](const auto& entry) { return std::string(entry.param.Name); });

struct TapeCase {
    std::vector<std::string> Words;
    app::TapeListing Tape;
    std::string Error;
};

TEST(CommandOptions, TapeListingTakesOnlyResultsAndNoSources) {
    // A listing and a source exclude each other in either order, with one message for both. Where
    // there is an error the listing stays kNone, even though a valid --tape was among the words.
    const TapeCase cases[] = {
        {{"--tape"}, app::TapeListing::kLines, ""},
        {{"--tape=results"}, app::TapeListing::kResults, ""},
        {{"--ta=results", "--no-memory"}, app::TapeListing::kResults, ""},
        {{"--tape=all"},
         app::TapeListing::kNone,
         "invalid argument 'all' for '--tape' (only 'results' is taken)"},
        // An optional argument is never the next word.
        {{"--tape", "results"}, app::TapeListing::kNone, "extra operand 'results'"},
        {{"--tape", "-e", "1"}, app::TapeListing::kNone, "'--tape' cannot be given with -e or -f"},
        {{"-f", "-", "--tape"}, app::TapeListing::kNone, "'--tape' cannot be given with -e or -f"},
    };
    for (const TapeCase& c : cases) {
        app::CommandOptions options = Parse(c.Words);
        EXPECT_EQ(options.Error, c.Error) << c.Words[0];
        // The table has no action of its own: an empty error text means the words were accepted
        // and the program is to run.
        EXPECT_EQ(options.Action, c.Error.empty() ? kRun : kError) << c.Words[0];
        EXPECT_EQ(options.Tape, c.Tape) << c.Words[0];
    }
}

TEST(CommandOptionsText, VersionIsTheBannersAndHelpNamesEveryOption) {
    EXPECT_EQ(app::VersionText(), "tavelox 1.1\n");
    std::string usage(app::UsageText());
    // rfind with start position 0 can match only at the very beginning, so this asks whether the
    // text starts with the usage line, without searching the rest.
    EXPECT_EQ(usage.rfind("Usage: tavelox [OPTION]...\n", 0), 0u);
    for (const char* option : {"-e, --eval=LINE", "-f, --file=FILE", "--no-memory",
                               "--tape[=results]", "-h, --help", "-V, --version"}) {
        EXPECT_NE(usage.find(option), std::string::npos) << option;
    }
    EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
