// How a screen cell's attribute byte looks on a terminal: which terminal colours, and which
// video attributes stand in where the terminal has fewer colours than the PC.
//
// The PC numbers its colours with blue in bit 0 and red in bit 2; terminals (ANSI/ISO 6429)
// the other way round, so the two bits swap. Bit 3 is the PC's bright half of the palette.
#pragma once

#include <cstdint>

namespace platform {

enum class ColourDepth {
    None,     // no colours: reverse video and bold carry the difference
    Eight,    // eight colours: bright foregrounds are bold
    Sixteen,  // sixteen or more: bright foregrounds are the terminal's bright colours
};

struct CellStyle {
    int Foreground;  // terminal colour number; -1 without colours
    int Background;  // terminal colour number 0..7; -1 without colours
    bool Bold;
    bool Blink;
    bool Reverse;
    bool Blank;  // the character is not to be shown, only the background
};

// The terminal colour number (0..15) of PC colour `pc` (0..15).
constexpr int TerminalColour(int pc) {
    return (pc & 0x0A) | ((pc & 0x01) << 2) | ((pc & 0x04) >> 2);
}

// The look of attribute byte `attribute` at colour depth `depth`.
CellStyle StyleOfAttribute(std::uint8_t attribute, ColourDepth depth);

// The depth to draw in on a terminal of depth `terminal`: none when the user asks for no
// colours, that is when NO_COLOR is set and not empty (`noColour` is its value, or nullptr
// when it is not set); the terminal's own otherwise.
ColourDepth DepthToDraw(ColourDepth terminal, const char* noColour);

}  // namespace platform
