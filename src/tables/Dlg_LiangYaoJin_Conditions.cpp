// The side-bar table's rows and columns: adding, changing and deleting width and height
// conditions, each followed by rebuilding the table from the two lists.
#include "tables/Dlg_LiangYaoJin.h"

#include "common/ModuleResource.h"
#include "suite/dataset/CKvSpecialDataSetOpr.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "tables/Dlg_LiangYaoJin_Tjsz.h"
#include "tables/YaoJinTable.h"

namespace {

// Compares the exact text: "450<h<=650" and "450<=h<=650" are two different conditions, though
// their bounds are equal.
bool contains(const CStringArray& list, const CString& text)
{
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
        if (list[i] == text)
            return true;
    return false;
}

// The list without one of its conditions.
void CopyWithout(const CStringArray& list, INT_PTR index, CStringArray& rest)
{
    // The index counts from 0, so callers pass the table column or row less one.
    rest.Copy(list);
    rest.RemoveAt(index);
}

} // namespace

// For a change, the caller hands in the list without the edited condition; otherwise the
// condition's own old range would be refused as a duplicate or an overlap. The list is written
// only on OK.
BOOL CDlg_LiangYaoJin::AskCondition(int mode, CStringArray& conditions, const CString* edited)
{
    CDlg_LiangYaoJin_Tjsz dialog(this);
    if (edited)
        CDlg_LiangYaoJin_Tjsz::LoadConditionForEdit(dialog, mode, 1, *edited);
    else
        dialog.SetMode(mode);
    dialog.SetExistingConditions(conditions);
    INT_PTR answer = IDCANCEL;
    {
        CModuleResourceScope resources;
        answer = dialog.DoModal();
    }
    if (answer != IDOK)
        return FALSE;
    dialog.GetConditions(conditions);
    return TRUE;
}

// Column 0 is the corner and column i + 1 belongs to height i. If heights A, B become A, C with
// B's values kept, A is copied from the old table by name and C takes the kept values.
void CDlg_LiangYaoJin::RebuildTableColumns(const CStringArray& oldHeights, const CStringArray* keptValues)
{
    NDataModelDataSet* old = Table();
    NDataModelDataSet* table = YaoJinTable::NewCornerTable();
    for (INT_PTR i = 0; i < m_arrHeightCondition.GetSize(); ++i)
        table->AddField(m_arrHeightCondition[i], NFIELD_TEXT, 0);
    const int rows = old ? old->GetRowCount() : 0;
    for (int r = 1; r <= rows; ++r)
        table->InsertRow(0);
    for (INT_PTR i = 0; i < m_arrHeightCondition.GetSize(); ++i) {
        const CString& condition = m_arrHeightCondition[i];
        const bool kept = contains(oldHeights, condition);
        // A new column with nothing kept gets no values, as after adding a height.
        if (!kept && !keptValues)
            continue;
        for (int r = 1; r <= rows; ++r) {
            // Table rows count from 1 and the kept values from 0. A list shorter than the rows
            // leaves empty text in the rest.
            const CString value = kept ? old->GetAsString(condition, r)
                                       : (r - 1 < keptValues->GetSize() ? keptValues->GetAt(r - 1) : CString());
            table->SetAsString(condition, r, value);
        }
    }
    // The loop above fills only height columns, so the corner texts are put back from the width
    // list.
    for (int r = 1; r <= rows && r <= m_arrWidthCondition.GetSize(); ++r)
        table->SetAsString(0, r, m_arrWidthCondition[r - 1]);
    // The new table is bound before the old one is deleted, so the grid is never left on freed
    // memory.
    BindTable(table);
    delete old;
}

// The fields stay as they are, and rows are matched by the width text in field 0. When
// "300<w<=400" is added to two widths, those two rows are copied whole and the third gets only its
// corner text, unless kept values are given.
void CDlg_LiangYaoJin::RebuildTableRows(const CStringArray* keptValues)
{
    NDataModelDataSet* old = Table();
    if (!old)
        return;
    NDataModelDataSet* table = CKvSpecialDataSetOpr::RowsCopy(old);
    table->Reset();
    for (INT_PTR i = 0; i < m_arrWidthCondition.GetSize(); ++i) {
        const CString& condition = m_arrWidthCondition[i];
        int found = 0;
        // Rows count from 1, so 0 can stand for "not in the old table".
        for (int r = 1; r <= old->GetRowCount() && !found; ++r)
            if (old->GetAsString(0, r) == condition)
                found = r;
        const int row = table->InsertRow(0);
        if (found) {
            for (int col = 0; col < old->GetFieldCount(); ++col)
                table->SetAsString(col, row, old->GetAsString(col, found));
            continue;
        }
        table->SetAsString(0, row, condition);
        // The kept values must follow the order of the height list, which is how OnModifyWidth
        // collects them.
        for (INT_PTR h = 0; keptValues && h < m_arrHeightCondition.GetSize() && h < keptValues->GetSize(); ++h)
            table->SetAsString(m_arrHeightCondition[h], row, keptValues->GetAt(h));
    }
    m_grid.SetDataSet(table);
    m_grid.Repaint();
    delete old;
}

