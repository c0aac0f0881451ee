// BEL ends the sequence rather than ESC \: tmux and the terminals that take OSC 52 accept
// both, and BEL is one byte that no older terminal shows.
#include "platform/clipboard.h"

#include <cstdint>

#include "platform/platform.h"

namespace platform {

namespace {

constexpr std::string_view kBase64 =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string Base64(std::string_view bytes) {
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        std::size_t left = bytes.size() - i;
        std::uint32_t group = static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i]))
                              << 16;
        if (left > 1)
            group |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2) group |= static_cast<unsigned char>(bytes[i + 2]);
        out.push_back(kBase64[(group >> 18) & 63]);
        out.push_back(kBase64[(group >> 12) & 63]);
        out.push_back(left > 1 ? kBase64[(group >> 6) & 63] : '=');
        out.push_back(left > 2 ? kBase64[group & 63] : '=');
    }
    return out;
}

}  // namespace

std::string ClipboardSequence(std::string_view text) {
    return "\x1b]52;c;" + Base64(text) + "\a";
}

void CopyToClipboard(std::string_view text) {
    std::size_t first = text.find_first_not_of(' ');
    std::size_t last = text.find_last_not_of(' ');
    text =
        first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1);
    SendToTerminal(ClipboardSequence(text));
}

}  // namespace platform
