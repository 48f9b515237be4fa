#pragma once
// The floating beam data panel: the parameters of one rebar position of a span, shown in place on
// the drawing next to the position and edited there. A window region cuts the panel down to its
// grid, clipped to the drawing window; Tab steps on to the next rebar position the spans show. It
// receives the characters typed in the drawing while it shows.
#include "tables/ShowDataPanel.h"

struct NMHDR;

class CDlgLiangShowData : public CShowDataPanel {
    DECLARE_DYNAMIC(CDlgLiangShowData)

public:
    CDlgLiangShowData();
    ~CDlgLiangShowData() override;

    // The component's default elevation (its "dbg" attribute); unchanged when the support object
    // has no component.
    void ReadDefaultBG();
    // Shows the set (the panel owns it from now on and deletes the one it showed before). A set
    // of one row in a two-column layout shows only the value cell, headed by the row's caption.
    void LoadDataSet(NDataModelDataSet* set) { ShowSet(set); }
    // Moves the panel so that the grid's first shown cell sits on the anchor and cuts it down to
    // what lies inside the drawing window; hidden when nothing does.
    void PlaceAtAnchor() { PlaceAt(m_ptAnchor); }

    // Set by the panel manager before it loads and places the panel.
    AcGePoint3d m_ptAnchor;

    int GetElevationMode() const { return m_nBGMode; }
    double GetDefaultBG() const { return m_dDefaultBG; }
    int IsMouseInside() const { return m_nMouseInside; }

protected:
    void PostNcDestroy() override;
    // The elevation row in the floor's form before the set is bound.
    void PrepareSet(NDataModelDataSet* set) override { AdjustBGRow(set); }
    void ShowNextSet(NDataModelDataSet* set) override;
    LRESULT OnTab() override { return OnNextGJPos(0, 0); }

    afx_msg LRESULT OnKeepFocus(WPARAM, LPARAM);
    afx_msg void OnGridEditCheck(NMHDR* header, LRESULT* result);
    afx_msg void OnGridEditFinished(NMHDR* header, LRESULT* result);
    afx_msg LRESULT OnNextGJPos(WPARAM, LPARAM);
    DECLARE_MESSAGE_MAP()

private:
    // The elevation row shown as the floor uses it for the component type: its caption, and
    // the value in metres (absolute in project mode). 0 when nothing could be told.
    int AdjustBGRow(NDataModelDataSet* set);
    // Whether the content rectangle at the anchor leaves the drawing window.
    bool IsOutsideDwgWindow() const { return IsOutsideAt(m_ptAnchor); }
    // The span under the anchor; -1 when none or the support object cannot be opened.
    int GetAnchorKua() const;
    // The value of every row of that parameter.
    void SetParmValue(const CString& name, const CString& value);
    // The value of the first row of that parameter; empty when none.
    CString GetParmValue(const CString& name) const;
    // The rule check of a span value; a computed tie-bar value is checked without its
    // parentheses.
    static bool IsValueValid(int comId, const CString& name, const CString& value);
    // Refills the tie-bar row from the stirrups, side bars and section as they will be once the
    // typed value is stored.
    void ShowTieBars(int comId, const CString& name, const CString& typed);
    // A refused value: the editor and the notification get the stored value back.
    void RefuseValue(CString& text, int row);

    double m_dDefaultBG = 0.0;
    int m_nBGMode = 0;
    int m_nMouseInside = 0;
};
