#include "common/KvWinMsgHook.h"

#include "cad/AcApDocManager.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcedView.h"
#include "common/DocData.h"
#include "mfc/CWnd.h"
#include "suite/arxbase/KvFunCad.h"
#include "win32/Messages.h"
#include "win32/Window.h"

namespace {

constexpr WPARAM kEscape = 27;
constexpr double kMovedBy = 1.0; // drawing units a view corner must move to count

ViewChangeCallbackFn ViewChangeCallback = nullptr;
HWND FloatingDataPanel = nullptr;
int WheelRunCount = -1;
int Registered = 0;

bool hasDrawingView()
{
    CWnd* view = acedGetAcadDwgView();
    return view && IsWindow(view->GetSafeHwnd());
}

// Stores the view's corners when either moved, and calls back with the filter out of the pump.
void lookAtView()
{
    AcApDocument* document = acDocManager ? acDocManager->curDocument() : nullptr;
    if (!document)
        return;
    AcGePoint3d lowerLeft, upperRight;
    KvFun::cad::GetScreenPt(lowerLeft, upperRight);
    CDocData& record = theDocDataManager.GetDocData(document);
    if (lowerLeft.distanceTo(record.GetScreenPt1()) <= kMovedBy && upperRight.distanceTo(record.GetScreenPt2()) <= kMovedBy)
        return;
    record.SetScreenPt1(lowerLeft);
    record.SetScreenPt2(upperRight);
    if (!acedRemoveFilterWinMsg(FilterWinMsg))
        return;
    ViewChangeCallback();
    acedRegisterFilterWinMsg(FilterWinMsg);
}

} // namespace

bool FilterWinMsg(MSG* message)
{
    if (!message || !ViewChangeCallback || GetForegroundWindow() != adsw_acadMainWnd() || !hasDrawingView())
        return false;
    // The first wheel message of a run is skipped: the view moves only once the wheel turns on.
    if (message->message == WM_MOUSEWHEEL)
        ++WheelRunCount;
    if (message->message == WM_MOUSEMOVE || WheelRunCount++ > 0)
        lookAtView();
    if (message->message != WM_MOUSEWHEEL)
        WheelRunCount = -1;
    if (message->message == WM_CHAR && message->wParam != kEscape && FloatingDataPanel) {
        SetActiveWindow(FloatingDataPanel);
        SendMessageW(FloatingDataPanel, WM_CHAR, message->wParam, message->lParam);
        return true;
    }
    return false;
}

void SetViewChangeCallback(ViewChangeCallbackFn callback)
{
    ViewChangeCallback = callback;
    StartWinMsgFilter();
}

int StartWinMsgFilter()
{
    if (!ViewChangeCallback || Registered)
        return 0;
    const int answer = acedRegisterFilterWinMsg(FilterWinMsg) ? 1 : 0;
    Registered = 1;
    return answer;
}

int StopWinMsgFilter()
{
    const int answer = acedRemoveFilterWinMsg(FilterWinMsg) ? 1 : 0;
    Registered = 0;
    return answer;
}

void SetFloatingDataPanel(HWND panel) { FloatingDataPanel = panel; }
HWND GetFloatingDataPanel() { return FloatingDataPanel; }
