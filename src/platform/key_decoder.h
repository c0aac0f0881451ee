// Turns the bytes a terminal sends for key presses into PC keys (Ascii + Scan).
//
// The decoder is plain data and pure functions, so that it can be tested and fuzzed without
// a terminal. It knows the xterm/VT sequences itself; the terminal backend adds the key
// strings of the terminal's own description with AddKeySequence. A lone Esc cannot be told
// from the start of a sequence until the terminal has been quiet for a moment, so bytes that
// may still grow into a sequence are held until more arrive or the caller reports that the
// wait ran out.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace platform {

// A key that no part of the system acts on (Alt combinations, Ctrl-arrows, F11, keys with
// no code page 437 form, sequences nobody knows): the caller refuses it with one beep.
constexpr RawKey kRefusedKey{0, 0};

struct KeySequence {
    std::string Bytes;
    RawKey Key;
};

struct KeyDecoder {
    bool Utf8 = true;                   // multi-byte characters are UTF-8
    std::string Held;                   // bytes that may still be the start of a sequence
    std::vector<KeySequence> Terminal;  // the terminal's own key strings, tried first
};

// Forgets held bytes and the terminal's key strings; `utf8` tells how to read bytes >= 128.
void ResetKeyDecoder(KeyDecoder& decoder, bool utf8);

// Teaches the decoder one of the terminal's key strings. Only strings that start with Esc
// and have at least two bytes are taken: a terminal whose Left arrow is a bare ^H would
// otherwise turn every Backspace into a cursor move.
void AddKeySequence(KeyDecoder& decoder, std::string_view bytes, RawKey key);

// Decodes `bytes` after what is held and appends the finished keys to `keys`. With
// `timedOut` the terminal has been quiet since the last byte, so nothing is held back: a
// lone Esc is the Esc key and an unfinished sequence one refused key.
void FeedKeyBytes(KeyDecoder& decoder, std::string_view bytes, bool timedOut,
                  std::vector<RawKey>& keys);

// Whether bytes are held that wait for more input or for the quiet time to run out.
bool KeyDecoderHolds(const KeyDecoder& decoder);

// Keys that a backend acts on itself, as full-screen terminal programs do, so that no layer
// above ever sees them: Ctrl-Z stops the job, Ctrl-L paints the whole screen again.
enum class BackendKey {
    None,     // an ordinary key, for the layers above
    Suspend,  // Ctrl-Z (26)
    Repaint,  // Ctrl-L (12)
};

// Which backend key `key` is; None for every key the layers above are to get.
BackendKey BackendKeyOf(RawKey key);

}  // namespace platform
