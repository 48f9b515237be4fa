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
        // A sorted combo places its items by text: each item keeps the number of its entry.
        SetItemData(AddString(entry.text), m_entries.size() - 1);
    }
}

void CParmControlComboBox::FreeDataList()
{
    m_entries.clear();
    ResetContent();
}

void CParmControlComboBox::SetValue(const CString& value)
{
    for (int item = 0; item < GetCount(); ++item) {
        const DWORD_PTR entry = GetItemData(item);
        if (entry < m_entries.size() && m_entries[entry].value == value) {
            SetCurSel(item);
            return;
        }
    }
    SetCurSel(-1);
    if (!isDropList(*this))
        SetWindowText(value);
}

CString CParmControlComboBox::GetValue() const
{
    const int selected = GetCurSel();
    if (isDropList(*this)) {
        const DWORD_PTR entry = selected >= 0 ? GetItemData(selected) : m_entries.size();
        return entry < m_entries.size() ? m_entries[entry].value : CString();
    }
    CString shown;
    GetWindowText(shown);
    for (const Entry& entry : m_entries)
        if (entry.text == shown)
            return entry.value;
    return shown;
}
