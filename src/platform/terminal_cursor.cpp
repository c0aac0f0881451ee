// The cursor shape on the terminal. A shape is only recorded when it is set and sent with
// the next picture, so that a shape changed and changed back between two keys costs
// nothing. Terminals with a cursor-style capability (terminfo "Ss", the DECSCUSR sequence)
// get an underline and a block; others their normal and their "very visible" cursor.
#include <curses.h>
#include <term.h>

#include "platform/terminal_backend.h"

namespace platform {

namespace {

// DECSCUSR styles: 0 the terminal's default, 1 blinking block, 3 blinking underline (the
// PC's cursor blinks).
constexpr int kDefaultStyle = 0;
constexpr int kBlockStyle = 1;
constexpr int kUnderlineStyle = 3;

void EmitCursorStyle(std::string& out, int style) {
    if (Terminal.Strings.CursorStyle == nullptr) return;
    EmitTo(out, tiparm(Terminal.Strings.CursorStyle, style));
}

}  // namespace

void SetCursorShape(std::uint8_t first, std::uint8_t last) {
    Terminal.Shape = CursorShape{first, last};
}

CursorShape CurrentCursorShape() {
    return Terminal.Shape;
}

void ApplyCursorLook(bool hidden) {
    CursorLook look = hidden ? CursorLook::Hidden : CursorLookOf(Terminal.Shape);
    if (Terminal.LookApplied && look == Terminal.AppliedLook) return;
    const TerminalStrings& strings = Terminal.Strings;
    bool wasVisible = Terminal.LookApplied && Terminal.AppliedLook != CursorLook::Hidden;
    if (look == CursorLook::Hidden) {
        Emit(strings.CursorHidden);
    } else if (strings.CursorStyle != nullptr) {
        // The normal cursor first: on some terminals it also resets blinking, which would
        // undo the style.
        if (!wasVisible) Emit(strings.CursorNormal);
        EmitCursorStyle(Terminal.Out, look == CursorLook::Block ? kBlockStyle : kUnderlineStyle);
        Terminal.StyleChanged = true;
    } else {
        Emit(strings.CursorNormal);
        if (look == CursorLook::Block) Emit(strings.CursorVeryVisible);
    }
    Terminal.AppliedLook = look;
    Terminal.LookApplied = true;
}

void ResetCursorStyle() {
    Emit(Terminal.Strings.CursorNormal);
    if (Terminal.StyleChanged) EmitCursorStyle(Terminal.Out, kDefaultStyle);
    Terminal.StyleChanged = false;
}

std::string CursorRestoreBytes() {
    std::string bytes;
    EmitTo(bytes, Terminal.Strings.CursorNormal);
    EmitCursorStyle(bytes, kDefaultStyle);
    return bytes;
}

}  // namespace platform
