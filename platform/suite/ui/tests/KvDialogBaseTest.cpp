// The suite's dialog base: where a new panel is placed on the drawing window.
#include <gtest/gtest.h>

#include "cad/AcedView.h"
#include "mfc/DialogResources.h"
#include "suite/ui/KvDialogBase.h"
#include "win32/Window.h"

namespace {

// Creates a panel from a registered template and checks where DlgSetInitPos moves it, measured
// against the rectangle of the drawing window. The id 209 ties the parts together: the
// constructor, the template and Create must all use it.
class CPanel : public CKvDialogBase {
public:
    CPanel() : CKvDialogBase(209) {}
};

TEST(CKvDialogBase, DlgSetInitPos_PlacesThePanelInsideTheDrawingWindowOrAtItsTopLeftWhenTooLarge)
{
    RECT drawing{};
    ASSERT_TRUE(::GetWindowRect(adsw_acadDocWnd(), &drawing));
    const int drawingWidth = drawing.right - drawing.left;
    const int drawingHeight = drawing.bottom - drawing.top;
    struct Case {
        int width;
        int height;
        bool fits;
    };
    // The second size is derived from the drawing, 50 more each way, so it cannot fit whatever the
    // window measures.
    for (const Case& c : {Case{240, 96, true}, Case{drawingWidth + 50, drawingHeight + 50, false}}) {
        tessarel::mfc::DialogTemplate panelTemplate;
        panelTemplate.id = 209;
        panelTemplate.rect = RECT{900, 900, 900 + c.width, 900 + c.height};
        tessarel::mfc::registerDialogTemplate(nullptr, panelTemplate);
        CPanel panel;
        ASSERT_TRUE(panel.Create(209));
        panel.DlgSetInitPos();
        RECT placed{};
        panel.GetWindowRect(&placed);
        EXPECT_EQ(placed.right - placed.left, c.width) << "the size stays";
        if (c.fits) {
            EXPECT_GT(placed.left, drawing.left);
            EXPECT_GT(placed.top, drawing.top);
            EXPECT_LT(placed.right, drawing.right);
            EXPECT_LT(placed.bottom, drawing.bottom);
            // Together with the check on the right edge this bounds the place: in a drawing from 0
            // to 1000, the panel 240 wide must have its left edge between 500 and 760. A drawing
            // 480 wide or less could not satisfy both.
            EXPECT_GT(placed.left, drawing.left + drawingWidth / 2) << "the right-hand side of the drawing";
        } else {
            EXPECT_EQ(placed.left, drawing.left);
            EXPECT_EQ(placed.top, drawing.top);
        }
        // The next round registers its template under the same id, so this round's window is
        // destroyed first.
        panel.DestroyWindow();
    }
    tessarel::mfc::clearDialogTemplates(nullptr);
}

} // namespace
