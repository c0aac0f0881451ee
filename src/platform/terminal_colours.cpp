// Switching the terminal to the look of an attribute byte (see cell_style.h for the
// mapping). The terminal keeps the last look between pictures, so a run of cells in one
// attribute, and a character typed next to the last one drawn, cost no control strings.
#include <curses.h>
#include <term.h>

#include "platform/terminal_backend.h"

namespace platform {

namespace {

// The look the terminal has after the plain-video string: no attributes, colours unknown.
constexpr CellStyle kPlainStyle{kUnknown, kUnknown, false, false, false, false};

CellStyle StyleInForce() {
    if (Terminal.Attribute == kUnknown || Terminal.Attribute == kDefaultColours) return kPlainStyle;
    return StyleOfAttribute(static_cast<std::uint8_t>(Terminal.Attribute), Terminal.Depth);
}

}  // namespace

ColourDepth DepthOfTerminal() {
    const TerminalStrings& strings = Terminal.Strings;
    int colours = tigetnum("colors");
    if (strings.SetForeground == nullptr || strings.SetBackground == nullptr || colours < 8) {
        return ColourDepth::None;
    }
    return colours >= 16 ? ColourDepth::Sixteen : ColourDepth::Eight;
}

void UseAttribute(int attribute) {
    if (attribute == Terminal.Attribute) return;
    const TerminalStrings& strings = Terminal.Strings;
    CellStyle old = StyleInForce();
    if (attribute == kDefaultColours) {
        Emit(strings.PlainVideo);
        Emit(strings.PlainColours);
        Terminal.LineDrawing = kUnknown;
        Terminal.Attribute = attribute;
        return;
    }
    CellStyle wanted = StyleOfAttribute(static_cast<std::uint8_t>(attribute), Terminal.Depth);
    // Terminals can switch bold, blink and reverse on but only all of them off at once.
    bool reset = Terminal.Attribute == kUnknown || Terminal.Attribute == kDefaultColours ||
                 (old.Bold && !wanted.Bold) || (old.Blink && !wanted.Blink) ||
                 (old.Reverse && !wanted.Reverse);
    if (reset) {
        Emit(strings.PlainVideo);
        Terminal.LineDrawing = kUnknown;
        old = kPlainStyle;
    }
    if (wanted.Bold && !old.Bold) Emit(strings.Bold);
    if (wanted.Blink && !old.Blink) Emit(strings.Blink);
    if (wanted.Reverse && !old.Reverse) Emit(strings.Reverse);
    if (Terminal.Depth != ColourDepth::None) {
        if (wanted.Foreground != old.Foreground) {
            Emit(tiparm(strings.SetForeground, wanted.Foreground));
        }
        if (wanted.Background != old.Background) {
            Emit(tiparm(strings.SetBackground, wanted.Background));
        }
    }
    Terminal.Attribute = attribute;
}

}  // namespace platform
