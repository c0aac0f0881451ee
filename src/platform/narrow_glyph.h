// Code page 437 on a terminal that cannot show Unicode (a locale that is not UTF-8): the
// box-drawing and a few other characters through the terminal's line-drawing set where its
// terminfo entry lists them (acsc), every other character as a plain ASCII stand-in.
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

struct NarrowGlyph {
    char LineDrawing;  // the VT100 line-drawing letter ('q' horizontal line, ...), or 0
    char Ascii;        // the stand-in where the terminal has no such line-drawing character
};

// How code page 437 code `code` is shown without Unicode.
NarrowGlyph NarrowGlyphOf(std::uint8_t code);

// The character a terminal sends, in its line-drawing set, for the VT100 line-drawing letter
// `letter`, as its terminfo string acsc (pairs of the letter and the terminal's character)
// lists it; 0 when acsc does not list the letter.
char LineDrawingCharOf(std::string_view acsc, char letter);

// A cell as a terminal without Unicode shows it: `Char` in the line-drawing set, or plain.
struct NarrowCell {
    bool LineDrawing;
    char Char;
};
// How code `code` is shown on a terminal whose acsc string is `acsc` (empty when it has no
// line-drawing set): its line-drawing character where acsc lists the letter, else its ASCII
// stand-in. Nothing the terminal does not list is ever sent in the line-drawing set.
NarrowCell NarrowCellOf(std::uint8_t code, std::string_view acsc);

}  // namespace platform
