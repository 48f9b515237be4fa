/*
 * Implements a tab control as a list of items and a current index in its window state record.
 * Insertion and deletion go through the shared list helpers, and the TCITEM versions read or fill
 * just the fields named in the mask. A missing window gives -1, FALSE or a count of 0.
 */
#include "mfc/CTabCtrl.h"

#include "ListItems.h"

#include <cwchar>

using namespace tessarel::mfc::detail;

IMPLEMENT_DYNAMIC(CTabCtrl, CWnd)

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, L"SysTabControl32", L"", style | WS_CHILD, rect, parent, id);
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR text)
{
    auto* record = state(m_hWnd);
    if (!record)
        return -1;
    // An index past the end is moved to the end, so a large number appends.
    if (index > static_cast<int>(record->items.size()))
        index = static_cast<int>(record->items.size());
    int at = insertItem(*record, index, text);
    // If no tab is selected after an insertion, the first one becomes current.
    if (at >= 0 && record->curSel < 0)
        record->curSel = 0;
    return at;
}

LONG CTabCtrl::InsertItem(int index, TCITEM* item)
{
    LONG at = InsertItem(index, item && (item->mask & TCIF_TEXT) ? item->pszText : L"");
    // The record can be used without a check here, since a successful insertion proves that it
    // exists.
    if (at >= 0 && item && (item->mask & TCIF_PARAM))
        state(m_hWnd)->items[at].data = static_cast<DWORD_PTR>(item->lParam);
    return at;
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const
{
    auto* record = state(m_hWnd);
    if (!record || !item || !validIndex(*record, index))
        return FALSE;
    const ListItem& tab = record->items[index];
    if ((item->mask & TCIF_TEXT) && item->pszText && item->cchTextMax > 0) {
        // One place is kept for the closing null: with cchTextMax 5, "Settings" is copied as
        // "Sett".
        int count = std::min(tab.text.GetLength(), item->cchTextMax - 1);
        std::wmemcpy(item->pszText, tab.text.GetString(), static_cast<size_t>(count));
        item->pszText[count] = L'\0';
    }
    if (item->mask & TCIF_PARAM)
        item->lParam = static_cast<LPARAM>(tab.data);
    return TRUE;
}

BOOL CTabCtrl::DeleteItem(int index)
{
    auto* record = state(m_hWnd);
    return record && deleteItem(*record, index) >= 0;
}

BOOL CTabCtrl::DeleteAllItems()
{
    auto* record = state(m_hWnd);
    if (!record)
        return FALSE;
    record->items.clear();
    record->curSel = -1;
    return TRUE;
}

int CTabCtrl::GetItemCount() const
{
    auto* record = state(m_hWnd);
    return record ? static_cast<int>(record->items.size()) : 0;
}

int CTabCtrl::GetCurSel() const
{
    auto* record = state(m_hWnd);
    return record && validIndex(*record, record->curSel) ? record->curSel : -1;
}

// Answers the index selected before. A bad index answers -1 and keeps the selection, whereas the
// list box would clear it.
int CTabCtrl::SetCurSel(int index)
{
    auto* record = state(m_hWnd);
    if (!record || !validIndex(*record, index))
        return -1;
    int previous = record->curSel;
    record->curSel = index;
    return previous;
}

void CTabCtrl::AdjustRect(BOOL, LPRECT) const {}
