// Code page 437 on a terminal that cannot show Unicode (a locale that is not UTF-8): the
// box-drawing and a few other characters through the terminal's line-drawing set, every
// other character as a plain ASCII stand-in.
#pragma once

#include <cstdint>

namespace platform {

struct NarrowGlyph {
    char LineDrawing;  // the VT100 line-drawing letter ('q' horizontal line, ...), or 0
    char Ascii;        // the stand-in where the terminal has no such line-drawing character
};

// How code page 437 code `code` is shown without Unicode.
NarrowGlyph NarrowGlyphOf(std::uint8_t code);

}  // namespace platform
