// Attribute bytes to terminal styles.
#include "platform/cell_style.h"

namespace platform {

CellStyle StyleOfAttribute(std::uint8_t attribute, ColourDepth depth) {
    int foreground = attribute & 0x0F;
    int background = (attribute >> 4) & 0x07;
    CellStyle style{-1, -1, foreground >= 8, (attribute & 0x80) != 0, false, false};
    switch (depth) {
        case ColourDepth::None:
            // Grey is the paper of the light windows and shows as plain text, so that what
            // is highlighted inside them (on another background) stands out in reverse.
            style.Reverse = background != 0 && background != 7;
            style.Blank = foreground == background;
            break;
        case ColourDepth::Eight:
            style.Foreground = TerminalColour(foreground & 0x07);
            style.Background = TerminalColour(background);
            break;
        case ColourDepth::Sixteen:
            style.Foreground = TerminalColour(foreground);
            style.Background = TerminalColour(background);
            style.Bold = false;
            break;
    }
    return style;
}

ColourDepth DepthToDraw(ColourDepth terminal, const char* noColour) {
    // An empty value asks for nothing, as a variable that was cleared rather than unset.
    if (noColour != nullptr && noColour[0] != '\0') return ColourDepth::None;
    return terminal;
}

}  // namespace platform
