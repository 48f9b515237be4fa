#pragma once
// World points and screen pixels of the drawing window, and centring the view.
#include "cad/AcGePoint3d.h"
#include "win32/WinTypes.h"

namespace CommonLogic {

// World point to a pixel in screen coordinates (client coordinates when there is no drawing
// window).
void WorldToScreenPt(const AcGePoint3d& world, POINT& screen);
void ScreenToWorldPt(const POINT& screen, AcGePoint3d& world);
// The drawing window's client area in screen coordinates: top-left, then bottom-right from
// "SCREENSIZE"; 0 when there is no drawing window.
int GetDwgWindowScreenRect(POINT& topLeft, int& right, int& bottom);
// Moves the view's centre to the point; height and twist stay.
void CenterViewAt(const AcGePoint3d& world);

} // namespace CommonLogic
