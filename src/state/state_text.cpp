// The memory text, line by line in the writer's order:
//
//   tavelox-state 1
//   depth D                      then D lines "stack K BITS DECIMAL", K = 1..D (1 the oldest)
//   register R BITS DECIMAL      R = 0..9
//   financial NAME BITS DECIMAL  NAME = N, I, PV, PMT, FV
//   format fix|sci WIDTH DECIMALS
//   bracket B, cf X, pf X, compounding X, timing X, field X
//   cf0 BITS DECIMAL, rate BITS DECIMAL
//   groups G                     then G lines "group K BITS DECIMAL COUNT"
//   the later sections           each only when it holds other than the start values:
//     angle deg                  degrees (radians, the start, write no line)
//     bond NAME BITS DECIMAL     NAME = settle, maturity, coupon, yield, price, rv
//     bond frequency 1, bond basis 360, bond field X
//     dcost, dsalvage, dlife, dfactor, dfirst BITS DECIMAL   the depreciation asset and the
//     dmethod SL|SOYD|DB|DBSL                                first year's months, each line
//                                                            only when not its start value
//   previous [TEXT]
//   end
//
// The reader walks the same order and checks each line; at the end it writes the state it
// read and compares, so anything the line checks let through that the writer would not have
// written (a stray blank, a leading zero) is refused as well.
#include "state/state_text.h"

#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <optional>
#include <vector>

namespace state {

namespace {

constexpr std::size_t kMaxPreviousLine = 80;
constexpr std::array<std::string_view, 5> kFinancialNames{"N", "I", "PV", "PMT", "FV"};
constexpr std::array<std::string_view, kDepreciationMethods> kMethodNames{"SL", "SOYD", "DB",
                                                                          "DBSL"};

// The depreciation values in the order of their lines; -0 is not the start value 0.
struct DepreciationLine {
    std::string_view Key;
    double DepreciationRecord::*Value;
};
constexpr std::array<DepreciationLine, 5> kDepreciationLines{{
    {"dcost", &DepreciationRecord::Cost},
    {"dsalvage", &DepreciationRecord::Salvage},
    {"dlife", &DepreciationRecord::Life},
    {"dfactor", &DepreciationRecord::Factor},
    {"dfirst", &DepreciationRecord::FirstMonths},
}};

bool SameBits(double a, double b) {
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// What the prompt lets a user type; anything else in a kept line came from somewhere else.
bool IsCommandChar(char c) {
    return kCommandChars.find(c) != std::string_view::npos;
}

// ---- Writing --------------------------------------------------------------------------------

std::string BitsText(double v) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    std::string text(16, '0');
    for (int i = 15; i >= 0; --i) {
        text[static_cast<std::size_t>(i)] = kDigits[bits & 0xF];
        bits >>= 4;
    }
    return text;
}

// The shortest decimal that reads back as v, for the person reading the file.
std::string DecimalText(double v) {
    std::array<char, 40> buffer{};
    auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), v);
    if (error != std::errc{}) return "?";
    return std::string(buffer.data(), end);
}

void AddLine(std::string& text, std::string_view line) {
    text.append(line);
    text.push_back('\n');
}

std::string ValueFields(double v) {
    return BitsText(v) + " " + DecimalText(v);
}

// The bond section's values, in the order they are written.
struct BondValue {
    std::string_view Name;
    double BondRecord::*Member;
};
constexpr std::array<BondValue, 6> kBondValues{{
    {"settle", &BondRecord::Settlement},
    {"maturity", &BondRecord::Maturity},
    {"coupon", &BondRecord::Coupon},
    {"yield", &BondRecord::Yield},
    {"price", &BondRecord::Price},
    {"rv", &BondRecord::Redemption},
}};

