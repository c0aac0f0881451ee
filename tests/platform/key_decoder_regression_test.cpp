// Inputs the key decoder fuzzer found. A terminal hands over its bytes in reads
// of any size, so the keys must come out the same wherever a read ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/key_decoder.h"

namespace {

using platform::RawKey;

std::vector<RawKey> Decode(const std::vector<std::string>& reads) {
    platform::KeyDecoder decoder;
    platform::ResetKeyDecoder(decoder, true);
    std::vector<RawKey> keys;
    for (const std::string& bytes : reads) platform::FeedKeyBytes(decoder, bytes, false, keys);
    platform::FeedKeyBytes(decoder, {}, true, keys);
    return keys;
}

std::string Show(const std::vector<RawKey>& keys) {
    std::string text;
    for (RawKey key : keys)
        text += std::to_string(key.Ascii) + "/" + std::to_string(key.Scan) + " ";
    return text;
}

// A control sequence longer than any key gives the same keys whether it arrives
// in one read or is cut anywhere before its final byte.
TEST(KeyDecoderRegression, OverlongSequenceGivesTheSameKeysWhereverReadsEnd) {
    const std::string sequence = "\x1b[" + std::string(40, '1') + "~";
    const std::string whole = Show(Decode({sequence}));
    for (std::size_t cut : {3u, 20u, 31u, 33u, 34u, 41u}) {
        SCOPED_TRACE("read cut after " + std::to_string(cut) + " bytes");
        EXPECT_EQ(Show(Decode({sequence.substr(0, cut), sequence.substr(cut)})), whole);
    }
}

}  // namespace
