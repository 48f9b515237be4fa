#pragma once
// The plane-notation input panel "平法设置": one grid row per span of a beam support object, one
// column per notation field. Every accepted edit is written at once onto the support's span, so
// the drawing's labels follow the grid. Modeless; the panel manager creates, shows and hides it.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"
#include "suite/ui/GridCtrl_ParmLiang.h"
#include "suite/ui/KvDialogBase.h"

class CRect;
class NDataModelDataSet;

class CDialog_LiangPFInput : public CKvDialogBase {
public:
    enum { IDD = 203 };
    enum {
        IDC_GRID = 1140,
        IDC_COPYKUA = 212,
        IDC_PASTEKUA = 213,
        IDC_INPUTCOLUMN = 214,
        IDC_CLEARCOLUMN = 215,
        IDC_REVERSEGJDATA = 216,
        IDC_SWITCHFACE = 217,
        IDC_REVERSEKUA = 223,
        IDC_XTGJDH = 224,
        IDC_UPDATESECTION = 225,
        IDC_HELPREG = 258,
        IDC_MULTIGJ = 309,
    };
    // Bit values of the face mode.
    enum { kFaceGeometry = 1, kFaceRebar = 2 };
    // Directions of ConvertBG.
    enum { kToStored = 0, kToShown = 1 };

    explicit CDialog_LiangPFInput(CWnd* parent = nullptr);
    ~CDialog_LiangPFInput() override;

    // Binds the support of the component; 1 when the support has beams, else 0.
    int SetLiangZZ(AcDbObjectId zzId, int comId);
    // The multi-stirrup flag, then the grid loaded from the bound support.
    void ReloadGrid();
    // SW_HIDE drops the grid's data set first.
    void ShowPanel(int show);
    // Clears the selected flag of every span of the bound support.
    void ClearKuaSelection();
    // Places the grid inside the rectangle under the button row.
    virtual void LayoutGrid(const CRect& rect);

    // --- members, in this order ---
    AcDbObjectId m_zzId;
    int m_nComId = -1;
    CString m_strFaceXML;
    int m_nFaceMode = kFaceRebar;
    int m_nCopyRow = -1; // data row remembered by "复制跨"
    int m_nPrevComType = -1;
    int m_nSelectedRow = -1;
    AcArray<AcDbObjectId> m_aRelatedIds{0, 8};
    int m_bLayoutReady = 0;
    int m_bMultiGJ = 0; // check 309
    CGridCtrl_ParmLiang m_grid;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnSwitchFace();
    afx_msg void OnXTGJDH();
    afx_msg void OnMultiGJ();
    afx_msg BOOL OnToolTipText(UINT id, NMHDR* header, LRESULT* result);
    afx_msg void OnGridCellFocused(NMHDR* header, LRESULT* result);
    afx_msg void OnPlaneNotationEndEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEditFinished(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEditButton(NMHDR* header, LRESULT* result);

    // The span and column buttons (Dialog_LiangPFInput_SpanOps.cpp).
    afx_msg void OnCopyKua();
    afx_msg void OnPasteKua();
    afx_msg void OnInputColumn();
    afx_msg void OnClearColumn();
    afx_msg void OnReverseKua();
    afx_msg void OnReverseGJData();
    afx_msg void OnUpdateSectionType();
    afx_msg void OnHelp();
    // Writes the value into the field of every row, last row first, and onto the spans.
    void SetColumnValue(CString field, CString value);
    // The section-type name of the component's rebar vector.
    CString GetSectionTypeName() const;

    DECLARE_MESSAGE_MAP()

    // Loading.
    void LoadPlaneNotationGrid();
    void ReadMultiGJ();
    // Keeps of the related members those whose elevation range meets a touching beam's.
    void FilterRelatedByBG(const AcDbObjectIdArray& beams, AcDbObjectIdArray& related) const;
    // A span elevation (metres) between the data set's form, relative to the floor, and the
    // form the floor shows for the component type (kToShown or kToStored).
    double ConvertBG(double value, int direction) const;
    // Every row's "bg" turned into the shown form ("%.3f").
    void ConvertRowsBGToShown(NDataModelDataSet& set) const;
    // The label text a typed elevation (metres, shown form) is stored as: millimetres relative
    // to the floor.
    CString StoredBGText(const CString& shown) const;

    // Faces.
    void ApplyFaceMode(int mode);
    void SetButtonColumns();
    // The grid column showing the field (ignoring case); -1 when none.
    int FindColumn(const CString& field) const;
    // The field a grid column shows (its caption) and its header title; empty out of range.
    CString FieldOfColumn(int col) const;
    CString TitleOfColumn(int col) const;

    // Top-bar neighbours: a neighbouring span's still empty support bars take the typed ones.
    void FillLeftSupportNeighbour(int kua, const CString& text);
    void FillRightSupportNeighbour(int kua, const CString& text);
    void FillMidSpanNeighbour(int kua, const CString& text);

    // Shared by the handlers.
    // The grid's data set; null when none is bound.
    NDataModelDataSet* GridDataSet() const;
    // Writes one field of a span (0-based data row) onto the bound support.
    int WriteKuaLabel(int kua, const CString& field, const CString& value);
    // Flushes the current document's graphics and repaints, after a change to the drawing.
    void FlushDrawing() const;
    // Says that the text typed for the cell (0-based data row, grid column) is refused.
    static void ShowFormatMessage(int kua, int col, const CString& text);

private:
    // The candidates of the last load; kept as they are while the drawing's candidates stay the
    // same, so that the searches among them reuse what they learnt of this list.
    AcDbObjectIdArray m_aCandidates;

    // The set's value of a field in the 0-based data row.
    CString RowValue(int kua, const CString& field) const;
    // Whether a span is a cantilever at the line's start (a1 + a2 <= 0) or end (a3 + a4 <= 0).
    bool IsHeadCantilever(int kua) const;
    bool IsTailCantilever(int kua) const;
    // Writes the text into the neighbour's field when the neighbour's cell is still empty.
    void FillWhenEmpty(int kua, const CString& field, const CString& text);
    // The right-support bar style of a span, on the support object, redrawn.
    void SetRightSupportStyle(int kua, int style);
};