// One line for each bond value or setting away from its start value.
void AddBondSection(std::string& text, const BondRecord& bond) {
    const BondRecord start;
    for (const BondValue& value : kBondValues) {
        if (SameBits(bond.*value.Member, start.*value.Member)) continue;
        AddLine(text, "bond " + std::string(value.Name) + " " + ValueFields(bond.*value.Member));
    }
    if (bond.Frequency != start.Frequency) {
        AddLine(text, "bond frequency " + std::to_string(bond.Frequency));
    }
    if (bond.Basis360) AddLine(text, "bond basis 360");
    if (bond.Field != start.Field) AddLine(text, "bond field " + std::to_string(bond.Field));
}

void AddDepreciationLines(std::string& text, const DepreciationRecord& asset) {
    const DepreciationRecord start;
    for (const DepreciationLine& line : kDepreciationLines) {
        if (SameBits(asset.*line.Value, start.*line.Value)) continue;
        AddLine(text, std::string(line.Key) + " " + ValueFields(asset.*line.Value));
    }
    if (asset.Method != start.Method && asset.Method < kDepreciationMethods) {
        AddLine(text, "dmethod " + std::string(kMethodNames[asset.Method]));
    }
}

// The sections that came after version 1, in their fixed order. Each is written only when it
// holds something other than its start values, so that a state that uses none of them is
// written exactly as version 1 wrote it.
std::string LaterSectionsText(const CalcState& calc) {
    std::string text;
    if (calc.AngleMode == AngleUnit::kDegrees) AddLine(text, "angle deg");
    AddBondSection(text, calc.Bond);
    AddDepreciationLines(text, calc.Depreciation);
    return text;
}

}  // namespace

std::string WriteStateText(const CalcState& calc) {
    std::string text;
    std::string later = LaterSectionsText(calc);
    AddLine(text, std::string(kStateTextMagic) + " " + (later.empty() ? "1" : "2"));
    const ValueStackRecord& stack = calc.ValueStack;
    AddLine(text, "depth " + std::to_string(stack.Depth));
    for (int k = 1; k <= stack.Depth && k <= kStackSize; ++k) {
        AddLine(text, "stack " + std::to_string(k) + " " +
                          ValueFields(stack.Slots[static_cast<std::size_t>(k)]));
    }
    for (std::size_t r = 0; r < calc.RegisterFile.size(); ++r) {
        AddLine(text, "register " + std::to_string(r) + " " + ValueFields(calc.RegisterFile[r]));
    }
    for (std::size_t f = 0; f < kFinancialNames.size(); ++f) {
        AddLine(text, "financial " + std::string(kFinancialNames[f]) + " " +
                          ValueFields(calc.FinancialRegisters[f + 1]));
    }
    const DisplayFormatRecord& format = calc.DisplayFormat;
    AddLine(text, std::string("format ") + (format.FixedMode ? "fix " : "sci ") +
                      std::to_string(format.Width) + " " + std::to_string(format.Decimals));
    const WorksheetSettingsRecord& settings = calc.WorksheetSettings;
    AddLine(text, "bracket " + std::to_string(calc.BracketState));
    AddLine(text, "cf " + std::to_string(settings.CF));
    AddLine(text, "pf " + std::to_string(settings.PF));
    AddLine(text, "compounding " + std::to_string(settings.CompoundingMode));
    AddLine(text, "timing " + std::to_string(settings.PaymentTiming));
    AddLine(text, "field " + std::to_string(settings.WorksheetField));
    const CashFlowListRecord& flows = calc.CashFlows;
    AddLine(text, "cf0 " + ValueFields(flows.CF0));
    AddLine(text, "rate " + ValueFields(flows.Rate));
    AddLine(text, "groups " + std::to_string(flows.GroupCount));
    for (int g = 1; g <= flows.GroupCount && g <= kMaxCashFlowGroups; ++g) {
        const CashFlowGroup& group = flows.Groups[static_cast<std::size_t>(g)];
        AddLine(text, "group " + std::to_string(g) + " " + ValueFields(group.Value) + " " +
                          std::to_string(group.Count));
    }
    text += later;
    AddLine(text, calc.PreviousLine.empty() ? "previous" : "previous " + calc.PreviousLine);
    AddLine(text, "end");
    return text;
}

