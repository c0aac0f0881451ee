// The terminal's bytes to PC keys. The first input byte chooses the decoder's settings and
// how the rest is cut into reads; the rest is what the terminal sent. A terminal delivers
// its bytes in reads of any size, so the keys must not depend on where the reads end, as
// long as no pause lets the decoder give up on a held sequence. Every key is one the system
// knows how to take (a character, an extended key of the PC's set, or the refused key),
// nothing is held after a pause, and plain ASCII text comes out a key per byte.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz_check.h"
#include "platform/key_decoder.h"
#include "platform/platform.h"

namespace {

using platform::RawKey;

// xterm's own key strings, as its terminal description lists them; none is the start of
// another, so where the reads end cannot change which one matches.
struct TerminalKey {
    const char* Bytes;
    RawKey Key;
};
constexpr TerminalKey kXtermKeys[] = {
    {"\x1bOA", {0, platform::kScanUp}},
    {"\x1bOB", {0, platform::kScanDown}},
    {"\x1bOC", {0, platform::kScanRight}},
    {"\x1bOD", {0, platform::kScanLeft}},
    {"\x1bOH", {0, platform::kScanHome}},
    {"\x1bOF", {0, platform::kScanEnd}},
    {"\x1bOP", {0, 59}},
    {"\x1bOQ", {0, 60}},
    {"\x1bOR", {0, 61}},
    {"\x1bOS", {0, 62}},
    {"\x1b[15~", {0, 63}},
    {"\x1b[2~", {0, platform::kScanIns}},
    {"\x1b[3~", {0, platform::kScanDel}},
    {"\x1b[5~", {0, platform::kScanPgUp}},
    {"\x1b[6~", {0, platform::kScanPgDn}},
    {"\x1b[Z", {0, platform::kScanShiftTab}},
};

void Reset(platform::KeyDecoder& decoder, std::uint8_t settings) {
    platform::ResetKeyDecoder(decoder, (settings & 1) != 0);
    if ((settings & 2) != 0)
        for (const TerminalKey& key : kXtermKeys)
            platform::AddKeySequence(decoder, key.Bytes, key.Key);
}

bool KnownExtendedScan(std::uint8_t scan) {
    return scan == platform::kScanShiftTab || (scan >= 59 && scan <= 68) ||
           (scan >= platform::kScanHome && scan <= platform::kScanPgUp) ||
           scan == platform::kScanLeft || scan == platform::kScanRight ||
           (scan >= platform::kScanEnd && scan <= platform::kScanDel);
}

void CheckKeys(const std::vector<RawKey>& keys, std::size_t bytes) {
    FUZZ_CHECK(keys.size() <= bytes, "%zu keys from %zu bytes", keys.size(), bytes);
    for (const RawKey& key : keys) {
        FUZZ_CHECK(key.Ascii != 127, "DEL reached the system as a character");
        if (key.Ascii == 0)
            FUZZ_CHECK(key.Scan == 0 || KnownExtendedScan(key.Scan), "extended key with scan %d",
                       key.Scan);
    }
}

bool SameKeys(const std::vector<RawKey>& a, const std::vector<RawKey>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].Ascii != b[i].Ascii || a[i].Scan != b[i].Scan) return false;
    return true;
}

// Lengths of the reads, 1..8 bytes, from a small generator seeded by the settings byte.
std::size_t NextRead(std::uint32_t& state) {
    state = state * 1103515245u + 12345u;
    return 1 + (state >> 16) % 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t settings = data[0];
    const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);
    platform::KeyDecoder decoder;

    // All at once, then the pause.
    Reset(decoder, settings);
    std::vector<RawKey> whole;
    platform::FeedKeyBytes(decoder, bytes, false, whole);
    platform::FeedKeyBytes(decoder, {}, true, whole);
    FUZZ_CHECK(!platform::KeyDecoderHolds(decoder), "bytes held after the pause");
    CheckKeys(whole, bytes.size());

    // In reads of any size without a pause between them: the same keys.
    Reset(decoder, settings);
    std::vector<RawKey> pieces;
    std::uint32_t state = settings;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = NextRead(state);
        platform::FeedKeyBytes(decoder, bytes.substr(at, n), false, pieces);
        at += n;
    }
    platform::FeedKeyBytes(decoder, {}, true, pieces);
    FUZZ_CHECK(SameKeys(whole, pieces), "%zu keys at once, %zu in reads", whole.size(),
               pieces.size());

    // A pause after every read: nothing held after any of them.
    Reset(decoder, settings);
    std::vector<RawKey> paused;
    state = settings;
    for (std::size_t at = 0; at < bytes.size();) {
        const std::size_t n = NextRead(state);
        platform::FeedKeyBytes(decoder, bytes.substr(at, n), true, paused);
        FUZZ_CHECK(!platform::KeyDecoderHolds(decoder), "bytes held after a pause");
        at += n;
    }
    CheckKeys(paused, bytes.size());

    // Plain ASCII without Esc: a key per byte, the byte itself (DEL and ^H both Backspace,
    // NUL the refused key), and the backend's own keys exactly where Ctrl-Z and Ctrl-L were.
    bool plain = true;
    for (char c : bytes) plain = plain && c != '\x1b' && static_cast<unsigned char>(c) < 0x80;
    if (plain) {
        FUZZ_CHECK(whole.size() == bytes.size(), "%zu keys from %zu plain bytes", whole.size(),
                   bytes.size());
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const auto b = static_cast<std::uint8_t>(bytes[i]);
            const std::uint8_t expected = b == 0x7F ? 8 : b;
            FUZZ_CHECK(whole[i].Ascii == expected, "byte %d gave the character %d", b,
                       whole[i].Ascii);
            const platform::BackendKey backend = platform::BackendKeyOf(whole[i]);
            const platform::BackendKey wanted = b == 26   ? platform::BackendKey::Suspend
                                                : b == 12 ? platform::BackendKey::Repaint
                                                          : platform::BackendKey::None;
            FUZZ_CHECK(backend == wanted, "byte %d gave backend key %d", b,
                       static_cast<int>(backend));
        }
    }
    return 0;
}
