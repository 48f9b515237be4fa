#pragma once
// The suite's virtual grid: columns with header sections, rows it asks its subclass for, a
// cursor, and an in-place editor. It draws nothing; it keeps what a person would see and runs
// an edit the way the real grid does, telling its parent at each step (WM_NOTIFY):
//   VGN_CELLFOCUSED (-181) the cursor moved to a cell that is about to be edited;
//   VGN_EDITCHECK (-184)   an edited text is to be validated: the parent answers 0 to accept it
//                          (it may rewrite the text in the notification) or 2 to refuse it;
//   VGN_EDITFINISHED (-185) an accepted text was stored (SetEditText);
//   VGN_EDITBUTTON (-163)  the button of a cell was pressed.
// The notification carries the column, the 0-based row and the text. A <cell ID row col text>
// script line drives one edit: the cursor moves, the editor opens on the cell, takes the text
// and closes as by Enter; a text of "<button>" presses the cell's button instead.
#include "mfc/CString.h"
#include "mfc/CWnd.h"
#include "mfc/MessageMap.h"
#include "mfc/ScriptTargets.h"
#include "win32/Gdi.h"

#include <memory>
#include <vector>

#define VGN_CELLFOCUSED (-181)
#define VGN_EDITCHECK (-184)
#define VGN_EDITFINISHED (-185)
#define VGN_EDITBUTTON (-163)

#define GRID_EDIT_PLAIN 0
#define GRID_EDIT_BUTTON 1
#define GRID_EDIT_PICKLIST 2

// The window class of the grid; the module registers it at load, as it would the real one.
#define VIRTUAL_GRID_CLASS L"CGridCtrl"

struct NMVGRIDCELL {
    NMHDR hdr;
    int nCol;
    int nRow; // 0-based; the data-set row is nRow + 1
    CString strText;
};

struct CGridCell {
    int c = 0; // column
    int r = 0; // 0-based row
};

class CGridColumn {
public:
    // A column's caption is the name of the field it shows; its title is its header section's.
    CString GetCaption() const { return m_caption; }
    void SetCaption(const CString& caption) { m_caption = caption; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    BOOL GetVisible() const { return m_visible; }
    void SetVisible(BOOL visible) { m_visible = visible; }
    BOOL GetReadOnly() const { return m_readOnly; }
    void SetReadOnly(BOOL readOnly) { m_readOnly = readOnly; }
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    BOOL GetWordWrap() const { return m_wordWrap; }
    void SetWordWrap(BOOL wordWrap) { m_wordWrap = wordWrap; }
    // GRID_EDIT_PLAIN, GRID_EDIT_BUTTON or GRID_EDIT_PICKLIST.
    int GetEditStyle() const { return m_editStyle; }
    void SetEditStyle(int style) { m_editStyle = style; }
    void SetPickList(const std::vector<CString>& names) { m_pickList = names; }
    const std::vector<CString>& GetPickList() const { return m_pickList; }

private:
    CString m_caption;
    int m_width = 64;
    BOOL m_visible = TRUE;
    BOOL m_readOnly = FALSE;
    int m_alignment = 0;
    BOOL m_wordWrap = FALSE;
    int m_editStyle = GRID_EDIT_PLAIN;
    std::vector<CString> m_pickList;
};

class CGridHeaderSection {
public:
    CString GetCaption() const { return m_caption; }
    void SetCaption(const CString& caption) { m_caption = caption; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    int GetAlignment() const { return m_alignment; }
    void SetAlignment(int alignment) { m_alignment = alignment; }
    BOOL GetWordWrap() const { return m_wordWrap; }
    void SetWordWrap(BOOL wordWrap) { m_wordWrap = wordWrap; }

private:
    CString m_caption;
    int m_width = 64;
    int m_alignment = 0;
    BOOL m_wordWrap = FALSE;
};

// One section per column, in column order.
class CGridHeader {
public:
    int GetSectionCount() const { return static_cast<int>(m_sections.size()); }
    CGridHeaderSection* GetSection(int index) const;
    // Pixels; one line of sections unless set otherwise.
    int GetHeight() const { return m_height; }
    void SetHeight(int height) { m_height = height; }

private:
    friend class CVirtualGridCtrl;
    std::vector<std::unique_ptr<CGridHeaderSection>> m_sections;
    int m_height = 20;
};

class CVirtualGridCtrl : public CWnd, public tessarel::mfc::ScriptCellTarget {
    DECLARE_DYNAMIC(CVirtualGridCtrl)

public:
    CVirtualGridCtrl();
    ~CVirtualGridCtrl() override;

    BOOL Create(const RECT& rect, CWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | WS_TABSTOP);

    // Columns, each with its header section.
    int GetColumnCount() const { return static_cast<int>(m_columns.size()); }
    CGridColumn* GetColumn(int index) const; // null out of range
    int AddColumn(const CString& caption, int width = 64, int alignment = 0);
    void DeleteColumn(int index);
    void ClearColumns();
    CGridHeader* GetHeader() { return &m_header; }

