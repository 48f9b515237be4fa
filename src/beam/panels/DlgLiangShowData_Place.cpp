// Placing the beam data panel on its anchor: the grid's first shown cell sits on the anchor's
// pixel, and a window region cuts the panel down to the part of the grid inside the drawing
// window.
#include "beam/panels/DlgLiangShowData.h"

#include "cad/AcAxDocLock.h"
#include "common/FloatingPanelPlacement.h"

namespace {

FloatingPanelContent contentOf(int placeOffset, int gridTop, int width, int height)
{
    FloatingPanelContent content;
    content.leftMargin = placeOffset;
    content.topOffset = gridTop;
    content.width = width;
    content.height = height;
    return content;
}

} // namespace

void CDlgLiangShowData::PlaceAtAnchor()
{
    AcAxDocLock lock;
    if (!PlaceFloatingPanel(*this, m_ptAnchor, contentOf(m_nPlaceOffset, m_nGridTop, m_nContentWidth, m_nContentHeight)))
        HidePanel();
}

bool CDlgLiangShowData::IsOutsideDwgWindow() const
{
    return IsFloatingPanelOutside(m_ptAnchor, contentOf(m_nPlaceOffset, m_nGridTop, m_nContentWidth, m_nContentHeight));
}
