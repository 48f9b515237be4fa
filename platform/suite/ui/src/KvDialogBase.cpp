#include "suite/ui/KvDialogBase.h"

#include <algorithm>

#include "cad/AcedView.h"
#include "win32/Window.h"

IMPLEMENT_DYNAMIC(CKvDialogBase, CAcUiDialog)

namespace {

// Pixels between the panel and the drawing window's edges.
constexpr int kInitPosMargin = 20;

} // namespace

CKvDialogBase::CKvDialogBase(UINT templateId, CWnd* parent, HINSTANCE dialogResource)
    : CAcUiDialog(templateId, parent, dialogResource)
{
}

void CKvDialogBase::DlgSetInitPos()
{
    HWND drawing = adsw_acadDocWnd();
    RECT area{};
    if (!GetSafeHwnd() || !drawing || !::GetWindowRect(drawing, &area))
        return;
    RECT own{};
    GetWindowRect(&own);
    const int width = own.right - own.left;
    const int height = own.bottom - own.top;
    POINT place{std::max<int>(area.left, area.right - kInitPosMargin - width),
                std::min<int>(area.top + kInitPosMargin, std::max<int>(area.top, area.bottom - height))};
    // A panel with a parent is placed in its parent's client coordinates.
    if (HWND parent = ::GetParent(GetSafeHwnd()))
        ::ScreenToClient(parent, &place);
    SetWindowPos(nullptr, place.x, place.y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}