// Column 0 is the corner, so 0 is free to mean "none". A result n belongs to
// m_arrHeightCondition[n - 1].
int CDlg_LiangYaoJin::ChosenHeightColumn()
{
    const int column = m_grid.GetCol();
    const NDataModelDataSet* table = Table();
    if (column < 1 || !table || table->GetRowCount() < 1 || column > m_arrHeightCondition.GetSize())
        return 0;
    return column;
}

void CDlg_LiangYaoJin::ReplaceHeightConditions(const CStringArray& heights, const CStringArray* keptValues)
{
    CStringArray old;
    // The old list is saved before it is overwritten, because RebuildTableColumns compares the two
    // to tell kept columns from new ones.
    old.Copy(m_arrHeightCondition);
    m_arrHeightCondition.Copy(heights);
    RebuildTableColumns(old, keptValues);
}

void CDlg_LiangYaoJin::OnAddHeight()
{
    CStringArray heights;
    heights.Copy(m_arrHeightCondition);
    if (!AskCondition(CDlg_LiangYaoJin_Tjsz::MODE_HEIGHT, heights, nullptr))
        return;
    ReplaceHeightConditions(heights, nullptr);
}

void CDlg_LiangYaoJin::OnModifyHeight()
{
    const int column = ChosenHeightColumn();
    if (!column)
        return;
    const NDataModelDataSet* table = Table();
    // Collected before the rebuild deletes this table. If the condition comes back unchanged, its
    // cells are copied from the old column instead, with the same result.
    CStringArray values;
    for (int r = 1; r <= table->GetRowCount(); ++r)
        values.Add(table->GetAsString(column, r));
    const CString condition = m_arrHeightCondition[column - 1];
    CStringArray heights;
    CopyWithout(m_arrHeightCondition, column - 1, heights);
    if (!AskCondition(CDlg_LiangYaoJin_Tjsz::MODE_HEIGHT, heights, &condition))
        return;
    ReplaceHeightConditions(heights, &values);
}

void CDlg_LiangYaoJin::OnDeleteHeight()
{
    const int column = ChosenHeightColumn();
    if (!column)
        return;
    CStringArray heights;
    CopyWithout(m_arrHeightCondition, column - 1, heights);
    ReplaceHeightConditions(heights, nullptr);
}

void CDlg_LiangYaoJin::OnAddWidth()
{
    CStringArray widths;
    widths.Copy(m_arrWidthCondition);
    if (!AskCondition(CDlg_LiangYaoJin_Tjsz::MODE_WIDTH, widths, nullptr))
        return;
    m_arrWidthCondition.Copy(widths);
    RebuildTableRows(nullptr);
}

void CDlg_LiangYaoJin::OnModifyWidth()
{
    // Grid rows count from 0 and table rows from 1: grid row 2 is table row 3 and width entry 2. A
    // grid row of -1 becomes 0 and is refused.
    const int row = m_grid.GetRow() + 1;
    const NDataModelDataSet* table = Table();
    if (row < 1 || !table || row > table->GetRowCount() || row > m_arrWidthCondition.GetSize())
        return;
    const CString condition = m_arrWidthCondition[row - 1];
    CStringArray widths;
    CopyWithout(m_arrWidthCondition, row - 1, widths);
    if (!AskCondition(CDlg_LiangYaoJin_Tjsz::MODE_WIDTH, widths, &condition))
        return;
    // The values are read after the dialog is confirmed but before RebuildTableRows frees the
    // table.
    CStringArray values;
    for (INT_PTR h = 0; h < m_arrHeightCondition.GetSize(); ++h)
        values.Add(table->GetAsString(m_arrHeightCondition[h], row));
    m_arrWidthCondition.Copy(widths);
    RebuildTableRows(&values);
}

void CDlg_LiangYaoJin::OnDeleteWidth()
{
    const int row = m_grid.GetRow();
    NDataModelDataSet* table = Table();
    if (row < 0 || !table || row + 1 > table->GetRowCount())
        return;
    // The row and its width entry go together, since both are found by the same position. The
    // table is changed in place and bound again, so there is no old one to delete.
    table->DeleteRow(row + 1);
    if (row < m_arrWidthCondition.GetSize())
        m_arrWidthCondition.RemoveAt(row);
    m_grid.SetDataSet(table);
    m_grid.Repaint();
}
