#include "suite/ui/VirtualGridCtrl.h"

#include "win32/Crt.h"
#include "win32/Utf8.h"
#include "win32/Window.h"

#include <cwctype>

IMPLEMENT_DYNAMIC(CVirtualGridCtrl, CWnd)

BEGIN_MESSAGE_MAP(CVirtualGridCtrl, CWnd)
ON_WM_RBUTTONDOWN()
ON_MESSAGE(WM_KEYDOWN, &CVirtualGridCtrl::OnGridKeyMessage)
END_MESSAGE_MAP()

CGridHeaderSection* CGridHeader::GetSection(int index) const
{
    return index >= 0 && index < GetSectionCount() ? m_sections[index].get() : nullptr;
}

CVirtualGridCtrl::CVirtualGridCtrl() = default;
CVirtualGridCtrl::~CVirtualGridCtrl() = default;

BOOL CVirtualGridCtrl::Create(const RECT& rect, CWnd* parent, UINT id, DWORD style)
{
    return CreateEx(0, VIRTUAL_GRID_CLASS, L"", style, rect, parent, id);
}

CGridColumn* CVirtualGridCtrl::GetColumn(int index) const
{
    return index >= 0 && index < GetColumnCount() ? m_columns[index].get() : nullptr;
}

int CVirtualGridCtrl::AddColumn(const CString& caption, int width, int alignment)
{
    auto column = std::make_unique<CGridColumn>();
    column->SetCaption(caption);
    column->SetWidth(width);
    column->SetAlignment(alignment);
    auto section = std::make_unique<CGridHeaderSection>();
    section->SetCaption(caption);
    section->SetWidth(width);
    section->SetAlignment(alignment);
    m_columns.push_back(std::move(column));
    m_header.m_sections.push_back(std::move(section));
    return GetColumnCount() - 1;
}

void CVirtualGridCtrl::DeleteColumn(int index)
{
    if (!GetColumn(index))
        return;
    m_columns.erase(m_columns.begin() + index);
    m_header.m_sections.erase(m_header.m_sections.begin() + index);
    if (m_cursor.c >= GetColumnCount())
        m_cursor.c = GetColumnCount() - 1;
}

void CVirtualGridCtrl::ClearColumns()
{
    m_editing = FALSE;
    m_columns.clear();
    m_header.m_sections.clear();
    m_cursor = CGridCell{-1, -1};
}

void CVirtualGridCtrl::SetRowCount(int rows)
{
    m_rowCount = rows < 0 ? 0 : rows;
}

void CVirtualGridCtrl::SetCursor(CGridCell cell, BOOL, BOOL)
{
    if (cell.c < 0 || cell.c >= GetColumnCount() || cell.r < 0 || cell.r >= GetRowCount())
        return;
    if (m_editing)
        CommitEdit(); // leaving an open editor closes it as Enter does
    m_cursor = cell;
    SetInputMode();
    CString text = GetCellText(cell);
    NotifyParent(VGN_CELLFOCUSED, cell, text);
}

void CVirtualGridCtrl::CellClick(CGridCell cell)
{
    m_clickCell = cell;
    SetCursor(cell, TRUE, TRUE);
}

BOOL CVirtualGridCtrl::GridKeyDown(UINT key)
{
    if (key != VK_RETURN)
        return FALSE;
    if (m_editing)
        CommitEdit();
    if (m_cursor.r >= 0 && m_cursor.r + 1 < GetRowCount())
        SetCursor(CGridCell{m_cursor.c, m_cursor.r + 1}, TRUE, TRUE);
    return TRUE;
}

LRESULT CVirtualGridCtrl::OnGridKeyMessage(WPARAM key, LPARAM)
{
    return GridKeyDown(static_cast<UINT>(key));
}

void CVirtualGridCtrl::UpdateEdit(BOOL activate)
{
    if (activate && !m_editing)
        SetEditing(TRUE);
    else if (m_editing)
        m_editText = GetEditText(m_editCell);
}

void CVirtualGridCtrl::GetCellColors(CGridCell, COLORREF& textColor, COLORREF& backColor) const
{
    textColor = RGB(0, 0, 0);
    backColor = RGB(255, 255, 255);
}

void CVirtualGridCtrl::OnRButtonDown(UINT flags, CPoint point)
{
    CWnd::OnRButtonDown(flags, point);
}

void CVirtualGridCtrl::SetEditing(BOOL editing)
{
    if (!editing) {
        m_editing = FALSE;
        return;
    }
    if (m_editing || !m_allowEdit || m_cursor.c < 0 || m_cursor.r < 0)
        return;
    m_editing = TRUE;
    m_editCell = m_cursor;
    m_editText = GetEditText(m_cursor);
}

CString CVirtualGridCtrl::GetCellText(CGridCell) const
{
    return CString();
}

void CVirtualGridCtrl::SetEditText(CGridCell, CString&) {}

void CVirtualGridCtrl::EditButtonPress(CGridCell cell)
{
    CString text = GetCellText(cell);
    NotifyParent(VGN_EDITBUTTON, cell, text);
}

LRESULT CVirtualGridCtrl::NotifyParent(int code, CGridCell cell, CString& text)
{
    HWND parent = ::GetParent(m_hWnd);
    if (!parent)
        return 0;
    NMVGRIDCELL notify{NMHDR{m_hWnd, static_cast<UINT_PTR>(GetDlgCtrlID()), static_cast<UINT>(code)}, cell.c, cell.r,
                       text};
    LRESULT result = ::SendMessageW(parent, WM_NOTIFY, notify.hdr.idFrom, reinterpret_cast<LPARAM>(&notify));
    text = notify.strText;
    return result;
}

