// Committing an edit of the column schedule, and its two buttons.
#include "tables/GridCtrlForZhuTable.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "suite/dataset/ScheduleTables.h"
#include "suite/ui/KvCommonUIInterface.h"
#include "suite/ui/SL_UIFunction.h"

namespace {

using Zhu = CKvZhuTable;

} // namespace

bool CGridCtrlForZhuTable::PrepareEdit(const CellEdit& edit, CString& text)
{
    // The other stirrups change through their button only.
    if (IsField(edit.caption, Zhu::QTGJ_IM))
        return false;
    BalanceAndFormatElevation(edit, text);
    return true;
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
