#pragma once

namespace app {

// F1: the pick list of the words with the description of the highlighted one.
void ShowHelpList();

}  // namespace app