namespace {

// ---- Reading --------------------------------------------------------------------------------

struct LineReader {
    std::vector<std::string_view> Lines;
    std::size_t Next = 0;  // index of the line to read next
    std::string Reason;    // set by the first failure
};

bool Fail(LineReader& reader, std::string_view what) {
    if (reader.Reason.empty()) {
        reader.Reason = "line " + std::to_string(reader.Next) + ": " + std::string(what);
    }
    return false;
}

std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    std::size_t start = 0;
    while (start <= line.size()) {
        std::size_t blank = line.find(' ', start);
        if (blank == std::string_view::npos) blank = line.size();
        words.push_back(line.substr(start, blank - start));
        start = blank + 1;
    }
    return words;
}

// "key" in quotes. Built by appending: GCC 12 at -O3 warns (wrongly) about a literal put in
// front of a temporary string.
std::string Quoted(std::string_view key) {
    std::string text = "\"";
    text.append(key).push_back('"');
    return text;
}

// The next line, which must start with `key` and hold `count` words after it.
std::optional<std::vector<std::string_view>> TakeLine(LineReader& reader, std::string_view key,
                                                      std::size_t count) {
    if (reader.Next >= reader.Lines.size()) {
        ++reader.Next;
        Fail(reader, "the file ends before " + Quoted(key));
        return std::nullopt;
    }
    std::vector<std::string_view> words = SplitWords(reader.Lines[reader.Next++]);
    if (words[0] != key) {
        Fail(reader, Quoted(key) + " expected");
        return std::nullopt;
    }
    if (words.size() != count + 1) {
        Fail(reader, Quoted(key) + " needs " + std::to_string(count) + " items");
        return std::nullopt;
    }
    words.erase(words.begin());
    return words;
}

bool ParseInteger(LineReader& reader, std::string_view word, long lo, long hi, long& value,
                  std::string_view what) {
    const char* end = word.data() + word.size();
    auto [stop, error] = std::from_chars(word.data(), end, value);
    if (word.empty() || error != std::errc{} || stop != end) {
        return Fail(reader, std::string(what) + " is not a whole number");
    }
    if (value < lo || value > hi) {
        return Fail(reader, std::string(what) + " " + std::string(word) + " out of range " +
                                std::to_string(lo) + ".." + std::to_string(hi));
    }
    return true;
}

// A value written as its bits and its decimal; the bits decide, the decimal must match.
bool ParseValue(LineReader& reader, std::string_view bits, std::string_view decimal,
                double& value) {
    if (bits.size() != 16) return Fail(reader, "a value needs 16 hexadecimal digits");
    std::uint64_t pattern = 0;
    for (char c : bits) {
        int digit = (c >= '0' && c <= '9') ? c - '0' : (c >= 'a' && c <= 'f') ? c - 'a' + 10 : -1;
        if (digit < 0) return Fail(reader, "a value needs 16 hexadecimal digits");
        pattern = (pattern << 4) | static_cast<std::uint64_t>(digit);
    }
    double v = std::bit_cast<double>(pattern);
    if (!std::isfinite(v)) return Fail(reader, "a value is not a finite number");
    if (decimal != DecimalText(v)) return Fail(reader, "the decimal does not match the value");
    value = v;
    return true;
}

// "KEY INDEX BITS DECIMAL" with INDEX the word `index`.
bool ReadIndexedValue(LineReader& reader, std::string_view key, std::string_view index,
                      double& value) {
    auto words = TakeLine(reader, key, 3);
    if (!words) return false;
    if ((*words)[0] != index) {
        return Fail(reader, "bad " + std::string(key) + " number " + std::string((*words)[0]) +
                                ", " + std::string(index) + " expected");
    }
    return ParseValue(reader, (*words)[1], (*words)[2], value);
}

