#include "suite/ui/GridCtrlForDataSet.h"

#include "mfc/Arrays.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "win32/Crt.h"
#include "win32/Utf8.h"

#include <pugixml.hpp>

#include <cwchar>

IMPLEMENT_DYNAMIC(CGridCtrlForDataSet, CVirtualGridCtrl)

namespace {

CString attribute(const pugi::xml_node& node, const char* name)
{
    return CString(node.attribute(name).as_string());
}

int alignmentOf(const pugi::xml_node& node)
{
    std::string value = node.attribute("Alignment").as_string();
    if (value == "center" || value == "1")
        return 1;
    if (value == "right" || value == "2")
        return 2;
    return 0;
}

// The leaf sections in document order. A face file may nest sections as deep as it likes, so the
// walk keeps its own stack rather than the call stack.
void collectLeaves(const pugi::xml_node& parent, std::vector<pugi::xml_node>& leaves)
{
    std::vector<pugi::xml_node> resume; // the section after each one whose children are walked
    pugi::xml_node section = parent.child("Section");
    while (section || !resume.empty()) {
        if (!section) {
            section = resume.back();
            resume.pop_back();
            continue;
        }
        const pugi::xml_node next = section.next_sibling("Section");
        if (const pugi::xml_node child = section.child("Section")) {
            resume.push_back(next);
            section = child;
        } else {
            leaves.push_back(section);
            section = next;
        }
    }
}

} // namespace

void CGridCtrlForDataSet::SetDataSet(NDataModelDataSet* set)
{
    SetEditing(FALSE);
    m_dataSet = set;
    if (set && GetColumnCount() == 0) {
        for (int field = 0; field < set->GetFieldCount(); ++field)
            AddColumn(set->GetFieldName(field));
        ApplyHidden();
    }
    Invalidate();
}

NDataModelDataSet* CGridCtrlForDataSet::GetDataSet(int) const
{
    return m_dataSet;
}

BOOL CGridCtrlForDataSet::LoadGridSet(const CString& xml)
{
    pugi::xml_document document;
    std::string text = tessarel::toUtf8(xml.GetString());
    if (!document.load_buffer(text.data(), text.size()))
        return FALSE;
    pugi::xml_node gridSet = document.child("GridSet");
    if (!gridSet)
        return FALSE;
    std::vector<pugi::xml_node> leaves;
    collectLeaves(gridSet.child("GridHeaderFace"), leaves);

    ClearColumns();
    for (const pugi::xml_node& leaf : leaves) {
        int width = leaf.attribute("Width").as_int(64);
        int index = AddColumn(attribute(leaf, "Column"), width, alignmentOf(leaf));
        CGridColumn* column = GetColumn(index);
        column->SetWordWrap(leaf.attribute("WordWrap").as_int(0) != 0);
        column->SetEditStyle(leaf.attribute("EditStyle").as_int(GRID_EDIT_PLAIN));
        column->SetReadOnly(leaf.attribute("ReadOnly").as_int(0) != 0);
        CGridHeaderSection* section = GetHeader()->GetSection(index);
        section->SetCaption(attribute(leaf, "Caption"));
        section->SetWordWrap(column->GetWordWrap());
    }
    if (pugi::xml_attribute fixed = gridSet.attribute("FixedCount"))
        SetFixedCount(fixed.as_int());
    if (pugi::xml_attribute color = gridSet.attribute("FixedColor"))
        SetFixedColor(static_cast<COLORREF>(std::wcstoul(CString(color.as_string()), nullptr, 16)));
    if (pugi::xml_attribute height = gridSet.attribute("RowHeight"))
        SetRowHeight(height.as_int());
    ApplyHidden();
    Invalidate();
    return TRUE;
}

void CGridCtrlForDataSet::HideColumns(const CStringArray& fields)
{
    m_hidden.clear();
    for (INT_PTR i = 0; i < fields.GetSize(); ++i)
        m_hidden.push_back(fields[i]);
    for (int i = 0; i < GetColumnCount(); ++i)
        GetColumn(i)->SetVisible(TRUE);
    ApplyHidden();
}

void CGridCtrlForDataSet::ApplyHidden()
{
    for (int i = 0; i < GetColumnCount(); ++i)
        for (const CString& field : m_hidden)
            if (_wcsicmp(GetColumn(i)->GetCaption(), field) == 0)
                GetColumn(i)->SetVisible(FALSE);
}

int CGridCtrlForDataSet::GetRowCount() const
{
    return m_dataSet ? m_dataSet->GetRowCount() : 0;
}

CString CGridCtrlForDataSet::GetCellText(CGridCell cell) const
{
    CGridColumn* column = GetColumn(cell.c);
    if (!m_dataSet || !column)
        return CString();
    return m_dataSet->GetAsString(column->GetCaption(), cell.r + 1);
}

void CGridCtrlForDataSet::SetEditText(CGridCell cell, CString& text)
{
    CGridColumn* column = GetColumn(cell.c);
    if (m_dataSet && column)
        m_dataSet->SetAsString(column->GetCaption(), cell.r + 1, text);
}

void CGridCtrlForDataSet::SetListValue(const CString& text)
{
    m_list.clear();
    CStringArray items;
    kvcommon::Split(text, L";", items);
    for (INT_PTR i = 0; i < items.GetSize(); ++i) {
        if (items[i].IsEmpty())
            continue;
        int slash = items[i].Find(L'\\');
        if (slash < 0)
            m_list.emplace_back(items[i], items[i]);
        else
            m_list.emplace_back(items[i].Left(slash), items[i].Mid(slash + 1));
    }
}

CString CGridCtrlForDataSet::GetListValue(const CString& name) const
{
    for (const auto& [listed, code] : m_list)
        if (listed == name)
            return code;
    return CString();
}

std::vector<CString> CGridCtrlForDataSet::GetListNames() const
{
    std::vector<CString> names;
    for (const auto& item : m_list)
        names.push_back(item.first);
    return names;
}
