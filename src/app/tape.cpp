// The tape's life in a run. The file is read when the tape is first needed, at the first
// line kept or at F9, so that a full tape costs the start-up nothing. Like the memory, the
// tape is active once its file was read, found missing or set aside; a file that cannot be read or
// comes from a newer version turns it off for the run and is never written. Every change of the
// file is made under its lock (platform/tape_file.h), so that two programs appending at once keep
// each other's records, and a rewrite reads the file afresh under the lock so that it keeps the
// records another program appended meanwhile.
#include "app/tape.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/batch_output.h"
#include "app/batch_run.h"
#include "app/memory.h"
#include "app/printable_text.h"
#include "app/transcript_rows.h"
#include "platform/state_file.h"
#include "platform/tape_file.h"

namespace app {

namespace {

constexpr std::size_t kTapeFileCap = std::size_t{32} << 20;

std::time_t SystemClock() {
    return std::time(nullptr);
}

struct TapeRecord {
    bool Active = false;
    bool Loaded = false;  // the file was read (or found missing) in this run
    platform::StatePath Path;
    platform::TapeLock Lock;
    std::vector<TapeEntry> Entries;
    std::size_t FileRecords = 0;  // records in the file, as far as this run knows
    TapeClock Clock = SystemClock;
};

TapeRecord Tape;

enum class TapeRead { kRead, kMissing, kOff, kBad };

// Reads the file at `path` into `entries` (the last kTapeKeep); `reason` says why not.
TapeRead ReadTapeFile(const platform::StatePath& path, std::vector<TapeEntry>& entries,
                      std::size_t& records, std::string& reason) {
    std::string text;
    switch (platform::ReadStateFile(path.File, kTapeFileCap, text, reason)) {
        case platform::StateFileRead::kMissing:
            return TapeRead::kMissing;
        case platform::StateFileRead::kFailed:
            return TapeRead::kOff;
        case platform::StateFileRead::kTooLarge:
            reason = "larger than 32 MiB";
            return TapeRead::kBad;
        case platform::StateFileRead::kRead:
            break;
    }
    TapeTextResult result = ReadTapeText(text, entries, kTapeKeep);
    switch (result.Outcome) {
        case TapeTextOutcome::kRead:
            records = result.Records;
            return TapeRead::kRead;
        case TapeTextOutcome::kNewerVersion:
            reason = "the tape is of a newer version";
            return TapeRead::kOff;
        case TapeTextOutcome::kRefused:
            reason = result.Reason;
            return TapeRead::kBad;
    }
    return TapeRead::kOff;
}

void TurnOff(const std::string& why) {
    Tape.Active = false;
    ShowMemoryNotice("Tape off for this run: " + why);
}

void SetAside(const std::string& why) {
    std::string kept, reason;
    bool locked = platform::LockTapeFile(Tape.Lock, Tape.Path, reason);
    bool aside = locked && platform::SetStateFileAside(Tape.Path, kept, reason);
    platform::CloseTapeFile(Tape.Lock);
    if (!aside) {
        TurnOff("bad tape (" + why + ") " + reason);
        return;
    }
    ShowMemoryNotice("Bad tape, kept as " + platform::FileNameOf(kept) + ": " + why);
}

// Replaces the file with its last kTapeKeep records, read afresh under the lock.
void Rewrite() {
    std::string reason;
    if (!platform::LockTapeFile(Tape.Lock, Tape.Path, reason)) {
        ShowMemoryNotice("Tape could not be shortened: " + reason);
        return;
    }
    std::vector<TapeEntry> fresh;
    std::size_t records = 0;
    if (ReadTapeFile(Tape.Path, fresh, records, reason) == TapeRead::kRead) {
        if (platform::SaveStateFile(Tape.Path, TapeText(fresh), reason)) {
            Tape.Entries = std::move(fresh);
            Tape.FileRecords = Tape.Entries.size();
        } else {
            ShowMemoryNotice("Tape could not be shortened: " + reason);
        }
    }
    // The descriptor names the old file now; the next append opens the new one.
    platform::CloseTapeFile(Tape.Lock);
}

bool Blank(std::string_view line) {
    return line.find_first_not_of(' ') == std::string_view::npos;
}

// Reads the file the first time the tape is needed; false when the tape is off.
bool EnsureLoaded() {
    if (!Tape.Active || Tape.Loaded) return Tape.Active;
    Tape.Loaded = true;
    std::string reason;
    switch (ReadTapeFile(Tape.Path, Tape.Entries, Tape.FileRecords, reason)) {
        case TapeRead::kRead:
        case TapeRead::kMissing:
            break;
        case TapeRead::kOff:
            TurnOff(reason);
            return false;
        case TapeRead::kBad:
            Tape.Entries.clear();
            SetAside(reason);
            return Tape.Active;
    }
    if (Tape.FileRecords > kTapeKeep + kTapeSlack) Rewrite();
    return true;
}

}  // namespace

void StartTape() {
    Tape.Active = false;
    Tape.Loaded = false;
    Tape.Entries.clear();
    Tape.FileRecords = 0;
    platform::CloseTapeFile(Tape.Lock);
    if (MemoryDisabled()) return;
    std::string reason;
    platform::StatePath memory;
    if (!platform::ResolveStatePath(memory, reason)) return;  // the memory's notice says why
    Tape.Path = platform::SiblingPath(memory, "tape");
    Tape.Active = true;
}

void KeepOnTape(std::string_view line, const platform::Transcript& shown, bool failed) {
    if (Blank(line) || !EnsureLoaded()) return;
    std::vector<TranscriptRow> cut = CutTranscript(shown);
    std::vector<std::string> rows;
    for (std::size_t i = 0; i < cut.size(); ++i) {
        if (i == 0 && cut[i].Text.empty() && !cut[i].Report) continue;  // the typed line's row
        rows.push_back(std::move(cut[i].Text));
    }
    TapeEntry entry = MakeTapeEntry(TapeTimeText(Tape.Clock()), line, failed, std::move(rows));
    std::string reason;
    bool written =
        platform::LockTapeFile(Tape.Lock, Tape.Path, reason) &&
        platform::AppendTapeRecord(Tape.Lock, kTapeHeader, TapeRecordText(entry), reason);
    platform::UnlockTapeFile(Tape.Lock);
    if (!written) ShowMemoryNotice("Tape could not be written: " + reason);
    Tape.Entries.push_back(std::move(entry));
    if (Tape.Entries.size() > kTapeKeep + kTapeSlack) {
        Tape.Entries.erase(Tape.Entries.begin(), Tape.Entries.end() - kTapeKeep);
    }
    if (written && ++Tape.FileRecords > kTapeKeep + kTapeSlack) Rewrite();
}

const std::vector<TapeEntry>& TapeEntries() {
    EnsureLoaded();
    return Tape.Entries;
}

void SetTapeClock(TapeClock clock) {
    Tape.Clock = clock != nullptr ? clock : SystemClock;
}

std::string TapeTimeText(std::time_t when) {
    std::tm local{};
    if (localtime_r(&when, &local) == nullptr) local = std::tm{};
    int year = std::clamp(local.tm_year + 1900, 0, 9999);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", year,
                  std::clamp(local.tm_mon + 1, 1, 12), std::clamp(local.tm_mday, 1, 31),
                  std::clamp(local.tm_hour, 0, 23), std::clamp(local.tm_min, 0, 59),
                  std::clamp(local.tm_sec, 0, 60));
    return text;
}

int WriteTapeListing(bool results, int out, int errors) {
    BatchOutput output;
    output.Fd = out;
    output.ErrorFd = errors;
    std::string reason;
    platform::StatePath memory;
    if (!platform::ResolveStatePath(memory, reason)) {
        WriteErrorLine(output, "tavelox: no tape: " + reason);
        return kStatusTrouble;
    }
    platform::StatePath path = platform::SiblingPath(memory, "tape");
    std::vector<TapeEntry> entries;
    std::size_t records = 0;
    switch (ReadTapeFile(path, entries, records, reason)) {
        case TapeRead::kRead:
        case TapeRead::kMissing:
            break;
        case TapeRead::kOff:
        case TapeRead::kBad:
            WriteErrorLine(
                output, "tavelox: cannot read the tape " + QuotedText(path.File) + ": " + reason);
            return kStatusTrouble;
    }
    for (const TapeEntry& entry : entries) {
        WriteRow(output, entry.Line);
        if (!results) continue;
        for (const std::string& row : entry.Rows) WriteRow(output, row);
    }
    if (!FlushOutput(output) && output.Error != 0) {
        WriteErrorLine(output, "tavelox: cannot write the output");
        return kStatusTrouble;
    }
    return kStatusAllRan;
}

}  // namespace app