// "KEY BITS DECIMAL".
bool ReadValue(LineReader& reader, std::string_view key, double& value) {
    auto words = TakeLine(reader, key, 2);
    return words && ParseValue(reader, (*words)[0], (*words)[1], value);
}

// "KEY N" with lo <= N <= hi.
template <typename Integer>
bool ReadInteger(LineReader& reader, std::string_view key, long lo, long hi, Integer& value) {
    auto words = TakeLine(reader, key, 1);
    long n = 0;
    if (!words || !ParseInteger(reader, (*words)[0], lo, hi, n, key)) return false;
    value = static_cast<Integer>(n);
    return true;
}

// The first line, read before anything else: a newer version is told apart whatever the
// rest of its file looks like.
bool ReadVersion(LineReader& reader, std::string_view first, StateTextResult& result) {
    reader.Next = 1;
    std::string magic = std::string(kStateTextMagic) + " ";
    if (first.substr(0, magic.size()) != magic) return Fail(reader, "not a Tavelox memory file");
    long version = 0;
    if (!ParseInteger(reader, first.substr(magic.size()), 1, 1000000, version, "the version")) {
        return false;
    }
    if (version > kStateTextVersion) {
        result.Outcome = StateTextOutcome::kNewerVersion;
        result.Reason = "written by a newer version (" + std::to_string(version) + ")";
        return false;
    }
    return true;  // 1 and 2 differ only in the later sections, which the reader takes as found
}

bool ReadStack(LineReader& reader, ValueStackRecord& stack) {
    if (!ReadInteger(reader, "depth", 0, kStackSize, stack.Depth)) return false;
    for (int k = 1; k <= stack.Depth; ++k) {
        if (!ReadIndexedValue(reader, "stack", std::to_string(k),
                              stack.Slots[static_cast<std::size_t>(k)])) {
            return false;
        }
    }
    return true;
}

bool ReadRegisters(LineReader& reader, CalcState& calc) {
    for (std::size_t r = 0; r < calc.RegisterFile.size(); ++r) {
        if (!ReadIndexedValue(reader, "register", std::to_string(r), calc.RegisterFile[r])) {
            return false;
        }
    }
    for (std::size_t f = 0; f < kFinancialNames.size(); ++f) {
        if (!ReadIndexedValue(reader, "financial", kFinancialNames[f],
                              calc.FinancialRegisters[f + 1])) {
            return false;
        }
    }
    return true;
}

bool ReadFormat(LineReader& reader, DisplayFormatRecord& format) {
    auto words = TakeLine(reader, "format", 3);
    if (!words) return false;
    std::string_view mode = (*words)[0];
    if (mode != "fix" && mode != "sci") return Fail(reader, "the format is neither fix nor sci");
    long width = 0, decimals = 0;
    if (!ParseInteger(reader, (*words)[1], 0, 255, width, "the width") ||
        !ParseInteger(reader, (*words)[2], 0, 255, decimals, "the decimals")) {
        return false;
    }
    format.FixedMode = mode == "fix";
    format.Width = static_cast<std::uint8_t>(width);
    format.Decimals = static_cast<std::uint8_t>(decimals);
    return true;
}

bool ReadSettings(LineReader& reader, CalcState& calc) {
    WorksheetSettingsRecord& settings = calc.WorksheetSettings;
    return ReadInteger(reader, "bracket", 0, 2, calc.BracketState) &&
           ReadInteger(reader, "cf", INT16_MIN, INT16_MAX, settings.CF) &&
           ReadInteger(reader, "pf", INT16_MIN, INT16_MAX, settings.PF) &&
           ReadInteger(reader, "compounding", 0, 1, settings.CompoundingMode) &&
           ReadInteger(reader, "timing", 0, 1, settings.PaymentTiming) &&
           ReadInteger(reader, "field", 1, 15, settings.WorksheetField);
}

