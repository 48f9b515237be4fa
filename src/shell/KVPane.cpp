/*
 * Puts toggle panes on the status bar, one for the module's own snap and one for the double
 * viewport. The base class handles clicks, insertion and styles, and asks its overrides for the
 * live pane, the text, the position and a new pane. At most one pane of each kind is live, held in
 * a file-level pointer, so any object of the class can stand for it. TurnOn and TurnOff first
 * restyle the live pane and then carry out the mode.
 */
#include "shell/KVPane.h"

#include "cad/AcedView.h"
#include "common/ModuleExtensionRecord.h"
#include "common/ModuleResource.h"
#include "mfc/DialogResources.h"
#include "suite/arxbase/KVSystemVar.h"
#include "suite/arxbase/KvMfcFun.h"
#include "suite/arxbase/ManageKVOsnap.h"
#include "suite/base/SoftInfo.h"
#include "suite/ui/SL_UIFunction.h"
#include "tools/Dialog_KVCatchMode.h"

namespace {

constexpr int kOsmodeSuspended = 0x4000;
constexpr int kWidthMargin = 10;
constexpr int kMultiViewIndex = 8;
constexpr UINT kCatchMenu = 453;
constexpr UINT kMenuOn = 455;
constexpr UINT kMenuOff = 293;
constexpr UINT kMenuSettings = 287;

CKVCatchModePane* theCatchModePane = nullptr;
CKVMultiViewPane* theMultiViewPane = nullptr;

// The bar lets go of the pane before it is deleted, so it never holds a dangling pointer. The
// pointer is taken by reference and nulled, which makes a second call harmless and lets
// AddToStatusBar create a pane again.
template <class Pane>
void removePane(Pane*& live)
{
    if (!live)
        return;
    if (AcApStatusBar* bar = acedGetApplicationStatusBar())
        bar->Remove(live, TRUE);
    delete live;
    live = nullptr;
}

void updateStatusBar()
{
    if (AcApStatusBar* bar = acedGetApplicationStatusBar())
        bar->Update();
}

// The own snap running or not, and the program's running snaps suspended while it runs.
void applyOwnSnap(int on)
{
    CManageKVOsnap* osnap = CManageKVOsnap::Instance();
    if (on)
        osnap->StartKVOsnap();
    else
        osnap->EndKVOsnap();
    SetOsmodeSuspended(on);
}

void registerCatchMenu()
{
    const HINSTANCE module = theModuleExtension().moduleResourceHandle;
    // The template stays registered, so later right clicks stop here.
    if (tessarel::mfc::findMenuTemplate(kCatchMenu, module))
        return;
    tessarel::mfc::MenuItemTemplate popup;
    popup.text = L"捕捉";
    popup.popup = {{kMenuOn, L"开", 0, {}}, {kMenuOff, L"关", 0, {}}, {0, L"", MF_SEPARATOR, {}}, {kMenuSettings, L"设置", 0, {}}};
    tessarel::mfc::registerMenuTemplate(module, tessarel::mfc::MenuTemplate{kCatchMenu, {popup}});
}

} // namespace

// Only the suspend bit changes, so the user's chosen snap modes survive: 0x25 becomes 0x4025 and
// later 0x25 again. If the variable cannot be read, nothing is written.
void SetOsmodeSuspended(int suspended)
{
    CKVSystemVar vars;
    int mode = 0;
    if (!vars.GetVar(L"OSMODE", mode))
        return;
    vars.SetVar(L"OSMODE", suspended ? mode | kOsmodeSuspended : mode & ~kOsmodeSuspended);
}

void CKVPane::OnLButtonDown(UINT, CPoint)
{
    CKVPane* live = GetPane();
    if (!live)
        return;
    // The live pane's style decides, not this object's. A style that is neither on nor off leaves
    // the click without effect.
    const int style = live->GetStyle();
    if (style == kStyleOn)
        TurnOff();
    else if (style == kStyleOff)
        TurnOn();
}

void CKVPane::OnRButtonDown(UINT, CPoint) {}

// Does nothing when a pane of this kind is already live, even if the requested state differs.
void CKVPane::AddToStatusBar(int on)
{
    if (GetPane())
        return;
    AcApStatusBar* bar = acedGetApplicationStatusBar();
    if (!bar)
        return;
    const CString text = GetPaneText();
    int height = 0;
    const int width = KvMfc::Fun::GetStringWith_Height(acedGetAcadFrame(), text, height);
    CKVPane* pane = CreatePane();
    if (!pane)
        return;
    pane->SetStyle(on ? kStyleOn : kStyleOff);
    pane->SetMinWidth(width - kWidthMargin);
    bar->Insert(GetInsertIndex(), pane, TRUE);
    pane->SetText(text);
    pane->SetToolTipText(text);
    // Virtual calls: inserting a pane also carries out its mode, not just its look. They come
    // after CreatePane, since they find the pane through GetPane.
    if (on)
        TurnOn();
    else
        TurnOff();
}

void CKVPane::SetLiveStyle(int style)
{
    CKVPane* live = GetPane();
    if (!live)
        return;
    live->SetStyle(style);
    updateStatusBar();
}

