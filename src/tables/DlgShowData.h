#pragma once
// The floating, borderless data panel of one rebar position of a beam span: it sits on the
// drawing at the picked point, shows the position's parameters, checks each edited value and
// writes it to the support object, and steps to the next rebar position on Tab. A panel manager
// creates it modeless and sets its support object and point; it deletes itself when its window
// is destroyed.
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcUiDialog.h"
#include "tables/GridCtrlForShowData.h"

class CGridHeaderSection;
class NDataModelDataSet;
struct NMHDR;

class CDlgShowData : public CAcUiDialog {
    DECLARE_DYNAMIC(CDlgShowData)

public:
    enum { IDD = 200, IDC_GRID = 1139 };

    CDlgShowData();
    ~CDlgShowData() override;

    // Shows the set, which the panel owns from now on (the one it showed before is deleted). A
    // set of one row in a two-column layout shows only its value, headed by the row's name.
    void BindDataSet(NDataModelDataSet* set);
    // Moves the content onto the picked point and cuts the panel down to what lies inside the
    // drawing window; hidden when nothing does.
    void PlacePanel();
    void HidePanel();
    // Nonzero when the content at the picked point is not wholly inside the drawing window.
    int IsOutsideDrawing() const;

    BOOL PreTranslateMessage(MSG* message) override;

    CGridCtrlForShowData& Grid() { return m_grid; }

    AcGePoint3d m_ptPick;
    AcDbObjectId m_zzId;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void PostNcDestroy() override;

    afx_msg void OnSize(UINT type, int cx, int cy);
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg LRESULT OnCheckCursor(WPARAM, LPARAM);
    afx_msg LRESULT OnChar(WPARAM character, LPARAM flags);
    afx_msg void OnGridCellFocused(NMHDR* header, LRESULT* result);
    afx_msg void OnGridBeforeEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridAfterEdit(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnNextPos(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The component of the support object; -1 when it is not one or cannot be opened.
    int SupportComId() const;

    int m_nGridTop = 0;  // grid window top minus panel window top
    int m_nGridLeft = 0; // grid window left minus panel window left
    int m_nLeftMargin = 0;
    int m_nContentWidth = 0;
    int m_nContentHeight = 0;
    CGridHeaderSection* m_pValueSection = nullptr;
    CString m_strValueCaption;
    CGridCtrlForShowData m_grid;
    NDataModelDataSet* m_pDataSet = nullptr;
    int m_nFlag = 0;
};