bool ReadCashFlows(LineReader& reader, CashFlowListRecord& flows) {
    if (!ReadValue(reader, "cf0", flows.CF0) || !ReadValue(reader, "rate", flows.Rate) ||
        !ReadInteger(reader, "groups", 0, kMaxCashFlowGroups, flows.GroupCount)) {
        return false;
    }
    for (int g = 1; g <= flows.GroupCount; ++g) {
        CashFlowGroup& group = flows.Groups[static_cast<std::size_t>(g)];
        auto words = TakeLine(reader, "group", 4);
        if (!words) return false;
        if ((*words)[0] != std::to_string(g)) return Fail(reader, "bad group number");
        long count = 0;
        if (!ParseValue(reader, (*words)[1], (*words)[2], group.Value) ||
            !ParseInteger(reader, (*words)[3], 1, kMaxCashFlowCount, count, "the count")) {
            return false;
        }
        group.Count = static_cast<std::int16_t>(count);
    }
    return true;
}

// Whether the next line starts with the word `key` and then `name` (any word when empty).
bool NextLineIs(const LineReader& reader, std::string_view key, std::string_view name) {
    if (reader.Next >= reader.Lines.size()) return false;
    std::vector<std::string_view> words = SplitWords(reader.Lines[reader.Next]);
    return words[0] == key && (name.empty() || (words.size() > 1 && words[1] == name));
}

// "angle deg"; only degrees are written, radians being the start.
bool ReadAngleSection(LineReader& reader, AngleUnit& mode) {
    if (!NextLineIs(reader, "angle", {})) return true;
    auto words = TakeLine(reader, "angle", 1);
    if (!words) return false;
    if ((*words)[0] != "deg") return Fail(reader, "the angle mode is not deg");
    mode = AngleUnit::kDegrees;
    return true;
}

// The bond lines present, in the writer's order; a line it does not know or out of its place
// is refused here, one with a start value by the final comparison.
bool ReadBondSection(LineReader& reader, BondRecord& bond) {
    for (const BondValue& value : kBondValues) {
        if (!NextLineIs(reader, "bond", value.Name)) continue;
        auto words = TakeLine(reader, "bond", 3);
        if (!words || !ParseValue(reader, (*words)[1], (*words)[2], bond.*value.Member)) {
            return false;
        }
    }
    if (NextLineIs(reader, "bond", "frequency")) {
        auto words = TakeLine(reader, "bond", 2);
        long frequency = 0;
        if (!words || !ParseInteger(reader, (*words)[1], 1, 2, frequency, "the frequency")) {
            return false;
        }
        bond.Frequency = static_cast<std::int8_t>(frequency);
    }
    if (NextLineIs(reader, "bond", "basis")) {
        auto words = TakeLine(reader, "bond", 2);
        if (!words) return false;
        if ((*words)[1] != "360" && (*words)[1] != "act") {
            return Fail(reader, "the basis is neither act nor 360");
        }
        bond.Basis360 = (*words)[1] == "360";
    }
    if (NextLineIs(reader, "bond", "field")) {
        auto words = TakeLine(reader, "bond", 2);
        long field = 0;
        if (!words || !ParseInteger(reader, (*words)[1], 1, kBondItems, field, "the bond field")) {
            return false;
        }
        bond.Field = static_cast<std::int16_t>(field);
    }
    if (NextLineIs(reader, "bond", {})) {
        ++reader.Next;
        return Fail(reader, "an unknown or misplaced bond line");
    }
    return true;
}