    virtual int GetRowCount() const { return m_rowCount; }
    void SetRowCount(int rows);
    int GetRowHeight() const { return m_rowHeight; }
    void SetRowHeight(int height) { m_rowHeight = height; }
    int GetFixedCount() const { return m_fixedCount; }
    void SetFixedCount(int count) { m_fixedCount = count; }
    COLORREF GetFixedColor() const { return m_fixedColor; }
    void SetFixedColor(COLORREF color) { m_fixedColor = color; }

    // The cursor (the focused cell): column and 0-based row, -1 when none.
    int GetCol() const { return m_cursor.c; }
    int GetRow() const { return m_cursor.r; }
    void SetCol(int col) { SetCursor(CGridCell{col, m_cursor.r}, TRUE, TRUE); }
    void SetRow(int row) { SetCursor(CGridCell{m_cursor.c, row}, TRUE, TRUE); }
    // Moves the cursor, sets the editor's mode for the new column (SetInputMode) and tells the
    // parent (VGN_CELLFOCUSED) when it lands on a cell.
    virtual void SetCursor(CGridCell cell, BOOL select, BOOL show);
    BOOL IsCellFocused(CGridCell cell) const { return cell.c == m_cursor.c && cell.r == m_cursor.r; }
    // The editor's mode for the cursor's column; the base changes nothing.
    virtual void SetInputMode() {}
    // A left click on a cell: the cursor moves there.
    virtual void CellClick(CGridCell cell);

    // Editing: whether the focused cell may be edited, and the open editor.
    BOOL GetAllowEdit() const { return m_allowEdit; }
    void SetAllowEdit(BOOL allow) { m_allowEdit = allow; }
    BOOL GetEditing() const { return m_editing; }
    // FALSE closes the editor without storing its text.
    void SetEditing(BOOL editing);
    void CancelEdit() { SetEditing(FALSE); }
    CString GetFocusedEditText() const { return m_editText; }
    void SetFocusedEditText(const CString& text) { m_editText = text; }
    // Re-reads the open editor's text from its cell; with activate nonzero opens the editor on
    // the cursor first.
    void UpdateEdit(BOOL activate);
    // Closes the editor without storing its text.
    void HideEdit() { SetEditing(FALSE); }

    // The text a cell shows, and what the editor opens with.
    virtual CString GetCellText(CGridCell cell) const;
    virtual CString GetEditText(CGridCell cell) const { return GetCellText(cell); }
    // Stores an accepted text; the base keeps nothing (a virtual grid holds no data).
    virtual void SetEditText(CGridCell cell, CString& text);
    // How the cell is edited: its column's edit style unless a subclass says otherwise per row.
    virtual int GetCellEditStyle(CGridCell cell) const;
    // The cell's button: tells the parent (VGN_EDITBUTTON).
    virtual void EditButtonPress(CGridCell cell);
    // The colours a cell is drawn in: black text on the window background.
    virtual void GetCellColors(CGridCell cell, COLORREF& textColor, COLORREF& backColor) const;

    void Repaint() { Invalidate(); }
    // Redraws the whole grid.
    void InvalidateGrid() { Invalidate(); }
    // Forgets the cell of the last click.
    void ResetClickPos() { m_clickCell = CGridCell{-1, -1}; }
    CGridCell GetClickPos() const { return m_clickCell; }

    // A key pressed in the grid (WM_KEYDOWN): Enter closes an open editor as it does when typed
    // in the editor and moves the cursor one row down. Nonzero when the key was used.
    virtual BOOL GridKeyDown(UINT key);

    std::string scriptCellEdit(const std::wstring& row, const std::wstring& column,
                               const std::wstring& text) override;
    // The shown columns, each by its title, number and field ("跨号 [0 kh] | ..."), the hidden
    // ones on a line of their own, then one line per row of the shown columns: "ROW: text | text".
    std::vector<std::wstring> scriptShownLines() const override;

protected:
    // The grid's right-button handling: the default window behaviour.
    afx_msg void OnRButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnGridKeyMessage(WPARAM key, LPARAM flags);
    DECLARE_MESSAGE_MAP()

    // Closes the open editor as Enter does: validation by the parent, then SetEditText and
    // VGN_EDITFINISHED for an accepted text. Answers whether the text was stored.
    bool CommitEdit();
    // Sends a cell notification to the parent; answers its result. The text may come back
    // rewritten by the parent.
    LRESULT NotifyParent(int code, CGridCell cell, CString& text);
    // A column by number (hidden ones counted), by field or by header title (ignoring case); -1
    // when none, or when the title is that of several shown columns (then why says so).
    int FindColumn(const std::wstring& column, std::string* why = nullptr) const;
    // The column's header title; its field when it has no header section.
    CString ColumnTitle(int index) const;

private:
    std::vector<std::unique_ptr<CGridColumn>> m_columns;
    CGridHeader m_header;
    int m_rowCount = 0;
    int m_rowHeight = 20;
    int m_fixedCount = 0;
    COLORREF m_fixedColor = 0xC0C0C0;
    CGridCell m_cursor{-1, -1};
    CGridCell m_editCell{-1, -1};
    CGridCell m_clickCell{-1, -1};
    BOOL m_allowEdit = TRUE;
    BOOL m_editing = FALSE;
    bool m_committing = false;
    CString m_editText;
};
