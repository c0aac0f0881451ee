// Terminal bytes to PC keys: the sequences of the common terminals, the Esc timing, Alt
// combinations and characters without a code page 437 form as single refused keys.
#include "platform/key_decoder.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

using platform::KeyDecoder;
using platform::RawKey;

// Feeds terminal bytes to the decoder and compares the resulting keys, as text made by Show. One
// table of byte strings runs twice, whole and byte by byte; the other decoder tests cover waiting,
// the limit on held bytes, input without UTF-8, strings added for a terminal and random splits.
// The decoder keeps unfinished bytes between calls, so a table run begins with a reset and ends
// with a timed-out feed. A key with both character and scan code 0 stands for input that is
// refused.
constexpr RawKey kRefused{0, 0};
constexpr RawKey kEsc{27, 1};
constexpr RawKey kEnter{13, 28};
constexpr RawKey kUp{0, 72};

// With timedOut left true, a pending Esc or half a sequence is settled within this call; false
// leaves it held. The decoder is the caller's, so held bytes carry over into the next call.
std::vector<RawKey> DecodeAll(KeyDecoder& decoder, std::string_view bytes, bool timedOut = true) {
    std::vector<RawKey> keys;
    platform::FeedKeyBytes(decoder, bytes, timedOut, keys);
    return keys;
}

// Writing keys as decimal pairs, such as "27/1 " for Esc, lets a failed comparison print both
// lists readably.
std::string Show(const std::vector<RawKey>& keys) {
    std::string text;
    for (RawKey key : keys) {
        text += std::to_string(key.Ascii) + "/" + std::to_string(key.Scan) + " ";
    }
    return text;
}

struct Case {
    const char* Name;
    // A std::string rather than a char pointer, because the Ctrl-Space case is a single zero byte,
    // at which a C string would end.
    std::string Bytes;
    std::vector<RawKey> Keys;
};

// Scan codes run on from F1 at 59 to F10 at 68, so n must be 1 to 10.
RawKey F(int n) {
    return RawKey{0, static_cast<std::uint8_t>(58 + n)};
}
// Character 0 marks a key known by its scan code alone; scan 0 here would be the refused key.
RawKey Extended(std::uint8_t scan) {
    return RawKey{0, scan};
}
// Plain characters are expected with scan code 0, unlike Enter, Tab or the control letters, which
// carry one.
RawKey Char(char ch) {
    return RawKey{static_cast<std::uint8_t>(ch), 0};
}

