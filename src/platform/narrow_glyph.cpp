// Code page 437 without Unicode, one entry per code: the line-drawing letter where the
// VT100 line-drawing set has the shape (double lines become single ones; the light shade the
// checker board, the dark one the board of squares), and an ASCII stand-in: the base letter
// of an accented one, a look-alike for Greek and symbols. The three shades stand in as
// '.', ':' and '#', so that shades side by side (the loan chart's bars) stay apart on any
// terminal, whichever of them its line-drawing set lacks.
#include "platform/narrow_glyph.h"

#include <array>

namespace platform {

namespace {
constexpr std::array<NarrowGlyph, 256> kNarrowGlyphs = {{
    {0, ' '},   {0, 'o'},   {0, 'o'},   {0, '*'},   {'`', '*'}, {0, '*'},   {0, '*'},   {'~', '.'},
    {0, '#'},   {0, 'o'},   {0, '#'},   {0, 'o'},   {0, 'o'},   {0, 'd'},   {0, 'd'},   {0, '*'},
    {'+', '>'}, {',', '<'}, {0, '|'},   {0, '!'},   {0, 'P'},   {0, 'S'},   {0, '_'},   {0, '|'},
    {'-', '^'}, {'.', 'v'}, {'+', '>'}, {',', '<'}, {0, 'L'},   {0, '-'},   {'-', '^'}, {'.', 'v'},
    {0, ' '},   {0, '!'},   {0, '"'},   {0, '#'},   {0, '$'},   {0, '%'},   {0, '&'},   {0, '\''},
    {0, '('},   {0, ')'},   {0, '*'},   {0, '+'},   {0, ','},   {0, '-'},   {0, '.'},   {0, '/'},
    {0, '0'},   {0, '1'},   {0, '2'},   {0, '3'},   {0, '4'},   {0, '5'},   {0, '6'},   {0, '7'},
    {0, '8'},   {0, '9'},   {0, ':'},   {0, ';'},   {0, '<'},   {0, '='},   {0, '>'},   {0, '?'},
    {0, '@'},   {0, 'A'},   {0, 'B'},   {0, 'C'},   {0, 'D'},   {0, 'E'},   {0, 'F'},   {0, 'G'},
    {0, 'H'},   {0, 'I'},   {0, 'J'},   {0, 'K'},   {0, 'L'},   {0, 'M'},   {0, 'N'},   {0, 'O'},
    {0, 'P'},   {0, 'Q'},   {0, 'R'},   {0, 'S'},   {0, 'T'},   {0, 'U'},   {0, 'V'},   {0, 'W'},
    {0, 'X'},   {0, 'Y'},   {0, 'Z'},   {0, '['},   {0, '\\'},  {0, ']'},   {0, '^'},   {0, '_'},
    {0, '`'},   {0, 'a'},   {0, 'b'},   {0, 'c'},   {0, 'd'},   {0, 'e'},   {0, 'f'},   {0, 'g'},
    {0, 'h'},   {0, 'i'},   {0, 'j'},   {0, 'k'},   {0, 'l'},   {0, 'm'},   {0, 'n'},   {0, 'o'},
    {0, 'p'},   {0, 'q'},   {0, 'r'},   {0, 's'},   {0, 't'},   {0, 'u'},   {0, 'v'},   {0, 'w'},
    {0, 'x'},   {0, 'y'},   {0, 'z'},   {0, '{'},   {0, '|'},   {0, '}'},   {0, '~'},   {0, '^'},
    {0, 'C'},   {0, 'u'},   {0, 'e'},   {0, 'a'},   {0, 'a'},   {0, 'a'},   {0, 'a'},   {0, 'c'},
    {0, 'e'},   {0, 'e'},   {0, 'e'},   {0, 'i'},   {0, 'i'},   {0, 'i'},   {0, 'A'},   {0, 'A'},
    {0, 'E'},   {0, 'a'},   {0, 'A'},   {0, 'o'},   {0, 'o'},   {0, 'o'},   {0, 'u'},   {0, 'u'},
    {0, 'y'},   {0, 'O'},   {0, 'U'},   {0, 'c'},   {'}', 'L'}, {0, 'Y'},   {0, 'P'},   {0, 'f'},
    {0, 'a'},   {0, 'i'},   {0, 'o'},   {0, 'u'},   {0, 'n'},   {0, 'N'},   {0, 'a'},   {0, 'o'},
    {0, '?'},   {0, '-'},   {0, '~'},   {0, '2'},   {0, '4'},   {0, '!'},   {0, '<'},   {0, '>'},
    {'a', '.'}, {'a', ':'}, {'h', '#'}, {'x', '|'}, {'u', '+'}, {'u', '+'}, {'u', '+'}, {'k', '+'},
    {'k', '+'}, {'u', '+'}, {'x', '|'}, {'k', '+'}, {'j', '+'}, {'j', '+'}, {'j', '+'}, {'k', '+'},
    {'m', '+'}, {'v', '+'}, {'w', '+'}, {'t', '+'}, {'q', '-'}, {'n', '+'}, {'t', '+'}, {'t', '+'},
    {'m', '+'}, {'l', '+'}, {'v', '+'}, {'w', '+'}, {'t', '+'}, {'q', '='}, {'n', '+'}, {'v', '+'},
    {'v', '+'}, {'w', '+'}, {'w', '+'}, {'m', '+'}, {'m', '+'}, {'l', '+'}, {'l', '+'}, {'n', '+'},
    {'n', '+'}, {'j', '+'}, {'l', '+'}, {'0', '#'}, {0, '#'},   {0, '#'},   {0, '#'},   {0, '#'},
    {0, 'a'},   {0, 'B'},   {0, 'G'},   {'{', 'p'}, {0, 'S'},   {0, 's'},   {0, 'u'},   {0, 't'},
    {0, 'F'},   {0, 'T'},   {0, 'O'},   {0, 'd'},   {0, '8'},   {0, 'f'},   {0, 'e'},   {0, 'n'},
    {0, '='},   {'g', '+'}, {'z', '>'}, {'y', '<'}, {0, '('},   {0, ')'},   {0, '/'},   {0, '~'},
    {'f', 'o'}, {'~', '.'}, {'~', '.'}, {0, 'V'},   {0, 'n'},   {0, '2'},   {0, '#'},   {0, ' '},
}};
}  // namespace

NarrowGlyph NarrowGlyphOf(std::uint8_t code) {
    return kNarrowGlyphs[code];
}

char LineDrawingCharOf(std::string_view acsc, char letter) {
    for (std::size_t i = 0; i + 1 < acsc.size(); i += 2) {
        if (acsc[i] == letter) return acsc[i + 1];
    }
    return 0;
}

NarrowCell NarrowCellOf(std::uint8_t code, std::string_view acsc) {
    NarrowGlyph glyph = NarrowGlyphOf(code);
    if (glyph.LineDrawing != 0) {
        // A NUL or a control character listed would not draw a cell.
        char drawn = LineDrawingCharOf(acsc, glyph.LineDrawing);
        if (drawn > ' ' && drawn <= '~') return {true, drawn};
    }
    return {false, glyph.Ascii};
}

}  // namespace platform
