#include "suite/kernel/SubCallBack.h"

namespace SubCallBack::SubLogiKernel {
namespace {
FloorRectifyDlgFn floorRectifyDlg = nullptr;
}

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
}

int GetReSetUI_SelComponent(ReSetUI_SelComponentFn& function)
{
    if (!selComponent)
        return 0;
    function = selComponent;
    return 1;
}

void SetReSetUI_SelComponent(ReSetUI_SelComponentFn function) { selComponent = function; }

} // namespace SubCallBack::SubUIControl
