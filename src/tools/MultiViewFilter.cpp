/*
 * Couples the two side-by-side viewports of a drawing whose document has the multi-view flag set.
 * Once registered, FilterMultiViewMsg sees the window messages: dragging the divider changes the
 * split ratio, while releasing the middle button or turning the wheel copies the current view to
 * the other viewport. The drag and button state lives in file-level variables, because one gesture
 * spans several messages. Only a button press on the divider is swallowed; other messages pass on
 * to the program.
 */
#include "tools/MultiViewFilter.h"

#include "cad/AcApDocManager.h"
#include "cad/AcAxDocLock.h"
#include "cad/AcDbHostApplicationServices.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcedSysVar.h"
#include "cad/AcedView.h"
#include "cad/AdsRb.h"
#include "common/DocData.h"
#include "mfc/CWnd.h"
#include "shell/TessarelApp.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/ViewportFun.h"
#include "win32/Cursor.h"
#include "win32/Gdi.h"
#include "win32/Messages.h"
#include "win32/Window.h"

#include <cmath>

namespace {

constexpr const wchar_t* kTwoViews = L"KvHello";
constexpr int kNearDivider = 10; // pixels either side of the divider, bounds included
constexpr double kMinRatio = 0.01;
constexpr double kMaxRatio = 0.99;
constexpr double kWheelZoom = 0.3;
constexpr int kDragPenWidth = 2;
constexpr COLORREF kDragPenColor = 0xFFFFFF;

int DividerDragging = 0;
POINT DividerDragStart{0, 0};
// The place of the last drag line, in client pixels; an x of 0 means none has been drawn in this
// drag.
POINT DividerTrackPos{0, 0};
int MiddleButtonDown = 0;
int RegistrationCount = 0;
int Registered = 0;

HWND drawingView()
{
    CWnd* view = acedGetAcadDwgView();
    return view && IsWindow(view->GetSafeHwnd()) ? view->GetSafeHwnd() : nullptr;
}

int clientWidth(HWND view)
{
    RECT rect{};
    GetClientRect(view, &rect);
    return rect.right - rect.left;
}

// The split ratio of the two-viewport configuration; false when the drawing is not split.
bool splitRatio(double& ratio)
{
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    return ViewportFun::IsCurrentMultiViewport(db) && ViewportFun::GetLRViewRatio(db, kTwoViews, ratio);
}

bool nearDivider(POINT point)
{
    const HWND view = drawingView();
    double ratio = 0.0;
    if (!view || !splitRatio(ratio))
        return false;
    // In a view 1000 pixels wide split at 0.5, x from 490 to 510 counts as on the divider.
    return std::fabs(point.x - clientWidth(view) * ratio) <= kNearDivider;
}

void drawLine(HDC dc, int x, int height, int rasterMode)
{
    SetROP2(dc, rasterMode);
    MoveToEx(dc, x, 0, nullptr);
    LineTo(dc, x, height);
}

// The transient drag line: the previous one drawn again inverted, the new one drawn plainly.
void drawDragLine(POINT point)
{
    const HWND view = drawingView();
    if (!view)
        return;
    HDC dc = GetDC(view);
    SetBkMode(dc, TRANSPARENT);
    HPEN pen = CreatePen(PS_SOLID, kDragPenWidth, kDragPenColor);
    HGDIOBJ previous = SelectObject(dc, pen);
    RECT rect{};
    GetClientRect(view, &rect);
    if (DividerTrackPos.x > 0)
        drawLine(dc, DividerTrackPos.x, rect.bottom, R2_NOT);
    drawLine(dc, point.x, rect.bottom, R2_COPYPEN);
    // A pen still selected into the device context must not be deleted, so the previous one goes
    // back first.
    SelectObject(dc, previous);
    DeleteObject(pen);
    ReleaseDC(view, dc);
}

void moveDivider(POINT point)
{
    const HWND view = drawingView();
    double ratio = 0.0;
    AcDbDatabase* db = acdbHostApplicationServices()->workingDatabase();
    if (!view || !ViewportFun::GetLRViewRatio(db, kTwoViews, ratio))
        return;
    const double width = clientWidth(view);
    if (width <= 0)
        return;
    // Moves the ratio by the distance dragged, not to the pointer itself, so a press a few pixels
    // beside the divider causes no jump. With width 1000 and ratio 0.5, dragging from 495 to 645
    // gives 0.65. The clamp keeps both viewports at least 1% wide.
    double moved = (width * ratio + (point.x - DividerDragStart.x)) / width;
    if (moved <= kMinRatio)
        moved = kMinRatio;
    else if (moved >= kMaxRatio)
        moved = kMaxRatio;
    ViewportFun::SetLRViewRatio(db, kTwoViews, moved);
}

// The pixel's drawing point, along the view direction onto the world XY plane.
AcGePoint3d drawingPoint(int viewport, POINT point)
{
    ads_point world = {0, 0, 0};
    acedCoordFromPixelToWorld(viewport, CPoint(point.x, point.y), world);
    AcGePoint3d direction;
    CKVSystemVar().GetVar(L"VIEWDIR", direction);
    resbuf ucs{}, wcs{};
    ucs.restype = RTSHORT;
    ucs.resval.rint = 1;
    wcs.restype = RTSHORT;
    wcs.resval.rint = 0;
    ads_point from = {direction.x, direction.y, direction.z};
    ads_point dir = {0, 0, 1};
    // VIEWDIR is given in the user coordinate system (1) and is needed in world coordinates (0).
    // The fourth argument makes this a direction, so the origin offset is not applied. If it
    // fails, the view counts as straight down.
    if (acedTrans(from, &ucs, &wcs, 1, dir) != RTNORM) {
        dir[0] = 0;
        dir[1] = 0;
        dir[2] = 1;
    }
    AcGePoint3d on(world[0], world[1], world[2]);
    // Slides the point along the view direction until z is 0: (100, 0, 10) with direction (0.6, 0,
    // 0.8) moves by 12.5 times the direction to (92.5, 0, 0). A view parallel to the plane never
    // meets it, so there only z is dropped.
    if (std::fabs(dir[2]) > 1e-12)
        on -= AcGeVector3d(dir[0], dir[1], dir[2]) * (world[2] / dir[2]);
    on.z = 0.0;
    return on;
}

// The other viewport shows the current view scaled by 1 + factor about the point.
void copyViewToOther(POINT point, double factor)
{
    AcAxDocLock lock;
    int number = 0;
    int left = 0, right = 0, bottom = 0, top = 0;
    if (!ViewportFun::GetCurrentViewportNumber(number) || !ViewportFun::GetCurrentViewportSize(left, right, bottom, top))
        return;
    // Pixel y grows downwards, so top is the smaller bound. Points on the border or in the other
    // viewport are ignored.
    if (!(point.x > left && point.x < right && point.y > top && point.y < bottom))
        return;
    AcGePoint3d centre;
    double width = 0.0;
    double height = 0.0;
    ViewportFun::GetCurViewportInfo(centre, width, height);
    const AcGePoint3d at = drawingPoint(number, point);
    const double scale = 1.0 + factor;
    // Scaling the centre about the pointer keeps that drawing point in place: with the pointer at
    // 100, the centre at 200 and scale 0.7, the new centre is 170.
    const AcGePoint3d moved = at + (centre - at) * scale;
    const int other = number == 2 ? 3 : 2;
    CKVSystemVar vars;
    // ZoomInCenter works on the current viewport, so the other one is made current for the call
    // and the user's own is restored afterwards.
    vars.SetVar(L"CVPORT", other);
    KvFun::cad::ZoomInCenter(moved, height * scale, width * scale);
    vars.SetVar(L"CVPORT", number);
}

} // namespace

