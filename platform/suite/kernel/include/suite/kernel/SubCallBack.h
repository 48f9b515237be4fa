#pragma once
// The registry of the functions that sibling modules hand to the suite's kernel, for modules
// that call them without knowing the sibling. A fetch answers 0 (and leaves the function alone)
// while nothing is registered.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"

class CUIntArray;
class CWnd;

namespace SubCallBack {

namespace SubLogiKernel {

// The floor tidy-up dialog: fills the chosen floors, the member kinds and the mode; nonzero for
// OK.
using FloorRectifyDlgFn = int (*)(CUIntArray& floors, CUIntArray& comTypes, int& mode);

int Get_FloorRectifyDlg(FloorRectifyDlgFn& function);
// A null function withdraws the registered one.
void Set_FloorRectifyDlg(FloorRectifyDlgFn function);

// The private-attribute dialog of the members.
using PrivateAttrDlgFn = void (*)(const AcDbObjectIdArray& ids);

int Get_PrivateAttr_Dlg(PrivateAttrDlgFn& function);
// A null function withdraws the registered one.
void Set_PrivateAttr_Dlg(PrivateAttrDlgFn function);

} // namespace SubLogiKernel

namespace SubUIControl {

// The host user interface's answer to a component picked in the drawing: its id and type.
using ReSetUI_SelComponentFn = void (*)(int comId, int comType);

int GetReSetUI_SelComponent(ReSetUI_SelComponentFn& function);
// A null function withdraws the registered one.
void SetReSetUI_SelComponent(ReSetUI_SelComponentFn function);

// The host user interface's answer to a component the module's panels turn to: its type, its id
// and a mode (1 from a pick in the drawing, 0 after a panel applied an edit).
using SelUI_ComponentFn = void (*)(int comType, int comId, int mode);

int GetSelUI_Component(SelUI_ComponentFn& function);
// A null function withdraws the registered one.
void SetSelUI_Component(SelUI_ComponentFn function);

// The host user interface's window that holds the plane-notation input panel.
using PFInputCtlFn = CWnd* (*)();

int GetPFInputCtl(PFInputCtlFn& function);
// A null function withdraws the registered one.
void SetPFInputCtl(PFInputCtlFn function);

} // namespace SubUIControl

} // namespace SubCallBack
