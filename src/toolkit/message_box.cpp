// Message boxes stack up: each keeps the cells it covers, and removing the newest puts them
// back, so boxes drawn over each other come off in the reverse order.
#include <vector>

#include "toolkit/screen_area.h"
#include "toolkit/toolkit.h"

namespace toolkit {

namespace {
std::vector<ScreenArea> boxes;
}

void MessageBox(std::uint8_t column, std::uint8_t row, std::uint8_t foreground,
                std::uint8_t background, std::uint8_t style, const std::string& text) {
    int right = column + static_cast<int>(text.size()) + 1;
    boxes.push_back(SaveArea(column, row, right, row + 2));
    std::uint8_t attribute = MakeAttribute(foreground, background);
    DrawBox(column, row, right, row + 2, attribute, style);
    PutText(column + 1, row + 1, text, attribute);
}

void RemoveMessageBox() {
    if (boxes.empty()) return;
    RestoreArea(boxes.back());
    boxes.pop_back();
}

void ForgetMessageBoxes() {
    boxes.clear();
}

}  // namespace toolkit
