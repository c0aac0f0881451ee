// The toolkit: start-up, the window-relative cursor, screen slots, cursor off and on, and
// the message box.
#include "toolkit/toolkit.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/scripted_backend.h"
#include "support/screen_text.h"

namespace {

using testing_support::Attr;
using testing_support::RowSpan;
namespace sc = platform::scripted;

class ToolkitTest : public ::testing::Test {
protected:
    void SetUp() override {
        sc::Reset();
        // Runs before each test, so the first test has to change settings before it can see a
        // further ToolkitInit restore them.
        toolkit::ToolkitInit();
    }
};

TEST_F(ToolkitTest, InitRestoresThePickListDefaults) {
    toolkit::PickListSettings.LeftColumn = 60;
    toolkit::PickListSettings.VisibleRows = 15;
    toolkit::PickListSettings.LeftMark = ' ';
    toolkit::PickListSettings.Tagging = false;
    toolkit::PickListSettings.HookOnEveryHighlight = true;
    toolkit::ToolkitInit();
    const toolkit::PickListSettingsRecord& s = toolkit::PickListSettings;
    // Zeros here are not screen positions: with them the list centres itself, starts at row 7 and
    // shows up to ten rows.
    EXPECT_EQ(s.LeftColumn, 0);
    EXPECT_EQ(s.TopRow, 0);
    EXPECT_EQ(s.VisibleRows, 0);
    EXPECT_EQ(s.BorderForeground, 14);
    EXPECT_EQ(s.BorderBackground, 1);
    EXPECT_EQ(s.ItemForeground, 7);
    EXPECT_EQ(s.ItemBackground, 1);
    EXPECT_EQ(s.HighlightForeground, 15);
    EXPECT_EQ(s.HighlightBackground, 4);
    // These two codes show as the marks ► and ◄ on the highlighted row.
    EXPECT_EQ(s.LeftMark, '\x10');
    EXPECT_EQ(s.RightMark, '\x11');
    EXPECT_TRUE(s.Tagging);
    EXPECT_EQ(s.Hook, nullptr);
    EXPECT_FALSE(s.HookOnEveryHighlight);
}

TEST_F(ToolkitTest, CursorPositionIsRelativeToTheTextWindow) {
    platform::SetTextWindow(6, 6, 74, 15);
    toolkit::ToolkitGotoXY(3, 4);
    // The window starts at column 6, row 6, so 3 and 4 within it are 6 + 3 - 1 = 8 and 6 + 4 - 1 =
    // 9 on the screen.
    EXPECT_EQ(platform::ScreenCursorColumn(), 8);
    EXPECT_EQ(platform::ScreenCursorRow(), 9);
    EXPECT_EQ(toolkit::ToolkitWhereX(), 3);
    EXPECT_EQ(toolkit::ToolkitWhereY(), 4);
    // Columns 6 to 74 make the window 69 wide, so column 70 is just past it.
    toolkit::ToolkitGotoXY(70, 1);  // outside the window: ignored
    EXPECT_EQ(toolkit::ToolkitWhereX(), 3);
}

TEST_F(ToolkitTest, CursorOffAndOn) {
    toolkit::ToolkitCursorOff();
    // Only the first scan line is checked for the cursor switched off; switching it on must bring
    // back both ends of the underline, 6 and 7.
    EXPECT_EQ(platform::CurrentCursorShape().First, 48);
    toolkit::ToolkitCursorOn();
    EXPECT_EQ(platform::CurrentCursorShape().First, 6);
    EXPECT_EQ(platform::CurrentCursorShape().Last, 7);
}

TEST_F(ToolkitTest, ScreenSlotsBringBackScreenCursorShapeAndWindow) {
    platform::SetTextWindow(6, 6, 74, 15);
    platform::SetTextAttribute(0x1E);
    platform::WriteText("first");
    // Slot 1 holds the screen with the cursor after "first", in column 6, and the underline shape.
    toolkit::SaveScreenSlot(1);
    platform::ScreenBuffer first = platform::ScreenMemory;

    platform::WriteText(" second");
    // A different shape for slot 2, so that the two slots can be told apart by more than their
    // text.
    platform::SetCursorShape(4, 7);
    toolkit::SaveScreenSlot(2);
    platform::ScreenBuffer second = platform::ScreenMemory;

    // Changes everything the slots should bring back: window, attribute, screen contents and
    // cursor shape.
    platform::SetTextWindow(1, 1, 80, 25);
    platform::SetTextAttribute(0x70);
    platform::ClearWindow();
    toolkit::ToolkitCursorOff();

    // The older slot comes first. Restoring it must leave slot 2 as it was, since that one is
    // restored next.
    toolkit::RestoreScreenSlot(1);
    EXPECT_TRUE(platform::ScreenMemory == first);
    EXPECT_EQ(platform::CurrentTextWindow().Left, 6);
    EXPECT_EQ(platform::CurrentTextWindow().Bottom, 15);
    EXPECT_EQ(platform::WhereX(), 6);
    EXPECT_EQ(platform::WhereY(), 1);
    EXPECT_EQ(platform::CurrentCursorShape().First, 6);
    EXPECT_EQ(platform::TextAttribute(), 0x1E);

    toolkit::RestoreScreenSlot(2);
    EXPECT_TRUE(platform::ScreenMemory == second);
    // "first second" is 12 characters, so the cursor stands in column 13.
    EXPECT_EQ(platform::WhereX(), 13);
    EXPECT_EQ(platform::CurrentCursorShape().First, 4);
}

TEST_F(ToolkitTest, SlotsOutsideOneToTenOrNeverSavedChangeNothing) {
    platform::WriteText("kept");
    platform::ScreenBuffer before = platform::ScreenMemory;
    for (int n : {0, 11, -1}) toolkit::SaveScreenSlot(n);
    platform::WriteText(" more");
    platform::ScreenBuffer now = platform::ScreenMemory;
    // Slot 10 is within the range but nothing was saved in it, so restoring it has to be as
    // harmless as using a number outside 1 to 10.
    for (int n : {0, 11, -1, 10}) toolkit::RestoreScreenSlot(n);
    EXPECT_TRUE(platform::ScreenMemory == now);
    // Makes sure that the second text did change the screen; otherwise a wrong restore to the
    // earlier state would go unnoticed.
    EXPECT_FALSE(platform::ScreenMemory == before);
    // "kept more" is nine characters, which leaves the cursor in column 10.
    EXPECT_EQ(platform::WhereX(), 10);
}

TEST_F(ToolkitTest, MessageBoxDrawsItsBoxAndTextAndComesOffCleanly) {
    platform::SetTextWindow(6, 6, 74, 15);
    platform::SetTextAttribute(0x1E);
    platform::GotoXY(4, 2);
    platform::ScreenBuffer before = platform::ScreenMemory;
    // 18 characters and two borders take 20 columns, 7 to 26, and the box is three rows high, 10
    // to 12.
    toolkit::MessageBox(7, 10, 0, 7, 1, "Plus [a b ... a+b]");  // 18 characters
    EXPECT_EQ(RowSpan(10, 7, 26), "┌──────────────────┐");
    EXPECT_EQ(RowSpan(11, 7, 26), "│Plus [a b ... a+b]│");
    EXPECT_EQ(RowSpan(12, 7, 26), "└──────────────────┘");
    EXPECT_EQ(Attr(7, 10), 0x70);
    EXPECT_EQ(Attr(26, 12), 0x70);
    EXPECT_EQ(Attr(8, 11), 0x70);
    // The first column to the right of the box keeps its attribute, so the box casts no shadow
    // there.
    EXPECT_EQ(Attr(27, 11), 0x07);
    EXPECT_EQ(platform::WhereX(), 4);  // the text output is left alone
    EXPECT_EQ(platform::WhereY(), 2);
    EXPECT_EQ(platform::TextAttribute(), 0x1E);

    // A second box over the first, with the double frame of style 2. Its four characters and
    // borders take columns 20 to 25, which leaves the first box's right border at 26 in view.
    toolkit::MessageBox(20, 11, 15, 4, 2, "over");
    EXPECT_EQ(RowSpan(11, 7, 26), "│Plus [a b ..╔════╗│");
    EXPECT_EQ(RowSpan(12, 7, 26), "└────────────║over║┘");
    EXPECT_EQ(Attr(21, 12), 0x4F);
    // Boxes come off in the reverse order of their drawing. Each puts back what it covered, so
    // this one brings back the first box and the next call the screen below it.
    toolkit::RemoveMessageBox();
    EXPECT_EQ(RowSpan(11, 7, 26), "│Plus [a b ... a+b]│");
    toolkit::RemoveMessageBox();
    EXPECT_TRUE(platform::ScreenMemory == before);
    toolkit::RemoveMessageBox();  // none left
    EXPECT_TRUE(platform::ScreenMemory == before);
}

TEST_F(ToolkitTest, MessageBoxIsCutAtTheScreenEdge) {
    platform::ScreenBuffer before = platform::ScreenMemory;
    // The whole box would need 11 columns and three rows, 75 to 85 and 24 to 26. Only columns up
    // to 80 and rows up to 25 are drawn, so the right and bottom borders and the end of the text
    // are missing.
    toolkit::MessageBox(75, 24, 0, 7, 1, "long text");
    EXPECT_EQ(RowSpan(24, 75, 80), "┌─────");
    EXPECT_EQ(RowSpan(25, 75, 80), "│long ");
    // Putting back the cut box must restore just the part that was on the screen.
    toolkit::RemoveMessageBox();
    EXPECT_TRUE(platform::ScreenMemory == before);
}

}  // namespace