const std::vector<Case>& Cases() {
    // Refused keys count as well. A sequence broken off by another control byte gives one refused
    // key and then that byte's own key, so Esc [ 1 ; followed by 0x03 is a refusal and Ctrl-C.
    // Each stray byte of invalid UTF-8 is refused singly, but a surrogate's three bytes make one
    // refusal.
    static const std::vector<Case> cases = {
        {"printable", "aZ ~", {Char('a'), Char('Z'), Char(' '), Char('~')}},
        {"enter", "\r", {kEnter}},
        {"line feed is Ctrl-J", "\n", {{10, 36}}},
        {"tab", "\t", {{9, 15}}},
        {"backspace as 127", "\x7f", {{8, 14}}},
        {"backspace as ^H", "\b", {{8, 14}}},
        {"ctrl-c", "\x03", {{3, 46}}},
        {"ctrl-z", "\x1a", {{26, 44}}},
        {"ctrl-l", "\x0c", {{12, 38}}},
        {"alt-ctrl-z is one key", "\x1b\x1a", {kRefused}},
        {"ctrl-space", std::string(1, '\0'), {kRefused}},
        {"lone esc", "\x1b", {kEsc}},
        {"F1..F4 SS3", "\x1bOP\x1bOQ\x1bOR\x1bOS", {F(1), F(2), F(3), F(4)}},
        {"F1..F5 vt220",
         "\x1b[11~\x1b[12~\x1b[13~\x1b[14~\x1b[15~",
         {F(1), F(2), F(3), F(4), F(5)}},
        {"F6..F10", "\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", {F(6), F(7), F(8), F(9), F(10)}},
        {"F1..F5 linux console",
         "\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E",
         {F(1), F(2), F(3), F(4), F(5)}},
        {"arrows normal mode",
         "\x1b[A\x1b[B\x1b[C\x1b[D",
         {kUp, Extended(80), Extended(77), Extended(75)}},
        {"arrows application mode",
         "\x1bOA\x1bOB\x1bOC\x1bOD",
         {kUp, Extended(80), Extended(77), Extended(75)}},
        {"home",
         "\x1b[H\x1bOH\x1b[1~\x1b[7~",
         {Extended(71), Extended(71), Extended(71), Extended(71)}},
        {"end",
         "\x1b[F\x1bOF\x1b[4~\x1b[8~",
         {Extended(79), Extended(79), Extended(79), Extended(79)}},
        {"ins del", "\x1b[2~\x1b[3~", {Extended(82), Extended(83)}},
        {"page keys", "\x1b[5~\x1b[6~", {Extended(73), Extended(81)}},
        {"shift-tab", "\x1b[Z", {Extended(15)}},
        {"shift-arrow is the arrow", "\x1b[1;2A\x1b[a", {kUp, kUp}},
        {"shift-del is del (xterm, rxvt)", "\x1b[3;2~\x1b[3$", {Extended(83), Extended(83)}},
        {"ctrl and alt combinations",
         "\x1b[1;5A\x1b[1;3D\x1b[3;5~\x1b[3^\x1bOa",
         {kRefused, kRefused, kRefused, kRefused, kRefused}},
        {"shifted function keys", "\x1b[1;2P\x1b[15;2~\x1bO2P", {kRefused, kRefused, kRefused}},
        {"F11 F12", "\x1b[23~\x1b[24~", {kRefused, kRefused}},
        {"keypad", "\x1bOM\x1bOp\x1bOk", {kEnter, Char('0'), Char('+')}},
        {"alt-x is one key", "\x1bx", {kRefused}},
        {"alt-enter", "\x1b\r", {kRefused}},
        {"alt-esc", "\x1b\x1b", {kRefused}},
        {"alt-up (esc esc sequence)", "\x1b\x1b[A", {kRefused}},
        {"alt-e-acute", "\x1b\xc3\xa9", {kRefused}},
        {"unknown sequences",
         "\x1b[99~\x1b[?1;2c\x1b[I\x1bOZ",
         {kRefused, kRefused, kRefused, kRefused}},
        {"sequence broken off", "\x1b[1;\x03", {kRefused, {3, 46}}},
        {"keys between sequences", "a\x1b[Ab", {Char('a'), kUp, Char('b')}},
        {"utf-8 with a code page form",
         "\xc3\xa9\xcf\x80\xc2\xbd",
         {{0x82, 0}, {0xE3, 0}, {0xAB, 0}}},
        {"utf-8 without one",
         "\xe2\x82\xac\xf0\x9f\x98\x80\xe2\x98\xba",
         {kRefused, kRefused, kRefused}},
        {"invalid utf-8", "\xff\x80\xc0\xaf", {kRefused, kRefused, kRefused, kRefused}},
        {"utf-8 cut short", "\xc3(", {kRefused, Char('(')}},
        {"utf-8 cut at the end", "\xe2\x82", {kRefused}},
        {"surrogate", "\xed\xa0\x80", {kRefused}},
    };
    return cases;
}

class KeyDecoding : public ::testing::Test {
protected:
    // The second argument turns UTF-8 on; a test that wants it off resets again.
    void SetUp() override { platform::ResetKeyDecoder(decoder, true); }
    KeyDecoder decoder;
};

