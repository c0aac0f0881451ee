#include "app/command_chars.h"

namespace app {

const ui::CharSet& CommandChars() {
    static const ui::CharSet set = ui::MakeCharSet(
        " !%*+-./0123456789@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^abcdefghijklmnopqrstuvwxyz");
    return set;
}

}  // namespace app
