/*
 * Implements a list box on the items and current selection held in its window state record. Each
 * method finds the record from the handle, checks any index it uses itself, and leaves adding,
 * deleting and searching to the shared helpers of ListItems.h. LB_ERR reports a missing window or
 * a bad index, and a selection of -1 means none.
 */
#include "mfc/CListBox.h"

#include "ListItems.h"

using namespace tessarel::mfc::detail;

IMPLEMENT_DYNAMIC(CListBox, CWnd)

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, L"LISTBOX", L"", style | WS_CHILD, rect, parent, id);
}

int CListBox::GetCount() const
{
    auto* record = state(m_hWnd);
    return record ? static_cast<int>(record->items.size()) : LB_ERR;
}

int CListBox::AddString(LPCTSTR text)
{
    auto* record = state(m_hWnd);
    // LBS_SORT in the style decides whether the helper is asked for a sorted place; InsertString
    // takes the caller's index whatever the style.
    return record ? addItem(*record, text, (record->style & LBS_SORT) != 0) : LB_ERR;
}

int CListBox::InsertString(int index, LPCTSTR text)
{
    auto* record = state(m_hWnd);
    return record ? insertItem(*record, index, text) : LB_ERR;
}

int CListBox::DeleteString(UINT index)
{
    auto* record = state(m_hWnd);
    return record ? deleteItem(*record, static_cast<int>(index)) : LB_ERR;
}

void CListBox::ResetContent()
{
    if (auto* record = state(m_hWnd)) {
        record->items.clear();
        // The selection must go with the items, or it would point at whatever is added next.
        record->curSel = -1;
    }
}

// Answers the length of the text. On failure the caller's string is emptied too, so no old text
// remains in it.
int CListBox::GetText(int index, CString& text) const
{
    auto* record = state(m_hWnd);
    if (!record || !validIndex(*record, index)) {
        text.Empty();
        return LB_ERR;
    }
    text = record->items[index].text;
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const
{
    CString text;
    return GetText(index, text);
}

DWORD_PTR CListBox::GetItemData(int index) const
{
    auto* record = state(m_hWnd);
    // The failure value is LB_ERR converted to DWORD_PTR, which can't be told from an item whose
    // stored data is -1.
    return record && validIndex(*record, index) ? record->items[index].data : static_cast<DWORD_PTR>(LB_ERR);
}

int CListBox::SetItemData(int index, DWORD_PTR data)
{
    auto* record = state(m_hWnd);
    if (!record || !validIndex(*record, index))
        return LB_ERR;
    record->items[index].data = data;
    return 0;
}

int CListBox::GetCurSel() const
{
    auto* record = state(m_hWnd);
    // The index is checked again on reading, so a selection beyond the items is reported as none.
    return record && validIndex(*record, record->curSel) ? record->curSel : LB_ERR;
}

// Passing -1 clears the selection. Any other invalid index clears it as well, but answers LB_ERR;
// with three items, SetCurSel(3) leaves nothing selected.
int CListBox::SetCurSel(int select)
{
    auto* record = state(m_hWnd);
    if (!record)
        return LB_ERR;
    bool valid = validIndex(*record, select);
    record->curSel = valid ? select : -1;
    return valid || select == -1 ? select : LB_ERR;
}

int CListBox::FindString(int startAfter, LPCTSTR text) const
{
    auto* record = state(m_hWnd);
    return record ? findItem(*record, startAfter, text, false) : LB_ERR;
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const
{
    auto* record = state(m_hWnd);
    return record ? findItem(*record, startAfter, text, true) : LB_ERR;
}

// A search without a match leaves the present selection alone.
int CListBox::SelectString(int startAfter, LPCTSTR text)
{
    int found = FindString(startAfter, text);
    if (found != LB_ERR)
        SetCurSel(found);
    return found;
}
