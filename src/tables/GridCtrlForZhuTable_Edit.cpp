// Committing an edit of the column schedule, its two buttons and its context menu.
#include "tables/GridCtrlForZhuTable.h"

#include "suite/base/BgLimitOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/KvCommonUIInterface.h"
#include "suite/ui/SL_UIFunction.h"
#include "suite/ui/UIFunction.h"
#include "win32/Crt.h"

namespace {

using Zhu = CKvZhuTable;

} // namespace

void CGridCtrlForZhuTable::SetEditText(CGridCell cell, CString& text)
{
    NDataModelDataSet* set = GetDataSet();
    if (!set)
        return;
    const CString caption = CaptionOf(cell);
    const int row = cell.r + 1;
    const CString old = set->GetAsString(caption, row);
    if (!KeepsNameEdit(caption, row, text, old))
        return;
    const bool elevation = IsField(caption, Zhu::BBG) || IsField(caption, Zhu::TBG);
    if (elevation && !CBgLimitOpr::GetInstance().CheckstrBgM(text)) {
        UIFunction::KVMessageBox(CBgLimitOpr::GetInstance().GetHintMsg(), L"", 0);
        return;
    }
    if (IsField(caption, Zhu::QTGJ_IM))
        return;
    for (const wchar_t* bars : {Zhu::QBZJ, Zhu::JJ, Zhu::BBZBJ, Zhu::HBZBJ, Zhu::KJ})
        if (IsField(caption, bars))
            text.MakeUpper();
    BalanceBrackets(text);
    if (elevation && IsValueValid(caption, row, text)) {
        CString formatted;
        formatted.Format(L"%.3f", _wtof(text));
        text = formatted;
    }
    StoreCheckedEdit(cell, text, caption, row, old);
}

void CGridCtrlForZhuTable::EditButtonPress(CGridCell cell)
{
    CGridCtrlForGJTableData::EditButtonPress(cell);
    UpdateEdit(0);
    HideEdit();
    const CString caption = CaptionOf(cell);
    const int row = cell.r + 1;
    if (!GetDataSet() || row < 1 || row > GetDataSet()->GetRowCount())
        return;
    if (IsField(caption, Zhu::QTGJ_IM))
        PressOtherStirrups(row);
    else if (IsField(caption, Zhu::KJZH))
        PressStirrupLegs(cell, row);
}

void CGridCtrlForZhuTable::PressOtherStirrups(int row)
{
    CString stirrups, other, first, second;
    GetFieldValue(Zhu::KJ, row, stirrups, 1);
    GetFieldValue(Zhu::QTGJ, row, other, 0);
    if (!CKvCommonUIInterface::Instance()->GetQtgj(stirrups, other, 200, first, second, nullptr, 1, CString(),
                                                   CString()))
        return;
    NDataModelDataSet* set = GetDataSet();
    int from = row, to = row;
    if (IsHeadRow(row)) {
        int head = 0;
        GetMemberRange(row, head, to);
    }
    for (int k = from; k <= to; ++k) {
        set->SetAsString(Zhu::QTGJ, k, second);
        set->SetAsString(Zhu::QTGJ_IM, k, first);
    }
    Invalidate();
}

void CGridCtrlForZhuTable::PressStirrupLegs(CGridCell cell, int row)
{
    CString legs, type;
    const int followed = GetFieldValue(Zhu::KJZH, row, legs, 1);
    GetFieldValue(Zhu::KJZHLX, row, type, 1);
    if (!SL_UIFunction::GetChoose_KuJinDlg(legs, type))
        return;
    CString value = followed == 1 ? L"[" + legs + L"]" : legs;
    GetDataSet()->SetAsString(Zhu::KJZH, row, value);
    GetDataSet()->SetAsString(Zhu::KJZHLX, row, type);
    SetEditText(cell, value);
    Invalidate();
}

void CGridCtrlForZhuTable::OnRButtonDown(UINT flags, CPoint point)
{
    // The column grid keeps the menu's own texts.
    TrackTableMenu({});
    CGridCtrlForGJTableData::OnRButtonDown(flags, point);
}
