#pragma once
// Edit controls: the text with a selection (the caret is an empty selection).
#include "mfc/CWnd.h"

class CEdit : public CWnd {
    DECLARE_DYNAMIC(CEdit)

public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    // -1 as end means the end of the text; start -1 removes the selection (caret at the start
    // of the old selection). Both are clamped to the text.
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void SetSel(DWORD selection, BOOL noScroll = FALSE);
    void GetSel(int& start, int& end) const;
    DWORD GetSel() const;
    // Replaces the selection, leaving the caret after the new text.
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
    void Clear();
    // 0 removes the limit. Typing stops at the limit; WM_SETTEXT (SetWindowText) does not.
    void SetLimitText(UINT maxChars);
    void LimitText(int maxChars = 0) { SetLimitText(static_cast<UINT>(maxChars)); }
    UINT GetLimitText() const;
    BOOL SetReadOnly(BOOL readOnly = TRUE);
};
