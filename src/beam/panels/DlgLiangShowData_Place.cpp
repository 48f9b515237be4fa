// Placing the beam data panel on its anchor: the grid's first shown cell sits on the anchor's
// pixel, and a window region cuts the panel down to the part of the grid inside the drawing
// window.
#include "beam/panels/DlgLiangShowData.h"

#include "cad/AcAxDocLock.h"
#include "common/CommonLogic_View.h"
#include "mfc/Region.h"

#include <algorithm>

void CDlgLiangShowData::PlaceAtAnchor()
{
    AcAxDocLock lock;
    POINT p{0, 0};
    CommonLogic::WorldToScreenPt(m_ptAnchor, p);
    POINT topLeft{0, 0};
    int right = 0;
    int bottom = 0;
    if (!CommonLogic::GetDwgWindowScreenRect(topLeft, right, bottom)) {
        HidePanel();
        return;
    }
    const int visibleLeft = std::max<int>(p.x, topLeft.x);
    const int visibleTop = std::max<int>(p.y, topLeft.y);
    const int visibleRight = std::min<int>(p.x + m_nContentWidth, right);
    const int visibleBottom = std::min<int>(p.y + m_nContentHeight, bottom);
    if (visibleRight - visibleLeft <= 0 || visibleBottom - visibleTop <= 0) {
        HidePanel();
        return;
    }

    const int w = m_nPlaceOffset + m_nContentWidth + 1;
    const int h = m_nGridTop + m_nContentHeight + 1;
    SetWindowPos(nullptr, p.x - m_nPlaceOffset, p.y - m_nGridTop, w, h, SWP_SHOWWINDOW | SWP_NOACTIVATE);

    const int regionLeft = visibleLeft - p.x + m_nPlaceOffset;
    const int regionTop = visibleTop - p.y + m_nGridTop;
    const int regionRight = w - (p.x + m_nContentWidth - visibleRight);
    const int regionBottom = h - (p.y + m_nContentHeight - visibleBottom);
    if (regionRight < regionLeft || regionBottom < regionTop) {
        HidePanel();
        return;
    }
    // The window owns the region from here on.
    SetWindowRgn(CreateRectRgn(regionLeft, regionTop, regionRight, regionBottom), TRUE);
}

bool CDlgLiangShowData::IsOutsideDwgWindow() const
{
    POINT p{0, 0};
    CommonLogic::WorldToScreenPt(m_ptAnchor, p);
    POINT topLeft{0, 0};
    int right = 0;
    int bottom = 0;
    if (!CommonLogic::GetDwgWindowScreenRect(topLeft, right, bottom))
        return false;
    return p.x < topLeft.x || p.y < topLeft.y || p.x + m_nContentWidth > right || p.y + m_nContentHeight > bottom;
}
