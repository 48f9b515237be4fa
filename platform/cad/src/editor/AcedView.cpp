#include "cad/AcedView.h"

#include "editor/FakeScreen.h"
#include "mfc/CWnd.h"
#include "win32/MessageFilter.h"
#include "win32/Window.h"
#include "win32/WindowClass.h"

#include <cmath>

namespace screen = tessarel::cad::screen;

namespace {

bool isCoordinateSystem(const resbuf* rb)
{
    if (!rb)
        return false;
    if (rb->restype == RTENAME)
        return true;
    return rb->restype == RTSHORT && rb->resval.rint >= 0 && rb->resval.rint <= 3;
}

HWND makeWindow(const wchar_t* className, HWND parent)
{
    WNDCLASSW known{};
    if (!GetClassInfoW(nullptr, className, &known)) {
        WNDCLASSW wc{};
        wc.lpfnWndProc = DefWindowProcW;
        wc.lpszClassName = className;
        RegisterClassW(&wc);
    }
    return CreateWindowExW(0, className, L"", parent ? WS_CHILD | WS_VISIBLE : WS_OVERLAPPED | WS_VISIBLE, 0, 0,
                           screen::kWidthPixels, screen::kHeightPixels, parent, nullptr, nullptr, nullptr);
}

} // namespace

int acedTrans(const ads_point point, const resbuf* from, const resbuf* to, int, ads_point result)
{
    if (!point || !result || !isCoordinateSystem(from) || !isCoordinateSystem(to))
        return RTERROR;
    result[0] = point[0];
    result[1] = point[1];
    result[2] = point[2];
    return RTNORM;
}

bool acedCoordFromWorldToPixel(int, const ads_point world, CPoint& pixel)
{
    if (!world)
        return false;
    pixel.x = static_cast<LONG>(std::lround(screen::worldToPixelX(world[0])));
    pixel.y = static_cast<LONG>(std::lround(screen::worldToPixelY(world[1])));
    return true;
}

bool acedCoordFromPixelToWorld(const CPoint& pixel, ads_point world)
{
    if (!world)
        return false;
    world[0] = screen::pixelToWorldX(pixel.x);
    world[1] = screen::pixelToWorldY(pixel.y);
    world[2] = 0.0;
    return true;
}

bool acedCoordFromPixelToWorld(int, CPoint pixel, ads_point world)
{
    return acedCoordFromPixelToWorld(pixel, world);
}

HWND adsw_acadMainWnd()
{
    static HWND frame = nullptr;
    if (!IsWindow(frame)) {
        frame = makeWindow(L"TessarelCadFrame", nullptr);
        // The program's frame is the foreground window until something else is activated.
        if (frame && !GetActiveWindow())
            SetActiveWindow(frame);
    }
    return frame;
}

HWND adsw_acadDocWnd()
{
    static HWND view = nullptr;
    if (!IsWindow(view))
        view = makeWindow(L"TessarelCadDrawingView", adsw_acadMainWnd());
    return view;
}

CWnd* acedGetAcadFrame()
{
    return CWnd::FromHandle(adsw_acadMainWnd());
}

CWnd* acedGetAcadDwgView()
{
    return CWnd::FromHandle(adsw_acadDocWnd());
}

bool acedRegisterFilterWinMsg(AcedFilterWinMsgFn filter)
{
    return tessarel::win32::addMessageFilter(filter);
}

bool acedRemoveFilterWinMsg(AcedFilterWinMsgFn filter)
{
    return tessarel::win32::removeMessageFilter(filter);
}
