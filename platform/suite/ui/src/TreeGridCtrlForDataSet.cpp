#include "suite/ui/TreeGridCtrlForDataSet.h"

#include <cwctype>

#include "win32/Utf8.h"
#include "win32/Window.h"

IMPLEMENT_DYNAMIC(CTreeGridCtrlForDataSet, CGridCtrlForDataSet)
IMPLEMENT_DYNAMIC(CTreeGridCtrl_ParmsValue, CTreeGridCtrlForDataSet)

void CTreeGridCtrlForDataSet::SetDataSet(NDataModelDataSet* set, const std::vector<int>& levels)
{
    m_levels = levels;
    SetDataSet(set);
}

int CTreeGridCtrlForDataSet::GetRowLevel(int row) const
{
    if (row < 1 || row > GetRowCount())
        return 0;
    return row <= static_cast<int>(m_levels.size()) ? m_levels[row - 1] : 1;
}

void CTreeGridCtrlForDataSet::SetReadOnly(BOOL readOnly)
{
    m_readOnly = readOnly;
    SetAllowEdit(!readOnly);
}

void CTreeGridCtrlForDataSet::SetCursor(CGridCell cell, BOOL select, BOOL show)
{
    CGridCtrlForDataSet::SetCursor(cell, select, show);
    if (GetRow() != cell.r || GetCol() != cell.c || !m_hWnd)
        return;
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return;
    NM_TREEGRIDITEM notify{NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), static_cast<UINT>(TGN_ITEMCHANGED)},
                           cell.r + 1};
    ::SendMessageW(parent, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
}

std::string CTreeGridCtrlForDataSet::scriptCellEdit(const std::wstring& row, const std::wstring& column,
                                                    const std::wstring& text)
{
    if (!m_readOnly)
        return CGridCtrlForDataSet::scriptCellEdit(row, column, text);
    bool number = !row.empty() && row.size() < 9;
    for (wchar_t c : row)
        number = number && std::iswdigit(c);
    if (!number || std::stoi(row) >= GetRowCount())
        return "the grid has no row " + tessarel::toUtf8(row);
    std::string ambiguous;
    const int col = FindColumn(column, &ambiguous);
    if (col < 0)
        return ambiguous.empty() ? "the grid has no column " + tessarel::toUtf8(column) : ambiguous;
    SetCursor(CGridCell{col, std::stoi(row)}, TRUE, TRUE);
    return "";
}

std::vector<std::wstring> CTreeGridCtrlForDataSet::scriptShownLines() const
{
    std::vector<std::wstring> lines = CGridCtrlForDataSet::scriptShownLines();
    // The rows follow the header's lines; data-set rows count from 1.
    const size_t firstRow = lines.size() - static_cast<size_t>(GetRowCount());
    for (size_t i = firstRow; i < lines.size(); ++i) {
        const size_t after = lines[i].find(L": ");
        const int level = GetRowLevel(static_cast<int>(i - firstRow) + 1);
        if (after != std::wstring::npos && level > 1)
            lines[i].insert(after + 2, std::wstring(2 * (level - 1), L' '));
    }
    return lines;
}
