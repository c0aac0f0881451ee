// Terminal input bytes to PC keys. One key is decoded at a time from the front of the
// unconsumed bytes: a control byte, a printable character, a UTF-8 character, or an Esc
// sequence (CSI "Esc [ params final", SS3 "Esc O final", or Alt + one character). Scan
// codes are the PC keyboard's; printable characters carry scan 0, as typed text does in the
// scripted backend.
#include "platform/key_decoder.h"

#include <array>
#include <optional>

#include "platform/cp437.h"

namespace platform {

namespace {

constexpr std::uint8_t kEsc = 0x1B;
// Longer runs are not a key sequence any terminal sends; they are given up as one key.
constexpr std::size_t kLongestSequence = 32;

// The PC scan code of the key that, with Ctrl, gives control byte 0..31 (the letter keys,
// Backspace for ^H, Tab, Enter, Esc, and the keys of \ ] ^ _).
constexpr std::array<std::uint8_t, 32> kControlScan = {
    0,  30, 48, 46, 32, 18, 33, 34, 14, 15, 36, 37, 38, 28, 49, 24,
    25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44, 1,  43, 27, 7,  12,
};

// "Esc [ n ~" keys by n (VT220 and xterm; rxvt's Home 7 and End 8).
struct NumberedKey {
    int Number;
    std::uint8_t Scan;
};
constexpr std::array<NumberedKey, 18> kTildeKeys = {{
    {1, kScanHome},
    {2, kScanIns},
    {3, kScanDel},
    {4, kScanEnd},
    {5, kScanPgUp},
    {6, kScanPgDn},
    {7, kScanHome},
    {8, kScanEnd},
    {11, 59},
    {12, 60},
    {13, 61},
    {14, 62},
    {15, 63},
    {17, 64},
    {18, 65},
    {19, 66},
    {20, 67},
    {21, kScanF10},
}};

// Final letters of "Esc [ final" and "Esc O final" (normal and application cursor mode).
struct LetterKey {
    char Final;
    std::uint8_t Scan;
};
constexpr std::array<LetterKey, 10> kLetterKeys = {{
    {'A', kScanUp},
    {'B', kScanDown},
    {'C', kScanRight},
    {'D', kScanLeft},
    {'H', kScanHome},
    {'F', kScanEnd},
    {'P', 59},
    {'Q', 60},
    {'R', 61},
    {'S', 62},
}};

// The numeric keypad in application mode, "Esc O j".."Esc O y": its characters.
constexpr std::string_view kKeypadFinals = "jklmnopqrstuvwxy";
constexpr std::string_view kKeypadChars = "*+,-./0123456789";

bool IsNavigationScan(std::uint8_t scan) {
    return scan >= kScanHome && scan <= kScanDel;
}

// A key with an xterm modifier parameter (1 none, 2 Shift, 3 Alt, 5 Ctrl, ...). The PC
// reports Shift with a cursor key as the key itself; every other combination is one the
// system never acts on.
RawKey WithModifier(std::uint8_t scan, int modifier) {
    if (modifier <= 1 || (modifier == 2 && IsNavigationScan(scan))) return RawKey{0, scan};
    return kRefusedKey;
}

struct Decoded {
    bool NeedMore;
    RawKey Key;
    std::size_t Length;
};

constexpr Decoded kNeedMore{true, kRefusedKey, 0};

Decoded Refused(std::size_t length) {
    return Decoded{false, kRefusedKey, length};
}
Decoded Key(RawKey key, std::size_t length) {
    return Decoded{false, key, length};
}

// Up to two numeric parameters of a CSI sequence; nullopt for anything else (private
// markers, sub-parameters, more than two numbers).
struct CsiParameters {
    int First = -1;
    int Second = -1;
};

std::optional<CsiParameters> ParseParameters(std::string_view text) {
    CsiParameters parameters;
    int* slot = &parameters.First;
    int value = -1;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9') {
            value = (value < 0 ? 0 : value) * 10 + (ch - '0');
            if (value > 999) return std::nullopt;
        } else if (ch == ';' && slot == &parameters.First) {
            *slot = value;
            slot = &parameters.Second;
            value = -1;
        } else {
            return std::nullopt;
        }
    }
    *slot = value;
    return parameters;
}

