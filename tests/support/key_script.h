// Key scripts as values, for tables of cases: typed text as keys, and scripts put together.
#pragma once

#include <string_view>
#include <vector>

#include "platform/platform.h"

namespace testing_support {

// Each character of `text` as an ordinary key (scan code 0), as the scripted backend's
// TypeText queues them.
inline std::vector<platform::RawKey> Typed(std::string_view text) {
    std::vector<platform::RawKey> keys;
    for (char ch : text) keys.push_back(platform::RawKey{static_cast<std::uint8_t>(ch), 0});
    return keys;
}

// `a` followed by `b`.
inline std::vector<platform::RawKey> operator+(std::vector<platform::RawKey> a,
                                               const std::vector<platform::RawKey>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace testing_support