bool CVirtualGridCtrl::CommitEdit()
{
    if (!m_editing || m_committing)
        return false;
    m_committing = true;
    CGridCell cell = m_editCell;
    CString text = m_editText;
    LRESULT verdict = NotifyParent(VGN_EDITCHECK, cell, text);
    // Guess: a refused text closes the editor without storing it (a person would retype or
    // press Esc; a script line is one attempt).
    bool accepted = verdict == 0 && m_editing;
    m_editing = FALSE;
    if (accepted) {
        SetEditText(cell, text);
        CString finished = text;
        NotifyParent(VGN_EDITFINISHED, cell, finished);
    }
    m_committing = false;
    return accepted;
}

namespace {

bool isIndex(const std::wstring& text)
{
    bool number = !text.empty() && text.size() < 9;
    for (wchar_t c : text)
        number = number && std::iswdigit(c);
    return number;
}

} // namespace

CString CVirtualGridCtrl::ColumnTitle(int index) const
{
    const CGridHeaderSection* section = m_header.GetSection(index);
    return section ? section->GetCaption() : m_columns[index]->GetCaption();
}

int CVirtualGridCtrl::FindColumn(const std::wstring& column, std::string* why) const
{
    // Numbers count every column, hidden ones too, as the grid numbers them.
    if (isIndex(column))
        return GetColumn(std::stoi(column)) ? std::stoi(column) : -1;
    for (int i = 0; i < GetColumnCount(); ++i)
        if (_wcsicmp(m_columns[i]->GetCaption(), column.c_str()) == 0)
            return i;
    // A title a person reads in the header: a hidden column's only when no shown column has it.
    std::vector<int> shown, hidden;
    for (int i = 0; i < GetColumnCount(); ++i)
        if (_wcsicmp(ColumnTitle(i), column.c_str()) == 0)
            (m_columns[i]->GetVisible() ? shown : hidden).push_back(i);
    const std::vector<int>& titled = shown.empty() ? hidden : shown;
    if (titled.size() > 1 && why) {
        *why = "the grid has columns " + std::to_string(titled[0]);
        for (size_t i = 1; i < titled.size(); ++i)
            *why += (i + 1 == titled.size() ? " and " : ", ") + std::to_string(titled[i]);
        *why += " titled " + tessarel::toUtf8(column) + ": name one by its number or field";
    }
    return titled.size() == 1 ? titled[0] : -1;
}

int CVirtualGridCtrl::GetCellEditStyle(CGridCell cell) const
{
    const CGridColumn* column = GetColumn(cell.c);
    return column ? column->GetEditStyle() : GRID_EDIT_PLAIN;
}

std::vector<std::wstring> CVirtualGridCtrl::scriptShownLines() const
{
    std::vector<int> shown, hidden;
    for (int c = 0; c < GetColumnCount(); ++c)
        (m_columns[c]->GetVisible() ? shown : hidden).push_back(c);
    auto joined = [](const std::vector<int>& columns, auto textOf) {
        std::wstring line;
        for (size_t i = 0; i < columns.size(); ++i)
            line += (i ? L" | " : L"") + textOf(columns[i]);
        return line;
    };
    // A column as a <cell> line may name it: its title (unless it is the field), its number and field.
    auto named = [&](int c) {
        const std::wstring title = ColumnTitle(c).GetString();
        const std::wstring field = m_columns[c]->GetCaption().GetString();
        const bool titled = !title.empty() && _wcsicmp(title.c_str(), field.c_str()) != 0;
        return (titled ? title + L" " : L"") + L"[" + std::to_wstring(c) + L" " + field + L"]";
    };
    std::vector<std::wstring> lines;
    lines.push_back(L"head: " + joined(shown, named));
    if (!hidden.empty())
        lines.push_back(L"hidden: " + joined(hidden, named));
    for (int r = 0; r < GetRowCount(); ++r)
        lines.push_back(std::to_wstring(r) + L": " + joined(shown, [&](int c) {
                            return std::wstring(GetCellText(CGridCell{c, r}).GetString());
                        }));
    return lines;
}

std::string CVirtualGridCtrl::scriptCellEdit(const std::wstring& row, const std::wstring& column,
                                             const std::wstring& text)
{
    std::string where = "cell " + tessarel::toUtf8(row) + " " + tessarel::toUtf8(column);
    if (!isIndex(row) || std::stoi(row) >= GetRowCount())
        return "the grid has no row " + tessarel::toUtf8(row);
    std::string ambiguous;
    int col = FindColumn(column, &ambiguous);
    if (col < 0)
        return ambiguous.empty() ? "the grid has no column " + tessarel::toUtf8(column) : ambiguous;
    CGridColumn* gridColumn = GetColumn(col);
    if (!gridColumn->GetVisible())
        return where + " is in a hidden column";
    CGridCell cell{col, std::stoi(row)};
    SetCursor(cell, TRUE, TRUE);
    if (!m_hWnd || GetCol() != cell.c || GetRow() != cell.r)
        return "";
    if (text == L"<button>") {
        if (GetCellEditStyle(cell) != GRID_EDIT_BUTTON)
            return where + " has no button";
        EditButtonPress(cell);
        return "";
    }
    if (!m_allowEdit || gridColumn->GetReadOnly())
        return where + " cannot be edited";
    const auto& pickList = gridColumn->GetPickList();
    if (GetCellEditStyle(cell) == GRID_EDIT_PICKLIST && !pickList.empty()) {
        bool listed = false;
        for (const CString& name : pickList)
            listed = listed || name == text.c_str();
        if (!listed)
            return where + " takes only a name of its pick list";
    }
    SetEditing(TRUE);
    m_editText = text.c_str(); // typed over the cell's text
    CommitEdit();
    return "";
}
