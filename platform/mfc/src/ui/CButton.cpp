#include "mfc/CButton.h"

#include "WindowState.h"

using tessarel::mfc::detail::state;

IMPLEMENT_DYNAMIC(CButton, CWnd)

BOOL CButton::Create(LPCTSTR caption, DWORD style, const RECT& rect, CWnd* parent, UINT id)
{
    return CreateEx(0, L"BUTTON", caption, style | WS_CHILD, rect, parent, id);
}

int CButton::GetCheck() const
{
    auto* record = state(m_hWnd);
    return record ? record->check : 0;
}

void CButton::SetCheck(int check)
{
    if (auto* record = state(m_hWnd))
        record->check = check;
}

UINT CButton::GetButtonStyle() const
{
    return GetStyle() & 0xFF;
}

void CButton::SetButtonStyle(UINT style, BOOL)
{
    if (auto* record = state(m_hWnd))
        record->style = (record->style & ~0xFFu) | (style & 0xFF);
}
