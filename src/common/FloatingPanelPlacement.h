#pragma once
// Where a floating data panel sits on the drawing: its content's top left on the anchor's pixel,
// and a window region that cuts the panel down to the part of its content inside the drawing
// window.
#include "cad/AcGePoint3d.h"

class CWnd;

// The content inside the panel window: its left and top offsets from the window's corner and
// its size, pixels.
struct FloatingPanelContent {
    int leftMargin = 0;
    int topOffset = 0;
    int width = 0;
    int height = 0;
};

// Moves and shows the panel (not activated) and sets its region; false, nothing changed, when
// no part of the content lies inside the drawing window or there is none: the caller hides it.
bool PlaceFloatingPanel(CWnd& panel, const AcGePoint3d& anchor, const FloatingPanelContent& content);
// Whether the content at the anchor leaves the drawing window; false without a drawing window.
bool IsFloatingPanelOutside(const AcGePoint3d& anchor, const FloatingPanelContent& content);
