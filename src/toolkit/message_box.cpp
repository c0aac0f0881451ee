// Message boxes stack up: each keeps the cells it covers, and removing the newest puts them
// back, so boxes drawn over each other come off in the reverse order.
#include <vector>

#include "platform/screen_region.h"
#include "toolkit/toolkit.h"
#include "ui/box.h"

namespace toolkit {

namespace {
std::vector<platform::ScreenRegion> boxes;
}

void MessageBox(std::uint8_t column, std::uint8_t row, std::uint8_t foreground,
                std::uint8_t background, std::uint8_t style, const std::string& text) {
    int right = column + static_cast<int>(text.size()) + 1;
    boxes.push_back(platform::SaveRegion(column, row, right, row + 2));
    std::uint8_t attribute = platform::MakeAttribute(foreground, background);
    ui::DrawBox(column, row, right, row + 2, attribute, style);
    platform::PutText(column + 1, row + 1, text, attribute);
}

void RemoveMessageBox() {
    if (boxes.empty()) return;
    platform::RestoreRegion(boxes.back());
    boxes.pop_back();
}

void ForgetMessageBoxes() {
    boxes.clear();
}

}  // namespace toolkit