RawKey CsiKey(std::string_view parameterText, char final) {
    auto parameters = ParseParameters(parameterText);
    if (!parameters) return kRefusedKey;
    int modifier = parameters->Second < 0 ? 1 : parameters->Second;
    if (final == '~') {
        for (const auto& key : kTildeKeys) {
            if (key.Number == parameters->First) return WithModifier(key.Scan, modifier);
        }
        return kRefusedKey;
    }
    // rxvt reports Shift, Ctrl and Ctrl-Shift with "$", "^" and "@" in place of "~", and
    // Shift with a cursor key as a small letter.
    if (final == '$' || final == '^' || final == '@') {
        if (parameters->Second >= 0) return kRefusedKey;
        int rxvtModifier = final == '$' ? 2 : final == '^' ? 5 : 6;
        for (const auto& key : kTildeKeys) {
            if (key.Number == parameters->First) return WithModifier(key.Scan, rxvtModifier);
        }
        return kRefusedKey;
    }
    if (final == 'Z' && parameterText.empty()) return RawKey{0, kScanShiftTab};
    if (final >= 'a' && final <= 'd' && parameterText.empty()) {
        return CsiKey("1;2", static_cast<char>(final - 'a' + 'A'));
    }
    // A first parameter other than 1 with a letter is not a key.
    if (parameters->First > 1) return kRefusedKey;
    for (const auto& key : kLetterKeys) {
        if (key.Final == final) return WithModifier(key.Scan, modifier);
    }
    return kRefusedKey;
}

// `rest` starts with "Esc [".
Decoded DecodeCsi(std::string_view rest) {
    std::size_t at = 2;
    // The Linux console's F1..F5: "Esc [ [ A".."Esc [ [ E".
    if (at < rest.size() && rest[at] == '[') {
        if (at + 1 >= rest.size()) return kNeedMore;
        char final = rest[at + 1];
        if (final >= 'A' && final <= 'E') {
            return Key(RawKey{0, static_cast<std::uint8_t>(59 + (final - 'A'))}, at + 2);
        }
        return Refused(at + 2);
    }
    std::size_t parametersEnd = at;
    while (parametersEnd < rest.size() && rest[parametersEnd] >= 0x30 &&
           rest[parametersEnd] <= 0x3F) {
        ++parametersEnd;
    }
    std::size_t finalAt = parametersEnd;
    while (finalAt < rest.size() && rest[finalAt] >= 0x20 && rest[finalAt] <= 0x2F &&
           rest[finalAt] != '$') {
        ++finalAt;
    }
    // An overlong sequence is cut at the same place however its bytes arrive.
    if (finalAt >= kLongestSequence) return Refused(kLongestSequence);
    if (finalAt >= rest.size()) return kNeedMore;
    auto final = static_cast<unsigned char>(rest[finalAt]);
    if (final != '$' && (final < 0x40 || final > 0x7E)) {
        // Broken off: the byte that ended it begins the next key.
        return Refused(finalAt);
    }
    if (finalAt != parametersEnd) return Refused(finalAt + 1);  // intermediate bytes
    return Key(CsiKey(rest.substr(at, parametersEnd - at), static_cast<char>(final)), finalAt + 1);
}

// `rest` starts with "Esc O". Old xterms put a modifier digit before the final.
Decoded DecodeSs3(std::string_view rest) {
    std::size_t at = 2;
    int modifier = 1;
    if (at < rest.size() && rest[at] >= '1' && rest[at] <= '9') {
        modifier = rest[at] - '0';
        ++at;
    }
    if (at >= rest.size()) return kNeedMore;
    char final = rest[at];
    std::size_t length = at + 1;
    if (final == 'M') return Key(modifier == 1 ? RawKey{13, 28} : kRefusedKey, length);
    if (auto place = kKeypadFinals.find(final); place != std::string_view::npos) {
        if (modifier != 1) return Refused(length);
        return Key(RawKey{static_cast<std::uint8_t>(kKeypadChars[place]), 0}, length);
    }
    for (const auto& key : kLetterKeys) {
        if (key.Final == final) return Key(WithModifier(key.Scan, modifier), length);
    }
    return Refused(length);
}

// Code page 437 code 128..255 of a Unicode character; 0 when the code page lacks it. Codes
// below 128 are not taken: their graphic forms (☺, ►, ⌂) are not what a key means.
std::uint8_t Cp437Code(char32_t codePoint) {
    for (int code = 128; code < 256; ++code) {
        if (Cp437ToUnicode(static_cast<std::uint8_t>(code)) == codePoint) {
            return static_cast<std::uint8_t>(code);
        }
    }
    return 0;
}

// `rest` starts with a byte >= 128 in a UTF-8 locale.
Decoded DecodeUtf8(std::string_view rest) {
    auto lead = static_cast<unsigned char>(rest[0]);
    std::size_t length;
    char32_t codePoint;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return Refused(1);
    }
    for (std::size_t k = 1; k < length; ++k) {
        if (k >= rest.size()) return kNeedMore;
        auto next = static_cast<unsigned char>(rest[k]);
        if ((next & 0xC0) != 0x80) return Refused(k);
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    constexpr std::array<char32_t, 5> kSmallest = {0, 0, 0x80, 0x800, 0x10000};
    bool valid = codePoint >= kSmallest[length] && codePoint <= 0x10FFFF &&
                 (codePoint < 0xD800 || codePoint > 0xDFFF);
    std::uint8_t code = valid ? Cp437Code(codePoint) : 0;
    return code != 0 ? Key(RawKey{code, 0}, length) : Refused(length);
}

