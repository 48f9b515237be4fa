#pragma once
// The modal core-zone rebar dialog "核心区钢筋查改": a tab control with a page for the zones at
// end supports and one for the zones at middle supports. Each page shows the values of one zone
// of its kind and, on 确定, writes its values into every listed zone of that kind.
#include "cad/AcDbObjectId.h"
#include "mfc/CArray.h"
#include "mfc/CDialog.h"
#include "mfc/CString.h"
#include "mfc/CTabCtrl.h"
#include "mfc/MessageMap.h"

class CDialog_HXQ_DZZ;
class CDialog_HXQ_ZJZZ;
class CStringArray;

class CDialog_HeXinQu_Tab : public CDialog {
public:
    enum { IDD = 240 };
    enum {
        IDC_TAB = 322,
        // The three edits of each page.
        IDC_EDIT_1 = 323,
        IDC_EDIT_2 = 324,
        IDC_EDIT_3 = 325,
    };

    // One core zone handed to the dialog.
    struct HXQInfo {
        AcDbObjectId objId; // the core zone (CKvAcHeXinQu)
        CString comType;    // its component's "componenttype": "151" an end-support zone
    };

    explicit CDialog_HeXinQu_Tab(CWnd* parent = nullptr);
    ~CDialog_HeXinQu_Tab() override;

    // The zone's description; empty when it cannot be opened as a core zone.
    CString GetHeXinQuDesc(AcDbObjectId id);
    // Writes the pages' values into the listed zones, each by its kind; a line per zone that
    // cannot be opened for write goes to errors (cleared first). 1 when every zone was written.
    int ApplyToHeXinQu(CStringArray& errors);

    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnTcnSelchangeTab(NMHDR* header, LRESULT* result);
    void OnBnClickedOk();

    CArray<CDialog_HeXinQu_Tab::HXQInfo, CDialog_HeXinQu_Tab::HXQInfo&> m_arrHXQInfo;
    CTabCtrl m_tab;
    CDialog_HXQ_DZZ* m_pDZZ = nullptr;
    CDialog_HXQ_ZJZZ* m_pZJZZ = nullptr;

protected:
    DECLARE_MESSAGE_MAP()

private:
    void ShowPage(int tab);
};
