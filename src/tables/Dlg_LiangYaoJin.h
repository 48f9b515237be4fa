#pragma once
// Dialog 226 "腰筋表": the side-bar table. Rows are beam-width ranges, columns beam-height or
// web-height ranges, each cell the side bars of a beam in both ranges. The table is kept in the
// project's "\YaoJinTable.xml", saved, exported and imported in the same form.
#include "mfc/Arrays.h"
#include "mfc/CDialog.h"
#include "mfc/MessageMap.h"
#include "tables/GridCtrlForYaoJin.h"

class NDataModelDataSet;

class CDlg_LiangYaoJin : public CDialog {
public:
    enum { IDD = 226 };
    enum {
        IDC_DELETE_HEIGHT = 212,
        IDC_ADD_HEIGHT = 213,
        IDC_MODIFY_HEIGHT = 214,
        IDC_DELETE_WIDTH = 215,
        IDC_ADD_WIDTH = 216,
        IDC_MODIFY_WIDTH = 217,
        IDC_EXPORT = 283,
        IDC_IMPORT = 284,
        IDC_APPLY = 285,
        IDC_CONVERT = 286,
        IDC_SAVE = 287,
        IDC_GRID = 288,
        IDC_UNDO_APPLY = 289,
        IDC_RULES = 290,
        IDC_LEGEND = 294,
    };

    explicit CDlg_LiangYaoJin(CWnd* parent = nullptr);
    ~CDlg_LiangYaoJin() override;

    // Writes the grid's table under the height list to the file; 1 when the file was written.
    int SaveYaoJinTable(const CString& path);
    // Writes the given table under its own field names to the project's table file; 1 when the
    // file was written.
    int SaveYaoJinTableFile(NDataModelDataSet* table);
    // A new table (owned by the caller, never null) read from the file, with both condition
    // lists refilled from it; the corner field alone when the file gives no field.
    NDataModelDataSet* LoadYaoJinTable(const CString& path);
    // "<=" "dd", "<" "xx", ">=" "qq", ">" "mm", and back: the field names of the file.
    static CString EncodeConditionFieldName(const CString& condition);
    static CString DecodeConditionFieldName(const CString& fieldName);
    // A side-bar text read as exactly one item in its canonical form; otherwise as entered.
    static CString NormaliseSideBarText(const CString& text);
    // Empties the side bars and side tie bars of every span the table marked, and the mark, in
    // the support objects of the chosen types on each floor's drawing, and saves each drawing.
    // Answers the number of floors whose drawing could not be obtained or saved.
    int ClearTableSideBars(const CUIntArray& floorIds, const CUIntArray& comTypes);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    // Enter saves, as the default button "保存" does.
    void OnOK() override;
    void OnCancel() override;
    void LayoutControls();

    CGridCtrlForYaoJin m_grid;
    CString m_strFilePath;
    int m_bLayoutReady = 0;
    CUIntArray m_arrTopLeft;
    CUIntArray m_arrTopRight;
    CUIntArray m_arrBottomLeft;
    CUIntArray m_arrBottomRight;
    CStringArray m_arrHeightCondition;
    CStringArray m_arrWidthCondition;

protected:
    afx_msg void OnAddHeight();
    afx_msg void OnModifyHeight();
    afx_msg void OnDeleteHeight();
    afx_msg void OnAddWidth();
    afx_msg void OnModifyWidth();
    afx_msg void OnDeleteWidth();
    afx_msg void OnExportTable();
    afx_msg void OnImportTable();
    afx_msg void OnApplyTable();
    afx_msg void OnUndoApply();
    afx_msg void OnShowRules();
    afx_msg void OnConvertTable();
    afx_msg void OnSaveTable();
    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnCellEditEnd(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    NDataModelDataSet* Table() const;
    // Binds a new table to the grid, the corner column fixed.
    void BindTable(NDataModelDataSet* table);
    // The table anew from the height list after a column change: a column kept from the old
    // list keeps its values; one new to it takes the values kept, row by row, when given.
    void RebuildTableColumns(const CStringArray& oldHeights, const CStringArray* keptValues);
    // The rows anew from the width list after a row change; the changed row, when given, takes
    // the values kept of the row it replaces, by height condition.
    void RebuildTableRows(const CStringArray* keptValues);
    // The grid's current column when it holds a height condition of a table with rows; else 0.
    int ChosenHeightColumn();
    // Takes the height list given, the table's columns rebuilt from the list it replaces.
    void ReplaceHeightConditions(const CStringArray& heights, const CStringArray* keptValues);
    // A condition from the condition dialog: the list handed in and the mode; the list comes
    // back with the new condition in it. FALSE on Cancel.
    BOOL AskCondition(int mode, CStringArray& conditions, const CString* edited);
    // The file dialog of Export and Import; the empty text on Cancel.
    CString AskTableFile(BOOL open);
    void ShowSaveFailed();
    // Writes the rows under the height conditions to the path; the project's table file, when
    // it holds a text that does not load, is kept as .bak first.
    int WriteTableFile(const CString& path, const NDataModelDataSet* rows, const CStringArray& heights);
};
