// The span and column buttons of the plane-notation input panel.
#include <vector>

#include "beam/panels/Dialog_LiangPFInput.h"

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/DlgSetRow.h"
#include "beam/panels/LeftWidthOffset.h"
#include "cad/AcAxDocLock.h"
#include "common/ModuleResource.h"
#include "suite/base/CParms.h"
#include "suite/dataset/CKVLiangInputDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProject_ManageVectorGraph.h"
#include "suite/ui/UIFunction.h"

namespace {

bool isField(const CString& field, const wchar_t* key)
{
    return field.CompareNoCase(key) == 0;
}

// The support dimensions and the span length are measured from the drawing: no column input.
bool isMeasuredField(const CString& field)
{
    using namespace LiangPFKey;
    for (const wchar_t* key : {a1, a2, a3, a4, kc})
        if (isField(field, key))
            return true;
    return false;
}

// What a pasted span keeps of its own: its numbers, elevation, measured sizes and offset.
bool keepsOnPaste(const CString& field)
{
    using namespace LiangPFKey;
    for (const wchar_t* key : {xh, kh, bg, leftwidth})
        if (isField(field, key))
            return true;
    return isMeasuredField(field);
}

} // namespace

void CDialog_LiangPFInput::OnCopyKua()
{
    // Only the row number is remembered, not its values, so a paste takes whatever that row holds
    // at that moment, later edits included.
    m_nCopyRow = m_grid.GetRow();
}

void CDialog_LiangPFInput::OnPasteKua()
{
    NDataModelDataSet* set = GridDataSet();
    if (!set)
        return;
    AcAxDocLock lock;
    const int target = m_grid.GetRow();
    const int rows = set->GetRowCount();
    // Covers a paste with nothing copied, where the row is -1, and a remembered row that no longer
    // exists because the set now has fewer rows.
    if (m_nCopyRow < 0 || m_nCopyRow >= rows || target < 0 || target >= rows)
        return;
    for (int col = 0; col < set->GetFieldCount(); ++col) {
        const CString field = set->GetFieldName(col);
        if (keepsOnPaste(field))
            continue;
        // Each value goes into the data set and onto the span, so the grid and the drawing stay
        // alike without a reload.
        const CString value = set->GetAsString(col, m_nCopyRow + 1);
        set->SetAsString(col, target + 1, value);
        WriteKuaLabel(target, field, value);
    }
    m_grid.Repaint();
    FlushDrawing();
}

void CDialog_LiangPFInput::OnInputColumn()
{
    const int col = m_grid.GetCol();
    const CString field = FieldOfColumn(col);
    if (field.IsEmpty())
        return;
    // Refused before the dialog opens, so the user does not type a value that cannot be used.
    if (isMeasuredField(field)) {
        UIFunction::KVMessageBox(L"不能进行修改", L"", 48);
        return;
    }
    INT_PTR answer = IDCANCEL;
    // Declared outside the block so that the typed value outlives the dialog, while the resource
    // scope ends before the column is written.
    CString value;
    {
        CModuleResourceScope resources;
        CDlgSetRow dialog;
        dialog.SetColumn(m_nComId, field, TitleOfColumn(col));
        answer = dialog.DoModal();
        value = dialog.m_strValue;
    }
    if (answer == IDOK) {
        // Cell edits are stored in upper case, so the column value is too.
        value.MakeUpper();
        SetColumnValue(field, value);
    }
    m_grid.Repaint();
}

void CDialog_LiangPFInput::OnClearColumn()
{
    const int col = m_grid.GetCol();
    const CString field = FieldOfColumn(col);
    if (field.IsEmpty())
        return;
    if (isMeasuredField(field)) {
        UIFunction::KVMessageBox(L"不能进行删除", L"", 48);
        return;
    }
    const CString question = L"是否确定要清除列(" + TitleOfColumn(col) + L")数据";
    // Clearing touches every span of the support at once, hence the question first.
    if (UIFunction::KVMessageBox(question, L"", MB_ICONQUESTION | MB_YESNO) == IDNO)
        return;
    SetColumnValue(field, CString());
    m_grid.Repaint();
}