Decoded DecodeOne(const KeyDecoder& decoder, std::string_view rest);

// The terminal's own key strings: the longest that `rest` starts with, or "need more" when
// `rest` is the beginning of one of them.
std::optional<Decoded> DecodeTerminalSequence(const KeyDecoder& decoder, std::string_view rest) {
    const KeySequence* best = nullptr;
    bool prefix = false;
    for (const auto& sequence : decoder.Terminal) {
        if (rest.starts_with(sequence.Bytes)) {
            if (best == nullptr || sequence.Bytes.size() > best->Bytes.size()) best = &sequence;
        } else if (sequence.Bytes.starts_with(rest)) {
            prefix = true;
        }
    }
    if (best != nullptr) return Key(best->Key, best->Bytes.size());
    if (prefix) return kNeedMore;
    return std::nullopt;
}

// `rest` starts with Esc.
Decoded DecodeEscape(const KeyDecoder& decoder, std::string_view rest) {
    if (auto known = DecodeTerminalSequence(decoder, rest)) return *known;
    if (rest.size() < 2) return kNeedMore;
    auto second = static_cast<unsigned char>(rest[1]);
    if (second == '[') return DecodeCsi(rest);
    if (second == 'O') return DecodeSs3(rest);
    // Alt with a key: Esc and the key's own bytes, together one key nobody acts on.
    if (second == kEsc && rest.size() < 3) return kNeedMore;
    if (second == kEsc && rest[2] != '[' && rest[2] != 'O') return Refused(2);
    if (second == kEsc || (second >= 0x80 && decoder.Utf8)) {
        Decoded inner = DecodeOne(decoder, rest.substr(1));
        return inner.NeedMore ? kNeedMore : Refused(1 + inner.Length);
    }
    return Refused(2);
}

Decoded DecodeOne(const KeyDecoder& decoder, std::string_view rest) {
    auto byte = static_cast<unsigned char>(rest[0]);
    if (byte == kEsc) return DecodeEscape(decoder, rest);
    // Terminals send 127 or ^H for Backspace; both are the PC's Backspace.
    if (byte == 0x7F || byte == 0x08) return Key(RawKey{8, 14}, 1);
    if (byte == 0) return Refused(1);  // Ctrl-Space, Ctrl-@: extended keys on the PC
    if (byte < 0x20) return Key(RawKey{byte, kControlScan[byte]}, 1);
    if (byte < 0x80) return Key(RawKey{byte, 0}, 1);
    if (!decoder.Utf8) return Refused(1);
    return DecodeUtf8(rest);
}

}  // namespace

void ResetKeyDecoder(KeyDecoder& decoder, bool utf8) {
    decoder.Utf8 = utf8;
    decoder.Held.clear();
    decoder.Terminal.clear();
}

void AddKeySequence(KeyDecoder& decoder, std::string_view bytes, RawKey key) {
    if (bytes.size() < 2 || bytes.size() > kLongestSequence ||
        static_cast<unsigned char>(bytes[0]) != kEsc) {
        return;
    }
    decoder.Terminal.push_back(KeySequence{std::string(bytes), key});
}

void FeedKeyBytes(KeyDecoder& decoder, std::string_view bytes, bool timedOut,
                  std::vector<RawKey>& keys) {
    decoder.Held.append(bytes);
    std::string_view rest = decoder.Held;
    while (!rest.empty()) {
        Decoded decoded = DecodeOne(decoder, rest);
        if (decoded.NeedMore) {
            if (!timedOut) break;
            // Quiet since: a lone Esc is the key, anything unfinished one refused key.
            decoded = rest.size() == 1 && static_cast<unsigned char>(rest[0]) == kEsc
                          ? Key(RawKey{27, 1}, 1)
                          : Refused(rest.size());
        }
        keys.push_back(decoded.Key);
        rest.remove_prefix(decoded.Length);
    }
    decoder.Held.erase(0, decoder.Held.size() - rest.size());
}

bool KeyDecoderHolds(const KeyDecoder& decoder) {
    return !decoder.Held.empty();
}

BackendKey BackendKeyOf(RawKey key) {
    // By the character alone: the PC gives Ctrl-Z and Ctrl-L the same codes when they are
    // typed as Alt and the keypad's digits, and an extended key has character 0.
    switch (key.Ascii) {
        case 26:
            return BackendKey::Suspend;
        case 12:
            return BackendKey::Repaint;
        default:
            return BackendKey::None;
    }
}

}  // namespace platform