bool FilterMultiViewMsg(MSG* message)
{
    AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr;
    if (!message || !document || theDocDataManager.GetDocData(document).GetMultiViewFlag() == 0)
        return false;
    POINT point = message->pt;
    // The message carries screen coordinates, while the divider and viewport tests work in client
    // pixels.
    ScreenToClient(message->hwnd, &point);
    switch (message->message) {
    case WM_MOUSEMOVE:
        if (DividerDragging || nearDivider(point))
            SetCursor(ResizeCursor);
        if (DividerDragging) {
            drawDragLine(point);
            DividerTrackPos = point;
        }
        return false;
    case WM_LBUTTONDOWN:
        if (!nearDivider(point))
            return false;
        DividerDragging = 1;
        DividerDragStart = point;
        DividerTrackPos = POINT{0, 0};
        return true;
    case WM_LBUTTONUP:
        if (DividerDragging) {
            {
                // The inner block releases the document lock before the command is sent. That
                // command restores the named configuration, which makes the new ratio take effect
                // on screen.
                AcAxDocLock lock;
                moveDivider(point);
            }
            acDocManager->sendStringToExecute(document, L"-VPORTS\nR\nKvHello\n", false, true, true);
        }
        DividerDragging = 0;
        return false;
    case WM_MBUTTONDOWN:
        MiddleButtonDown = 1;
        return false;
    case WM_MBUTTONUP:
        // Factor 0 copies the view at the same size, so the other viewport follows a pan.
        if (MiddleButtonDown == 1)
            copyViewToOther(point, 0.0);
        MiddleButtonDown = 0;
        return false;
    case WM_MOUSEWHEEL: {
        // Only the sign of the wheel movement counts. Forward scales the view by 0.7 and backward
        // by 1 + 0.3 / 0.7, about 1.43, which is 1 / 0.7, so one step each way cancels out.
        const int distance = GET_WHEEL_DELTA_WPARAM(message->wParam);
        if (distance > 0)
            copyViewToOther(point, -kWheelZoom);
        else if (distance < 0)
            copyViewToOther(point, kWheelZoom / (1.0 - kWheelZoom));
        return false;
    }
    default:
        return false;
    }
}

void RegisterMultiViewFilter()
{
    ++RegistrationCount;
    if (Registered)
        return;
    // A failed registration leaves Registered at 0, so the next call tries again.
    if (acedRegisterFilterWinMsg(FilterMultiViewMsg))
        Registered = 1;
}

void RemoveMultiViewFilter()
{
    // One call removes the filter however often registration was requested.
    if (Registered)
        acedRemoveFilterWinMsg(FilterMultiViewMsg);
    Registered = 0;
    RegistrationCount = 0;
    MiddleButtonDown = 0;
}
