#include "tables/GridCtrlForYaoJin.h"

#include "suite/dataset/NDataModelDataSet.h"

namespace {

constexpr UINT kColumnWidth = 100;
constexpr UINT kColumnAlignment = 2;

} // namespace

void CGridCtrlForYaoJin::BindDataSet(NDataModelDataSet* set)
{
    m_arrFieldNames.RemoveAll();
    m_arrCaptions.RemoveAll();
    m_arrWidths.RemoveAll();
    m_arrAlignments.RemoveAll();
    for (int col = 0; set && col < set->GetFieldCount(); ++col) {
        m_arrFieldNames.Add(set->GetFieldName(col));
        m_arrCaptions.Add(set->GetFieldName(col));
        m_arrWidths.Add(kColumnWidth);
        m_arrAlignments.Add(kColumnAlignment);
    }
    RebuildColumns();
    SetDataSet(set);
}

void CGridCtrlForYaoJin::RebuildColumns()
{
    ClearColumns();
    for (INT_PTR i = 0; i < m_arrFieldNames.GetSize(); ++i)
        AddColumn(m_arrFieldNames[i], static_cast<int>(m_arrWidths[i]), static_cast<int>(m_arrAlignments[i]));
    CGridHeader* header = GetHeader();
    for (INT_PTR i = 0; i < m_arrCaptions.GetSize() && i < header->GetSectionCount(); ++i)
        header->GetSection(static_cast<int>(i))->SetCaption(m_arrCaptions[i]);
}

void CGridCtrlForYaoJin::SetEditText(CGridCell cell, CString& text)
{
    text.MakeUpper();
    CGridCtrlForDataSet::SetEditText(cell, text);
}