void CKVPane::TurnOn() { SetLiveStyle(kStyleOn); }
void CKVPane::TurnOff() { SetLiveStyle(kStyleOff); }
// The base class has no live pane and creates none, so clicks and insertion on it end early;
// derived panes override these four.
CKVPane* CKVPane::GetPane() { return nullptr; }
CString CKVPane::GetPaneText() { return L"测试用!"; }
CKVPane* CKVPane::CreatePane() { return nullptr; }
int CKVPane::GetInsertIndex() { return 0; }

void CKVCatchModePane::OnRButtonDown(UINT, CPoint)
{
    registerCatchMenu();
    CMenu menu;
    {
        // The module's resources are in force only while the menu loads, not while it is shown.
        CModuleResourceScope resources;
        if (!menu.LoadMenu(kCatchMenu))
            return;
    }
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const bool on = CManageKVOsnap::Instance()->IsKVOsnap() == 1;
    // Greys the entry for the state already in force, so only a real change can be chosen.
    popup->EnableMenuItem(on ? kMenuOn : kMenuOff, MF_BYCOMMAND | MF_GRAYED);
    switch (DisplayPopupPaneMenu(*popup)) {
    case kMenuSettings:
        ShowCatchModeSettings();
        break;
    case kMenuOff:
        TurnOff();
        break;
    case kMenuOn:
        TurnOn();
        break;
    default:
        break;
    }
    menu.DestroyMenu();
}

void CKVCatchModePane::TurnOn()
{
    CKVPane::TurnOn();
    // The setting is stored as well as applied, because the menu and the settings dialog read it
    // back through IsKVOsnap.
    CManageKVOsnap::Instance()->SetKVOsnap(1);
    applyOwnSnap(1);
}

void CKVCatchModePane::TurnOff()
{
    CKVPane::TurnOff();
    CManageKVOsnap::Instance()->SetKVOsnap(0);
    applyOwnSnap(0);
}

CKVPane* CKVCatchModePane::GetPane() { return theCatchModePane; }

CString CKVCatchModePane::GetPaneText() { return CSoftShowTextInfoOpr::GetCompanyLogName() + L"捕捉"; }

CKVPane* CKVCatchModePane::CreatePane()
{
    theCatchModePane = new CKVCatchModePane;
    return theCatchModePane;
}

// Takes the place of the object snap pane, found by its displayed text; 0 when there is no bar or
// no such pane.
int CKVCatchModePane::GetInsertIndex()
{
    AcApStatusBar* bar = acedGetApplicationStatusBar();
    for (int i = 0; bar && i < bar->GetPaneCount(); ++i)
        if (bar->GetPane(i)->GetText() == L"对象捕捉")
            return i;
    return 0;
}

// On and off send the same command text, which does not say which is meant; the pane's style is
// already set when it goes out.
void CKVMultiViewPane::TurnOn()
{
    CKVPane::TurnOn();
    SL_UIFunction::sendCmdLine(L"VIEW_DOMULTIVIEWPORT", 1);
}

void CKVMultiViewPane::TurnOff()
{
    CKVPane::TurnOff();
    SL_UIFunction::sendCmdLine(L"VIEW_DOMULTIVIEWPORT", 1);
}

CKVPane* CKVMultiViewPane::GetPane() { return theMultiViewPane; }
CString CKVMultiViewPane::GetPaneText() { return L"双视口"; }

CKVPane* CKVMultiViewPane::CreatePane()
{
    theMultiViewPane = new CKVMultiViewPane;
    return theMultiViewPane;
}

int CKVMultiViewPane::GetInsertIndex() { return kMultiViewIndex; }

void RemoveCatchModePane() { removePane(theCatchModePane); }
void RemoveMultiViewPane() { removePane(theMultiViewPane); }

// Sets the style without TurnOn or TurnOff, so no viewport command is sent. That suits a state
// that already holds, such as a drawing opened with two viewports.
void SetMultiViewPaneState(int on)
{
    if (theMultiViewPane)
        theMultiViewPane->SetStyle(on ? CKVPane::kStyleOn : CKVPane::kStyleOff);
}

void ShowCatchModeSettings()
{
    {
        CModuleResourceScope resources;
        CDialog_KVCatchMode dialog;
        dialog.DoModal();
    }
    // Read again after the dialog closes, however it was closed, and then brought to the pane and
    // the running snap. The snap is applied even when no pane is live.
    const int on = CManageKVOsnap::Instance()->IsKVOsnap() == 1 ? 1 : 0;
    if (theCatchModePane) {
        theCatchModePane->SetStyle(on ? CKVPane::kStyleOn : CKVPane::kStyleOff);
        updateStatusBar();
    }
    applyOwnSnap(on);
}

// The argument only tells which kind is meant; the live pane of that kind is changed. Returns 0
// when the argument is null or no such pane is live.
int SetPaneVisible(CKVPane* pane, int visible)
{
    CKVPane* live = pane ? pane->GetPane() : nullptr;
    if (!live)
        return 0;
    live->SetVisible(visible ? TRUE : FALSE);
    return 1;
}

int SyncCatchPaneVisible(CKVPane* pane)
{
    CKVPane* live = pane ? pane->GetPane() : nullptr;
    if (!live)
        return 0;
    live->SetVisible(CManageKVOsnap::Instance()->IsKVOsnap() == 1 ? FALSE : TRUE);
    return 1;
}
