/*
 * Lays out a dialog's controls by reading each window's screen rectangle, converting it to the
 * dialog's client coordinates, which MoveWindow expects for a child, and moving the window there.
 */
#include "tables/DialogRowLayout.h"

#include "mfc/CRect.h"
#include "mfc/CWnd.h"

namespace tessarel::tables {

namespace {

constexpr int kGap = 5;

} // namespace

// The frame and caption are included, so left and top can be negative.
CRect DialogBounds(CWnd& dialog)
{
    CRect bounds;
    dialog.GetWindowRect(&bounds);
    dialog.ScreenToClient(&bounds);
    return bounds;
}

void PlaceControlRow(CWnd& dialog, const CUIntArray& ids, int x, int step, int top, int bottom)
{
    for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
        CWnd* control = dialog.GetDlgItem(static_cast<int>(ids[i]));
        if (!control)
            continue;
        CRect rect;
        control->GetWindowRect(&rect);
        dialog.ScreenToClient(&rect);
        const int width = rect.Width(), height = rect.Height();
        // Leftwards, x is the control's right edge: x = 985 and width 80 give left 905, and the
        // next control ends at 900.
        const int left = step > 0 ? x : x - width;
        control->MoveWindow(left, top >= 0 ? top : bottom - height, width, height);
        x = step > 0 ? left + width + kGap : left - kGap;
    }
}

void StretchGrid(CWnd& dialog, CWnd& grid, const CRect& bounds)
{
    if (!grid.GetSafeHwnd())
        return;
    CRect rect;
    grid.GetWindowRect(&rect);
    dialog.ScreenToClient(&rect);
    rect.right = bounds.right - 15;
    rect.bottom = bounds.bottom - 50;
    grid.MoveWindow(&rect);
}

} // namespace tessarel::tables
