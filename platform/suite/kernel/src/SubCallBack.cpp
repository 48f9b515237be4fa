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