TEST_F(KeyDecoding, SequencesOfTheCommonTerminals) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        // Cases share one decoder, so without this reset, bytes left by a failing case would spoil
        // the ones after it.
        platform::ResetKeyDecoder(decoder, true);
        EXPECT_EQ(Show(DecodeAll(decoder, c.Bytes)), Show(c.Keys));
        // Holds even for cases that end in mid-character, such as 0xE2 0x82, because DecodeAll fed
        // them as timed out.
        EXPECT_FALSE(platform::KeyDecoderHolds(decoder));
    }
}

TEST_F(KeyDecoding, BytesArrivingOneByOneGiveTheSameKeys) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.Name);
        platform::ResetKeyDecoder(decoder, true);
        std::vector<RawKey> keys;
        for (char byte : c.Bytes)
            platform::FeedKeyBytes(decoder, std::string_view(&byte, 1), false, keys);
        // The single bytes above came without a timeout, so the lone Esc is still held; this empty
        // feed is what turns it into a key.
        platform::FeedKeyBytes(decoder, {}, true, keys);
        EXPECT_EQ(Show(keys), Show(c.Keys));
    }
}

TEST_F(KeyDecoding, EscWaitsForTheQuietTimeBeforeItIsAKey) {
    // Esc may begin a sequence, so without a timeout it gives no key yet.
    EXPECT_TRUE(DecodeAll(decoder, "\x1b", false).empty());
    EXPECT_TRUE(platform::KeyDecoderHolds(decoder));
    EXPECT_EQ(Show(DecodeAll(decoder, "", true)), Show({kEsc}));

    // Esc, a pause, then x: two keys.
    EXPECT_EQ(Show(DecodeAll(decoder, "\x1b", true)), Show({kEsc}));
    // Esc has already gone out as a key, so x stands alone; had Esc still been held, the pair
    // would be Alt-x, one refused key.
    EXPECT_EQ(Show(DecodeAll(decoder, "x", false)), Show({Char('x')}));

    // The rest of a sequence within the wait: one key.
    EXPECT_TRUE(DecodeAll(decoder, "\x1b", false).empty());
    // The three pieces join to Esc [ 1 ; 2 A, Shift-Up, which counts as plain Up.
    EXPECT_TRUE(DecodeAll(decoder, "[1;", false).empty());
    EXPECT_EQ(Show(DecodeAll(decoder, "2A", false)), Show({kUp}));

    // A sequence that stops halfway is one refused key, not stray characters.
    EXPECT_TRUE(DecodeAll(decoder, "\x1b[1", false).empty());
    EXPECT_EQ(Show(DecodeAll(decoder, "", true)), Show({kRefused}));
}

TEST_F(KeyDecoding, EndlessSequencesAreNotHeldForEver) {
    std::vector<RawKey> keys;
    std::string digits(100, '1');
    // The sequence has no final byte and no timeout is signalled, so keys can come out only
    // because the decoder gives up on its length.
    platform::FeedKeyBytes(decoder, "\x1b[" + digits, false, keys);
    EXPECT_LE(decoder.Held.size(), 32U);
    EXPECT_FALSE(keys.empty());
    for (RawKey key : keys) {
        // Digits past the point of giving up may come out as typed characters, but the bracket or
        // a lone Esc may not.
        EXPECT_TRUE(key.Ascii == '1' || (key.Ascii == 0 && key.Scan == 0)) << Show(keys);
    }
}

TEST_F(KeyDecoding, WithoutUtf8EveryHighByteIsRefused) {
    // Now the two UTF-8 bytes of é are two refused keys, where the table expects the single key
    // 0x82. Alt with a high byte is still one key, which makes four.
    platform::ResetKeyDecoder(decoder, false);
    // é in Latin-1, é in UTF-8 (two bytes), Alt with a high byte
    EXPECT_EQ(Show(DecodeAll(decoder, "\xe9\xc3\xa9\x1b\xe9")),
              Show({kRefused, kRefused, kRefused, kRefused}));
}

