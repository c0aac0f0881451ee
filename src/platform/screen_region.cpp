/*
 * Copies rectangles of screen memory out and back and writes cells at given screen coordinates.
 * SaveRegion clips the rectangle and packs its rows end to end in Cells; RestoreRegion walks the
 * same bounds with the same RowBytes, so the bounds must stay unchanged between the two. PutText
 * hands each character to PutCell, whose range check does the clipping.
 */
#include "platform/screen_region.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

bool OnScreen(int column, int row) {
    return column >= 1 && column <= kScreenColumns && row >= 1 && row <= kScreenRows;
}

std::size_t RowBytes(const ScreenRegion& region) {
    return static_cast<std::size_t>(region.Right - region.Left + 1) * 2;
}

}  // namespace

ScreenRegion SaveRegion(int left, int top, int right, int bottom) {
    ScreenRegion region;
    region.Left = std::max(left, 1);
    region.Top = std::max(top, 1);
    region.Right = std::min(right, kScreenColumns);
    region.Bottom = std::min(bottom, kScreenRows);
    // Without this, RowBytes could turn a negative width into a huge size. Top below Bottom needs
    // no such test, as the loop then never runs.
    if (region.Left > region.Right) return region;
    std::size_t next = 0;
    for (int row = region.Top; row <= region.Bottom; ++row) {
        std::memcpy(&region.Cells[next], &ScreenMemory[CellOffset(region.Left, row)],
                    RowBytes(region));
        next += RowBytes(region);
    }
    return region;
}

ScreenRegion SaveWholeScreen() {
    return SaveRegion(1, 1, kScreenColumns, kScreenRows);
}

void RestoreRegion(const ScreenRegion& region) {
    if (region.Left > region.Right) return;
    std::size_t next = 0;
    for (int row = region.Top; row <= region.Bottom; ++row) {
        std::memcpy(&ScreenMemory[CellOffset(region.Left, row)], &region.Cells[next],
                    RowBytes(region));
        next += RowBytes(region);
    }
}

std::uint8_t MakeAttribute(std::uint8_t foreground, std::uint8_t background) {
    return static_cast<std::uint8_t>(((background & 0x07) << 4) | (foreground & 0x0F));
}

void PutCell(int column, int row, std::uint8_t ch, std::uint8_t attribute) {
    if (!OnScreen(column, row)) return;
    std::size_t at = CellOffset(column, row);
    ScreenMemory[at] = ch;
    ScreenMemory[at + 1] = attribute;
}

void PutText(int column, int row, std::string_view text, std::uint8_t attribute) {
    // The column keeps counting past the edge and PutCell drops what falls outside, so text
    // starting at column 0 loses just its first character.
    for (char ch : text) PutCell(column++, row, static_cast<std::uint8_t>(ch), attribute);
}

}  // namespace platform
