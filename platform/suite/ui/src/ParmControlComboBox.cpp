#include "suite/ui/ParmControlComboBox.h"

#include "mfc/WinStyles.h"

IMPLEMENT_DYNAMIC(CParmControlComboBox, CComboBox)

namespace {

bool isDropList(const CWnd& combo)
{
    return (combo.GetStyle() & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

} // namespace

void CParmControlComboBox::SetDataList(const CString& list)
{
    FreeDataList();
    int start = 0;
    while (start < list.GetLength()) {
        int end = list.Find(L';', start);
        if (end < 0)
            end = list.GetLength();
        const CString item = list.Mid(start, end - start);
        start = end + 1;
        if (item.IsEmpty())
            continue;
        const int slash = item.Find(L'\\');
        Entry entry{slash < 0 ? item : item.Left(slash), slash < 0 ? item : item.Mid(slash + 1)};
        m_entries.push_back(entry);
        // The items keep the list's order, so an item's index is its entry's.
        InsertString(-1, entry.text);
    }
}

void CParmControlComboBox::FreeDataList()
{
    m_entries.clear();
    ResetContent();
}

void CParmControlComboBox::SetValue(const CString& value)
{
    for (size_t i = 0; i < m_entries.size(); ++i)
        if (m_entries[i].value == value) {
            SetCurSel(static_cast<int>(i));
            return;
        }
    SetCurSel(-1);
    if (!isDropList(*this))
        SetWindowText(value);
}

CString CParmControlComboBox::GetValue() const
{
    const int selected = GetCurSel();
    if (isDropList(*this))
        return selected >= 0 && selected < static_cast<int>(m_entries.size()) ? m_entries[selected].value : CString();
    CString shown;
    GetWindowText(shown);
    for (const Entry& entry : m_entries)
        if (entry.text == shown)
            return entry.value;
    return shown;
}
