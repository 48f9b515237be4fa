#pragma once
// The floating, borderless data panel of one rebar position of a beam span: it sits on the
// drawing at the picked point, shows the position's parameters, checks each edited value and
// writes it to the support object, and steps to the next rebar position on Tab. A panel manager
// creates it modeless and sets its support object and point; it deletes itself when its window
// is destroyed.
#include "tables/ShowDataPanel.h"

struct NMHDR;

class CDlgShowData : public CShowDataPanel {
    DECLARE_DYNAMIC(CDlgShowData)

public:
    CDlgShowData();
    ~CDlgShowData() override;

    // Shows the set, which the panel owns from now on (the one it showed before is deleted). A
    // set of one row in a two-column layout shows only its value, headed by the row's name.
    void BindDataSet(NDataModelDataSet* set) { ShowSet(set); }
    // Moves the content onto the picked point and cuts the panel down to what lies inside the
    // drawing window; hidden when nothing does.
    void PlacePanel() { PlaceAt(m_ptPick); }
    // Nonzero when the content at the picked point is not wholly inside the drawing window.
    int IsOutsideDrawing() const { return IsOutsideAt(m_ptPick) ? 1 : 0; }

    AcGePoint3d m_ptPick;

protected:
    void PostNcDestroy() override;
    void ShowNextSet(NDataModelDataSet* set) override { BindDataSet(set); }
    LRESULT OnTab() override { return OnNextPos(0, 0); }

    afx_msg LRESULT OnCheckCursor(WPARAM, LPARAM);
    afx_msg void OnGridBeforeEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnGridAfterEdit(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnNextPos(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The component of the support object; -1 when it is not one or cannot be opened.
    int SupportComId() const;

    int m_nFlag = 0;
};
