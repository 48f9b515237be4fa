/*
 * Keeps the text, selection and limit of an edit control in the window state record that state()
 * finds for its handle. The methods look that record up on each call, and do nothing or answer
 * zero when there is none. SetSel stores an ordered range, which ReplaceSel later consumes and
 * collapses to a caret; Clear is a replacement with nothing.
 */
#include "mfc/CEdit.h"

#include "WindowState.h"

#include <algorithm>

using tessarel::mfc::detail::state;

IMPLEMENT_DYNAMIC(CEdit, CWnd)

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, L"EDIT", L"", style | WS_CHILD, rect, parent, id);
}

// A start of -1 drops the selection to a caret at its old start, and an end of -1 means the end of
// the text. Reversed ends are swapped, so selStart never exceeds selEnd here.
void CEdit::SetSel(int start, int end, BOOL)
{
    auto* record = state(m_hWnd);
    if (!record)
        return;
    int length = record->text.GetLength();
    if (start == -1) {
        record->selEnd = record->selStart;
        return;
    }
    if (end == -1 || end > length)
        end = length;
    start = std::clamp(start, 0, length);
    end = std::clamp(end, 0, length);
    record->selStart = std::min(start, end);
    record->selEnd = std::max(start, end);
}

void CEdit::SetSel(DWORD selection, BOOL noScroll)
{
    // The casts to short turn a word of 0xFFFF into -1, so 0xFFFF0000 means start 0, end -1:
    // everything.
    SetSel(static_cast<short>(LOWORD(selection)), static_cast<short>(HIWORD(selection)), noScroll);
}

void CEdit::GetSel(int& start, int& end) const
{
    auto* record = state(m_hWnd);
    start = record ? record->selStart : 0;
    end = record ? record->selEnd : 0;
}

DWORD CEdit::GetSel() const
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    return static_cast<DWORD>(MAKELONG(start, end));
}

void CEdit::ReplaceSel(LPCTSTR text, BOOL)
{
    auto* record = state(m_hWnd);
    if (!record)
        return;
    CString inserted = text ? text : L"";
    CString& value = record->text;
    // The stored range is cut to the present length, as the text may have shrunk since it was set.
    // With "abcdef", range 2 to 4 and "X" inserted, the text becomes "abXef" and the caret 3.
    int start = std::min(record->selStart, value.GetLength());
    int end = std::min(record->selEnd, value.GetLength());
    value = value.Left(start) + inserted + value.Mid(end);
    record->selStart = record->selEnd = start + inserted.GetLength();
}

void CEdit::Clear()
{
    ReplaceSel(L"");
}

void CEdit::SetLimitText(UINT maxChars)
{
    if (auto* record = state(m_hWnd))
        record->limitText = static_cast<int>(maxChars);
}

UINT CEdit::GetLimitText() const
{
    auto* record = state(m_hWnd);
    return record ? static_cast<UINT>(record->limitText) : 0;
}

BOOL CEdit::SetReadOnly(BOOL readOnly)
{
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    // The answer tells whether there is a window, because ModifyStyle also says FALSE when the
    // style was already as asked.
    return m_hWnd != nullptr;
}