TEST_F(KeyDecoding, TerminalKeyStringsComeFirst) {
    // By the decoder's own rules these bytes are F12's neighbour F11 and refused; the added string
    // must win.
    platform::AddKeySequence(decoder, "\x1b[23~", F(1));
    platform::AddKeySequence(decoder, "\x1b[2J~", F(2));  // not a CSI shape at all
    // Strings that are not escape sequences are not taken.
    platform::AddKeySequence(decoder, "\b", Extended(75));
    // Backspace stays 8/14, which shows that its string was not taken, and the sequence ending in
    // 24~ has no added string, so it is still refused.
    EXPECT_EQ(Show(DecodeAll(decoder, "\x1b[23~\x1b[2J~\b\x1b[24~")),
              Show({F(1), F(2), {8, 14}, kRefused}));
    // A beginning of one of them waits for the rest.
    EXPECT_TRUE(DecodeAll(decoder, "\x1b[2J", false).empty());
    // J would end an ordinary control sequence, yet the decoder had to wait for the tilde because
    // an added string begins with the same bytes.
    EXPECT_EQ(Show(DecodeAll(decoder, "~", false)), Show({F(2)}));
}

// Whatever the bytes and however they are split, the keys are the same, and after the quiet
// time nothing is held.
TEST_F(KeyDecoding, SplittingNeverChangesTheKeys) {
    // The fixed seed repeats the same rounds on each run, so a failing round number can be
    // replayed.
    std::mt19937 random(20240601);
    // Mostly bytes that open, continue or end sequences, with whole and partial UTF-8 characters,
    // so random strings often break off midway.
    const std::string alphabet = "\x1b[O;~0123ABCDPHFZa\r\x7f\xc3\xa9\xe2\x82\xac\x9b";
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) bytes += alphabet[random() % alphabet.size()];
        // The reference decoder is new in each round, while the fixture's goes on without a reset,
        // so anything left over from one round would show in the next.
        KeyDecoder whole;
        platform::ResetKeyDecoder(whole, true);
        std::vector<RawKey> expected = DecodeAll(whole, bytes);
        std::vector<RawKey> keys;
        std::size_t at = 0;
        while (at < bytes.size()) {
            // Pieces of 1 to 4 bytes; substr shortens the last one, and stepping past the end just
            // stops the loop.
            std::size_t chunk = 1 + random() % 4;
            platform::FeedKeyBytes(decoder, std::string_view(bytes).substr(at, chunk), false, keys);
            at += chunk;
        }
        platform::FeedKeyBytes(decoder, {}, true, keys);
        ASSERT_EQ(Show(keys), Show(expected)) << "round " << round;
        ASSERT_FALSE(platform::KeyDecoderHolds(decoder));
    }
}

// Ctrl-Z and Ctrl-L are the backend's, whatever scan code comes with them; no other key is,
// and the decoder itself still hands them out as the keys they are.
TEST(BackendKeys, OnlyCtrlZAndCtrlLAreKeptByTheBackend) {
    using platform::BackendKey;
    struct KeyCase {
        RawKey Key;
        BackendKey Expected;
    };
    // Swapped pairs such as character 0 with scan code 26 or 12 make sure the character decides,
    // not the scan code.
    const KeyCase cases[] = {
        {{26, 44}, BackendKey::Suspend},
        {{26, 0}, BackendKey::Suspend},
        {{12, 38}, BackendKey::Repaint},
        {{12, 0}, BackendKey::Repaint},
        {{0, 44}, BackendKey::None} /* Alt-Z */,
        {{0, 38}, BackendKey::None} /* Alt-L */,
        {{'Z', 0}, BackendKey::None},
        {{'l', 0}, BackendKey::None},
        {{3, 46}, BackendKey::None},
        {{13, 28}, BackendKey::None},
        {{27, 1}, BackendKey::None},
        {{0, 12}, BackendKey::None},
        {{0, 26}, BackendKey::None},
        {kRefused, BackendKey::None},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(testing::Message() << int{c.Key.Ascii} << "/" << int{c.Key.Scan});
        EXPECT_EQ(platform::BackendKeyOf(c.Key), c.Expected);
    }
}

}  // namespace