// The sections after version 1, each recognised by its first word; an absent one keeps its
// start values. Whether they may stand in a file of version 1 is settled by the final
// comparison with what the writer makes of the state read.
bool ReadDepreciation(LineReader& reader, DepreciationRecord& asset) {
    for (const DepreciationLine& line : kDepreciationLines) {
        if (NextLineIs(reader, line.Key, {}) && !ReadValue(reader, line.Key, asset.*line.Value)) {
            return false;
        }
    }
    // DFIRST and the worksheet keep the months within a year; nothing else may make them.
    if (!(asset.FirstMonths > 0 && asset.FirstMonths <= 12)) {
        return Fail(reader, "the first year's months are not above 0 and up to 12");
    }
    if (!NextLineIs(reader, "dmethod", {})) return true;
    auto words = TakeLine(reader, "dmethod", 1);
    if (!words) return false;
    for (std::size_t m = 0; m < kMethodNames.size(); ++m) {
        if ((*words)[0] == kMethodNames[m]) {
            asset.Method = static_cast<std::uint8_t>(m);
            return true;
        }
    }
    return Fail(reader, "the depreciation method is none of SL, SOYD, DB, DBSL");
}

bool ReadLaterSections(LineReader& reader, CalcState& calc) {
    return ReadAngleSection(reader, calc.AngleMode) && ReadBondSection(reader, calc.Bond) &&
           ReadDepreciation(reader, calc.Depreciation);
}

bool ReadPreviousLine(LineReader& reader, std::string& previous) {
    if (reader.Next >= reader.Lines.size()) {
        ++reader.Next;
        return Fail(reader, "the file ends before \"previous\"");
    }
    std::string_view line = reader.Lines[reader.Next++];
    constexpr std::string_view kKey = "previous";
    if (line.substr(0, kKey.size()) != kKey) return Fail(reader, "\"previous\" expected");
    std::string_view text = line.substr(kKey.size());
    if (!text.empty()) {
        if (text[0] != ' ') return Fail(reader, "\"previous\" expected");
        text.remove_prefix(1);
    }
    if (text.size() > kMaxPreviousLine) return Fail(reader, "the previous line is too long");
    for (char c : text) {
        if (!IsCommandChar(c)) return Fail(reader, "the previous line holds a refused character");
    }
    previous = std::string(text);
    return true;
}

bool ReadEnd(LineReader& reader) {
    if (!TakeLine(reader, "end", 0)) return false;
    return reader.Next == reader.Lines.size() || Fail(reader, "more after \"end\"");
}

// Whole lines, each ended by a line feed; a file cut short in a line is refused.
bool SplitLines(std::string_view text, LineReader& reader) {
    if (text.back() != '\n') {
        reader.Reason = "the last line has no line end";
        return false;
    }
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        reader.Lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return true;
}

}  // namespace

StateTextResult ReadStateText(std::string_view text, CalcState& into) {
    StateTextResult result{StateTextOutcome::kRefused, {}};
    if (text.empty()) return {StateTextOutcome::kRefused, "the file is empty"};
    if (text.size() > kMaxStateTextBytes) {
        return {StateTextOutcome::kRefused, "the file is larger than 64 KiB"};
    }
    LineReader reader;
    CalcState calc;
    if (!ReadVersion(reader, text.substr(0, text.find('\n')), result)) {
        if (result.Outcome == StateTextOutcome::kNewerVersion) return result;
        return {StateTextOutcome::kRefused, reader.Reason};
    }
    reader.Next = 1;
    bool read = SplitLines(text, reader) && ReadStack(reader, calc.ValueStack) &&
                ReadRegisters(reader, calc) && ReadFormat(reader, calc.DisplayFormat) &&
                ReadSettings(reader, calc) && ReadCashFlows(reader, calc.CashFlows) &&
                ReadLaterSections(reader, calc) && ReadPreviousLine(reader, calc.PreviousLine) &&
                ReadEnd(reader);
    if (!read) return {StateTextOutcome::kRefused, reader.Reason};
    if (WriteStateText(calc) != text) {
        return {StateTextOutcome::kRefused, "not in the form Tavelox writes"};
    }
    into = calc;
    return {StateTextOutcome::kRead, {}};
}

}  // namespace state
