/*
 * Keeps one file-local slot per callback, so the code that supplies a function and the code that
 * calls it meet only here. A setter overwrites its slot, so the last registration wins; the
 * matching getter copies the slot out and returns 1, or returns 0 while it is empty. Registration
 * must therefore precede lookup.
 */
#include "suite/kernel/SubCallBack.h"

namespace SubCallBack::SubLogiKernel {
namespace {
FloorRectifyDlgFn floorRectifyDlg = nullptr;
PrivateAttrDlgFn privateAttrDlg = nullptr;
}

int Get_PrivateAttr_Dlg(PrivateAttrDlgFn& function)
{
    // On 0 the caller's variable is left as it was, so check the result before calling through it.
    if (!privateAttrDlg)
        return 0;
    function = privateAttrDlg;
    return 1;
}

void Set_PrivateAttr_Dlg(PrivateAttrDlgFn function) { privateAttrDlg = function; }

int Get_FloorRectifyDlg(FloorRectifyDlgFn& function)
{
    if (!floorRectifyDlg)
        return 0;
    function = floorRectifyDlg;
    return 1;
}

void Set_FloorRectifyDlg(FloorRectifyDlgFn function) { floorRectifyDlg = function; }

} // namespace SubCallBack::SubLogiKernel

namespace SubCallBack::SubUIControl {
namespace {
ReSetUI_SelComponentFn selComponent = nullptr;
SelUI_ComponentFn selUIComponent = nullptr;
PFInputCtlFn pfInputCtl = nullptr;
}

int GetReSetUI_SelComponent(ReSetUI_SelComponentFn& function)
{
    if (!selComponent)
        return 0;
    function = selComponent;
    return 1;
}

void SetReSetUI_SelComponent(ReSetUI_SelComponentFn function) { selComponent = function; }

int GetSelUI_Component(SelUI_ComponentFn& function)
{
    if (!selUIComponent)
        return 0;
    function = selUIComponent;
    return 1;
}

void SetSelUI_Component(SelUI_ComponentFn function) { selUIComponent = function; }

int GetPFInputCtl(PFInputCtlFn& function)
{
    if (!pfInputCtl)
        return 0;
    function = pfInputCtl;
    return 1;
}

// Passing nullptr empties the slot again, and GetPFInputCtl goes back to returning 0.
void SetPFInputCtl(PFInputCtlFn function) { pfInputCtl = function; }

} // namespace SubCallBack::SubUIControl
