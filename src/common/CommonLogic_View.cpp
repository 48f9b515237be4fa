/*
 * Converts points between world coordinates and screen pixels, reports the drawing window's screen
 * rectangle and recentres the view. The two conversions mirror each other: CAD calls translate
 * between world and client pixels, Win32 calls between client and screen pixels.
 */
#include "common/CommonLogic_View.h"

#include "cad/AcAxDocLock.h"
#include "cad/AcedSysVar.h"
#include "cad/AcedView.h"
#include "cad/AdsDefs.h"
#include "mfc/CRect.h"
#include "suite/arxbase/KvFunCad.h"
#include "win32/Window.h"

namespace CommonLogic {

void WorldToScreenPt(const AcGePoint3d& world, POINT& screen)
{
    const ads_point point = {world.x, world.y, world.z};
    CPoint pixel;
    acedCoordFromWorldToPixel(0, point, pixel);
    if (HWND window = adsw_acadDocWnd())
        ClientToScreen(window, &pixel);
    screen = pixel;
}

void ScreenToWorldPt(const POINT& screen, AcGePoint3d& world)
{
    CPoint pixel(screen);
    // The CAD conversion expects client pixels, so the window offset comes off first, on a copy of
    // the argument.
    if (HWND window = adsw_acadDocWnd())
        ScreenToClient(window, &pixel);
    ads_point point = {0, 0, 0};
    acedCoordFromPixelToWorld(pixel, point);
    world = AcGePoint3d(point[0], point[1], 0.0);
}

int GetDwgWindowScreenRect(POINT& topLeft, int& right, int& bottom)
{
    HWND window = adsw_acadDocWnd();
    if (!window)
        return 0;
    POINT origin = {0, 0};
    ClientToScreen(window, &origin);
    topLeft = origin;
    resbuf size;
    size.resval.rpoint[0] = size.resval.rpoint[1] = 0.0;
    if (acedGetVar(L"SCREENSIZE", &size) != RTNORM)
        size.resval.rpoint[0] = size.resval.rpoint[1] = 0.0;
    // An origin of (100, 50) and a size of 1200 by 800 give 1300 and 850; after a failed read the
    // size is 0 and both corners coincide.
    right = topLeft.x + static_cast<int>(size.resval.rpoint[0]);
    bottom = topLeft.y + static_cast<int>(size.resval.rpoint[1]);
    return 1;
}

void CenterViewAt(const AcGePoint3d& world)
{
    AcAxDocLock lock;
    resbuf from;
    resbuf to;
    from.restype = to.restype = RTSHORT;
    // In acedTrans, 0 is the world system and 2 the current viewport's display system.
    from.resval.rint = 0;
    to.resval.rint = 2;
    const ads_point point = {world.x, world.y, world.z};
    ads_point display = {0, 0, 0};
    if (acedTrans(point, &from, &to, 0, display) != RTNORM)
        return;
    // The view's extents give its height and width, which the move keeps.
    AcGePoint3d lowerLeft;
    AcGePoint3d upperRight;
    KvFun::cad::GetScreenPt(lowerLeft, upperRight);
    // Height is passed before width: corners (0, 0) and (40, 30) give 30, then 40.
    KvFun::cad::ZoomInCenter(AcGePoint3d(display[0], display[1], display[2]),
                             upperRight.y - lowerLeft.y, upperRight.x - lowerLeft.x);
}

} // namespace CommonLogic
