/*
 * Places a panel by intersecting its content rectangle with the drawing window in screen pixels,
 * then shifting the visible part into the panel's own coordinates as its region. Placing and the
 * outside test start from the same two screen lookups, so both work on the current view.
 */
#include "common/FloatingPanelPlacement.h"

#include <algorithm>

#include "common/CommonLogic_View.h"
#include "mfc/CWnd.h"
#include "mfc/Region.h"
#include "mfc/WinStyles.h"

namespace {

// The anchor on the screen and the drawing window's screen rectangle.
struct ScreenPlace {
    POINT p{0, 0};
    POINT topLeft{0, 0};
    int right = 0;
    int bottom = 0;
};

// False when there is no drawing window.
bool ScreenPlaceOf(const AcGePoint3d& anchor, ScreenPlace& place)
{
    CommonLogic::WorldToScreenPt(anchor, place.p);
    return CommonLogic::GetDwgWindowScreenRect(place.topLeft, place.right, place.bottom) != 0;
}

} // namespace

bool PlaceFloatingPanel(CWnd& panel, const AcGePoint3d& anchor, const FloatingPanelContent& content)
{
    ScreenPlace place;
    if (!ScreenPlaceOf(anchor, place))
        return false;
    const auto& [p, topLeft, right, bottom] = place;
    const int visibleLeft = std::max<int>(p.x, topLeft.x);
    const int visibleTop = std::max<int>(p.y, topLeft.y);
    const int visibleRight = std::min<int>(p.x + content.width, right);
    const int visibleBottom = std::min<int>(p.y + content.height, bottom);
    // Content that merely touches the drawing window's edge has no visible pixel and is not
    // placed.
    if (visibleRight - visibleLeft <= 0 || visibleBottom - visibleTop <= 0)
        return false;

    const int w = content.leftMargin + content.width + 1;
    const int h = content.topOffset + content.height + 1;
    // With leftMargin 10, width 200, p.x 50 and a drawing window from 100 to 220, the visible part
    // is 100 to 220, w is 211, and the region runs from 100 - 50 + 10 = 60 to 211 - (250 - 220) =
    // 181.
    const int regionLeft = visibleLeft - p.x + content.leftMargin;
    const int regionTop = visibleTop - p.y + content.topOffset;
    const int regionRight = w - (p.x + content.width - visibleRight);
    const int regionBottom = h - (p.y + content.height - visibleBottom);
    if (regionRight < regionLeft || regionBottom < regionTop)
        return false;
    panel.SetWindowPos(nullptr, p.x - content.leftMargin, p.y - content.topOffset, w, h,
                       SWP_SHOWWINDOW | SWP_NOACTIVATE);
    // The window owns the region from here on.
    panel.SetWindowRgn(CreateRectRgn(regionLeft, regionTop, regionRight, regionBottom), TRUE);
    return true;
}

bool IsFloatingPanelOutside(const AcGePoint3d& anchor, const FloatingPanelContent& content)
{
    ScreenPlace place;
    if (!ScreenPlaceOf(anchor, place))
        return false;
    const auto& [p, topLeft, right, bottom] = place;
    // Content flush with an edge is still inside, while content cut on one side is already
    // outside, although PlaceFloatingPanel would show the rest of it.
    return p.x < topLeft.x || p.y < topLeft.y || p.x + content.width > right || p.y + content.height > bottom;
}
