#include "mfc/CComboBox.h"

#include "ListItems.h"

#include <cwchar>

using namespace tessarel::mfc::detail;

IMPLEMENT_DYNAMIC(CComboBox, CWnd)

namespace {

bool isDropList(const WindowState& record)
{
    return (record.style & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

// A drop-down list shows its selected item; so does an editable combo when an item is chosen.
void showSelection(WindowState& record)
{
    if (validIndex(record, record.curSel))
        record.text = record.items[record.curSel].text;
    else if (isDropList(record))
        record.text.Empty();
}

} // namespace

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, L"COMBOBOX", L"", style | WS_CHILD, rect, parent, id);
}

int CComboBox::GetCount() const
{
    auto* record = state(m_hWnd);
    return record ? static_cast<int>(record->items.size()) : CB_ERR;
}

int CComboBox::AddString(LPCTSTR text)
{
    auto* record = state(m_hWnd);
    return record ? addItem(*record, text, (record->style & CBS_SORT) != 0) : CB_ERR;
}

int CComboBox::InsertString(int index, LPCTSTR text)
{
    auto* record = state(m_hWnd);
    return record ? insertItem(*record, index, text) : CB_ERR;
}

int CComboBox::DeleteString(UINT index)
{
    auto* record = state(m_hWnd);
    if (!record)
        return CB_ERR;
    int left = deleteItem(*record, static_cast<int>(index));
    if (left >= 0 && isDropList(*record))
        showSelection(*record);
    return left;
}

void CComboBox::ResetContent()
{
    if (auto* record = state(m_hWnd)) {
        record->items.clear();
        record->curSel = -1;
        if (isDropList(*record))
            record->text.Empty();
    }
}

int CComboBox::GetLBText(int index, CString& text) const
{
    auto* record = state(m_hWnd);
    if (!record || !validIndex(*record, index)) {
        text.Empty();
        return CB_ERR;
    }
    text = record->items[index].text;
    return text.GetLength();
}

int CComboBox::GetLBText(int index, LPTSTR buffer) const
{
    CString text;
    int length = GetLBText(index, text);
    if (length != CB_ERR && buffer)
        std::wmemcpy(buffer, text.GetString(), static_cast<size_t>(length) + 1);
    return length;
}

int CComboBox::GetLBTextLen(int index) const
{
    CString text;
    return GetLBText(index, text);
}

DWORD_PTR CComboBox::GetItemData(int index) const
{
    auto* record = state(m_hWnd);
    return record && validIndex(*record, index) ? record->items[index].data : static_cast<DWORD_PTR>(CB_ERR);
}

int CComboBox::SetItemData(int index, DWORD_PTR data)
{
    auto* record = state(m_hWnd);
    if (!record || !validIndex(*record, index))
        return CB_ERR;
    record->items[index].data = data;
    return 0;
}

int CComboBox::GetCurSel() const
{
    auto* record = state(m_hWnd);
    return record && validIndex(*record, record->curSel) ? record->curSel : CB_ERR;
}

int CComboBox::SetCurSel(int select)
{
    auto* record = state(m_hWnd);
    if (!record)
        return CB_ERR;
    // Any index but an item's (-1 too) clears the selection and the shown text.
    bool valid = validIndex(*record, select);
    record->curSel = valid ? select : -1;
    record->text = valid ? record->items[select].text : CString();
    return valid ? select : CB_ERR;
}

int CComboBox::FindString(int startAfter, LPCTSTR text) const
{
    auto* record = state(m_hWnd);
    return record ? findItem(*record, startAfter, text, false) : CB_ERR;
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    auto* record = state(m_hWnd);
    return record ? findItem(*record, startAfter, text, true) : CB_ERR;
}

int CComboBox::SelectString(int startAfter, LPCTSTR text)
{
    int found = FindString(startAfter, text);
    if (found != CB_ERR)
        SetCurSel(found);
    return found;
}

DWORD CComboBox::GetEditSel() const
{
    auto* record = state(m_hWnd);
    return record ? static_cast<DWORD>(MAKELONG(record->selStart, record->selEnd)) : 0;
}

BOOL CComboBox::SetEditSel(int start, int end)
{
    auto* record = state(m_hWnd);
    if (!record || isDropList(*record))
        return FALSE;
    int length = record->text.GetLength();
    record->selStart = start < 0 ? length : std::min(start, length);
    record->selEnd = end < 0 ? length : std::min(end, length);
    return TRUE;
}

BOOL CComboBox::LimitText(int maxChars)
{
    auto* record = state(m_hWnd);
    if (!record || isDropList(*record))
        return FALSE;
    record->limitText = maxChars;
    return TRUE;
}
