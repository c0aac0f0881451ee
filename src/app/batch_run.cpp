// The batch run. Each line goes through ProcessLine with the text output turned into a
// transcript: what the main window would show below the line, row by row. The calculator
// says that the line failed (state::Calc.LineFailed) and marks the rows of its reports; those
// go to standard error with the line's place, every other row to standard output. The typed line's
// own row comes first in the transcript and is left out, as the line itself is not shown.
#include "app/batch_run.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>
#include <string_view>

#include "app/batch_lines.h"
#include "app/batch_output.h"
#include "app/line_commands.h"
#include "app/printable_text.h"
#include "app/transcript_rows.h"
#include "platform/platform.h"
#include "state/calc_state.h"

namespace app {

namespace {

constexpr std::string_view kStandardInputName = "-";

// Where a line came from: the n-th -e, or line n of a file.
struct LinePlace {
    bool FromEval;
    std::string_view FileName;  // printable
    long Number;
};

std::string PlaceText(const LinePlace& place) {
    if (place.FromEval) return "-e " + std::to_string(place.Number) + ": ";
    return std::string(place.FileName) + ":" + std::to_string(place.Number) + ": ";
}

struct BatchRun {
    BatchOutput Out;
    LineReader Reader;
    platform::Transcript Transcript;
    bool LineFailed = false;
    bool Trouble = false;
};

void WriteTranscript(BatchRun& run, const LinePlace& place) {
    const std::vector<TranscriptRow> rows = CutTranscript(run.Transcript);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const TranscriptRow& row = rows[i];
        if (i == 0 && row.Text.empty() && !row.Report) continue;  // the typed line's row
        if (row.Report) {
            WriteErrorLine(run.Out, PlaceText(place) + row.Text);
        } else {
            WriteRow(run.Out, row.Text);
        }
    }
}

void RunLine(BatchRun& run, std::string& line, const LinePlace& place) {
    LineFault fault = CheckLine(line);
    if (fault.Kind != LineFault::Kind::kNone) {
        run.LineFailed = true;
        WriteErrorLine(run.Out, PlaceText(place) + FaultText(fault));
        return;
    }
    bool clearScreen = IsClearScreenLine(line);
    state::Calc.CommandLine = line;
    state::Calc.LineFailed = false;
    run.Transcript.Text.clear();
    run.Transcript.Reports.clear();
    platform::SetTranscript(&run.Transcript);
    ProcessLine();
    platform::SetTranscript(nullptr);
    if (state::Calc.LineFailed) run.LineFailed = true;
    if (!clearScreen) WriteTranscript(run, place);
}

bool OutputGone(const BatchOutput& out) {
    return out.Closed || out.Error != 0;
}

std::string FileLabel(std::string_view name) {
    if (name == kStandardInputName) return "standard input";
    return QuotedText(name);
}

void RunFile(BatchRun& run, int fd, std::string_view name) {
    const std::string shownName = PrintableText(name);
    LineReader& reader = run.Reader;
    StartReader(reader, fd);
    for (;;) {
        if (TakeLine(reader)) {
            LinePlace place{false, shownName, reader.Number};
            if (reader.Overlong) {
                run.LineFailed = true;
                WriteErrorLine(run.Out,
                               PlaceText(place) + FaultText({LineFault::Kind::kTooLong, 0, 0}));
            } else {
                RunLine(run, reader.Line, place);
            }
            if (OutputGone(run.Out)) return;
            continue;
        }
        if (reader.AtEnd) return;
        // The next read may wait for input: what has been answered so far is shown first.
        if (!FlushOutput(run.Out)) return;
        FillReader(reader);
        if (reader.Error != 0) {
            run.Trouble = true;
            WriteErrorLine(run.Out, "tavelox: cannot read " + FileLabel(name) + ": " +
                                        std::strerror(reader.Error));
            return;
        }
    }
}

void CloseFiles(const std::vector<BatchSource>& sources, const std::vector<int>& fds) {
    for (std::size_t i = 0; i < sources.size(); ++i) {
        if (fds[i] >= 0 && sources[i].Text != kStandardInputName) (void)close(fds[i]);
    }
}

// Opens sources[i] into fds[i] when it is a file; on failure says why.
bool OpenSource(const BatchSource& source, BatchStreams streams, BatchOutput& out, int& fd) {
    const std::string& name = source.Text;
    bool standardInput = name == kStandardInputName;
    int opened =
        standardInput ? streams.Input : open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    int error = opened < 0 ? errno : 0;
    const char* verb = "open";
    struct stat info {};
    if (error == 0 && fstat(opened, &info) != 0) {
        error = errno;
        verb = "read";
    } else if (error == 0 && S_ISDIR(info.st_mode)) {
        error = EISDIR;
        verb = "read";
    }
    if (error == 0) {
        fd = opened;
        return true;
    }
    if (opened >= 0 && !standardInput) (void)close(opened);
    WriteErrorLine(out, std::string("tavelox: cannot ") + verb + " " + FileLabel(name) + ": " +
                            std::strerror(error));
    return false;
}

// Opens every file of `sources` (fds[i] for sources[i], -1 for a line); on the first that
// cannot be read, says why and closes what was opened. Standard input is looked at first:
// were it closed, a file opened before would take its descriptor and be read in its place.
bool OpenFiles(const std::vector<BatchSource>& sources, BatchStreams streams, BatchOutput& out,
               std::vector<int>& fds) {
    fds.assign(sources.size(), -1);
    for (bool standardInput : {true, false}) {
        for (std::size_t i = 0; i < sources.size(); ++i) {
            if (sources[i].Kind != SourceKind::kFile ||
                (sources[i].Text == kStandardInputName) != standardInput) {
                continue;
            }
            if (!OpenSource(sources[i], streams, out, fds[i])) {
                CloseFiles(sources, fds);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

int RunBatch(const std::vector<BatchSource>& sources, BatchStreams streams) {
    // A reader that goes away (`tavelox -f big | head -1`) ends the run through EPIPE,
    // quietly, rather than through the signal.
    (void)std::signal(SIGPIPE, SIG_IGN);
    BatchRun run;
    run.Out.Fd = streams.Output;
    run.Out.ErrorFd = streams.Errors;
    std::vector<int> fds;
    if (!OpenFiles(sources, streams, run.Out, fds)) return kStatusTrouble;

    state::InitCalcState();
    long evalNumber = 0;
    for (std::size_t i = 0; i < sources.size() && !OutputGone(run.Out) && !run.Trouble; ++i) {
        if (sources[i].Kind == SourceKind::kLine) {
            std::string line = sources[i].Text;
            RunLine(run, line, LinePlace{true, {}, ++evalNumber});
        } else {
            RunFile(run, fds[i], sources[i].Text);
        }
    }
    (void)FlushOutput(run.Out);
    CloseFiles(sources, fds);
    if (run.Out.Error != 0) {
        WriteErrorLine(run.Out, std::string("tavelox: cannot write the output: ") +
                                    std::strerror(run.Out.Error));
        return kStatusTrouble;
    }
    if (run.Trouble) return kStatusTrouble;
    return run.LineFailed ? kStatusLineFailed : kStatusAllRan;
}

}  // namespace app
