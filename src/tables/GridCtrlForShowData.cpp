#include "tables/GridCtrlForShowData.h"

#include "beam/data/ChangeRelativeImp.h"
#include "suite/base/KvError.h"
#include "suite/dataset/CKVLiangInputDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/TableFieldInfo.h"
#include "suite/ui/Globel_Function.h"
#include "suite/ui/UIFunction.h"
#include "win32/Window.h"

#include <exception>

IMPLEMENT_DYNAMIC(CGridCtrlForShowData, CGridCtrl_ParmLiang)

BEGIN_MESSAGE_MAP(CGridCtrlForShowData, CGridCtrl_ParmLiang)
ON_WM_CHAR()
ON_MESSAGE(WM_USER, &CGridCtrlForShowData::OnResetClick)
END_MESSAGE_MAP()

namespace {

constexpr COLORREF kFocusedText = 0xFFFFFF;
constexpr COLORREF kFocusedBack = 0xC86432;
constexpr int kValueColumn = 1;

} // namespace

CGridCtrlForShowData::CGridCtrlForShowData() = default;
CGridCtrlForShowData::~CGridCtrlForShowData() = default;

void CGridCtrlForShowData::SetCursor(CGridCell cell, BOOL select, BOOL show)
{
    CVirtualGridCtrl::SetCursor(cell, select, show);
    SetAllowEdit(1);
}

void CGridCtrlForShowData::GetCellColors(CGridCell cell, COLORREF& textColor, COLORREF& backColor) const
{
    CGridCtrl_ParmLiang::GetCellColors(cell, textColor, backColor);
    bool focused = IsCellFocused(cell);
    textColor = focused ? kFocusedText : RGB(0, 0, 0);
    backColor = focused ? kFocusedBack : RGB(255, 255, 255);
}

bool CGridCtrlForShowData::AcceptValue(CGridCell cell, CString& text)
{
    NDataModelDataSet* set = GetDataSet(0);
    int row = cell.r + 1;
    if (!set->IsRowValid(row))
        return false;
    CString name = set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmname, row);
    CString rule = set->GetAsString(L"exp", row);
    text.MakeUpper();
    bool passed = Globel_Function::CheckRegex_RegName(text, rule) != 0;
    // A computed side-tie value is shown in parentheses; its inside is what the rule checks.
    if (!passed && name == CKVLiangInputDataSet::CFieldInfo::cmlj && IsAutoValue(text) && text.GetLength() >= 2)
        passed = Globel_Function::CheckRegex_RegName(text.Mid(1, text.GetLength() - 2), rule) != 0;
    if (passed || text.IsEmpty() || rule.IsEmpty())
        return true;
    SetFocusedEditText(set->GetAsString(CSysComParamsSetTable::CFieldInfo::parmvalue, row));
    UIFunction::KVMessageBox(L"输入不符合输入规则", L"", 0);
    return false;
}

void CGridCtrlForShowData::SetEditText(CGridCell cell, CString& text)
{
    try {
        NDataModelDataSet* set = GetDataSet(0);
        if (set && set->GetRowCount() < cell.r)
            return;
        if (set && cell.c == kValueColumn && !AcceptValue(cell, text))
            return;
        CGridCtrlForDataSet::SetEditText(cell, text);
        InitGride(cell);
    } catch (const std::exception&) {
        CString line;
        line.Format(L"Error:SetEditText%d,%d,%s", cell.c, cell.r, static_cast<LPCTSTR>(text));
        KVERROR::PrintInfo(line, 101);
    }
}

BOOL CGridCtrlForShowData::SendNext()
{
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return FALSE;
    ::SendMessageW(parent, WM_SHOWDATA_NEXT, 0, 0);
    return TRUE;
}

BOOL CGridCtrlForShowData::GridKeyDown(UINT key)
{
    BOOL handled = FALSE;
    if (key == VK_RETURN || key == VK_TAB) {
        if (GetEditing())
            CommitEdit();
        if (m_nSkipKey) {
            m_nSkipKey = 0;
        } else if (key == VK_TAB || GetRow() >= GetRowCount() - 1) {
            handled = SendNext();
        } else {
            SetCursor(CGridCell{GetCol(), GetRow() + 1}, TRUE, TRUE);
            handled = TRUE;
        }
    }
    return handled ? TRUE : CGridCtrl_ParmLiang::GridKeyDown(key);
}

void CGridCtrlForShowData::OnChar(UINT character, UINT repeat, UINT flags)
{
    SetCursor(CGridCell{kValueColumn, GetRow()}, TRUE, TRUE);
    SetAllowEdit(1);
    SetEditing(TRUE);
    if (character >= 32 && character <= 255) {
        // The character becomes the editor's whole text, the caret after it.
        SetFocusedEditText(CString(static_cast<wchar_t>(character)));
        return;
    }
    CGridCtrl_ParmLiang::OnChar(character, repeat, flags);
}

LRESULT CGridCtrlForShowData::OnResetClick(WPARAM, LPARAM)
{
    ResetClickPos();
    // The grid library's own redraw state is not kept here: the grid always redraws.
    InvalidateGrid();
    return 0;
}
