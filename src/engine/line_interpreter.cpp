// Running a command line: cutting it into blank-separated tokens, classifying each token,
// the error report that marks the failing token, and the echo of the top value.
#include <algorithm>
#include <array>
#include <string>

#include "display/number_format.h"
#include "engine/interpreter.h"
#include "engine/number_tokens.h"
#include "engine/word_results.h"
#include "engine/word_table.h"
#include "engine/words.h"
#include "platform/platform.h"
#include "state/calc_state.h"

namespace engine {

namespace {

// The longest line the state holds. The editor gives at most 80 characters; a batch run
// gives up to this many, and each is read: cutting a line short would drop tokens silently.
constexpr std::size_t kLineLimit = 255;
constexpr std::string_view kEmptyMarker = "{Empty}";

// Classifies a token of at least one character and runs it.
void DispatchToken(std::string_view token) {
    char first = token.front();
    if (first == '+' || first == '-') {
        // "+", "+!" and "-" are words; a sign before a number start makes a signed number;
        // any other token that begins with a sign is ignored without a message.
        if (WordProcedure word = FindWord(token)) {
            word();
        } else if (token.size() > 1 && IsNumberStart(token[1])) {
            ReadSignedNumber(token);
        }
        return;
    }
    if (IsNumberStart(first)) {
        ReadUnsignedNumber(token);
        return;
    }
    if (WordProcedure word = FindWord(token)) {
        word();
    } else {
        FailWord("Unknown RPN word: ");
    }
}

// Completes the screen line that holds the failure's messages: the line up to the end of the
// failing token, "_", and the rest of the line.
void WriteErrorReport(std::string_view line, std::size_t tokenEnd) {
    platform::WriteText(line.substr(0, tokenEnd));
    platform::WriteChar('_');
    platform::WriteText(line.substr(tokenEnd));
    platform::WriteLineEnd();
    state::ReportLineFailure();
    platform::Beep();
}

void WriteEmptyMarker() {
    std::size_t width = state::Calc.DisplayFormat.Width;
    for (std::size_t pad = kEmptyMarker.size(); pad < width; ++pad) platform::WriteChar(' ');
    platform::WriteText(kEmptyMarker);
    platform::WriteLineEnd();
}

}  // namespace

double InterpretLine(const std::string& line) {
    // A copy in a fixed buffer: the caller passes CommandLine itself, and a line is never
    // longer than the limit, so nothing is allocated.
    std::array<char, kLineLimit> copy{};
    std::size_t length = std::min(line.size(), kLineLimit);
    std::copy_n(line.begin(), length, copy.begin());
    std::string_view text(copy.data(), length);

    std::size_t tokenStart = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        bool blank = text[i] == ' ';
        bool last = i + 1 == text.size();
        if (!blank && !last) continue;
        std::size_t tokenEnd = blank ? i : i + 1;
        if (tokenEnd > tokenStart) {  // two blanks in a row end an empty token: skipped
            DispatchToken(text.substr(tokenStart, tokenEnd - tokenStart));
            if (state::Calc.ErrorFlag) {
                WriteErrorReport(text, tokenEnd);
                return 0.0;
            }
        }
        tokenStart = i + 1;
    }

    const state::ValueStackRecord& stack = state::Calc.ValueStack;
    if (stack.Depth > 0) return stack.Slots[static_cast<std::size_t>(stack.Depth)];
    WriteEmptyMarker();
    state::Calc.ErrorFlag = true;  // nothing to echo
    return 0.0;
}

namespace {

// The echo of a line interpreted to its end; a failed line (or an empty stack, whose
// marker is already written) shows nothing more.
void EchoResult(double top) {
    if (state::Calc.ErrorFlag) {
        state::Calc.ErrorFlag = false;
        return;
    }
    display::WriteValue(top);
    platform::WriteLineEnd();
}

}  // namespace

void EvaluateLine() {
    state::Calc.ErrorFlag = false;
    std::string& line = state::Calc.CommandLine;
    line.erase(0, std::min(line.find_first_not_of(' '), line.size()));
    state::Calc.PreviousLine = line;
    EchoResult(InterpretLine(line));
}

void EchoTop() {
    state::Calc.ErrorFlag = false;
    EchoResult(InterpretLine(""));
}

}  // namespace engine