void CDialog_LiangPFInput::SetColumnValue(CString field, CString value)
{
    NDataModelDataSet* set = GridDataSet();
    if (!set)
        return;
    AcAxDocLock lock;
    const bool elevation = isField(field, LiangPFKey::bg);
    const bool offset = isField(field, LiangPFKey::leftwidth);
    // The moves of the changed spans, all known before any span moves: a row the value cannot
    // move refuses the whole column.
    std::vector<int> moves(set->GetRowCount() + 1, 0);
    // Runs only for leftwidth. The moves are indexed by the row counted from 1, which is why the
    // vector has one extra element. A row that already holds the value keeps 0 and is not moved.
    for (int row = 1; offset && row <= set->GetRowCount(); ++row) {
        const CString old = set->GetAsString(field, row);
        if (old != value && !LeftWidthOffset(value, old, moves[row])) {
            ShowFormatMessage(row - 1, FindColumn(field), value);
            // Nothing has been written yet: if row 2 of 3 cannot take the value, rows 1 and 3 stay
            // unchanged as well.
            return;
        }
    }
    // The span label takes an elevation as a cell edit stores it: millimetres relative to the floor.
    const CString label = elevation && !value.IsEmpty() ? StoredBGText(value) : value;
    for (int row = set->GetRowCount(); row >= 1; --row) {
        // Read before the row is overwritten, because the comparison below decides whether the
        // beam has to move.
        const CString old = set->GetAsString(field, row);
        set->SetAsString(field, row, value);
        WriteKuaLabel(row - 1, field, label);
        if (offset && old != value)
            CLiangLogic::Instance()->SetLeftOffset(m_zzId, row - 1, moves[row]);
    }
    FlushDrawing();
}

void CDialog_LiangPFInput::OnReverseKua()
{
    AcAxDocLock lock;
    CLiangLogic::Instance()->ReverseKua(m_zzId);
    FlushDrawing();
}

void CDialog_LiangPFInput::OnReverseGJData()
{
    NDataModelDataSet* set = GridDataSet();
    if (!set)
        return;
    AcAxDocLock lock;
    // The reversal works on the support object, so it comes first, and the data set is then
    // refilled from the changed spans. The related members found by the last load are used again.
    CLiangLogic::Instance()->ReverseGJData(m_zzId);
    FlushDrawing();
    CParms parms;
    CLiangDatasetImp::Instance()->GetPFDataFromZZ(m_zzId, m_nComId, m_aRelatedIds, set, parms, 1);
    // The refilled rows show their elevations in the floor's form, as a load shows them.
    ConvertRowsBGToShown(*set);
    // Binds the same set again after its rows were refilled.
    m_grid.SetDataSet(set);
}

CString CDialog_LiangPFInput::GetSectionTypeName() const
{
    // Goes from the component to its vector code and from there to the name stored for that code.
    return CProject_ManageVectorGraph::GetGJVectorName(CComponentsContainer::GetComParms_VectorID(m_nComId));
}

void CDialog_LiangPFInput::OnUpdateSectionType()
{
    NDataModelDataSet* set = GridDataSet();
    // Acts only while the focus is in the section-type column; with any other column focused the
    // button does nothing.
    if (!set || !isField(FieldOfColumn(m_grid.GetCol()), LiangPFKey::jmlx))
        return;
    const CString name = GetSectionTypeName();
    AcAxDocLock lock;
    for (int row = 1; row <= set->GetRowCount(); ++row) {
        // jmlxnr is emptied together with the new type, in the set and on the span, so content
        // entered for the old type does not stay beside the new name.
        set->SetAsString(CKVLiangInputDataSet::CFieldInfo::jmlxnr, row, CString());
        set->SetAsString(CKVLiangInputDataSet::CFieldInfo::jmlx, row, name);
        WriteKuaLabel(row - 1, CKVLiangInputDataSet::CFieldInfo::jmlxnr, CString());
        WriteKuaLabel(row - 1, CKVLiangInputDataSet::CFieldInfo::jmlx, name);
    }
    m_grid.Repaint();
    FlushDrawing();
}

void CDialog_LiangPFInput::OnHelp()
{
    CString help;
    // The text depends on the focused column: its field selects the input rule that is explained.
    CLiangLogic::Instance()->GetRegInfo(m_nComId, FieldOfColumn(m_grid.GetCol()), help);
    UIFunction::KVMessageBox(help, L"", 64);
}
