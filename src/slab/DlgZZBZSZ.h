#pragma once
// The label settings dialog "标注设置" (dialog 211) over the support-bar and cross-slab labels the
// command picked: one value for every listed label, or the labels following their components'
// properties again. It ends with IDOK, IDCANCEL or IDC_SELECT (pick more labels).
#include "cad/AcDbObjectId.h"
#include "cad/AcUiDialog.h"
#include "mfc/CArray.h"
#include "mfc/CStatic.h"
#include "mfc/CString.h"

class CStringArray;

class CDlgZZBZSZ : public CAcUiDialog {
public:
    enum { IDD = 211 };
    enum {
        IDC_SELECT = 212,
        IDC_APPLY = 215,
        IDC_VALUE = 225,
        IDC_GROUP = 237,
        IDC_COUNT = 248,
        IDC_FOLLOW = 280,
    };

    // One picked label.
    struct ZZBZInfo {
        AcDbObjectId objId;
        CString labelName;
        CString labelText;
    };

    explicit CDlgZZBZSZ(CWnd* parent = nullptr);

    int m_followPro = 0;
    CArray<ZZBZInfo, ZZBZInfo&> m_arrInfo;
    CStatic m_count;
    CString m_value;

    // The controls read into the members, then the follow-properties or the value applied to
    // every label: 1 when all went well, else 0 with one line per bar that could not be opened.
    int ApplyChange(CStringArray& failures);
    int ApplyFollowPro(CStringArray& failures);
    int ApplyLabelValue(CStringArray& failures);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnSelectLabel();
    afx_msg void OnApply();
    afx_msg void OnFollowPro();
    DECLARE_MESSAGE_MAP()
};
